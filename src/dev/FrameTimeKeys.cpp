// The state keys of the battle's frame times: `slowestMs`, the wall-clock milliseconds of the slowest undrawn frame
// of a running battle so far, `slowestAt`, the virtual second it ended at, `slowFrames`, how many took over 33 ms,
// and `slowestFrame`, what the slowest one spent its time on: the milliseconds of each part of the frame, the
// physics steps it ran (and of them the solver's and the contacts' share) and the objects it made (a first use of an
// enemy, a weapon or an effect makes its template's objects, a growing pool makes instances). A frame counts only when
// the battle ran in the frame before it too, so a map's load is left out. Absent before the first battle frame.
// The same on the main thread's CPU time (`slowestCpuMs`, `slowestCpuAt`, `slowCpuFrames`, `slowestCpuFrame`): on a
// loaded machine the wall clock also counts the time other processes held the core, which the CPU time leaves out,
// so a frame slow on both is slow of its own work. Each frame's parts give both its wall `ms` and its `cpuMs`, with
// how often the main thread blocked (`waits`) and was preempted (`preemptions`) in it.
// Wall-clock figures are for finding stalls, never for a hash or an expectation; the CPU figures may bound an
// expectation in a release build.

#include <array>
#include <cmath>
#include <limits>

#include "dev/Benches.h"
#include "dev/Driver.h"
#include "dev/Process.h"
#include "dev/Registry.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/World.h"
#include "game/battle/GameWorld.h"

namespace dusk::dev {
namespace {

constexpr double kStallMs = 33;  ///< A frame over this stalls the battle.

/// Where the frame is when a mark is taken; each part of the frame runs from its mark to the next one.
enum Mark : int { kInput, kAfterPhysics, kFrame, kAnimate, kAnimated, kAfterFrame, kDraw, kMarkCount };
/// What each part holds, by the mark it starts at.
constexpr std::array<const char*, kMarkCount> kPartNames = {
    "startsAndPhysics",   // first-frame hooks, then the physics steps with their hooks and contacts
    "frameHooks",         // every component's frame hook
    "graphsAndRoutines",  // the frame's systems (behaviour graphs, tweens), routines and timers
    "animators",          // poses, root motion and foot IK
    "afterFrameHooks",    // every component's after-frame hook
    "afterFrame",         // the after-frame systems and the layout
    "drawAndEnd",         // drawing (when drawn), end-of-frame routines and destruction
};

struct FrameParts {
  std::array<double, kMarkCount> at{};  ///< ms on the steady clock at each mark; 0 when not reached.
  size_t objectsAtInput = 0, objectsAtDraw = 0;
  int physicsSteps = 0;
  /// ms of the physics steps' own work, summed over the steps: the solver's step with its poses written back, and
  /// then the contacts with their handlers. The rest of `startsAndPhysics` is first-frame and physics-step hooks.
  double solver = 0, contacts = 0;
  double stepMark = 0;      ///< ms on the steady clock where the running piece of a step began.
  double cpuMs = 0;         ///< The main thread's CPU time in the whole frame.
  ThreadSwitches switches;  ///< The main thread's in the whole frame.
};

/// The slowest frame by one clock.
struct Slowest {
  int64_t slow = 0;  ///< Frames over the budget.
  double ms = 0;
  double at = 0;  ///< s of the virtual clock.
  Json parts;     ///< The slowest frame's parts.

  void Add(double frameMs, double atSeconds, const FrameParts& frame, double wallMs, double endMs);
};

struct FrameTimes {
  bool battleBefore = false;  ///< The battle ran in the previous frame.
  int64_t frames = 0;         ///< Battle frames timed.
  Slowest wall, cpu;
  uint64_t markedWorld = 0;  ///< The world whose stages take the marks.
  FrameParts now;
  FrameParts last;     ///< Of the frame that ended last...
  double lastEnd = 0;  ///< ...and ms on the steady clock at its end.
};

FrameTimes& Times() {
  static FrameTimes times;
  return times;
}

/// Puts the marks into the current world's stages, once for each world.
void MarkStages() {
  FrameTimes& t = Times();
  World& world = World::Get();
  if (t.markedWorld == world.Serial()) return;
  t.markedWorld = world.Serial();
  constexpr int kFirst = std::numeric_limits<int>::min(), kLast = std::numeric_limits<int>::max();
  auto mark = [](Stage stage, Mark m, int order) {
    World::Get().AddStage(
        stage, [m] { Times().now.at[m] = NowMs(); }, order);
  };
  world.AddStage(
      Stage::Input,
      [] {
        FrameParts& now = Times().now;
        now = FrameParts{};
        now.at[kInput] = NowMs();
        now.objectsAtInput = World::Get().ObjectCount();
      },
      kFirst);
  // The physics' own step runs at order 0 of its stage and its contacts early in the next.
  world.AddPhysicsStage(
      Stage::PhysicsStep,
      [](float) {
        ++Times().now.physicsSteps;
        Times().now.stepMark = NowMs();
      },
      kFirst);
  world.AddPhysicsStage(
      Stage::PhysicsStep,
      [](float) {
        FrameParts& now = Times().now;
        const double at = NowMs();
        now.solver += at - now.stepMark;
        now.stepMark = at;
      },
      1);
  world.AddPhysicsStage(
      Stage::AfterPhysicsStep, [](float) { Times().now.contacts += NowMs() - Times().now.stepMark; }, kLast);
  mark(Stage::AfterPhysics, kAfterPhysics, kFirst);
  mark(Stage::Frame, kFrame, kFirst);
  mark(Stage::Animate, kAnimate, kFirst);
  mark(Stage::Animate, kAnimated, kLast);
  mark(Stage::AfterFrame, kAfterFrame, kFirst);
  // Objects are destroyed only at the end of the frame: what the count gained up to here was made in the frame.
  world.AddStage(
      Stage::Draw,
      [] {
        FrameParts& now = Times().now;
        now.at[kDraw] = NowMs();
        now.objectsAtDraw = World::Get().ObjectCount();
      },
      kFirst);
}

double Rounded(double value) { return std::round(value * 1000.0) / 1000.0; }

Json Describe(const FrameParts& parts, double frameMs, double endMs) {
  Json d = Json::MakeObject();
  d["ms"] = Rounded(frameMs);
  for (int m = 0; m < kMarkCount; ++m) {
    if (parts.at[m] == 0) continue;
    double next = endMs;
    for (int n = m + 1; n < kMarkCount; ++n)
      if (parts.at[n] != 0) {
        next = parts.at[n];
        break;
      }
    d[kPartNames[static_cast<size_t>(m)]] = Rounded(next - parts.at[m]);
  }
  d["cpuMs"] = Rounded(parts.cpuMs);
  d["waits"] = static_cast<int64_t>(parts.switches.waits);
  d["preemptions"] = static_cast<int64_t>(parts.switches.preemptions);
  d["physicsSteps"] = parts.physicsSteps;
  d["solver"] = Rounded(parts.solver);
  d["contacts"] = Rounded(parts.contacts);
  d["objectsMade"] =
      static_cast<int64_t>(parts.objectsAtDraw > parts.objectsAtInput ? parts.objectsAtDraw - parts.objectsAtInput : 0);
  return d;
}

void Slowest::Add(double frameMs, double atSeconds, const FrameParts& frame, double wallMs, double endMs) {
  if (frameMs > kStallMs) ++slow;
  if (frameMs <= ms) return;
  ms = frameMs;
  at = atSeconds;
  parts = Describe(frame, wallMs, endMs);
}

bool BattleRunning() {
  const duskline::GameWorld* world = duskline::GameWorld::Instance();
  return world && world->PlayStarted();
}

const bool kRegistered = [] {
  Registry& r = Registry::Get();
  r.AddFrameHook([](Driver& d) {
    const double endMs = NowMs();
    FrameTimes& t = Times();
    t.now.cpuMs = d.LastFrameCpuMs();
    t.now.switches = d.LastFrameSwitches();
    t.last = t.now;
    t.lastEnd = endMs;
    const bool running = BattleRunning();
    if (running && t.battleBefore && !d.LastFrameDrawn()) {
      ++t.frames;
      const double ms = d.LastFrameMs(), at = d.GetEngine().GetVirtualClock()->Monotonic();
      t.wall.Add(ms, at, t.now, ms, endMs);
      t.cpu.Add(t.now.cpuMs, at, t.now, ms, endMs);
    }
    t.battleBefore = running;
    MarkStages();
  });
  struct Keys {
    const char *ms, *at, *slow, *frame;
    Slowest FrameTimes::*by;
  };
  for (const Keys& k : {Keys{"slowestMs", "slowestAt", "slowFrames", "slowestFrame", &FrameTimes::wall},
                        Keys{"slowestCpuMs", "slowestCpuAt", "slowCpuFrames", "slowestCpuFrame", &FrameTimes::cpu}}) {
    const auto by = k.by;
    r.AddStateKey(k.ms, [by](Driver&) -> std::optional<Json> {
      if (Times().frames == 0) return std::nullopt;
      return Rounded((Times().*by).ms);
    });
    r.AddStateKey(k.at, [by](Driver&) -> std::optional<Json> {
      if (Times().frames == 0) return std::nullopt;
      return Rounded((Times().*by).at);
    });
    r.AddStateKey(k.slow, [by](Driver&) -> std::optional<Json> {
      if (Times().frames == 0) return std::nullopt;
      return Json((Times().*by).slow);
    });
    r.AddStateKey(k.frame, [by](Driver&) -> std::optional<Json> {
      if (Times().frames == 0) return std::nullopt;
      return (Times().*by).parts;
    });
  }
  return true;
}();

}  // namespace

Json LastFrameParts(double frameMs) {
  const FrameTimes& t = Times();
  return Describe(t.last, frameMs, t.lastEnd);
}

}  // namespace dusk::dev
