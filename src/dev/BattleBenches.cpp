// The battle's benches: `map-load`, from the tap on Play to the battle's first frame, on every map of the campaign
// (the slowest is the figure); `crowd-50` and `crowd-200`,
// that many live zombies of the map's own waves closing in on the player on the first zone while the player fires,
// 30 s of frames with everything but the drawing, each frame timed with the spawns that keep the crowd whole.

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "dev/Benches.h"
#include "game/data/BigMapInfo.h"
#include "game/data/GameDataManager.h"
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
  for (int frame = 0; frame < frames; ++frame) {
    const double start = NowMs();
    respawned += game.TopUpEnemies(zombies, kRefillPerFrame, kSpread);
    game.FiringFrame(false);
    ms.push_back(NowMs() - start);
    total += ms.back();
    fewest = std::min(fewest, game.LivingEnemies());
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
