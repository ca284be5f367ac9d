// The state keys of the sub-levels' lengths, watched frame by frame without touching the game: `subLevels`, one row
// for each sub-level cleared in this process, `[map, sub-level, seconds from its start, seconds from its first
// enemy]`, and `longestSubLevel` and `shortestSubLevel`, the most seconds from a start and the fewest from a first
// enemy among them. Seconds are of the unscaled virtual clock, as the player lives them: a slowed shot counts at its
// length on the screen. A sub-level starts at the frame the spawner counts its enemies, once the result before it is
// closed and the player has reached its zone, and ends at the frame the menu counts it cleared; one in which the
// player falls is left out, whether a video revives him or the battle is lost. Absent before the first sub-level is
// cleared.

#include <algorithm>
#include <cmath>
#include <vector>

#include "dev/Driver.h"
#include "dev/Registry.h"
#include "engine/runtime/Engine.h"
#include "game/battle/EnemySpawner.h"
#include "game/battle/GameWorld.h"
#include "game/data/BigMapInfo.h"
#include "game/meta/GameMenu.h"

namespace dusk::dev {
namespace {

struct Cleared {
  int map = 0, subLevel = 0;
  double fromStart = 0, fromFirstEnemy = 0;
};

struct Watch {
  const duskline::GameWorld* world = nullptr;  ///< The battle the running sub-level belongs to.
  int subLevel = -1;                           ///< The menu's sub-level at the start; -1 when none runs.
  double start = 0, firstEnemy = -1;           ///< s of the virtual clock; -1 before the first enemy.
  bool beaten = false;                         ///< The player fell in it: revived or not, it is left out.
  std::vector<Cleared> cleared;
  double last = 0;  ///< s of the virtual clock at the last frame seen: a clock gone back is a new run.
};

Watch& Watched() {
  static Watch watch;
  return watch;
}

double Rounded(double value) { return std::round(value * 10.0) / 10.0; }

void Observe(Driver& d) {
  Watch& w = Watched();
  const double now = d.GetEngine().GetVirtualClock()->Monotonic();
  if (now < w.last) w = {};
  w.last = now;
  const duskline::GameWorld* world = duskline::GameWorld::Instance();
  const duskline::GameMenu* menu = duskline::GameMenu::Instance();
  const bool battle = world && world->PlayStarted() && menu;
  if (!battle || world != w.world) w.subLevel = -1;  // a battle left or lost midway clears nothing
  if (!battle) return;
  if (w.subLevel >= 0 && menu->CurrentSubLevel > w.subLevel) {
    const int map = world->BigMapInfo ? world->BigMapInfo->Id : 0;
    const double first = w.firstEnemy >= 0 ? w.firstEnemy : now;
    if (!w.beaten) w.cleared.push_back({map, w.subLevel + 1, Rounded(now - w.start), Rounded(now - first)});
    w.subLevel = -1;
    return;
  }
  if (menu->state == duskline::GameState::Lost) w.beaten = true;
  if (menu->state != duskline::GameState::Playing) return;
  if (w.subLevel < 0) {
    // The spawner has counted the sub-level's enemies: its routine is past the result and the zone change.
    const duskline::EnemySpawner* spawner = world->enemySpawner.Get();
    if (!spawner || spawner->sublevelSpawnRemain <= 0) return;
    w.world = world;
    w.subLevel = menu->CurrentSubLevel;
    w.start = now;
    w.firstEnemy = -1;
    w.beaten = false;
  }
  if (w.firstEnemy < 0 && world->LivingEnemyCount() > 0) w.firstEnemy = now;
}

/// The most (or the fewest) seconds of `field` among the cleared sub-levels; absent before the first.
std::optional<Json> Extreme(double Cleared::*field, bool most) {
  const std::vector<Cleared>& c = Watched().cleared;
  if (c.empty()) return std::nullopt;
  const auto less = [field](const Cleared& a, const Cleared& b) { return a.*field < b.*field; };
  const auto found = most ? std::max_element(c.begin(), c.end(), less) : std::min_element(c.begin(), c.end(), less);
  return Json((*found).*field);
}

const bool kRegistered = [] {
  Registry& r = Registry::Get();
  r.AddFrameHook(Observe);
  r.AddStateKey("subLevels", [](Driver&) -> std::optional<Json> {
    if (Watched().cleared.empty()) return std::nullopt;
    Json rows = Json::MakeArray();
    for (const Cleared& c : Watched().cleared) {
      Json row = Json::MakeArray();
      row.Push(Json(c.map));
      row.Push(Json(c.subLevel));
      row.Push(Json(c.fromStart));
      row.Push(Json(c.fromFirstEnemy));
      rows.Push(std::move(row));
    }
    return rows;
  });
  r.AddStateKey("longestSubLevel", [](Driver&) { return Extreme(&Cleared::fromStart, true); });
  r.AddStateKey("shortestSubLevel", [](Driver&) { return Extreme(&Cleared::fromFirstEnemy, false); });
  return true;
}();

}  // namespace
}  // namespace dusk::dev
