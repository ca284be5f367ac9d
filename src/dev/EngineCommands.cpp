// The commands that need only the engine, and the names of those only the game can run.

#include <cmath>
#include <filesystem>

#include "dev/Compare.h"
#include "dev/Driver.h"
#include "dev/Registry.h"
#include "dev/Words.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/base/Files.h"
#include "engine/runtime/Engine.h"

namespace dusk::dev {
namespace {

constexpr int kMonkeyDragFrames = 12;  ///< Longest drag, frames.

// An empty string is the passing answer, here and in every `check` below, so a caller returns
// early only on a non-empty one. With 2 wanted and one given it says "takes 2 arguments"; a count
// of 1 drops the s.
std::string WantsCount(const Args& args, size_t count) {
  return args.size() == count ? std::string()
                              : "takes " + std::to_string(count) + " argument" + (count == 1 ? "" : "s");
}

/// X and Y in 0..1 from the top left.
std::string CheckPoint(const Args& args) {
  // The count comes first: `Point` later reads the first two arguments by index, so exactly two
  // must be there.
  if (std::string e = WantsCount(args, 2); !e.empty()) return e;
  for (const std::string& a : args) {
    std::optional<double> v = ParseNumber(a);
    // Both ends are allowed: "0" and "1" pass, "1.2" does not.
    if (!v || *v < 0 || *v > 1) return "\"" + a + "\" is no number in 0..1";
  }
  return {};
}

// Wants arguments that `CheckPoint` has passed, since it dereferences both parsed numbers without
// a test.
Vec2 Point(const Args& args) {
  return {static_cast<float>(*ParseNumber(args[0])), static_cast<float>(*ParseNumber(args[1]))};
}

// Builds the press, move and release commands. A release takes no position and leaves `uv` at its
// default. The lambdas capture by value because they outlive this call.
Command Pointer(std::string usage, FrameInput::Pointer pointer) {
  Command c;
  c.usage = std::move(usage);
  c.stepsFrames = true;
  const bool positioned = pointer != FrameInput::Pointer::Up;
  c.check = [positioned](const Args& args) { return positioned ? CheckPoint(args) : WantsCount(args, 0); };
  c.run = [pointer, positioned](Driver& d, const Args& args, std::string&) {
    FrameInput f;
    f.pointer = pointer;
    if (positioned) f.uv = Point(args);
    // Goes through `Frames`, even for a single frame, so that it is drawn when a picture is
    // wanted.
    d.Frames({f});
    return true;
  };
  return c;
}

/// Taps and drags at random points, each followed by a frame with the finger up.
std::vector<FrameInput> MonkeyFrames(Random& random, long long count) {
  using P = FrameInput::Pointer;
  std::vector<FrameInput> frames;
  // `count` is gestures, not frames: a tap adds three frames (down, up, one without input), and a
  // drag of 5 steps adds eight.
  for (long long i = 0; i < count; ++i) {
    // Braces evaluate left to right, so x is drawn before y. The order and number of draws decide
    // what a seed gives: one draw more or less changes every later gesture.
    const Vec2 from{random.Next01(), random.Next01()};
    frames.push_back({P::Down, from, {}, {}, {}});
    if (random.Next01() < 0.5f) {
      const Vec2 to{random.Next01(), random.Next01()};
      const int steps = random.Range(2, kMonkeyDragFrames + 1);
      // Starts at 1 because the press already stands at `from`, and ends at `steps` so that the
      // last move lands on `to`: 4 steps go to 0.25, 0.5, 0.75 and 1 of the way.
      for (int s = 1; s <= steps; ++s)
        frames.push_back({P::Move, Lerp(from, to, static_cast<float>(s) / static_cast<float>(steps)), {}, {}, {}});
    }
    frames.push_back({P::Up, {}, {}, {}, {}});
    frames.push_back({});
  }
  return frames;
}

// The value is not used; initialising it is what runs the lambda and so registers the commands.
const bool kCommands = [] {
  Registry& r = Registry::Get();
  Command wait;
  wait.usage = "wait SECONDS";
  wait.stepsFrames = true;
  wait.check = [](const Args& args) -> std::string {
    if (std::string e = WantsCount(args, 1); !e.empty()) return e;
    std::optional<double> s = ParseNumber(args[0]);
    return s && *s >= 0 ? "" : "\"" + args[0] + "\" is no number of seconds";
  };
  // At 30 frames per second 0.5 s is 15 frames, and 0.51 s, or 15.3, rounds up to 16. Zero seconds
  // gives no frame. Without the small subtraction a product just above 15 would become 16.
  wait.run = [](Driver& d, const Args& args, std::string&) {
    // Whole frames; a sliver of float error must not add one.
    d.Idle(static_cast<int64_t>(std::ceil(*ParseNumber(args[0]) * d.Options().fps - 1e-6)));
    return true;
  };
  r.AddCommand("wait", std::move(wait));

  r.AddCommand("press", Pointer("press X Y", FrameInput::Pointer::Down));
  r.AddCommand("move", Pointer("move X Y", FrameInput::Pointer::Move));
  r.AddCommand("release", Pointer("release", FrameInput::Pointer::Up));

  Command key;
  key.usage = "key K";
  key.stepsFrames = true;
  key.check = [](const Args& args) { return WantsCount(args, 1); };
  // Down and up go into separate frames, so the key is held for a frame before it is let go.
  key.run = [](Driver& d, const Args& args, std::string&) {
    FrameInput down, up;
    down.keyDown = args[0];
    up.keyUp = args[0];
    d.Frames({down, up});
    return true;
  };
  r.AddCommand("key", std::move(key));

  Command monkey;
  monkey.usage = "monkey COUNT";
  monkey.stepsFrames = true;
  monkey.check = [](const Args& args) -> std::string {
    if (std::string e = WantsCount(args, 1); !e.empty()) return e;
    return ParseCount(args[0], 1) ? "" : "\"" + args[0] + "\" is no count";
  };
  monkey.run = [](Driver& d, const Args& args, std::string&) {
    // Dereferences without a test, which holds only while `check` makes the same `ParseCount`
    // call.
    d.Frames(MonkeyFrames(d.MonkeyRandom(), *ParseCount(args[0], 1)));
    return true;
  };
  r.AddCommand("monkey", std::move(monkey));

  Command expect;
  expect.usage = "expect KEY OP VALUE";
  // Key and operator are settled before the script runs, so `run` can dereference the operator. A
  // known key may still have no value at that moment, which only `run` can find out.
  expect.check = [](const Args& args) -> std::string {
    if (std::string e = WantsCount(args, 3); !e.empty()) return e;
    if (!Registry::Get().StateKeys().Contains(args[0])) return "no state key " + args[0];
    return ParseCompareOp(args[1]) ? "" : "\"" + args[1] + "\" is no comparison";
  };
  expect.run = [](Driver& d, const Args& args, std::string& error) {
    std::optional<Json> value = d.StateValue(args[0], error);
    if (!value) return false;
    if (Compare(*value, *ParseCompareOp(args[1]), args[2], error)) return true;
    // A failed comparison with `error` still empty just did not hold, so the actual value is
    // reported. A reason already set by `Compare` is kept.
    if (error.empty()) error = args[0] + " is " + ValueText(*value);
    return false;
  };
  r.AddCommand("expect", std::move(expect));

  Command state;
  state.usage = "state";
  state.check = [](const Args& args) { return WantsCount(args, 0); };
  state.run = [](Driver& d, const Args&, std::string&) {
    d.Print(d.State().Dump());
    return true;
  };
  r.AddCommand("state", std::move(state));

  Command shot;
  shot.usage = "shot FILE.png";
  shot.check = [](const Args& args) -> std::string {
    if (std::string e = WantsCount(args, 1); !e.empty()) return e;
    return args[0].ends_with(".png") ? "" : "the picture's file name ends in .png";
  };
  shot.run = [](Driver& d, const Args& args, std::string& error) {
    if (!d.LastFrameDrawn()) d.Frame({}, true);
    const std::filesystem::path parent = std::filesystem::path(args[0]).parent_path();
    // A bare "a.png" has an empty parent and needs no folder; "out/a.png" has "out" made first.
    if (!parent.empty() && !MakeDirectories(parent.string())) {
      error = "cannot make the folder " + parent.string();
      return false;
    }
    return d.GetEngine().Screenshot(args[0], &error);
  };
  r.AddCommand("shot", std::move(shot));

  Command date;
  date.usage = "date +SECONDS";
  date.check = [](const Args& args) -> std::string {
    if (std::string e = WantsCount(args, 1); !e.empty()) return e;
    // The sign is required, as the argument is a shift and not a date: "5" is refused although it
    // is a number.
    const bool signedNumber = !args[0].empty() && (args[0][0] == '+' || args[0][0] == '-') && ParseNumber(args[0]);
    return signedNumber ? "" : "\"" + args[0] + "\" is no signed number of seconds";
  };
  date.run = [](Driver& d, const Args& args, std::string&) {
    // Runs no frame itself, so frames see the moved calendar only from the next command that steps
    // them.
    d.GetEngine().GetVirtualClock()->MoveCalendar(*ParseNumber(args[0]));
    return true;
  };
  r.AddCommand("date", std::move(date));

  Command focus;
  focus.usage = "focus on|off";
  focus.stepsFrames = true;
  focus.check = [](const Args& args) -> std::string {
    if (std::string e = WantsCount(args, 1); !e.empty()) return e;
    return args[0] == "on" || args[0] == "off" ? "" : "wants on or off";
  };
  focus.run = [](Driver& d, const Args& args, std::string&) {
    FrameInput f;
    // Set for "off" as well as "on": an empty optional, as the other commands leave it, says
    // nothing about focus.
    f.focus = args[0] == "on";
    d.Frames({f});
    return true;
  };
  r.AddCommand("focus", std::move(focus));

  Command sound;
  sound.usage = "sound PATH";
  sound.check = [](const Args& args) { return WantsCount(args, 1); };
  // A clip that does not load is an error; a missing audio system is not, and then nothing is
  // played.
  sound.run = [](Driver&, const Args& args, std::string& error) {
    ClipPtr clip = LoadClip(args[0]);
    if (!clip) {
      error = "no such sound";
      return false;
    }
    // At the listener and at full volume, as the menus play theirs: the clip as its recipe made it.
    if (AudioSystem* audio = AudioSystem::Instance()) audio->PlayOneShot(clip);
    return true;
  };
  r.AddCommand("sound", std::move(sound));

  // Only the name and usage are given here, with no `check` or `run`.
  r.AddGameCommand("ads", "ads ok|none|fail|offline", false);
  return true;
}();

}  // namespace
}  // namespace dusk::dev
