// The wrapper on a service that calls back from its own thread: nothing changes until the main thread takes the
// callbacks, in order; a wrapper destroyed meanwhile gets none. Interstitials that fail to show give the game back.

#include <gtest/gtest.h>

#include <thread>

#include "engine/base/Log.h"
#include "game/data/StaticDatas.h"
#include "game/services/AdsWrapper.h"
#include "game/services/BuiltinAdProvider.h"
#include "game/services/GameHelperAds.h"
#include "game/services/InterstitialCallbacks.h"
#include "game/services/Quollix.h"
#include "game/services/QuollixEvents.h"
#include "game/services/ServicesFixture.h"

namespace duskline::test {
namespace {

/// A service whose objects report only when the test makes them, from any thread.
class ScriptedProvider final : public AdProvider {
 public:
  // The callback is stored, not run, so the test decides when initialization reports and from
  // which thread.
  void Initialize(std::function<void(std::vector<AdapterStatus>)> done) override { init = std::move(done); }
  std::unique_ptr<AdObject> Create(AdKind, const std::string& unit, AdCallbacks c) override {
    units.push_back(unit);
    // Each Create overwrites `last`, so a test that needs the callbacks of one particular ad
    // copies them before another ad can be created.
    last = c;
    auto ad = std::make_unique<Object>();
    // Every ad made here reads the provider's single flag, so setting `loaded` changes the answer
    // of ads that already exist as well as later ones.
    ad->loaded = &loaded;
    return ad;
  }
  struct Object final : AdObject {
    // Load reports nothing, so a load stays under way until the test calls `loaded` or
    // `failedToLoad` itself.
    void Load() override {}
    bool IsLoaded() const override { return *loaded; }
    void Show() override {}
    bool* loaded = nullptr;
  };
  std::function<void(std::vector<AdapterStatus>)> init;
  AdCallbacks last;
  bool loaded = false;
  // One entry for each ad created: the size tells how many loads were started, the last entry
  // which unit was asked for.
  std::vector<std::string> units;
};

class AdsWrapperTest : public ServicesFixture {
 protected:
  void SetUp() override {
    ServicesFixture::SetUp();
    // The provider has to be in place before the wrapper is added: the first test calls
    // `provider.init` without running a frame, so the wrapper must already have handed over its
    // callback by then.
    Services().ads = &provider;
    w.Create("Hub").AddComponent<QuollixEvents>();
    wrapperObject = &w.Create("Ads");
    wrapper = wrapperObject->AddComponent<AdsWrapper>();
  }
  /// Runs `f` on another thread and waits for it.
  template <typename F>
  void FromServiceThread(F f) {
    std::thread t(f);
    // Joining before returning means the callbacks have been delivered when the next check runs,
    // and lets `f` capture the test's locals by reference.
    t.join();
  }

  ScriptedProvider provider;
  dusk::SceneObject* wrapperObject = nullptr;
  AdsWrapper* wrapper = nullptr;
};

TEST_F(AdsWrapperTest, CallbacksFromAnotherThreadRunOnTheMainThreadInOrder) {
  std::vector<std::string> heard;
  std::thread::id mainThread = std::this_thread::get_id();
  int key = 0;
  QuollixEvents::onRewardedVideoAdOpenedEvent.Add(
      &key, [&] { heard.push_back(std::this_thread::get_id() == mainThread ? "opened" : "opened off main"); });
  QuollixEvents::onRewardedVideoAdClosedEvent.Add(&key, [&] { heard.push_back("closed"); });
  QuollixEvents::onRewardedVideoAdRewardedEvent.Add(&key, [&](const QuollixPlacement*) { heard.push_back("reward"); });

  // One of the two adapters carries false, yet `IsAdInited` still turns true once a frame has run.
  FromServiceThread([&] { provider.init({{"a", false}, {"b", true}}); });
  EXPECT_FALSE(wrapper->IsAdInited);
  Frames(1);
  EXPECT_TRUE(wrapper->IsAdInited);
  EXPECT_EQ(game.preloads, 1);

  wrapper->LoadRewardAd();
  ASSERT_EQ(provider.units.back(), "8092716350498127/3071849527");
  FromServiceThread([&] {
    // The flag is raised before the callback, so an `IsLoaded` question asked in answer to it
    // already gets true.
    provider.loaded = true;
    provider.last.loaded();
  });
  EXPECT_TRUE(wrapper->isRewardedVideoLoading()) << "the service's thread changes nothing";
  Frames(1);
  EXPECT_FALSE(wrapper->isRewardedVideoLoading());

  wrapper->ShowRewardAd("6");
  EXPECT_TRUE(wrapper->isRewardPlaying);
  AdCallbacks c = provider.last;
  FromServiceThread([&] {
    c.opening();
    c.earned("coins", 1);
    c.closed();
  });
  EXPECT_TRUE(heard.empty());
  EXPECT_TRUE(wrapper->isRewardPlaying);
  Frames(1);
  // The service reported the reward before the close, but listeners hear the close first and the
  // reward last. Code that pays out on the reward event can therefore count on the close having
  // been handled.
  EXPECT_EQ(heard, (std::vector<std::string>{"opened", "closed", "reward"}));
  EXPECT_FALSE(wrapper->isRewardPlaying);
  EXPECT_FALSE(wrapper->isRewardedVideoReady()) << "the closed video is dropped";
  Seconds(0.6f);
  EXPECT_TRUE(wrapper->isRewardedVideoLoading()) << "the next video loads half a second later";
}

TEST_F(AdsWrapperTest, CallbacksForADestroyedWrapperDoNothing) {
  wrapper->LoadRewardAd();
  // Copied while the wrapper is alive, as a real service would keep its callbacks after the object
  // they lead to is gone.
  AdCallbacks c = provider.last;
  dusk::Destroy(*wrapperObject);
  int key = 0;
  bool heard = false;
  QuollixEvents::onRewardedVideoAdClosedEvent.Add(&key, [&] { heard = true; });
  FromServiceThread([&] {
    c.loaded();
    c.closed();
  });
  // The frames give a queued callback its turn; without them `heard` would stay false even if the
  // callback were still delivered.
  Frames(2);
  EXPECT_FALSE(heard);
  EXPECT_EQ(AdsWrapper::Instance(), nullptr);
}

TEST_F(AdsWrapperTest, AvailabilityStartsALoadOnlyWhenIdle) {
  // The question itself starts the first load and answers false, because nothing is loaded yet.
  // The unit count of 1 below shows that it did.
  EXPECT_FALSE(wrapper->isRewardedVideoAvailable());
  EXPECT_EQ(provider.units.size(), 1u);
  provider.last.failedToLoad("no fill");
  Frames(1);
  EXPECT_FALSE(wrapper->isRewardedVideoAvailable()) << "the failed video is still held";
  EXPECT_EQ(provider.units.size(), 1u);
  // Asking again does not get past a failed video, but a direct load request does.
  wrapper->LoadRewardAd();
  provider.loaded = true;
  provider.last.loaded();
  Frames(1);
  EXPECT_TRUE(wrapper->isRewardedVideoAvailable());
}

TEST_F(AdsWrapperTest, AVideoThatFailedToShowIsSpentAndTheNextQuestionLoadsAnother) {
  int key = 0;
  int failed = 0;
  QuollixEvents::onRewardedVideoAdShowFailedEvent.Add(&key, [&](const QuollixError&) { ++failed; });
  EXPECT_FALSE(wrapper->isRewardedVideoAvailable());
  provider.loaded = true;
  provider.last.loaded();
  Frames(1);
  wrapper->ShowRewardAd("VideoWinDoubleReward");
  EXPECT_TRUE(wrapper->isRewardPlaying);
  // Even when reported from the main thread, the failure is acted on only after the next frame.
  provider.last.failedToShow("internal error");
  Frames(1);
  QuollixEvents::onRewardedVideoAdShowFailedEvent.Remove(&key);
  EXPECT_EQ(failed, 1);
  EXPECT_FALSE(wrapper->isRewardPlaying);
  // Kept, the object would answer "ready" to every later request and fail each of them the same way.
  EXPECT_FALSE(wrapper->isRewardedVideoAvailable());
  // The first video plus its replacement. `provider.loaded` is still true here, yet the new video
  // counts as loading, because its own `loaded` callback has not come.
  EXPECT_EQ(provider.units.size(), 2u);
  EXPECT_TRUE(wrapper->isRewardedVideoLoading());
}

TEST_F(AdsWrapperTest, TheReloadAfterACloseStandsBackForALoadAlreadyUnderWay) {
  EXPECT_FALSE(wrapper->isRewardedVideoAvailable());
  provider.loaded = true;
  provider.last.loaded();
  Frames(1);
  ASSERT_TRUE(wrapper->isRewardedVideoAvailable());
  provider.last.closed();
  Frames(1);
  // The player asks again before the reload after the close is due: that request starts the load.
  provider.loaded = false;
  EXPECT_FALSE(wrapper->isRewardedVideoAvailable());
  ASSERT_EQ(provider.units.size(), 2u);
  // The count may already hold errors from earlier, so it is compared with this starting value and
  // not with zero.
  const int errors = dusk::log::ErrorCount();
  // A full second passes the half-second delay of the reload, so a second load would have shown up
  // in the unit count by now.
  Seconds(1);
  EXPECT_EQ(provider.units.size(), 2u) << "no second load over the running one";
  EXPECT_EQ(dusk::log::ErrorCount(), errors);
  EXPECT_TRUE(wrapper->isRewardedVideoLoading());
}

TEST_F(AdsWrapperTest, ResumeWithAPlayingVideoNoLongerHeldReportsTheClose) {
  int key = 0;
  int closed = 0;
  QuollixEvents::onRewardedVideoAdClosedEvent.Add(&key, [&] { ++closed; });
  // The flag is set by hand while no video was ever loaded, which leaves the wrapper in the state
  // the resume has to clear up.
  wrapper->isRewardPlaying = true;
  // False means the application is coming back. No frame is run afterwards, so the close must be
  // reported within this call.
  Quollix::Agent().onApplicationPause(false);
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(wrapper->isRewardPlaying);
}

TEST_F(AdsWrapperTest, AnInterstitialThatFailsToShowGivesTheGameBack) {
  StaticDatas::IsInsterstitial = true;
  InterstitialCallbacks::Subscribe();
  // As with rewarded videos, asking whether an interstitial is ready starts its load.
  EXPECT_FALSE(Quollix::Agent().isInterstitialReady());
  ASSERT_EQ(provider.units.back(), "8092716350498127/5093477260");
  provider.loaded = true;
  provider.last.loaded();
  Frames(1);
  bool listenerRan = false;
  // Puts the last reward far enough back that the cooldown does not swallow the request.
  GameHelper::lastRewardTime = -100;
  GameHelper::PlayInterstitialAd([&] { listenerRan = true; }, "win", 7);
  // The game is paused and muted as soon as the show is requested, before the service has reported
  // anything, so a failed show has to undo all of it.
  EXPECT_TRUE(game.paused);
  EXPECT_TRUE(loading);
  EXPECT_EQ(game.volume, 0);
  EXPECT_TRUE(wrapper->isFSVideoPlaying);

  AdCallbacks c = provider.last;
  FromServiceThread([&] { c.failedToShow("display failed"); });
  Frames(2);
  EXPECT_FALSE(wrapper->isFSVideoPlaying);
  EXPECT_FALSE(game.paused);
  EXPECT_FALSE(loading);
  EXPECT_EQ(game.volume, 1);
  EXPECT_FALSE(listenerRan) << "a failed show is not an end";
  // Nor is a later failed load: the game, paused meanwhile for a rewarded video, stays paused.
  game.VideoPause();
  // Raised on the hub directly. If the failed show had left its end listener in place, this would
  // run it and resume a game that something else has paused.
  QuollixEvents::onInterstitialAdLoadFailed(QuollixError{});
  Frames(1);
  EXPECT_FALSE(listenerRan);
  EXPECT_TRUE(game.paused) << "the failed show's end listener ran on a later load failure";
  game.VideoResume();
  provider.loaded = false;
  EXPECT_FALSE(Quollix::Agent().isInterstitialReady());
  EXPECT_EQ(provider.units.size(), 2u) << "the spent interstitial was dropped, so a new one loads";
}

TEST_F(AdsWrapperTest, InterstitialWithinTheRewardCooldownDoesNothing) {
  bool listenerRan = false;
  // No time has passed since the reward, so the request is dropped together with its listener; a
  // caller cannot rely on the listener running in that case.
  GameHelper::lastRewardTime = dusk::GameTime().time;
  GameHelper::PlayInterstitialAd([&] { listenerRan = true; }, "win", 7);
  EXPECT_FALSE(listenerRan);
  GameHelper::lastRewardTime = -100;
  GameHelper::PlayInterstitialAd([&] { listenerRan = true; }, "win", 7);
  EXPECT_TRUE(listenerRan) << "interstitials are off: the listener runs at once";
}

TEST_F(AdsWrapperTest, FailedInterstitialLoadsRetryThreeTimesAndAlwaysEnd) {
  StaticDatas::IsInsterstitial = true;
  InterstitialCallbacks::Subscribe();
  int ends = 0;
  for (int i = 0; i < 4; ++i) {
    // Set anew in each round, so the test does not depend on a listener surviving the failure
    // before it.
    InterstitialCallbacks::OnInterstitialEndListener = [&] { ++ends; };
    QuollixEvents::onInterstitialAdLoadFailed(QuollixError{});
    Frames(1);
  }
  EXPECT_EQ(ends, 4);
  // Four failures leave the count at 3, so the last one adds no retry, yet it still ran the
  // listener.
  EXPECT_EQ(InterstitialCallbacks::intersititalRetryCount, 3);
}

TEST_F(AdsWrapperTest, KeysReachNoLineAndNoLog) {
  // Service lines, host calls and the log are joined into one text, so each search below covers
  // all three.
  std::string everything;
  for (const auto& line : sink.sent) everything += line.json.Dump();
  for (const auto& line : sink.calls) everything += line.json.Dump();
  for (const std::string& line : logged) everything += line;
  // Shows that the start line was really sent; otherwise the searches could pass on an empty text.
  EXPECT_EQ(sink.Events(ServiceSink::kAnalytics), (std::vector<std::string>{"start", "Vorn Event"}));
  EXPECT_EQ(everything.find("ANALYTICSKEY0000TEST"), std::string::npos);
  EXPECT_EQ(everything.find("AttributionKeyTest0000"), std::string::npos);
  EXPECT_EQ(sink.Last(ServiceSink::kAnalytics, "start")->Find("key")->AsString(), "(hidden)");
}

}  // namespace
}  // namespace duskline::test
