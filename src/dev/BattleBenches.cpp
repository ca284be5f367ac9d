// The battle's benches: `map-load`, from the tap on Play to the battle's first frame, on every map of the campaign
// (the slowest is the figure); `crowd-50` and `crowd-200`,
// that many live zombies of the map's own waves closing in on the player on the first zone while the player fires,
// 30 s of frames with everything but the drawing, each frame timed with the spawns that keep the crowd whole.

#include <algorithm>
#include <cmath>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "dev/Benches.h"
#include "dev/Objects.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneObject.h"
#include "game/battle/GameWorld.h"
#include "game/characters/Actor.h"
#include "game/characters/ragdoll/TvRagdoll.h"
#include "game/data/BigMapInfo.h"
#include "game/data/GameDataManager.h"
#include "game/data/UserData.h"
#include "game/meta/GameMenu.h"

namespace dusk::dev {
namespace {

constexpr double kMapLoadBudgetMs = 1000;
constexpr int kFps = 30;
constexpr int kCrowdSeconds = 30;
constexpr int kBriefFrames = 5;
constexpr int kFillPerFrame = 8;                                 ///< Zombies spawned a frame while the crowd gathers...
constexpr int kRefillPerFrame = 2;                               ///< ...and while it is kept whole.
constexpr int kFillSeconds = 20;                                 ///< At most, for the crowd to gather.
constexpr float kSpread = 3.0f;                                  ///< m either side of a spawn point.
constexpr double kCrowdMeanBudgetMs = 4, kCrowdP99BudgetMs = 8;  ///< Of 50.
constexpr double kCrowd200MeanFactor = 4.5;                      ///< At most this many times the mean of 50.

/// Of the last full crowd-50 of this process (`bench` with no names runs it before crowd-200); 0 before one.
double crowd50Mean = 0;

std::string MapName() {
  const duskline::GameMenu* menu = duskline::GameMenu::Instance();
  return menu && menu->CurrentBigMapInfo ? menu->CurrentBigMapInfo->SceneName : std::string();
}

/// What the battle's enemies and their rigs are doing, taken before and after a frame for its log line.
struct CrowdCensus {
  int living = 0;
  int carried = 0;     ///< Rigs on their feet, placed by the animation and out of the physics.
  int simulated = 0;   ///< Rigs connected and in the physics: struck, or getting up.
  int loose = 0;       ///< Rigs hanging loose: knocked down or dead...
  int looseAwake = 0;  ///< ...and of them, those whose hips the physics still moves.
  int coins = 0;
  std::vector<int> carriedIds, connectedIds, looseIds;  ///< Actor ids, sorted.
};

CrowdCensus TakeCensus() {
  CrowdCensus c;
  c.coins = duskline::UserData::Coin;
  const duskline::GameWorld* world = duskline::GameWorld::Instance();
  if (!world) return c;
  c.living = world->LivingEnemyCount();
  // Every rig in the scene: a body stays after its enemy has left the battle's list.
  ForEachLiveObject([&c](const SceneObject& o) {
    const auto* rig = o.GetComponent<duskline::TvRagdoll>();
    const auto* actor = o.GetComponent<duskline::Actor>();
    if (!rig || !actor || !rig->IsRagdolled()) return;
    const int id = actor->UniqueId;
    if (rig->IsConnected()) c.connectedIds.push_back(id);
    if (rig->IsCarried()) {
      ++c.carried;
      c.carriedIds.push_back(id);
    } else if (rig->IsConnected() && !rig->IsKinematic()) {
      ++c.simulated;
    } else if (!rig->IsConnected()) {
      ++c.loose;
      c.looseIds.push_back(id);
      if (const dusk::RigidBody* hips = rig->RagdollRigid(); hips && !hips->IsSleeping()) ++c.looseAwake;
    }
  });
  for (std::vector<int>* ids : {&c.carriedIds, &c.connectedIds, &c.looseIds}) std::sort(ids->begin(), ids->end());
  return c;
}

/// How many of `before` are missing from `after` (both sorted).
int64_t Left(const std::vector<int>& before, const std::vector<int>& after) {
  std::vector<int> gone;
  std::set_difference(before.begin(), before.end(), after.begin(), after.end(), std::back_inserter(gone));
  return static_cast<int64_t>(gone.size());
}

/// How many are in both (sorted).
int64_t Both(const std::vector<int>& a, const std::vector<int>& b) {
  std::vector<int> common;
  std::set_intersection(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(common));
  return static_cast<int64_t>(common.size());
}

Json CrowdFrameLine(int frame, double ms, int spawned, const CrowdCensus& before, const CrowdCensus& after) {
  Json line = LastFrameParts(ms);
  line["frame"] = frame;
  line["spawned"] = spawned;
  line["died"] = std::max(0, before.living + spawned - after.living);
  // Carried rigs let go into the physics (or gone), and loose rigs connected again.
  line["handedOver"] = Left(before.carriedIds, after.carriedIds);
  line["gotUp"] = Both(before.looseIds, after.connectedIds);
  line["simulated"] = after.simulated;
  line["carried"] = after.carried;
  line["loose"] = after.loose;
  line["looseAwake"] = after.looseAwake;
  line["coins"] = after.coins - before.coins;
  return line;
}

bool CrowdBench(int zombies, const BenchOptions& options, Json& figures, std::string& error) {
  BenchGame game;
  if (!game.Start(error) || !game.EnterBattle(error)) return false;
  game.HoldWaves();
  game.KeepPlayerStanding();
  for (int frame = 0; frame < kFillSeconds * kFps && game.LivingEnemies() < zombies; ++frame) {
    game.TopUpEnemies(zombies, kFillPerFrame, kSpread);
    game.FiringFrame(false);
  }
  if (game.LivingEnemies() < zombies) {
    error = "only " + std::to_string(game.LivingEnemies()) + " of " + std::to_string(zombies) + " zombies came";
    return false;
  }
  const int frames = options.brief ? kBriefFrames : kCrowdSeconds * kFps;
  std::vector<double> ms;
  ms.reserve(static_cast<size_t>(frames));
  int fewest = zombies, respawned = 0;
  double total = 0;
  std::ofstream log;
  if (!options.frameLog.empty()) {
    log.open(options.frameLog);
    if (!log) {
      error = "cannot write " + options.frameLog;
      return false;
    }
  }
  for (int frame = 0; frame < frames; ++frame) {
    const CrowdCensus before = log.is_open() ? TakeCensus() : CrowdCensus{};
    const double start = NowMs();
    const int spawned = game.TopUpEnemies(zombies, kRefillPerFrame, kSpread);
    respawned += spawned;
    game.FiringFrame(false);
    ms.push_back(NowMs() - start);
    total += ms.back();
    fewest = std::min(fewest, game.LivingEnemies());
    if (log.is_open()) log << CrowdFrameLine(frame, ms.back(), spawned, before, TakeCensus()).Dump() << '\n';
  }
  const double mean = total / frames;
  figures["mean_ms"] = RoundedMs(mean);
  figures["p99_ms"] = RoundedMs(Percentile(ms, 99));
  figures["max_ms"] = RoundedMs(*std::max_element(ms.begin(), ms.end()));
  figures["frames"] = frames;
  figures["zombies"] = zombies;
  figures["fewest_living"] = fewest;
  figures["respawned"] = respawned;
  figures["shots"] = game.Shots();
  figures["map"] = MapName();
  double& fifty = crowd50Mean;
  if (zombies == 50) {
    if (!options.brief) fifty = mean;
    figures["budget_mean_ms"] = kCrowdMeanBudgetMs;
    figures["budget_p99_ms"] = kCrowdP99BudgetMs;
  } else if (fifty > 0) {
    figures["mean_vs_50"] = std::round(mean / fifty * 100.0) / 100.0;
    figures["budget_mean_vs_50"] = kCrowd200MeanFactor;
  }
  game.ReportErrors(figures);
  return true;
}

}  // namespace

bool MapLoadBench(const BenchOptions& options, Json& figures, std::string& error) {
  // Each map of the campaign is entered from the menu of a player who has just unlocked it, in a game of its own.
  std::vector<int> levels{0};
  Json maps = Json::MakeObject();
  double slowest = -1;
  int64_t loggedErrors = 0;
  for (size_t i = 0; i < levels.size(); ++i) {
    BenchGame game;
    double ms = 0;
    int frames = 0;
    if (!game.Start(error, false, levels[i]) || !game.EnterBattle(error, &ms, &frames)) {
      error.insert(0, "level " + std::to_string(levels[i]) + ": ");
      return false;
    }
    if (i == 0 && !options.brief) {
      for (const duskline::BigMapInfo& map : duskline::GameDataManager::BigMapInfos)
        if (!map.Infinity && map.UnlockLevel > 0) levels.push_back(map.UnlockLevel);
    }
    const std::string name = MapName();
    maps[name] = std::round(ms * 100.0) / 100.0;
    if (ms > slowest) {
      slowest = ms;
      figures["ms"] = std::round(ms * 100.0) / 100.0;
      figures["frames"] = frames;
      figures["map"] = name;
    }
    Json errors = Json::MakeObject();
    game.ReportErrors(errors);
    loggedErrors += errors["logged_errors"].AsInt();
    if (const Json* first = errors.Find("first_logged_error"); first && !figures.Find("first_logged_error"))
      figures["first_logged_error"] = *first;
  }
  figures["maps"] = std::move(maps);
  figures["budget_ms"] = kMapLoadBudgetMs;
  figures["logged_errors"] = loggedErrors;
  return true;
}

bool Crowd50Bench(const BenchOptions& options, Json& figures, std::string& error) {
  return CrowdBench(50, options, figures, error);
}

bool Crowd200Bench(const BenchOptions& options, Json& figures, std::string& error) {
  return CrowdBench(200, options, figures, error);
}

}  // namespace dusk::dev
