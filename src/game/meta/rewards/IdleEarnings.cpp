/*
 * Coins pile up in a saved pot as wall-clock cycles pass, and a menu widget and a panel pay that
 * pot out. On each frame the widget runs the pot and the cycle's start time through AccrueEarning,
 * stores both back in UserData and redraws. A collect tap pays a small pot directly; for a larger
 * one it raises an event, and the panel pays the pot once, or multiplied after a rewarded video.
 * Both share UserData::GrandTotalEarning, so whichever pays must also empty it.
 */
#include "game/meta/rewards/IdleEarnings.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/EventDispatcher.h"
#include "game/data/GameDataManager.h"
#include "game/data/StaticDatas.h"
#include "game/data/Texts.h"
#include "game/data/UserData.h"
#include "game/meta/GameMenu.h"
#include "game/meta/GuideManager.h"
#include "game/meta/Saturate.h"
#include "game/meta/WeaponScreens.h"
#include "game/meta/rewards/RewardFlyTo.h"
#include "game/services/GameHelperAds.h"
#include "game/services/GameHelperAnalytics.h"

namespace duskline {
namespace {

/// More cycles than any cap holds: elapsed counts are clamped to it before they become integers.
constexpr float kMaxCycles = 1.0e9f;

void ShowCount(const dusk::Ref<dusk::Text>& text, int count) { WeaponScreens::SetText(text, std::to_string(count)); }

}  // namespace

// Splits the elapsed time into whole cycles and a fraction, pays the whole ones and moves the
// start forward so that the fraction is kept. With cycleStart 100, now 175, 30-second cycles and 2
// coins each, e is 2.5: the pot gains 4 and the new start is 175 - 0.5 * 30 = 160.
EarningAccrual AccrueEarning(int total, double cycleStart, double now, float cycleSeconds, int coinsPerCycle,
                             int capCoins) {
  EarningAccrual out{total, cycleStart, 0};
  // Written as a negated comparison so that a NaN duration is turned away along with zero and
  // negative ones.
  if (!(cycleSeconds > 0)) return out;
  // The subtraction stays in double: seconds since year 1 run to tens of billions, where
  // neighbouring floats lie 4096 apart. Only the quotient is narrowed.
  float e = static_cast<float>((now - cycleStart) / cycleSeconds);
  if (!std::isfinite(e)) return out;
  // Truncation goes towards zero, so a clock 1.5 cycles behind gives -1 and a fraction of -0.5; k
  // is then not positive and the pot and start stay as they were.
  float whole = std::trunc(e);
  float f = e - whole;
  int k = static_cast<int>(std::clamp(whole, -kMaxCycles, kMaxCycles));
  out.fraction = f;
  if (k > 0) {
    // Widened to 64 bits because the clamped cycle count alone can be a billion: at 10 coins each
    // that is already past an int.
    int64_t sum = static_cast<int64_t>(total) + static_cast<int64_t>(k) * coinsPerCycle;
    out.total = SaturateToInt(std::min<int64_t>(sum, capCoins));
    // The start is counted back from now, not forward from the old start, so time spent at the cap
    // is dropped and the running cycle keeps its progress.
    out.cycleStart = now - static_cast<double>(f) * cycleSeconds;
  }
  return out;
}

// The level is read at the time of the call, so cycles that passed while the game was closed are
// paid at the present level's rate.
int EarningCoinsPerCycle() { return GameDataManager::GetEarningCoinPerCycle(UserData::AdditionalLevel); }

int EarningCapCoins() { return SaturatedMul(StaticDatas::EarningMaxCycle, EarningCoinsPerCycle()); }

void EarningHandler::Describe(dusk::Schema<EarningHandler>& schema) {
  schema.Field("ImgPBSmall", &EarningHandler::ImgPBSmall)
      .Field("ImgPBBig", &EarningHandler::ImgPBBig)
      .Field("TextCoinCount", &EarningHandler::TextCoinCount)
      .Field("TextGet", &EarningHandler::TextGet)
      .Message("OnClickGetEarning", &EarningHandler::OnClickGetEarning);
}

void EarningHandler::OnCreated() { WeaponScreens::SetText(TextGet, GameDataManager::GetText("领取")); }

void EarningHandler::CalculateEarning() {
  int cap = EarningCapCoins();
  EarningAccrual step = AccrueEarning(UserData::GrandTotalEarning, UserData::LastEarningCycleTime,
                                      UserData::Clock().Now().SecondsSinceYearOne(), StaticDatas::EarningCycleDuration,
                                      EarningCoinsPerCycle(), cap);
  // Pot and start must be stored together: with the old start kept, the next frame would pay the
  // same cycles again.
  UserData::GrandTotalEarning = step.total;
  UserData::LastEarningCycleTime = step.cycleStart;
  if (dusk::Image* small = ImgPBSmall.Get()) small->SetFillAmount(step.fraction);
  if (dusk::Image* big = ImgPBBig.Get())
    big->SetFillAmount(cap > 0 ? static_cast<float>(step.total) / static_cast<float>(cap) : 0.0f);
  ShowCount(TextCoinCount, step.total);
}

void EarningHandler::OnClickGetEarning() {
  int pot = UserData::GrandTotalEarning;
  if (pot <= 0) return;
  // The limit is a number of cycles' worth of coins: at 20 coins a cycle and a minimum of 30
  // cycles, a pot of 600 opens the panel. The pot stays untouched here, since the panel pays it.
  if (pot >= SaturatedMul(EarningCoinsPerCycle(), StaticDatas::ShowMultiplicityEarningMinCycle)) {
    EventDispatcher::TriggerEvent(Texts::EventShowCollectDailyEarnings);
    return;
  }
  GameMenu* menu = GameMenu::Instance();
  // Leaving before anything is changed keeps the pot for a later tap.
  if (!menu) return;
  menu->PayCoin(pot, "自动收益");
  // Emptied before the guide event and the save, so neither sees coins that have already been
  // paid.
  UserData::GrandTotalEarning = 0;
  GuideManager::Instance().OnGuideEvent(GuideEvent::UpdateMainMenu);
  RewardFlyTo::Menu(Owner(), DiamondSpawnerType::Coin);
  UserData::SaveUserData();
  ShowCount(TextCoinCount, 0);
}

void MultiplicityEarningPanel::Describe(dusk::Schema<MultiplicityEarningPanel>& schema) {
  schema.Field("ImgNormalCoin", &MultiplicityEarningPanel::ImgNormalCoin)
      .Field("ImgMultiplicityCoin", &MultiplicityEarningPanel::ImgMultiplicityCoin)
      .Field("TextEarnings", &MultiplicityEarningPanel::TextEarnings)
      .Field("TextMultiplicityEarnings", &MultiplicityEarningPanel::TextMultiplicityEarnings)
      .Message("OnClickNormalGet", &MultiplicityEarningPanel::OnClickNormalGet)
      .Message("OnClickVideoGet", &MultiplicityEarningPanel::OnClickVideoGet);
}

// The amounts shown are a snapshot. DoAddEarning reads the pot again, so a cycle that completes
// while the panel is open is paid too.
void MultiplicityEarningPanel::Init() {
  int pot = UserData::GrandTotalEarning;
  ShowCount(TextEarnings, pot);
  ShowCount(TextMultiplicityEarnings, SaturatedMul(pot, StaticDatas::MultiplicityEarningPower));
  GameHelper::LogEvent(Texts::StatisticsEventShowMultiplicityEarningPanel);
  WeaponScreens::LogAdButtonShow(Texts::VideoParameterGetMultiplicityEarning);
}

void MultiplicityEarningPanel::DoAddEarning(int power) {
  // The amount is copied out before the pot is emptied; a pot of 500 at power 3 pays 1500.
  int pot = UserData::GrandTotalEarning;
  UserData::GrandTotalEarning = 0;
  GuideManager::Instance().OnGuideEvent(GuideEvent::UpdateMainMenu);
  if (GameMenu* menu = GameMenu::Instance()) menu->PayCoin(SaturatedMul(power, pot), "自动收益");
  UserData::SaveUserData();
}

void MultiplicityEarningPanel::OnClickNormalGet() {
  DoAddEarning(1);
  if (dusk::Image* from = ImgNormalCoin.Get()) RewardFlyTo::Menu(from->Owner(), DiamondSpawnerType::Coin);
  Owner().SetActive(false);
}

void MultiplicityEarningPanel::OnClickVideoGet() {
  if (GameHelper::RewardVideoPending()) return;
  GameHelper::LogEvent(Texts::StatisticsEventGetMultiplicityEarningVideo, {{"level", UserData::AdditionalLevel}});
  // The callbacks can run long after this tap, so they hold a Ref and do nothing if the panel is
  // gone by then.
  dusk::Ref<MultiplicityEarningPanel> self(this);
  GameHelper::PlayRewardVideo(
      [self](const QuollixPlacement* placement) {
        if (MultiplicityEarningPanel* panel = self.Get()) panel->OnVideoReward(placement);
      },
      [self] {
        if (MultiplicityEarningPanel* panel = self.Get()) panel->OnVideoEnd();
      },
      [self](const QuollixError& error) {
        if (MultiplicityEarningPanel* panel = self.Get()) panel->OnVideoFailed(error);
      },
      Texts::VideoParameterGetMultiplicityEarning, WeaponScreens::CurrentMapId(), dusk::Ref<dusk::Component>(this));
}

void MultiplicityEarningPanel::OnVideoReward(const QuollixPlacement*) {
  EventDispatcher::TriggerEvent(Texts::EventShowLoading, false);
  GameHelper::LogEvent(Texts::StatisticsEventGetMultiplicityEarningVideoSucceed,
                       {{"level", UserData::AdditionalLevel}});
  // The pot is read and emptied in one go, so a repeated callback could pay only what has accrued
  // since the first.
  DoAddEarning(StaticDatas::MultiplicityEarningPower);
  if (dusk::Image* from = ImgMultiplicityCoin.Get()) RewardFlyTo::Menu(from->Owner(), DiamondSpawnerType::Coin);
  Owner().SetActive(false);
}

void MultiplicityEarningPanel::OnVideoEnd() { EventDispatcher::TriggerEvent(Texts::EventShowLoading, false); }

// The pot and the panel stay as they are, which leaves the player free to try again or take the
// plain amount.
void MultiplicityEarningPanel::OnVideoFailed(const QuollixError&) {
  EventDispatcher::TriggerEvent(Texts::EventShowLoading, false);
  WeaponScreens::ShowVideoFailed();
}

}  // namespace duskline
