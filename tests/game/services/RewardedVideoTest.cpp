// A rewarded video from the request to the requester's callbacks, through the hub, the wrapper and the built-in
// provider, in real time while the game is paused.

#include <gtest/gtest.h>

#include <algorithm>

#include "game/data/StaticDatas.h"
#include "game/data/Texts.h"
#include "game/services/AdsFixture.h"

namespace duskline::test {
namespace {

// An empty component that acts as the owner of a request, so that a test can destroy the
// requester.
class Panel final : public dusk::Component {
 public:
  static void Describe(dusk::Schema<Panel>&) {}
};

// The text means "Sorry, no advertisement is available at the moment"; the next one says that
// playback failed, that no reward was given and that the network should be checked.
constexpr const char* kNoVideo = "抱歉,当前暂无广告";
constexpr const char* kNoNetwork = "视频播放失败,奖励未发放,请检查网络连接";

// One way a request can end: the provider's behaviour and the player's action, then the callbacks
// and the message expected from them.
struct Case {
  const char* name;
  BuiltinAdMode mode;
  float closeAfter;  ///< Real seconds into the show when the player closes the card; negative: never.
  bool musicOn;
  std::vector<std::string> calls;
  const char* message;  ///< Empty: none.
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in place of its
// raw bytes.
void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

class RewardedVideoTest : public AdsFixture, public ::testing::WithParamInterface<Case> {};

// Runs one request to its end and checks that, whatever the outcome, the pause, the mask, the card
// and the pending state are all undone.
TEST_P(RewardedVideoTest, RequesterHearsItsOutcomeAndTheGameComesBack) {
  const Case& c = GetParam();
  provider.SetMode(c.mode);
  game.musicOn = c.musicOn;
  Request();
  if (c.mode != BuiltinAdMode::Offline) {
    EXPECT_TRUE(loading) << "the mask swallows touches while waiting";
  }
  EXPECT_EQ(GameHelper::RewardVideoPending(), c.mode != BuiltinAdMode::Offline) << "offline ends the request at once";
  Seconds(0.6f);  // the load and the first look after it
  // Only the cases that close the card need it on screen here; the others run on to their end
  // without the player.
  if (c.closeAfter >= 0) {
    ASSERT_TRUE(card.shown);
    EXPECT_EQ(w.GetTime().timeScale, 0) << "the game is paused while the card shows";
    Seconds(c.closeAfter);
    // Called after the countdown too: closing at 1.5 s loses the reward, while at 3.1 s the
    // three-second countdown is over and the reward stands.
    provider.CloseEarly();
  }
  Seconds(6);  // past the countdown, and past the longest wait

  EXPECT_EQ(calls, c.calls);
  const bool rewarded = std::find(c.calls.begin(), c.calls.end(), "reward") != c.calls.end();
  EXPECT_EQ(provider.RewardsEarned(), rewarded ? 1 : 0) << "the provider counts the videos watched to the end";
  EXPECT_EQ(game.messages, c.message[0] ? std::vector<std::string>{c.message} : std::vector<std::string>{});
  EXPECT_FALSE(loading);
  EXPECT_FALSE(game.paused);
  EXPECT_FALSE(card.shown);
  // FakeGame starts with its volume at 1, so a case with music off passes only if the request set
  // it to 0. That holds for Offline as well, where no video is shown.
  EXPECT_EQ(game.volume, c.musicOn ? 1 : 0) << "music follows the music switch";
  EXPECT_FALSE(hub->IsRetryRewarding());
  EXPECT_FALSE(GameHelper::RewardVideoPending()) << "every outcome, a missing video too, lets an offer ask again";
}

// A missing video and an offline device give a message and no callback, whereas a video that fails
// to show gives the failure callback with code -1 and no message.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, RewardedVideoTest,
    ::testing::Values(Case{"Watched", BuiltinAdMode::Ok, -1, true, {"end", "reward"}, ""},
                      Case{"WatchedMusicOff", BuiltinAdMode::Ok, -1, false, {"end", "reward"}, ""},
                      Case{"ClosedEarly", BuiltinAdMode::Ok, 1.5f, true, {"end"}, ""},
                      Case{"ClosedAfterCountdown", BuiltinAdMode::Ok, 3.1f, true, {"end", "reward"}, ""},
                      Case{"NoVideo", BuiltinAdMode::NoVideo, -1, true, {}, kNoVideo},
                      Case{"FailsToShow", BuiltinAdMode::Fail, -1, true, {"fail -1"}, ""},
                      Case{"Offline", BuiltinAdMode::Offline, -1, false, {}, kNoNetwork}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RewardedVideoTest, CountdownRunsInRealTimeAndEndComesBeforeReward) {
  Request();
  Seconds(0.6f);
  ASSERT_TRUE(card.shown);
  EXPECT_TRUE(card.rewarded);
  EXPECT_EQ(card.tip, "Aim for the head.");
  // Taken while the card shows and the time scale is 0, so any advance in scaled time would be
  // seen below.
  float scaledBefore = w.GetTime().time;
  Seconds(2);
  EXPECT_TRUE(calls.empty()) << "no outcome before the countdown ends";
  EXPECT_EQ(w.GetTime().time, scaledBefore) << "scaled time stands still while the card shows";
  // Brings the total to 3.5 s after the card was seen, past its count from 3 to 0.
  Seconds(1.5f);
  EXPECT_EQ(calls, (std::vector<std::string>{"end", "reward"}));
  EXPECT_EQ(card.counts.front(), 3);
  EXPECT_EQ(card.counts.back(), 0);
  EXPECT_EQ(sink.Events(ServiceSink::kAttribution).back(), "reward_show");
}

TEST_F(RewardedVideoTest, TwoRequestsWithinOneWaitShareOneVideo) {
  std::vector<std::string> second;
  Request();
  // Asked while the first request still waits for its video. Both requesters must hear the end and
  // the reward, each exactly once.
  GameHelper::PlayRewardVideo([&](const QuollixPlacement*) { second.push_back("reward"); },
                              [&] { second.push_back("end"); }, nullptr, "VideoSuperFire", 3);
  Seconds(5);
  EXPECT_EQ(calls, (std::vector<std::string>{"end", "reward"}));
  EXPECT_EQ(second, (std::vector<std::string>{"end", "reward"}));
  EXPECT_FALSE(GameHelper::RewardVideoPending());
}

TEST_F(RewardedVideoTest, AFailedLoadDoesNotEndVideosWhenTheWaitIsOff) {
  provider.SetMode(BuiltinAdMode::NoVideo);
  Request();
  // Longer than the five-second wait, so the first request has given up and shown its message.
  Seconds(6);
  ASSERT_EQ(game.messages.size(), 1u);
  provider.SetMode(BuiltinAdMode::Ok);
  // With the wait off, a request succeeds only if a video is ready at that moment; otherwise the
  // message comes at once.
  StaticDatas::IsRewardRetry = false;

  Request();  // the dead video is still held: no video now, but a load is asked for
  EXPECT_EQ(game.messages.size(), 2u);
  // Time for the load that the failed request asked for, so the next request finds a live video.
  Seconds(0.5f);
  Request();
  Seconds(4);
  EXPECT_EQ(calls, (std::vector<std::string>{"end", "reward"}));
}

TEST_F(RewardedVideoTest, DestroyedRequesterIsNotCalledButTheGameResumes) {
  dusk::SceneObject& panel = w.Create("Panel");
  auto* owner = panel.AddComponent<Panel>();
  // The last argument ties the callbacks to `owner`: once it is destroyed they must not run,
  // though the video itself plays on.
  GameHelper::PlayRewardVideo([this](const QuollixPlacement*) { calls.push_back("reward"); },
                              [this] { calls.push_back("end"); }, nullptr, "VideoSuperFire", 3, owner);
  // The card is up by now, so the requester disappears in the middle of the show, while the game
  // is paused.
  Seconds(1);
  dusk::Destroy(panel);
  // Runs past the rest of the countdown, so the video's outcome has come and has had its chance to
  // call back.
  Seconds(4);
  EXPECT_TRUE(calls.empty());
  EXPECT_FALSE(game.paused);
  EXPECT_FALSE(loading);
}

TEST_F(RewardedVideoTest, WithoutServicesTheVideoFailsLaterAndNothingWaits) {
  Services().ads = nullptr;
  dusk::SceneObject& gone = w.Create("Gone");
  auto* owner = gone.AddComponent<Panel>();
  std::vector<std::string> late;
  // This request belongs to a component destroyed before its outcome is due; the next one does
  // not, so the two show which failure is delivered.
  GameHelper::PlayRewardVideo(
      nullptr, nullptr, [&](const QuollixError&) { late.push_back("fail"); }, "VideoSuperFire", 3, owner);
  Request();
  EXPECT_TRUE(calls.empty()) << "the outcome comes on a later frame, as every outcome does";
  dusk::Destroy(gone);
  Frames(2);
  EXPECT_EQ(calls, std::vector<std::string>{"fail -1"});
  EXPECT_TRUE(late.empty()) << "a destroyed requester hears nothing";
  EXPECT_FALSE(loading);
  EXPECT_FALSE(game.paused);
  EXPECT_TRUE(game.messages.empty());
}

TEST_F(RewardedVideoTest, AHubOfANewRunHoldsNoOfferOfTheLastOneBack) {
  Request();
  ASSERT_TRUE(GameHelper::RewardVideoPending());
  // The engine starts again (a restart, erased data) while the request waits: the new run's hub starts empty.
  dusk::Destroy(hub->Owner());
  // Lets the destruction take effect before the next hub is created.
  Frames(1);
  hub = w.Create("Hub").AddComponent<QuollixEvents>();
  // The pending state is asked for through a static function, so a request left from the old hub
  // would block offers here.
  EXPECT_FALSE(GameHelper::RewardVideoPending());
}

// The last two tags have no entry of their own and fall back to "未知", meaning unknown, for both
// the label and the scene.
TEST(VideoPositions, EachPlacementHasItsLabelAndSceneAndOthersAreUnknown) {
  struct Row {
    std::string_view tag;
    const char* type;
    const char* scene;
  };
  for (const Row& row :
       {Row{Texts::VideoParameterContinueGame, "复活", "1"}, Row{Texts::VideoQuestDoubleReward, "多倍奖励", "8"},
        Row{Texts::VideoParameterTrialWeaponPanel, "武器试用", "17"},
        Row{Texts::VideoParameterStartSpin, "未知", "未知"}, Row{Texts::VideoParameterRandomReward, "未知", "未知"}}) {
    EXPECT_EQ(GameHelper::GetPositionType(row.tag), row.type) << row.tag;
    EXPECT_EQ(GameHelper::GetPositionScene(row.tag), row.scene) << row.tag;
  }
}

}  // namespace
}  // namespace duskline::test
