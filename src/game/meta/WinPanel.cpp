/*
 * Runs the result screen on flags that Init resets for each opening. A video reward sets
 * clickedMultiple and spins the reel; the reel's result sets reelStopped in OnMultipleRollEnd.
 * From then on OnFrame recounts the coin texts until coinChangeOver, which brings up Get, and
 * OnClickGet pays the multiplied sum. Init has to run before each opening, because paid_ and
 * closed_ left over from the last one would block its buttons.
 */
#include "game/meta/WinPanel.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/ClipAnimation.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "game/core/AudioController.h"
#include "game/core/EventDispatcher.h"
#include "game/data/GameDataManager.h"
#include "game/data/StaticDatas.h"
#include "game/data/Texts.h"
#include "game/data/UserData.h"
#include "game/hud/BattleHUDPanel.h"
#include "game/meta/GameMenu.h"
#include "game/meta/GuideManager.h"
#include "game/meta/PositionController.h"
#include "game/meta/Saturate.h"
#include "game/meta/WeaponScreens.h"
#include "game/services/GameHelperAds.h"
#include "game/services/GameHelperAnalytics.h"

namespace duskline {
namespace {

void SetText(const dusk::Ref<dusk::Text>& text, int value) {
  if (dusk::Text* t = text.Get()) t->SetText(std::to_string(value));
}

void ButtonSound() {
  if (AudioController* audio = AudioController::Instance()) audio->SoundPlay(Texts::SoundPathBtnNormal);
}

float RealTime() { return dusk::GameTime().unscaledTime; }

using WeaponScreens::CurrentMapId;
using WeaponScreens::SetActive;

}  // namespace

void WinPanel::Describe(dusk::Schema<WinPanel>& schema) {
  schema.Field("TextCurrentLevel", &WinPanel::TextCurrentLevel)
      .Field("TextHeadKillCoin", &WinPanel::TextHeadKillCoin)
      .Field("TextNormalKillCoin", &WinPanel::TextNormalKillCoin)
      .Field("TextTotalCoin", &WinPanel::TextTotalCoin)
      .Field("TextRatio", &WinPanel::TextRatio)
      .Field("BtnMutiple", &WinPanel::BtnMutiple)
      .Field("BtnGet", &WinPanel::BtnGet)
      .Field("BtnNext", &WinPanel::BtnNext)
      .Field("GroupLightGold", &WinPanel::GroupLightGold)
      .Field("GroupMultipleRatio", &WinPanel::GroupMultipleRatio)
      .Field("ImgMultipleVideoBg", &WinPanel::ImgMultipleVideoBg)
      .Field("ImgMultipleRitioBg", &WinPanel::ImgMultipleRitioBg)
      .Field("PositionController", &WinPanel::Reel)
      .Field("MultipleAnim", &WinPanel::MultipleAnim)
      .Field("rewardAnimTime", &WinPanel::rewardAnimTime)
      .Field("rewardJumpDuration", &WinPanel::rewardJumpDuration)
      .Message("OnClickBtnDouble", &WinPanel::OnClickBtnDouble)
      .Message("OnClickGet", &WinPanel::OnClickGet)
      .Message("OnClickNext", &WinPanel::OnClickNext);
}

// On the last map the sub-level wraps within that map's wave count: with 10 waves, sub-level 23
// reads 3, and 20 reads 10 and not 0.
std::string WinPanel::LevelCaption(int additionalLevel) {
  int big = 1;
  int sub = GameDataManager::ExchangeTotalLevelToBigSub(additionalLevel, false, big);
  const auto& maps = GameDataManager::BigMapInfos;
  std::string mapPart = std::to_string(big);
  // Map numbers count from 1: only the last map's number is the endless map.
  if (!maps.empty() && big == static_cast<int>(maps.size())) {
    mapPart = "<size=60>" + Texts::String_Infinite() + "</size>";
    int waves = maps.back().WaveCount;
    // With a wave count of 0 the remainder would divide by zero, so the sub-level then stays as it
    // is.
    if (waves != 0) {
      sub %= waves;
      if (sub == 0) sub = waves;
    }
  }
  return mapPart + " - <size=60>" + std::to_string(sub) + "</size>";
}

// Holds at coins through waitTime, then climbs from 0 to multiple times coins. With a wait of 0.5,
// a duration of 1, multiple 3 and 100 coins, t = 0.5 gives 100, t = 1 gives half of 300, so 150,
// and t above 1.5 gives 300.
int WinPanel::CountedCoins(float t, float waitTime, float duration, int multiple, int coins) {
  int full = SaturatedMul(multiple, coins);
  if (t <= waitTime) return coins;
  // A duration of 0 or less jumps to the full amount here and so never reaches the division below.
  if (duration <= 0 || t > waitTime + duration) return full;
  // A double holds every 32-bit integer exactly, while a float would lose single coins above
  // 16,777,216.
  double progress = static_cast<double>(t - waitTime) / duration;
  return SaturateToInt(static_cast<int64_t>(std::floor(std::min(progress * full, static_cast<double>(full)))));
}

void WinPanel::Init(bool isResult) {
  isBigMapResult = isResult;
  multiple = 1;
  clickedMultiple = false;
  coinChangeOver = false;
  reelStopped = false;
  paid_ = false;
  closed_ = false;
  GameMenu* menu = GameMenu::Instance();
  PositionController* reel = Reel.Get();
  if (isResult) {
    // The list goes in before reel->Init() further down, so that the reel is set up with this
    // opening's multipliers.
    if (reel) reel->multipleList = StaticDatas::WinCoinMultiples;
    if (dusk::Text* ratio = TextRatio.Get()) ratio->SetText(StaticDatas::WinCoinMultipleText);
  } else {
    // Stays true until OnClickNext clears it, together with the slot buttons and slot rows changed
    // below. A further change to the HUD made here needs its counterpart there.
    if (menu) menu->IsShowingWaveResult = true;
    if (reel) reel->multipleList = StaticDatas::WaveCoinMultiples;
    if (dusk::Text* ratio = TextRatio.Get()) ratio->SetText(StaticDatas::WaveCoinMultipleText);
    if (menu) {
      SetActive(menu->SlotButtons, true);
      if (BattleHUDPanel* hud = menu->BattleHUD.Get()) hud->SetSlotRowsShown(false);
    }
    EventDispatcher::TriggerEvent(Texts::EventUpdateBtnSlots);
    GuideManager::Instance().OnGuideEvent(GuideEvent::OnMainSlotShown);
  }
  if (dusk::Text* caption = TextCurrentLevel.Get()) caption->SetText(LevelCaption(UserData::AdditionalLevel));
  if (reel) {
    reel->Init();
    reel->Owner().SetActive(false);
  }
  if (dusk::Text* ratio = TextRatio.Get()) ratio->Owner().SetActive(true);
  SetActive(BtnMutiple, true);
  SetActive(GroupLightGold, true);
  SetActive(GroupMultipleRatio, true);
  SetActive(ImgMultipleVideoBg, true);
  // Next is offered from the start, so the player can leave without a video; Get waits for the end
  // of the count-up.
  SetActive(BtnNext, true);
  SetActive(ImgMultipleRitioBg, false);
  SetActive(BtnGet, false);
  // Copied for the whole opening, so that the count-up and the payment use the same numbers even
  // if the menu's counters move on.
  cachedHeadKillCoin = menu ? menu->LevelCacheHeadKillCoin : 0;
  cachedNormalKillCoin = menu ? menu->LevelCacheNormalKillCoin : 0;
  ShowCoins(cachedHeadKillCoin, cachedNormalKillCoin);
}

void WinPanel::ShowCoins(int head, int normal) {
  SetText(TextHeadKillCoin, head);
  SetText(TextNormalKillCoin, normal);
  SetText(TextTotalCoin, SaturatedAdd(head, normal));
}

void WinPanel::OnClickBtnDouble() {
  ButtonSound();
  if (clickedMultiple || GameHelper::RewardVideoPending() || closed_) return;
  GameHelper::LogEvent(Texts::StatisticsEventVideoWinDoubleReward);
  EventDispatcher::TriggerEvent(Texts::EventShowLoading, true);
  // A video can outlast the panel, so the callbacks hold a Ref and do nothing once it yields null;
  // a raw pointer would dangle.
  dusk::Ref<WinPanel> self(this);
  GameHelper::PlayRewardVideo(
      [self](const QuollixPlacement* placement) {
        if (WinPanel* panel = self.Get()) panel->OnVideoReward(placement);
      },
      [self] {
        if (WinPanel* panel = self.Get()) panel->OnVideoEnd();
      },
      [self](const QuollixError& error) {
        if (WinPanel* panel = self.Get()) panel->OnVideoFailed(error);
      },
      Texts::VideoWinDoubleReward, CurrentMapId(), dusk::Ref<dusk::Component>(this));
}

void WinPanel::OnVideoReward(const QuollixPlacement*) {
  // Lowered before the early return, otherwise a reward that is turned down would leave the
  // loading display up.
  EventDispatcher::TriggerEvent(Texts::EventShowLoading, false);
  if (clickedMultiple || closed_) return;
  GameHelper::LogEvent(Texts::StatisticsEventVideoWinDoubleRewardSucceed);
  clickedMultiple = true;
  if (dusk::Text* ratio = TextRatio.Get()) ratio->Owner().SetActive(false);
  // Next goes away until Get has paid, so the player cannot close the panel and lose the
  // multiplied coins.
  SetActive(BtnNext, false);
  SetActive(ImgMultipleVideoBg, false);
  SetActive(ImgMultipleRitioBg, true);
  PositionController* reel = Reel.Get();
  if (!reel) {
    OnMultipleRollEnd(1);
    return;
  }
  reel->Owner().SetActive(true);
  dusk::Ref<WinPanel> self(this);
  reel->StartMave([self](int mul) {
    if (WinPanel* panel = self.Get()) panel->OnMultipleRollEnd(mul);
  });
  // A reel that cannot spin (no entries) still has to give the player a way on.
  if (!reel->isMoving) OnMultipleRollEnd(1);
}

void WinPanel::OnVideoEnd() { EventDispatcher::TriggerEvent(Texts::EventShowLoading, false); }

void WinPanel::OnVideoFailed(const QuollixError&) {
  EventDispatcher::TriggerEvent(Texts::EventShowLoading, false);
  WeaponScreens::ShowVideoFailed();
}

// Hands over to OnFrame, which does nothing until reelStopped is set and measures its time from
// multipleStartTime.
void WinPanel::OnMultipleRollEnd(int mul) {
  // Entries below 1 (the lists come from the remote configuration) count as 1, so that Get always appears.
  multiple = std::max(1, mul);
  multipleStartTime = RealTime();
  reelStopped = true;
  if (dusk::ClipAnimation* anim = MultipleAnim.Get()) anim->Player().Stop();
}

void WinPanel::OnFrame() {
  if (!reelStopped || coinChangeOver) return;
  float t = RealTime() - multipleStartTime;
  int head = CountedCoins(t, rewardAnimTime, rewardJumpDuration, multiple, cachedHeadKillCoin);
  int normal = CountedCoins(t, rewardAnimTime, rewardJumpDuration, multiple, cachedNormalKillCoin);
  // Counted from the sum, since the two numbers above are each rounded down: halfway, 5 and 5
  // coins at multiple 1 show 2 and 2, while the total shows 5.
  int total = CountedCoins(t, rewardAnimTime, rewardJumpDuration, multiple,
                           SaturatedAdd(cachedHeadKillCoin, cachedNormalKillCoin));
  SetText(TextHeadKillCoin, head);
  SetText(TextNormalKillCoin, normal);
  SetText(TextTotalCoin, total);
  // With a duration of 0 or more, CountedCoins gives the full amounts past this limit, so the
  // final numbers are set before Get appears.
  if (t > rewardAnimTime + rewardJumpDuration) {
    coinChangeOver = true;
    SetActive(BtnMutiple, false);
    SetActive(BtnGet, true);
  }
}

void WinPanel::OnClickGet() {
  ButtonSound();
  // coinChangeOver holds back payment until the numbers have settled, and paid_ keeps a repeated
  // tap from paying again.
  if (paid_ || !coinChangeOver) return;
  paid_ = true;
  GameMenu* menu = GameMenu::Instance();
  // Matches the final total on screen: 40 and 60 coins at multiple 3 pay 300.
  int reward = SaturatedMul(multiple, SaturatedAdd(cachedHeadKillCoin, cachedNormalKillCoin));
  if (menu) menu->PayCoin(reward, "结算翻倍");
  if (isBigMapResult) {
    // A map result is over once paid, and closed_ turns a later tap on Next into a mere click
    // sound.
    closed_ = true;
    Owner().SetActive(false);
    if (menu) menu->OnClickBackToMain(1);
  } else {
    SetActive(BtnGet, false);
    SetActive(GroupLightGold, false);
    SetActive(GroupMultipleRatio, false);
    // A wave result stays open after paying, so Next comes back as its way out.
    SetActive(BtnNext, true);
  }
}

void WinPanel::OnClickNext() {
  ButtonSound();
  if (closed_) return;
  closed_ = true;
  Owner().SetActive(false);
  GameMenu* menu = GameMenu::Instance();
  if (isBigMapResult) {
    if (menu) menu->OnClickBackToMain(1);
  } else if (menu) {
    SetActive(menu->SlotButtons, false);
    if (BattleHUDPanel* hud = menu->BattleHUD.Get()) hud->SetSlotRowsShown(true);
    menu->IsShowingWaveResult = false;
  }
  // Runs after the panel is closed and the battle released. Get on a map result does not pass
  // through here, so it starts no interstitial.
  if (GameDataManager::LevelSucceedTimes >= StaticDatas::InsterstitialResultCount &&
      GameHelper::CheckInterstitialAdCanPlay())
    GameHelper::PlayInterstitialAd(nullptr, "win", UserData::AdditionalLevel);
}

}  // namespace duskline
