/*
 * Offers a weapon trial in exchange for a rewarded video. Init counts the offer and caches the
 * weapon and its slot, which the later steps read. OnClickTrial starts the video, and
 * OnVideoReward marks the trial as chosen on the menu, notifies the listeners and closes the
 * panel. A video that merely ends or fails grants nothing.
 */
#include "game/meta/MaxLevelWeaponTrialPanel.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/EventDispatcher.h"
#include "game/data/GameDataManager.h"
#include "game/data/Texts.h"
#include "game/data/UserData.h"
#include "game/meta/GameMenu.h"
#include "game/meta/WeaponScreens.h"
#include "game/services/GameHelperAds.h"
#include "game/services/GameHelperAnalytics.h"

namespace duskline {

void MaxLevelWeaponTrialPanel::Describe(dusk::Schema<MaxLevelWeaponTrialPanel>& schema) {
  schema.Field("ImgWeaponIcon", &MaxLevelWeaponTrialPanel::ImgWeaponIcon)
      .Field("TextWeaponName", &MaxLevelWeaponTrialPanel::TextWeaponName)
      .Field("ImgGrade", &MaxLevelWeaponTrialPanel::ImgGrade)
      .Field("ImgGradeSprites", &MaxLevelWeaponTrialPanel::ImgGradeSprites)
      .Message("OnClickTrial", &MaxLevelWeaponTrialPanel::OnClickTrial)
      .Message("OnClickClose", &MaxLevelWeaponTrialPanel::OnClickClose);
}

void MaxLevelWeaponTrialPanel::Init(int weaponId) {
  // The offer is counted first: an id the weapon table lacks must not block every later offer.
  UserData::AddTrialWeaponTimes();
  cacheWeaponInfo = GameDataManager::FindWeaponInfo(weaponId);
  // With no record the panel hides, and the null pointer makes OnClickTrial and OnVideoReward stop
  // early. cacheSlotId keeps its former value.
  if (!cacheWeaponInfo) {
    Owner().SetActive(false);
    return;
  }
  cacheSlotId = cacheWeaponInfo->SlotLimit;
  if (dusk::Image* icon = ImgWeaponIcon.Get()) icon->SetSprite(WeaponScreens::IconPath(weaponId));
  WeaponScreens::SetText(TextWeaponName, cacheWeaponInfo->RealName());
  // The grade's numeric value is the index into ImgGradeSprites, so the list must follow the order
  // of the grades.
  WeaponScreens::SetGradeSprite(ImgGrade.Get(), ImgGradeSprites, static_cast<int>(cacheWeaponInfo->Grade));
  WeaponScreens::LogAdButtonShow(Texts::VideoParameterTrialWeaponPanel);
}

void MaxLevelWeaponTrialPanel::OnClickTrial() {
  // A tap while a video is pending is dropped, so one offer does not start two videos.
  if (!cacheWeaponInfo || GameHelper::RewardVideoPending()) return;
  GameHelper::LogEvent("TrialWeaponPanelVideo", {{"weapon", cacheWeaponInfo->ID}});
  // The panel may be gone when the video reports back, hence a reference looked up in each
  // callback.
  dusk::Ref<MaxLevelWeaponTrialPanel> self(this);
  GameHelper::PlayRewardVideo(
      [self](const QuollixPlacement* placement) {
        if (MaxLevelWeaponTrialPanel* panel = self.Get()) panel->OnVideoReward(placement);
      },
      [self] {
        if (MaxLevelWeaponTrialPanel* panel = self.Get()) panel->OnVideoEnd();
      },
      [self](const QuollixError& error) {
        if (MaxLevelWeaponTrialPanel* panel = self.Get()) panel->OnVideoFailed(error);
      },
      Texts::VideoParameterTrialWeaponPanel, WeaponScreens::CurrentMapId(), dusk::Ref<dusk::Component>(this));
}

void MaxLevelWeaponTrialPanel::OnVideoReward(const QuollixPlacement*) {
  EventDispatcher::TriggerEvent(Texts::EventShowLoading, false);
  GameMenu* menu = GameMenu::Instance();
  if (!cacheWeaponInfo || !menu) return;
  int id = cacheWeaponInfo->ID;
  GameHelper::LogEvent("TrialWeaponPanelVideoSucceed", {{"weapon", id}});
  // The flags are set before the events go out, so listeners that read the menu find the trial
  // already chosen and the offer withdrawn.
  menu->IsChooseTrialWeapon = true;
  menu->HasSeenWeaopnTrialVideo = true;
  menu->IsShowingWeaponCanTrial = false;
  // The first event carries the slot and the second the weapon. Both are plain integers, so a swap
  // would compile unnoticed.
  EventDispatcher::TriggerEvent(Texts::EventUpdateWeaponSlotInfo, cacheSlotId);
  EventDispatcher::TriggerEvent(Texts::EventOnSelectedWeaponToSlot, id);
  EventDispatcher::TriggerEvent(Texts::EventUpdateWeaponTrial);
  UserData::SetCurrentUsedSlotId(cacheSlotId);
  menu->UpdateRedDot();
  Owner().SetActive(false);
}

void MaxLevelWeaponTrialPanel::OnVideoEnd() { EventDispatcher::TriggerEvent(Texts::EventShowLoading, false); }

// The panel stays open with its weapon cached, so the player can try again.
void MaxLevelWeaponTrialPanel::OnVideoFailed(const QuollixError&) {
  EventDispatcher::TriggerEvent(Texts::EventShowLoading, false);
  WeaponScreens::ShowVideoFailed();
}

// Only hides the panel: the menu's trial flags stay as they are, and the offer counted in Init is
// not given back.
void MaxLevelWeaponTrialPanel::OnClickClose() { Owner().SetActive(false); }

}  // namespace duskline
