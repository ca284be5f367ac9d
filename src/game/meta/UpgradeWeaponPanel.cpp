/*
 * Trades a rewarded video for several weapon levels. Init picks the weapon and re-arms the
 * one-time reward, OnClickUpgrade starts the video, and the video's callbacks come back to the
 * panel through a Ref. The reward callback raises the stored level, informs the other screens by
 * events and hides the panel in favour of the result panel; a failed video leaves the level as it
 * was.
 */
#include "game/meta/UpgradeWeaponPanel.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "game/core/EventDispatcher.h"
#include "game/data/GameDataManager.h"
#include "game/data/Texts.h"
#include "game/data/UserData.h"
#include "game/meta/GameMenu.h"
#include "game/meta/WeaponScreens.h"
#include "game/services/GameHelperAds.h"
#include "game/services/GameHelperAnalytics.h"

namespace duskline {

void UpgradeWeaponPanel::Describe(dusk::Schema<UpgradeWeaponPanel>& schema) {
  schema.Field("levelsPerVideo", &UpgradeWeaponPanel::levelsPerVideo)
      .Message("OnClickUpgrade", &UpgradeWeaponPanel::OnClickUpgrade)
      .Message("OnClickClose", &UpgradeWeaponPanel::OnClickClose);
}

void UpgradeWeaponPanel::Init(int weaponId) {
  cacheWeaponInfo = GameDataManager::FindWeaponInfo(weaponId);
  rewarded_ = false;
  WeaponScreens::LogAdButtonShow(Texts::VideoParameterUpgradeWeapon);
}

void UpgradeWeaponPanel::OnClickUpgrade() {
  // rewarded_ stays set until the next Init, so one opening of the panel pays at most once.
  if (!cacheWeaponInfo || GameHelper::RewardVideoPending() || rewarded_) return;
  GameHelper::LogEvent("UpgradeWeaponVideo", {{"weapon", cacheWeaponInfo->ID}});
  // The panel may be gone when the video finishes: the callbacks hold a Ref, not the raw pointer,
  // and do nothing once Get returns null.
  dusk::Ref<UpgradeWeaponPanel> self(this);
  GameHelper::PlayRewardVideo(
      [self](const QuollixPlacement* placement) {
        if (UpgradeWeaponPanel* panel = self.Get()) panel->OnVideoReward(placement);
      },
      [self] {
        if (UpgradeWeaponPanel* panel = self.Get()) panel->OnVideoEnd();
      },
      [self](const QuollixError& error) {
        if (UpgradeWeaponPanel* panel = self.Get()) panel->OnVideoFailed(error);
      },
      Texts::VideoParameterUpgradeWeapon, WeaponScreens::CurrentMapId(), dusk::Ref<dusk::Component>(this));
}

void UpgradeWeaponPanel::OnVideoReward(const QuollixPlacement*) {
  EventDispatcher::TriggerEvent(Texts::EventShowLoading, false);
  if (!cacheWeaponInfo || rewarded_) return;
  // Set before the events below, so a repeated reward callback stops at the check above.
  rewarded_ = true;
  int id = cacheWeaponInfo->ID;
  GameHelper::LogEvent("UpgradeWeaponVideoSucceed", {{"weapon", id}});
  int last = WeaponScreens::LastLevelIndex(id);
  int old = std::min(UserData::GetWeaponLevel(id), last);
  // The gain is cut at the last level: with last 29, old 27 and five levels per video, raised is
  // 29 and WeaponLevelUp gets 2. At old 29 nothing is added, yet the events still go out and the
  // panel closes.
  int raised = std::min(old + levelsPerVideo, last);
  if (raised > old) {
    UserData::WeaponLevelUp(id, raised - old);
    GameHelper::LogEventWithHeader("vq_play_levup", {{"play_id", id}, {"play_lev", old}, {"play_aflev", raised}});
  }
  EventDispatcher::TriggerEvent(Texts::EventOnSelectedWeaponToSlot, id);
  EventDispatcher::TriggerEvent(Texts::EventUpgradeWeapon, id);
  if (UserData::CheckWeaponCanUpgrade(id)) {
    if (GameMenu* menu = GameMenu::Instance()) menu->UpdateRedDot();
  }
  Owner().SetActive(false);
  EventDispatcher::TriggerEvent(Texts::EventShowWeaponUpgradeOverPanel, id);
}

void UpgradeWeaponPanel::OnVideoEnd() { EventDispatcher::TriggerEvent(Texts::EventShowLoading, false); }

void UpgradeWeaponPanel::OnVideoFailed(const QuollixError&) {
  EventDispatcher::TriggerEvent(Texts::EventShowLoading, false);
  WeaponScreens::ShowVideoFailed();
}

void UpgradeWeaponPanel::OnClickClose() { Owner().SetActive(false); }

}  // namespace duskline
