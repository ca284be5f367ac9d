/*
 * Draws the sign-in tiles and pays the daily claim. Two saved values drive both: the number of
 * claims made, which is also the index of the next reward, and the date of the last claim. Init
 * paints each tile from them; a tap checks them again, pays a weapon or coins, then advances both
 * and saves. The tiles are not repainted after a claim, because the panel closes right away.
 */
#include "game/meta/rewards/LoginRewardPanel.h"

#include <array>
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
#include "game/meta/MessageBoxModel.h"
#include "game/meta/WeaponScreens.h"
#include "game/meta/rewards/EasyDiamondParameter.h"
#include "game/meta/rewards/RewardFlyTo.h"
#include "game/services/GameHelperAnalytics.h"

namespace duskline {
namespace {

const std::array<const char*, 7> kDayLabels = {"第一天", "第二天", "第三天", "第四天", "第五天", "第六天", "第七天"};

void LogActivity(const std::string& type, const std::string& name, int count) {
  GameHelper::LogEventWithHeader("vq_activity", {{"activity_name", "七日签到"},
                                                 {"reward_type", type},
                                                 {"reward_name", name},
                                                 {"reward_num", std::to_string(count)}});
}

}  // namespace

void LoginRewardItem::Describe(dusk::Schema<LoginRewardItem>& schema) {
  schema.Field("ImgBGNormal", &LoginRewardItem::ImgBGNormal)
      .Field("ImgBGGotten", &LoginRewardItem::ImgBGGotten)
      .Field("ImgBGCurrent", &LoginRewardItem::ImgBGCurrent)
      .Field("TextDay", &LoginRewardItem::TextDay)
      .Field("ImgIcon", &LoginRewardItem::ImgIcon)
      .Field("TextCount", &LoginRewardItem::TextCount);
}

void LoginRewardItem::Init(int index) {
  cacheIndex = index;
  // The label and reward tables are checked separately, so a tile beyond either one keeps its
  // template content for that part and never reads out of range.
  if (index >= 0 && index < static_cast<int>(kDayLabels.size()))
    WeaponScreens::SetText(TextDay, GameDataManager::GetText(kDayLabels[index]));
  int claimed = UserData::LoginRewardTimes;
  bool claimedToday = UserData::LastLoginRewardData.DayNumber() == LoginRewardPanel::Today().DayNumber();
  // At most one tile is highlighted: with three claims made and none today it is tile 3, and once
  // today's claim is recorded there is none.
  bool current = index == claimed && !claimedToday;
  bool gotten = index < claimed || (index == claimed && claimedToday);
  WeaponScreens::SetActive(ImgBGCurrent, current);
  WeaponScreens::SetActive(ImgBGGotten, gotten);
  // The normal background is also on beneath the claimed mark; only the highlighted tile goes
  // without it.
  WeaponScreens::SetActive(ImgBGNormal, !current);

  const auto& rewards = StaticDatas::LoginRewards;
  if (index < 0 || index >= static_cast<int>(rewards.size())) return;
  const RewardInfo& reward = rewards[index];
  dusk::Image* icon = ImgIcon.Get();
  switch (reward.Type) {
    case RewardType::Diamond:
    case RewardType::Coin:
      if (icon) icon->SetSprite(reward.Type == RewardType::Coin ? Texts::MoneyCoinPath : Texts::MoneyDiamondPath);
      WeaponScreens::SetText(TextCount, "x" + std::to_string(reward.Count));
      break;
    case RewardType::Weapon: {
      if (icon) icon->SetSprite(WeaponScreens::IconPath(reward.WeaponId));
      const WeaponInfo* weapon = GameDataManager::FindWeaponInfo(reward.WeaponId);
      // An unknown weapon clears the text, so the tile does not show a name left over from the
      // template.
      WeaponScreens::SetText(TextCount, weapon ? weapon->RealName() : std::string());
      break;
    }
    // Other reward types leave before the resize below, with the icon and count untouched.
    default: return;
  }
  // The last day's tile is the large one and keeps its own size.
  if (icon && index < 6) icon->SetNativeSize();
}

void LoginRewardPanel::Describe(dusk::Schema<LoginRewardPanel>& schema) {
  schema.Field("LoginRewardItems", &LoginRewardPanel::LoginRewardItems)
      .Message("OnClickGet", &LoginRewardPanel::OnClickGet);
}

dusk::DateTime LoginRewardPanel::Today() { return UserData::Clock().Today(); }

// Only day numbers are compared, so a claim just before midnight allows the next one minutes
// later. The count is checked against the reward list first: with seven rewards, a stored count of
// 7 is out of range and the offer ends.
bool LoginRewardPanel::CanClaimToday() {
  int day = UserData::LoginRewardTimes;
  return day >= 0 && day < static_cast<int>(StaticDatas::LoginRewards.size()) &&
         UserData::LastLoginRewardData.DayNumber() != Today().DayNumber();
}

// A tile's place in the list is its day index. An empty entry is skipped without shifting the days
// after it.
void LoginRewardPanel::Init() {
  for (size_t i = 0; i < LoginRewardItems.size(); ++i)
    if (LoginRewardItem* item = LoginRewardItems[i].Get()) item->Init(static_cast<int>(i));
}

void LoginRewardPanel::OnClickGet() {
  GameMenu* menu = GameMenu::Instance();
  // A second tap, a stale panel or a day out of range pays nothing; the panel still closes, so it never traps.
  if (menu && CanClaimToday()) {
    // This index serves three times: to pick the reward, to find the tile the coins fly from, and,
    // plus one, as the new claim count.
    int day = UserData::LoginRewardTimes;
    const RewardInfo reward = StaticDatas::LoginRewards[day];
    if (reward.Type == RewardType::Weapon) {
      if (const WeaponInfo* weapon = GameDataManager::FindWeaponInfo(reward.WeaponId)) {
        int id = weapon->ID;
        int slot = weapon->SlotLimit;
        // The unlock comes before the events, so listeners that look at the saved data already
        // find the weapon there.
        UserData::UnlockWeapon(id, true);
        LogActivity("武器", weapon->RealName(), 1);
        EventDispatcher::TriggerEvent(Texts::EventOnSelectedWeaponToSlot, id);
        EventDispatcher::TriggerEvent(Texts::EventUpdateWeaponSlotInfo, slot);
        EventDispatcher::TriggerEvent(Texts::EventOnWeaponUnlock, id);
        MessageBoxModel model;
        model.MessageBoxType = MessageBoxType::Icon;
        model.Title = GameDataManager::GetText("获得武器");
        model.IconPath = WeaponScreens::IconPath(id);
        model.IconName = weapon->RealName();
        EventDispatcher::TriggerEvent(Texts::EventShowMessageBox, true, model);
        // A slot the player does not own yet must not become the one battles start with.
        if (WeaponScreens::IsSlotOwned(slot)) UserData::SetCurrentUsedSlotId(slot);
      }
    } else if (reward.Type == RewardType::Coin) {
      menu->PayCoin(reward.Count, "登录奖励");
      // Coins fly from the claimed day's tile; if the list is too short or the entry is empty, the
      // panel's own position stands in.
      dusk::SceneObject* tile = day < static_cast<int>(LoginRewardItems.size()) && LoginRewardItems[day]
                                    ? &LoginRewardItems[day]->Owner()
                                    : &Owner();
      RewardFlyTo::Menu(*tile, DiamondSpawnerType::Coin);
      LogActivity("金币", "金币", reward.Count);
    }
    // Date and count move together and ahead of the save. The new date is what makes CanClaimToday
    // refuse a second tap today, and the count selects the next reward: claiming index 2 stores 3.
    UserData::LastLoginRewardData = Today();
    UserData::LoginRewardTimes = day + 1;
    UserData::SaveUserData();
  }
  // The menu closes the panel it offers; only without a menu does the panel hide itself.
  if (menu) {
    menu->CloseLoginRewardPanel();
  } else {
    Owner().SetActive(false);
  }
}

}  // namespace duskline
