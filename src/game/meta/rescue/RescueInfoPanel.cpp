/*
 * Shows the details of one rescue entry and hands out its top-level reward. Init picks one of two
 * parallel widget sets, depending on whether the entry has such a reward, and fills in level, text
 * and icon. It also keeps the entry and the parent panel, which the button handlers use later, so
 * Init has to run before a claim can do anything. A claim unlocks the weapon, marks the reward as
 * taken, refreshes the menu's red dot and closes the panel.
 */
#include "game/meta/rescue/RescueInfoPanel.h"

#include <string>

#include "engine/base/Format.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/EventDispatcher.h"
#include "game/data/GameDataManager.h"
#include "game/data/RescueInfo.h"
#include "game/data/Texts.h"
#include "game/data/UserData.h"
#include "game/data/WeaponInfo.h"
#include "game/meta/GameMenu.h"
#include "game/meta/MessageBoxModel.h"
#include "game/meta/WeaponScreens.h"
#include "game/meta/rescue/RescuePanel.h"
#include "game/meta/rescue/RescueRules.h"

namespace duskline {

using WeaponScreens::SetActive;
using WeaponScreens::SetText;

void RescueInfoPanel::Describe(dusk::Schema<RescueInfoPanel>& schema) {
  using P = RescueInfoPanel;
  // The HasReward and NoReward widgets mirror each other, and Init chooses between them by pairs.
  // A widget added to one set usually needs its counterpart in the other.
  schema.Field("GroupHasReward", &P::GroupHasReward)
      .Field("GroupLevelHasReward", &P::GroupLevelHasReward)
      .Field("TextLevelHasReward", &P::TextLevelHasReward)
      .Field("ImgMaxLevelHasReward", &P::ImgMaxLevelHasReward)
      .Field("ImgUnmaxLevelHasReward", &P::ImgUnmaxLevelHasReward)
      .Field("GroupLockHasReward", &P::GroupLockHasReward)
      .Field("ImgIconHasReward", &P::ImgIconHasReward)
      .Field("TextNameHasReward", &P::TextNameHasReward)
      .Field("TextDescHasReward", &P::TextDescHasReward)
      .Field("BtnGetReward", &P::BtnGetReward)
      .Field("ImgRewardIcon", &P::ImgRewardIcon)
      .Field("TextRewardName", &P::TextRewardName)
      .Field("GroupNoReward", &P::GroupNoReward)
      .Field("GroupLevelNoReward", &P::GroupLevelNoReward)
      .Field("TextLevelNoReward", &P::TextLevelNoReward)
      .Field("ImgMaxLevelNoReward", &P::ImgMaxLevelNoReward)
      .Field("ImgUnmaxLevelNoReward", &P::ImgUnmaxLevelNoReward)
      .Field("GroupLockNoReward", &P::GroupLockNoReward)
      .Field("ImgIconNoReward", &P::ImgIconNoReward)
      .Field("TextNameNoReward", &P::TextNameNoReward)
      .Field("TextDescNoReward", &P::TextDescNoReward)
      .Message("OnClickGetReward", &P::OnClickGetReward)
      .Message("OnClickClose", &P::OnClickClose);
}

void RescueInfoPanel::Init(const RescueInfo* info, dusk::Ref<RescuePanel> parent) {
  // The pointer is borrowed, not copied, so the entry must outlive its use here. A null entry is
  // stored too, which turns a later claim into a no-op, while the widgets keep their earlier
  // content.
  cacheRescueInfo = info;
  parentPanel = parent;
  if (!info) return;
  const int* stored = UserData::RescueIdCountDic.Find(info->Id);
  // An id missing from the dictionary counts as never rescued.
  const int count = stored ? *stored : 0;
  int progress = 0;
  const int level = UserData::GetRescueLevel(info->Id, progress);
  // At or above MaxLevel the text for the maximum replaces the number: with a MaxLevel of 5, level
  // 4 shows 4 and level 5 shows the maximum text.
  const bool top = level >= info->MaxLevel;
  const std::string levelText = top ? Texts::String_Max() : std::to_string(level);
  const std::string desc = RescueRules::Description(*info, level);
  const bool hasReward = info->MaxLevelReward.has_value();
  SetActive(GroupHasReward, hasReward);
  SetActive(GroupNoReward, !hasReward);
  if (hasReward) {
    SetText(TextNameHasReward, RescueRules::Name(*info));
    SetText(TextDescHasReward, desc);
    if (dusk::Image* icon = ImgIconHasReward.Get()) icon->SetSprite(info->IconPath);
    const RewardInfo& reward = *info->MaxLevelReward;
    if (reward.Type == RewardType::Weapon) {
      if (const WeaponInfo* weapon = GameDataManager::FindWeaponInfo(reward.WeaponId)) {
        if (dusk::Image* icon = ImgRewardIcon.Get()) icon->SetSprite(WeaponScreens::IconPath(reward.WeaponId));
        SetText(TextRewardName, weapon->RealName());
      }
    }
    // Uses the same test as OnClickGetReward, so the button appears only while a tap on it would
    // pay.
    SetActive(BtnGetReward, UserData::HasUnreceivedReward(info->Id));
  } else {
    SetText(TextNameNoReward, RescueRules::Name(*info));
    SetText(TextDescNoReward, desc);
    if (dusk::Image* icon = ImgIconNoReward.Get()) icon->SetSprite(info->IconPath);
  }
  // From here on one piece of code serves both layouts by choosing the widget that belongs to the
  // visible group.
  const auto& groupLevel = hasReward ? GroupLevelHasReward : GroupLevelNoReward;
  const auto& groupLock = hasReward ? GroupLockHasReward : GroupLockNoReward;
  dusk::Image* icon = (hasReward ? ImgIconHasReward : ImgIconNoReward).Get();
  // Depends on the rescue count and not on the level. A count of 0 shows the lock, hides the level
  // group and turns the icon black; a count of 1 or more does the opposite.
  const bool rescued = count > 0;
  SetActive(groupLock, !rescued);
  SetActive(groupLevel, rescued);
  if (rescued) {
    SetText(hasReward ? TextLevelHasReward : TextLevelNoReward, dusk::Format(Texts::String_Lv(), levelText));
    SetActive(hasReward ? ImgMaxLevelHasReward : ImgMaxLevelNoReward, top);
    SetActive(hasReward ? ImgUnmaxLevelHasReward : ImgUnmaxLevelNoReward, !top);
  }
  if (icon) icon->SetColor(rescued ? dusk::Color(1, 1, 1, 1) : dusk::Color(0, 0, 0, 1));
}

void RescueInfoPanel::OnClickGetReward() {
  const RescueInfo* info = cacheRescueInfo;
  // Claimed once: a repeated tap, or a survivor whose reward is not waiting, pays nothing.
  if (!info || !UserData::HasUnreceivedReward(info->Id)) return;
  // The optional is read without a test of its own, so HasUnreceivedReward may be true only for
  // entries that have a MaxLevelReward.
  const RewardInfo& reward = *info->MaxLevelReward;
  if (reward.Type == RewardType::Weapon) {
    UserData::UnlockWeapon(reward.WeaponId, true);
    // The lookup serves only the message box; the unlock above has already happened, even if the
    // table has no such weapon.
    if (const WeaponInfo* weapon = GameDataManager::FindWeaponInfo(reward.WeaponId)) {
      MessageBoxModel model;
      model.MessageBoxType = MessageBoxType::Icon;
      model.Title = GameDataManager::GetText("获得武器");
      model.IconPath = WeaponScreens::IconPath(reward.WeaponId);
      model.IconName = weapon->RealName();
      EventDispatcher::TriggerEvent(Texts::EventShowMessageBox, true, model);
    }
  }
  // Recording the claim is what makes the check at the top reject the next tap. It comes before
  // the red dot update, so the menu refreshes with the reward already marked as taken.
  UserData::SetRescueRewarded(info->Id);
  if (GameMenu* menu = GameMenu::Instance()) menu->UpdateRedDot();
  OnClickClose();
}

void RescueInfoPanel::OnClickClose() {
  // The parent is told before this panel hides. If the parent is gone, the panel still closes.
  if (RescuePanel* panel = parentPanel.Get()) panel->OnInfoClose();
  Owner().SetActive(false);
}

}  // namespace duskline
