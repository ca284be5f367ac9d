// Each bench in its short form, through the game's real road: the line it gives has the figures of its row.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "ToolPath.h"
#include "dev/Benches.h"
#include "dev/Registry.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/ClipLibrary.h"
#include "game/core/EventDispatcher.h"
#include "game/data/Texts.h"

namespace {

struct BenchCase {
  const char* name;
  std::vector<std::string> keys;  ///< Numbers besides "name" and the count of logged errors.
};

void PrintTo(const BenchCase& c, std::ostream* os) { *os << c.name; }

class BenchTest : public ::testing::TestWithParam<BenchCase> {};

TEST_P(BenchTest, RunsBrieflyAndGivesItsFigures) {
  const dusk::dev::Bench* bench = dusk::dev::FindBench(GetParam().name);
  ASSERT_NE(bench, nullptr);
  bool ok = false;
  dusk::dev::BenchOptions options;
  options.brief = true;
  options.tool = dusk::dev::ToolPath();
  const dusk::Json line = dusk::dev::RunOneBench(*bench, options, ok);
  ASSERT_TRUE(ok) << line.Dump();
  const dusk::Json* name = line.Find("name");
  ASSERT_NE(name, nullptr);
  EXPECT_EQ(name->AsString(), GetParam().name);
  std::vector<std::string> keys = GetParam().keys;
  keys.push_back("logged_errors");  // A fault of the game shows beside the figures.
  for (const std::string& key : keys) {
    const dusk::Json* figure = line.Find(key);
    ASSERT_NE(figure, nullptr) << key << " missing from " << line.Dump();
    EXPECT_TRUE(figure->IsNumber()) << key << " in " << line.Dump();
  }
}

INSTANTIATE_TEST_SUITE_P(EveryBench, BenchTest,
                         ::testing::Values(BenchCase{"start", {"ms"}}, BenchCase{"map-load", {"ms"}},
                                           BenchCase{"crowd-50", {"mean_ms", "p99_ms", "zombies", "fewest_living"}},
                                           BenchCase{"crowd-200", {"mean_ms", "p99_ms", "zombies", "fewest_living"}},
                                           BenchCase{"render",
                                                     {"fps", "cpu_ms", "main_cpu_ms", "draw_cpu_ms", "draw_calls",
                                                      "triangles", "rss_mb", "enemies_in_view"}},
                                           BenchCase{"save", {"p99_ms"}}),
                         [](const ::testing::TestParamInfo<BenchCase>& info) {
                           std::string name = info.param.name;
                           for (char& c : name)
                             if (c == '-') c = '_';
                           return name;
                         });

TEST(BenchTest, TheTableRunsInItsOrder) {
  std::vector<std::string> names;
  for (const dusk::dev::Bench& b : dusk::dev::AllBenches()) names.push_back(b.name);
  EXPECT_EQ(names, (std::vector<std::string>{"start", "map-load", "crowd-50", "crowd-200", "render", "save"}));
  EXPECT_EQ(dusk::dev::FindBench("frobnicate"), nullptr);
}

TEST(BenchTest, ACrowdOfTheShippedRiggedBodiesCostsNoError) {
  dusk::dev::BenchOptions options;
  options.brief = true;
  bool ok = false;
  const dusk::Json line = dusk::dev::RunOneBench(*dusk::dev::FindBench("crowd-50"), options, ok);
  ASSERT_TRUE(ok) << line.Dump();
  EXPECT_EQ(line.Find("logged_errors")->AsInt(), 0) << line.Dump();
}

// The battle's long sounds are asked for when Play starts the map's load, so that they render beside the load
// rather than beside the battle's first frames (a crowd run first in its process was slower for it). Looked at as
// the loading screen comes up, before the load has run and the battle has begun.
std::vector<std::string> g_lateSounds;
int g_loadingShown = 0;

void LookAtTheBattlesSounds(bool show) {
  if (!show) return;
  ++g_loadingShown;
  dusk::WaitForClips();
  std::vector<std::string_view> paths{"Audio/Music/Battle"};
  paths.insert(paths.end(), duskline::Texts::SoundPathsZombie.begin(), duskline::Texts::SoundPathsZombie.end());
  for (const std::string_view path : paths)
    if (const dusk::ClipPtr clip = dusk::LoadClipNoWait(path); !clip || clip->IsPending())
      g_lateSounds.emplace_back(path);
}

TEST(BenchTest, TheBattlesMusicAndVoicesRenderWhileItsMapLoads) {
  dusk::ForgetClips();  // Another test's battle may have rendered them already.
  dusk::dev::BenchGame game;
  std::string error;
  ASSERT_TRUE(game.Start(error)) << error;
  ASSERT_TRUE(game.ReachMenu(error)) << error;
  const duskline::EventListener look(&LookAtTheBattlesSounds);
  duskline::EventDispatcher::AddEventListener(duskline::Texts::EventShowLoading, look);
  g_lateSounds.clear();
  g_loadingShown = 0;
  const bool tapped = dusk::dev::Registry::Get().FindCommand("tap")->run(game.GetDriver(), {"Play"}, error);
  duskline::EventDispatcher::RemoveEventListener(duskline::Texts::EventShowLoading, look);
  ASSERT_TRUE(tapped) << error;
  EXPECT_EQ(g_loadingShown, 1);
  EXPECT_EQ(g_lateSounds, std::vector<std::string>{}) << "asked for only once the battle began";
}

}  // namespace
