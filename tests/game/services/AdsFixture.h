#pragma once
// The advertisement stack on the built-in provider: hub, wrapper and facade, with a requester that records which
// callbacks it got.

#include <string>
#include <vector>

#include "game/data/StaticDatas.h"
#include "game/services/AdsWrapper.h"
#include "game/services/BuiltinAdProvider.h"
#include "game/services/GameHelperAds.h"
#include "game/services/QuollixEvents.h"
#include "game/services/ServicesFixture.h"

namespace duskline::test {

class RecordingCard final : public AdCard {
 public:
  void Show(std::string_view tip, bool rewarded) override {
    shown = true;
    this->tip = tip;
    this->rewarded = rewarded;
  }
  void SetSecondsLeft(int seconds) override { counts.push_back(seconds); }
  void Hide() override { shown = false; }

  bool shown = false;
  bool rewarded = false;
  std::string tip;
  std::vector<int> counts;
};

class AdsFixture : public ServicesFixture {
 protected:
  void SetUp() override {
    ServicesFixture::SetUp();
    StaticDatas::IsRewardRetry = true;  // the shipped wait for a video; a test may turn it off
    Services().ads = &provider;
    provider.SetCard(&card);
    provider.Attach(w);
    hub = w.Create("Hub").AddComponent<QuollixEvents>();
    wrapper = w.Create("Ads").AddComponent<AdsWrapper>();
    Frames(1);
  }
  void TearDown() override {
    provider.Detach();
    ServicesFixture::TearDown();
  }
  /// A request as a panel makes it, recording its callbacks.
  void Request(std::string_view tag = "VideoWinDoubleReward") {
    GameHelper::PlayRewardVideo(
        [this](const QuollixPlacement*) { calls.push_back("reward"); }, [this] { calls.push_back("end"); },
        [this](const QuollixError& e) { calls.push_back("fail " + std::to_string(e.code)); }, tag, 3);
  }

  BuiltinAdProvider provider{{"Aim for the head."}};
  RecordingCard card;
  QuollixEvents* hub = nullptr;
  AdsWrapper* wrapper = nullptr;
  std::vector<std::string> calls;
};

}  // namespace duskline::test
