/*
 * Looks benches up by name in one table, runs the chosen ones in turn and prints a JSON line for
 * each. RunBench holds pointers into that table, which stay valid because it is a static that is
 * never changed. A failing bench does not stop those after it, but makes the exit code 1. The save
 * bench times profile saves inside a running battle.
 */
#include <algorithm>
#include <iostream>
#include <vector>

#include "dev/Benches.h"
#include "dev/Tool.h"
#include "game/data/UserData.h"

namespace dusk::dev {

const std::vector<Bench>& AllBenches() {
  static const std::vector<Bench> benches{{"start", StartBench},      {"map-load", MapLoadBench},
                                          {"crowd-50", Crowd50Bench}, {"crowd-200", Crowd200Bench},
                                          {"render", RenderBench},    {"save", SaveBench}};
  return benches;
}

const Bench* FindBench(const std::string& name) {
  for (const Bench& b : AllBenches())
    if (b.name == name) return &b;
  return nullptr;
}

Json RunOneBench(const Bench& bench, const BenchOptions& options, bool& ok) {
  Json line = Json::MakeObject();
  line["name"] = bench.name;
  Json figures = Json::MakeObject();
  std::string error;
  // The bench fills an object of its own, so figures written before a failure are dropped and the
  // line keeps only name and error.
  ok = bench.run(options, figures, error);
  if (ok) {
    for (auto& [key, value] : figures.Members()) line[key] = std::move(value);
  } else {
    line["error"] = error;
  }
  return line;
}

int RunBench(const std::vector<std::string>& names, const std::string& shot, const std::string& frameLog) {
  std::vector<const Bench*> chosen;
  // Names are all resolved before the first run: an unknown one returns 1 with nothing measured,
  // and a repeated one runs twice.
  for (const std::string& name : names) {
    const Bench* b = FindBench(name);
    if (!b) {
      std::cerr << "no bench " << name << '\n';
      return 1;
    }
    chosen.push_back(b);
  }
  if (names.empty())
    for (const Bench& b : AllBenches()) chosen.push_back(&b);
  BenchOptions options;
  options.shot = shot;
  options.frameLog = frameLog;
  bool all = true;
  for (const Bench* b : chosen) {
    bool ok = false;
    // The flush puts each line out before the next bench starts.
    std::cout << RunOneBench(*b, options, ok).Dump() << std::endl;
    all = all && ok;
  }
  return all ? 0 : 1;
}

}  // namespace dusk::dev

// ---- save: one profile save in mid-battle, through the game's own profile and store

namespace dusk::dev {
namespace {

constexpr int kSaves = 1000;
constexpr int kBriefSaves = 20;
constexpr int kFramesBeforeSaves = 90;  ///< The battle under way: its first enemies are out.
constexpr int kSavesBetweenFrames = 50;
constexpr double kSaveBudgetMs = 0.5;  ///< p99.

}  // namespace

bool SaveBench(const BenchOptions& options, Json& figures, std::string& error) {
  BenchGame game;
  if (!game.Start(error) || !game.EnterBattle(error)) return false;
  for (int i = 0; i < (options.brief ? 3 : kFramesBeforeSaves); ++i) game.FiringFrame(false);
  // A save follows every coin change in battle: one coin more before each, a battle frame now and then between them.
  const int saves = options.brief ? kBriefSaves : kSaves;
  std::vector<double> ms;
  ms.reserve(static_cast<size_t>(saves));
  for (int i = 0; i < saves; ++i) {
    ++duskline::UserData::Coin;
    const double start = NowMs();
    duskline::UserData::SaveUserData();
    ms.push_back(NowMs() - start);
    // Runs outside the timed span: 1000 saves get 20 frames, at i = 0, 50 up to 950; a brief run
    // gets one.
    if (i % kSavesBetweenFrames == 0) game.FiringFrame(false);
  }
  figures["saves"] = saves;
  figures["p50_ms"] = RoundedMs(Percentile(ms, 50));
  // Of 1000 saves this is the 990th fastest; of a brief run's 20 it is rank 20, the maximum.
  figures["p99_ms"] = RoundedMs(Percentile(ms, 99));
  figures["max_ms"] = RoundedMs(*std::max_element(ms.begin(), ms.end()));
  // Only reported: a p99 above the budget still returns true.
  figures["budget_p99_ms"] = kSaveBudgetMs;
  game.ReportErrors(figures);
  return true;
}

}  // namespace dusk::dev
