// The hub: a reward paired with its close, the Android part's messages, and the bounded wait for a video.

#include <gtest/gtest.h>

#include "game/services/AdsFixture.h"

namespace duskline::test {
namespace {

// The hub's events are static, so these tests subscribe to them directly and compare the order in
// which they were heard.
class QuollixEventsTest : public AdsFixture {
 protected:
  // Subscribes one listener to each event under test. Opened, skipped and ended share the entry
  // "other", and a reward notes whether a placement came with it.
  void Listen() {
    QuollixEvents::onRewardedVideoAdClosedEvent.Add(&key, [this] { heard.push_back("closed"); });
    QuollixEvents::onRewardedVideoAdRewardedEvent.Add(
        &key, [this](const QuollixPlacement* p) { heard.push_back(p ? "rewarded with placement" : "rewarded"); });
    for (auto* e : {&QuollixEvents::onRewardedVideoAdOpenedEvent, &QuollixEvents::onRewardedVideoAdShowSkippedEvent,
                    &QuollixEvents::onRewardedVideoAdEndedEvent})
      e->Add(&key, [this] { heard.push_back("other"); });
    QuollixEvents::onRewardedVideoAdShowFailedEvent.Add(&key,
                                                        [this](const QuollixError&) { heard.push_back("failed"); });
  }
  // Only its address matters: it identifies the subscriber.
  int key = 0;
  std::vector<std::string> heard;
};

// A reward that arrives first is held back until the close, so listeners hear the same order
// whichever comes first.
TEST_F(QuollixEventsTest, RewardBeforeCloseIsDeliveredAfterIt) {
  Listen();
  QuollixEvents::onRewardedVideoAdRewarded();
  EXPECT_TRUE(heard.empty());
  QuollixEvents::onRewardedVideoAdClosed();
  EXPECT_EQ(heard, (std::vector<std::string>{"closed", "rewarded"}));
  // This close has no reward waiting, so it adds only a third entry, "closed". A reward left over
  // from the first pair would make it four.
  QuollixEvents::onRewardedVideoAdClosed();
  EXPECT_EQ(heard.size(), 3u) << "the pairing starts clean after a reward";
}

TEST_F(QuollixEventsTest, RewardAfterCloseIsDeliveredAtOnceAndCloseOnlyOnce) {
  Listen();
  QuollixEvents::onRewardedVideoAdClosed();
  // The first close is still waiting for its reward, so this repeat is dropped.
  QuollixEvents::onRewardedVideoAdClosed();
  EXPECT_EQ(heard, (std::vector<std::string>{"closed"}));
  QuollixEvents::onRewardedVideoAdRewarded();
  EXPECT_EQ(heard, (std::vector<std::string>{"closed", "rewarded"}));
}

TEST_F(QuollixEventsTest, AHandlerMayClearTheEventsWhileItIsRaised) {
  int second = 0;
  QuollixEvents::onRewardedVideoAdClosedEvent.Add(&key, [] { QuollixEvents::ClearEvents(); });
  QuollixEvents::onRewardedVideoAdClosedEvent.Add(&second, [&] { ++second; });
  QuollixEvents::onRewardedVideoAdClosedEvent.Add(&second, [&] { second += 100; });  // same subscriber: ignored
  QuollixEvents::onRewardedVideoAdClosed();
  // The handler cleared the list in the middle of the raise, yet the second subscriber still ran
  // once. The value would be 101 if the duplicate had been added and 100 if it had replaced the
  // first.
  EXPECT_EQ(second, 1);
  EXPECT_FALSE(QuollixEvents::onRewardedVideoAdClosedEvent.HasSubscribers());
}

TEST_F(QuollixEventsTest, MessagesRaiseTheirEvents) {
  Listen();
  // Show, Complete and Skip each give "other", and Error gives "failed". Reward stays silent until
  // Close, which delivers both. Pause is an unknown parameter and raises nothing.
  for (const char* params : {"Show", "Complete", "Skip", "Error", "Reward", "Close", "Pause"})
    hub->OnMessage(std::string(R"({"method":"OnRewardVideoEvent","params":")") + params + "\"}");
  // An unknown method is ignored even with a valid parameter, and without a log line, unlike a
  // malformed message.
  hub->OnMessage(R"({"method":"SomethingElse","params":"Close"})");
  EXPECT_EQ(heard, (std::vector<std::string>{"other", "other", "other", "failed", "closed", "rewarded"}));
  EXPECT_TRUE(logged.empty());
}

TEST_F(QuollixEventsTest, MalformedMessagesAreLoggedAndIgnored) {
  Listen();
  for (const char* text : {"", "not json", "[\"Close\"]", "{\"method\":\"OnRewardVideoEvent\"", R"({"params":"Close"})",
                           R"({"method":"OnRewardVideoEvent"})", R"({"method":"OnRewardVideoEvent","params":5})",
                           R"({"method":7,"params":"Close"})", R"({"method":null,"params":"Close"})"}) {
    // Cleared for each text, so that each one must produce exactly one line of its own.
    logged.clear();
    hub->OnMessage(text);
    EXPECT_EQ(logged.size(), 1u) << text;
  }
  EXPECT_TRUE(heard.empty());
}

TEST_F(QuollixEventsTest, TheWaitAsksForALoadEveryThreeSecondsAndGivesUpAfterFive) {
  provider.SetMode(BuiltinAdMode::NoVideo);
  bool succeeded = false, failed = false;
  QuollixEvents::RetryRewardVideo([&] { succeeded = true; }, [&] { failed = true; });
  QuollixEvents::RetryRewardVideo([&] { succeeded = true; }, [&] { failed = true; });  // dropped
  // Loads are counted by the line that is logged when one starts.
  auto loads = [this] {
    return std::count_if(logged.begin(), logged.end(), [](const std::string& l) { return l == "激励视频开始加载"; });
  };
  // The first load is asked for at once, and the second request, made during the same wait, adds
  // none.
  EXPECT_EQ(loads(), 1);
  constexpr float kFrame = 0.125f;  // exact in binary, so the real-time steps fall on frames
  // The checks stand on both sides of each limit: 2.875 s and 3.125 s around the second load, then
  // 4.875 s and 5.125 s around giving up.
  Seconds(2.875f, kFrame);
  EXPECT_EQ(loads(), 1);
  Seconds(0.25f, kFrame);
  EXPECT_EQ(loads(), 2);
  Seconds(1.75f, kFrame);
  EXPECT_FALSE(failed);
  Seconds(0.25f, kFrame);
  EXPECT_TRUE(failed);
  EXPECT_FALSE(succeeded);
}

TEST_F(QuollixEventsTest, AReadyVideoSucceedsAtOnce) {
  wrapper->LoadRewardAd();
  // Gives the load time to finish, so the request below finds a video ready and never starts a
  // wait.
  Seconds(0.5f);
  bool succeeded = false;
  QuollixEvents::RetryRewardVideo([&] { succeeded = true; }, nullptr);
  EXPECT_TRUE(succeeded);
  EXPECT_FALSE(hub->IsRetryRewarding());
}

}  // namespace
}  // namespace duskline::test
