// The state keys of the battle's frame times: `slowestMs`, the wall-clock milliseconds of the slowest undrawn frame
// of a running battle so far, `slowestAt`, the virtual second it ended at, and `slowFrames`, how many took over
// 33 ms. A frame counts only when the battle ran in the frame before it too, so a map's load is left out. Absent
// before the first battle frame. Wall-clock figures: for finding stalls, never for a hash or an expectation.

#include <cmath>

#include "dev/Driver.h"
#include "dev/Registry.h"
#include "engine/runtime/Engine.h"
#include "game/battle/GameWorld.h"

namespace dusk::dev {
namespace {

constexpr double kStallMs = 33;  ///< A frame over this stalls the battle.

struct FrameTimes {
  bool battleBefore = false;  ///< The battle ran in the previous frame.
  int64_t frames = 0;         ///< Battle frames timed.
  int64_t slow = 0;
  double slowestMs = 0;
  double slowestAt = 0;  ///< s of the virtual clock.
};

FrameTimes& Times() {
  static FrameTimes times;
  return times;
}

bool BattleRunning() {
  const duskline::GameWorld* world = duskline::GameWorld::Instance();
  return world && world->PlayStarted();
}

double Rounded(double value) { return std::round(value * 1000.0) / 1000.0; }

const bool kRegistered = [] {
  Registry& r = Registry::Get();
  r.AddFrameHook([](Driver& d) {
    FrameTimes& t = Times();
    const bool running = BattleRunning();
    if (running && t.battleBefore && !d.LastFrameDrawn()) {
      ++t.frames;
      const double ms = d.LastFrameMs();
      if (ms > kStallMs) ++t.slow;
      if (ms > t.slowestMs) {
        t.slowestMs = ms;
        t.slowestAt = d.GetEngine().GetVirtualClock()->Monotonic();
      }
    }
    t.battleBefore = running;
  });
  r.AddStateKey("slowestMs", [](Driver&) -> std::optional<Json> {
    if (Times().frames == 0) return std::nullopt;
    return Rounded(Times().slowestMs);
  });
  r.AddStateKey("slowestAt", [](Driver&) -> std::optional<Json> {
    if (Times().frames == 0) return std::nullopt;
    return Rounded(Times().slowestAt);
  });
  r.AddStateKey("slowFrames", [](Driver&) -> std::optional<Json> {
    if (Times().frames == 0) return std::nullopt;
    return Json(Times().slow);
  });
  return true;
}();

}  // namespace
}  // namespace dusk::dev
