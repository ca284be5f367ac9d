/*
 * Offers the player a way on after a defeat: a revival for a rewarded video, or leaving the
 * battle. Init chooses the buttons from the revivals used so far. OnClickContinue raises the
 * loading cover and starts the video, whose three callbacks each lower the cover again. Only the
 * reward callback revives, and only while the menu still counts the battle as lost.
 */
#include "game/meta/LosePanel.h"

#include "engine/scene/SceneObject.h"
#include "game/battle/GameWorld.h"
#include "game/core/AudioController.h"
#include "game/core/EventDispatcher.h"
#include "game/data/StaticDatas.h"
#include "game/data/Texts.h"
#include "game/data/UserData.h"
#include "game/hud/BattleHUDPanel.h"
#include "game/meta/GameMenu.h"
#include "game/meta/WeaponScreens.h"
#include "game/services/GameHelperAds.h"
#include "game/services/GameHelperAnalytics.h"

namespace duskline {
namespace {

using WeaponScreens::CurrentMapId;
using WeaponScreens::SetActive;

}  // namespace

void LosePanel::Describe(dusk::Schema<LosePanel>& schema) {
  schema.Field("BtnContinue", &LosePanel::BtnContinue)
      .Field("BtnRetry", &LosePanel::BtnRetry)
      .Message("OnClickContinue", &LosePanel::OnClickContinue)
      .Message("OnClickRetry", &LosePanel::OnClickRetry);
}

void LosePanel::Init() {
  int opening = ++opening_;
  GameWorld* world = GameWorld::Instance();
  int relives = world ? world->ReliveTimes : 0;
  // A negative maximum means no limit. With a maximum of 2, battles with 0 or 1 revivals pass and
  // one with 2 gets Retry alone. Without a world the count is taken as 0.
  if (CanRelive(relives, StaticDatas::ReliveMaxTimesPerSubLevel)) {
    WeaponScreens::LogAdButtonShow(Texts::VideoParameterContinueGame);
    SetActive(BtnContinue, true);
    SetActive(BtnRetry, false);
    dusk::Ref<LosePanel> self(this);
    // If the panel opens again within the second, opening_ has moved on and the old callback does
    // nothing, so Retry does not appear early in the new opening.
    Invoke(1.0f, [self, opening] {
      LosePanel* panel = self.Get();
      if (panel && panel->opening_ == opening) SetActive(panel->BtnRetry, true);
    });
  } else {
    SetActive(BtnContinue, false);
    SetActive(BtnRetry, true);
  }
}

void LosePanel::OnClickContinue() {
  if (AudioController* audio = AudioController::Instance()) audio->SoundPlay(Texts::SoundPathBtnNormal);
  // One video per tap; a tap while one is on its way only sounds.
  if (GameHelper::RewardVideoPending()) return;
  EventDispatcher::TriggerEvent(Texts::EventEnemyNormalDamage);
  EventDispatcher::TriggerEvent(Texts::EventCancelLowHpWarning);
  GameHelper::LogEvent(Texts::StatisticsEventContinueGame,
                       {{"level", UserData::AdditionalLevel}, {"map", CurrentMapId()}});
  EventDispatcher::TriggerEvent(Texts::EventShowLoading, true);
  // The video can outlast the panel, so the callbacks hold a reference and look the panel up when
  // they run.
  dusk::Ref<LosePanel> self(this);
  GameHelper::PlayRewardVideo(
      [self](const QuollixPlacement* placement) {
        if (LosePanel* panel = self.Get()) panel->OnVideoReward(placement);
      },
      [self] {
        if (LosePanel* panel = self.Get()) panel->OnVideoEnd();
      },
      [self](const QuollixError& error) {
        if (LosePanel* panel = self.Get()) panel->OnVideoFailed(error);
      },
      Texts::VideoParameterContinueGame, CurrentMapId(), dusk::Ref<dusk::Component>(this));
}

void LosePanel::OnClickRetry() {
  if (GameMenu* menu = GameMenu::Instance()) menu->OnClickBackToMain(2);
}

void LosePanel::OnVideoReward(const QuollixPlacement*) {
  // Lowered before the state check, so the cover also goes when there is nothing to revive.
  EventDispatcher::TriggerEvent(Texts::EventShowLoading, false);
  GameMenu* menu = GameMenu::Instance();
  // The battle was left while the video played: nothing to revive.
  if (!menu || menu->state != GameState::Lost) return;
  GameHelper::LogEvent(Texts::StatisticsEventContinueGameSucceed,
                       {{"level", UserData::AdditionalLevel}, {"map", CurrentMapId()}});
  Owner().SetActive(false);
  if (BattleHUDPanel* hud = menu->BattleHUD.Get()) {
    hud->Owner().SetActive(true);
    hud->InitImage();
  }
  if (GameWorld* world = GameWorld::Instance()) world->ContinueGame();
  // Leaving Lost also closes the check above: a second reward for the same defeat would return
  // early.
  menu->state = GameState::Playing;
  GameHelper::LogEventWithHeader(
      "vq_revive", {{"ectype_type", "休闲模式"}, {"ectype_id", CurrentMapId()}, {"method", "观看激励视频"}});
}

// The end of a video grants nothing; the revival hangs on OnVideoReward alone.
void LosePanel::OnVideoEnd() { EventDispatcher::TriggerEvent(Texts::EventShowLoading, false); }

// The panel and the game state stay as they are, so the player can tap Continue again or leave.
void LosePanel::OnVideoFailed(const QuollixError&) {
  EventDispatcher::TriggerEvent(Texts::EventShowLoading, false);
  WeaponScreens::ShowVideoFailed();
}

}  // namespace duskline
