// `play until KEY OP VALUE [within SECONDS] [without upgrades]`: the bot plays, one decision a frame, until the
// condition holds, and fails at `within` seconds of unscaled time. A goal on `deaths` makes it play to be beaten: it
// holds its fire. `without upgrades` plays a player who keeps the coins: it raises no weapon level of its own accord.
// `play for SECONDS` plays that long, whatever happens, so that a `repeat` can give each pass the same share.

#include "dev/Bot.h"

#include <cmath>
#include <string_view>

#include "dev/Compare.h"
#include "dev/Registry.h"
#include "dev/Words.h"
#include "engine/platform/Input.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/UiSystem.h"

namespace dusk::dev {

Bot::Bot(Driver& driver, BotOptions options) : driver_(driver), options_(options) {}

FrameInput Bot::Press(Vec2 uv) {
  fingerDown_ = true;
  finger_ = uv;
  return {FrameInput::Pointer::Down, uv, {}, {}, {}};
}

FrameInput Bot::Move(Vec2 uv) {
  finger_ = uv;
  return {FrameInput::Pointer::Move, uv, {}, {}, {}};
}

FrameInput Bot::Lift() {
  if (!fingerDown_) return {};
  fingerDown_ = false;
  return {FrameInput::Pointer::Up, finger_, {}, {}, {}};
}

FrameInput Bot::Tap(const SceneObject& control) {
  const std::optional<Vec2> point = UiSystem::Get().TapPoint(control);
  if (!point) return {};
  const Vec2 uv = driver_.GetInput().UvOf(*point);
  queued_.push_back({FrameInput::Pointer::Up, uv, {}, {}, {}});
  cooldownLeft_ = kTapCooldown;
  // Down until the queued lift: a command that ends in between lifts the finger itself.
  fingerDown_ = true;
  finger_ = uv;
  return {FrameInput::Pointer::Down, uv, {}, {}, {}};
}

FrameInput Bot::Next() {
  const float dt = driver_.FrameSeconds();
  cooldownLeft_ = std::max(0.0f, cooldownLeft_ - dt);
  if (!queued_.empty()) {
    FrameInput next = queued_.front();
    queued_.pop_front();
    if (next.pointer == FrameInput::Pointer::Down) fingerDown_ = true;
    if (next.pointer == FrameInput::Pointer::Up) fingerDown_ = false;
    return next;
  }
  if (const SceneObject* control = ChooseControl()) {
    // A panel in front of the battle: the finger leaves the aim pad first.
    if (fingerDown_) return Lift();
    return Answer(*control);
  }
  answering_ = 0;
  FrameInput input;
  if (Fight(input) || ScrollToPlayable(input)) return input;
  return Lift();
}

namespace {

/// Seconds: long enough for a whole map from a new profile.
constexpr std::string_view kDefaultWithin = "1800";

struct Goal {
  std::string key;
  CompareOp op = CompareOp::Equal;
  std::string value;
  std::string within{kDefaultWithin};  ///< Seconds, as written.
  bool upgrades = true;                ///< Coins go to the levels of the weapons carried.
};

/// Whether the arguments end in `without upgrades`.
bool WithoutUpgrades(const Args& args) {
  return args.size() >= 6 && args[args.size() - 2] == "without" && args.back() == "upgrades";
}

std::string CheckPlay(const Args& args) {
  if (args.size() == 2 && args[0] == "for") {
    std::optional<double> s = ParseNumber(args[1]);
    return s && *s > 0 ? std::string() : "\"" + args[1] + "\" is no number of seconds";
  }
  const size_t count = args.size() - (WithoutUpgrades(args) ? 2 : 0);
  if (count != 4 && count != 6)
    return "takes until KEY OP VALUE and, after it, within SECONDS and without upgrades; or for SECONDS";
  if (args[0] != "until") return "starts with until";
  if (!Registry::Get().StateKeys().Contains(args[1])) return "no state key " + args[1];
  if (!ParseCompareOp(args[2])) return "\"" + args[2] + "\" is no comparison";
  if (count == 6) {
    if (args[4] != "within") return "\"" + args[4] + "\" is not within";
    std::optional<double> s = ParseNumber(args[5]);
    if (!s || *s <= 0) return "\"" + args[5] + "\" is no number of seconds";
  }
  return {};
}

Goal ParseGoal(const Args& args) {
  Goal goal{args[1], *ParseCompareOp(args[2]), args[3]};
  goal.upgrades = !WithoutUpgrades(args);
  if (args.size() - (goal.upgrades ? 0 : 2) == 6) goal.within = args[5];
  return goal;
}

/// Whether the goal holds now; false with `error` set when its value cannot be compared. A key that cannot be read
/// now (a battle's key in the menu) does not hold.
bool Reached(Driver& d, const Goal& goal, std::string& error) {
  std::string absent;
  std::optional<Json> value = d.StateValue(goal.key, absent);
  return value && Compare(*value, goal.op, goal.value, error);
}

const bool kRegistered = [] {
  Command play;
  play.usage = "play until KEY OP VALUE [within SECONDS] [without upgrades] | play for SECONDS";
  play.stepsFrames = true;
  play.check = CheckPlay;
  play.run = [](Driver& d, const Args& args, std::string& error) {
    if (args[0] == "for") {
      Bot bot(d, {});
      const auto frames = static_cast<int64_t>(std::ceil(*ParseNumber(args[1]) * d.Options().fps - 1e-6));
      for (int64_t i = 1; i < frames; ++i) d.Frame(bot.Next(), false);
      d.Frames({bot.Lift()});
      return true;
    }
    const Goal goal = ParseGoal(args);
    Bot bot(d, {.holdFire = goal.key == "deaths", .upgrades = goal.upgrades});
    const auto frames = static_cast<int64_t>(std::ceil(*ParseNumber(goal.within) * d.Options().fps - 1e-6));
    for (int64_t i = 0; i <= frames; ++i) {
      if (Reached(d, goal, error)) {
        // The finger comes off the screen in one last frame, the one a shot after the command pictures.
        d.Frames({bot.Lift()});
        return true;
      }
      if (!error.empty()) return false;
      if (i < frames) d.Frame(bot.Next(), false);
    }
    std::string now;
    std::optional<Json> value = d.StateValue(goal.key, now);
    error = "not reached within " + goal.within + " s: " + goal.key + " is " + (value ? ValueText(*value) : "absent");
    return false;
  };
  Registry::Get().AddCommand("play", std::move(play));
  return true;
}();

}  // namespace
}  // namespace dusk::dev
