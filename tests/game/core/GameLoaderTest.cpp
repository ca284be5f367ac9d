// The loader's pause state, its clock since launch, the first advertisement loads, and the loading overlay.

#include <gtest/gtest.h>

#include <algorithm>

#include "CoreFixture.h"
#include "engine/base/Files.h"
#include "engine/base/SourceTree.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "game/battle/GameWorld.h"
#include "game/core/ChangeScenesLoading.h"
#include "game/core/EventDispatcher.h"
#include "game/core/GameLauncher.h"
#include "game/core/GameLoader.h"
#include "game/data/StaticDatas.h"
#include "game/data/Texts.h"
#include "game/services/AdsFixture.h"

namespace duskline::test {
namespace {

// Each test gets a fresh loader beside a battle world, so a pause can be read both from the
// loader's flags and from what it does to the battle.
class GameLoaderTest : public CoreFixture {
 protected:
  void SetUp() override {
    CoreFixture::SetUp();
    dusk::SetAssetRoot(dusk::source_tree::AssetsDir());  // The loader reads the translation tables.
    battle = w.Create("GameWorld").AddComponent<GameWorld>();
    loader = w.Create("GameLoader").AddComponent<GameLoader>();
  }
  GameWorld* battle = nullptr;
  GameLoader* loader = nullptr;
};

TEST_F(GameLoaderTest, TheGameRunsOnlyWhenNeitherThePlayerNorAVideoPausesIt) {
  struct Case {
    const char* steps;  ///< g/G: game pause/resume, v/V: video pause/resume.
    float scale;
  };
  // Each string is run step by step. In "vgG" the player's resume clears only the player's flag,
  // the video's still holds and the scale stays 0. In "gvGV" the last step clears the second flag
  // and the scale becomes 1. A lone "G" with nothing paused still moves it from 0.3 to 1.
  for (const Case& c : {Case{"g", 0}, Case{"v", 0}, Case{"gv", 0}, Case{"vgG", 0}, Case{"gvG", 0}, Case{"gvGV", 1},
                        Case{"gvVG", 1}, Case{"gG", 1}, Case{"G", 1}}) {
    // One loader serves all the cases, and "gv" ends with both flags set, so they are cleared here
    // to keep one case from deciding the next.
    loader->isGamePaused = loader->isVideoPaused = false;
    w.SetTimeScale(0.3f);  // a slow-motion effect: resuming never restores it
    for (const char* s = c.steps; *s; ++s) switch (*s) {
        case 'g': loader->GamePause(); break;
        case 'G': loader->GameResume(); break;
        case 'v': loader->VideoPause(); break;
        case 'V': loader->VideoResume(); break;
      }
    EXPECT_EQ(w.GetTime().timeScale, c.scale) << c.steps;
    // The battle's suspension must agree with the time scale: suspended at 0, running at 1.
    EXPECT_EQ(battle->IsSuspended, c.scale == 0) << c.steps;
  }
}

TEST_F(GameLoaderTest, TheLaunchClockRunsOnRealTimeWhilePaused) {
  Frames(5, 0.1f);
  const float running = loader->GameTime;
  // Five frames of 0.1 s add up to 0.5 s; the tolerance covers the rounding of summed floats.
  EXPECT_NEAR(running, 0.5f, 1e-5f);
  loader->GamePause();
  // Read after the pause, so the scaled clock can be compared exactly: at scale 0 the five frames
  // add nothing to it, while the launch clock gains another 0.5 s.
  const float scaled = w.GetTime().time;
  Frames(5, 0.1f);
  EXPECT_NEAR(loader->GameTime - running, 0.5f, 1e-5f);
  EXPECT_EQ(w.GetTime().time, scaled);
}

TEST_F(GameLoaderTest, TheOverlayHidesAfterItsCloseTimeOfRealSecondsAlsoWhilePaused) {
  dusk::SceneObject& overlay = w.Create("ChangeScenesLoading");
  auto* closing = overlay.AddComponent<ChangeScenesLoading>();
  loader->GamePause();
  // These 0.2 s come before the event and must not count towards closing. After the event the
  // overlay is still up at 0.2 s and gone at 0.4 s, so its wait ends between the two.
  Frames(2, 0.1f);
  EXPECT_TRUE(overlay.ActiveSelf());
  EventDispatcher::TriggerEvent(Texts::EventCloseChangeScenesLoading);
  EXPECT_TRUE(closing->isWatingClose);
  Frames(2, 0.1f);
  EXPECT_TRUE(overlay.ActiveSelf());
  Frames(2, 0.1f);
  EXPECT_FALSE(overlay.ActiveSelf());
  EXPECT_FALSE(closing->isWatingClose);
  // Destroyed, it no longer hears the event.
  w.Destroy(overlay);
  // A frame passes so that the destruction is carried out before the event is sent again.
  Frames(1);
  EventDispatcher::TriggerEvent(Texts::EventCloseChangeScenesLoading);
  EXPECT_TRUE(logged.empty());
}

class PreloadAdsTest : public AdsFixture {
 protected:
  // Counts the log entries equal to the whole line. The lock keeps the log still during the count,
  // as entries may be added from another thread.
  size_t Loads(std::string_view line) {
    std::lock_guard guard(logLock);
    return static_cast<size_t>(std::count(logged.begin(), logged.end(), line));
  }
};

TEST_F(PreloadAdsTest, EachCallLoadsAVideoButTheInterstitialAndBannerOnlyOnce) {
  StaticDatas::IsInsterstitial = true;
  StaticDatas::IsBanner = true;
  GameLauncher& launcher = GameLauncher::Instance();
  launcher.PreloadAds();
  Seconds(0.4f);
  EXPECT_EQ(Loads("激励视频开始加载"), 0u);  // half a second of real time first
  Seconds(2.0f);
  // The second call must add one more video load and no second interstitial load, which is why the
  // counts below are 2 and 1.
  launcher.PreloadAds();
  w.SetTimeScale(0);  // the wait is in real time
  Seconds(1.0f);
  EXPECT_EQ(Loads("激励视频开始加载"), 2u);
  EXPECT_EQ(Loads("全屏视频开始加载"), 1u);
  EXPECT_TRUE(launcher.preloadedInsterstitial);
  EXPECT_TRUE(launcher.preloadBanner);
}

TEST_F(PreloadAdsTest, APreloadWhileAVideoPlaysLeavesItToFinish) {
  Request();
  Seconds(1.0f);
  // The video has to be running at this point, or the preload would not overlap it and the test
  // would show nothing.
  ASSERT_TRUE(wrapper->isRewardPlaying);
  GameLauncher::Instance().PreloadAds();
  Seconds(4.0f);
  // Exactly these two calls in this order: the video ends, then its reward is given, once, with
  // nothing added by the preload.
  EXPECT_EQ(calls, (std::vector<std::string>{"end", "reward"}));
  EXPECT_FALSE(wrapper->isRewardPlaying);
}

}  // namespace
}  // namespace duskline::test
