// The start rules of the tutorial steps, by the step's completion event.

#include <algorithm>
#include <climits>

#include "game/battle/GameWorld.h"
#include "game/characters/Actor.h"
#include "game/core/GameHelper.h"
#include "game/data/GameDataManager.h"
#include "game/data/StaticDatas.h"
#include "game/data/UserData.h"
#include "game/meta/GameMenu.h"
#include "game/meta/GuideManager.h"
#include "game/meta/talents/TalentRules.h"
#include "game/weapons/CharacterInventory.h"

namespace duskline {

namespace {

bool Contains(const std::vector<int>& list, int value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

/// The weapon at `index` of the slot's list; 0 when the list or the weapon does not exist.
int SlotWeapon(int slot, size_t index) {
  const std::vector<WeaponInfo*>* list = GameDataManager::WeaponDicBySlot.Find(slot);
  if (!list || index >= list->size() || !(*list)[index]) return 0;
  return (*list)[index]->ID;
}

/// The current player's slot, -1 without a player.
int PlayerSlot() {
  GameWorld* world = GameWorld::Instance();
  Actor* player = world ? world->CurrentPlayer.Get() : nullptr;
  CharacterInventory* inventory = player ? player->Inventory.Get() : nullptr;
  return inventory ? inventory->CurrentSlotId() : -1;
}

/// The first study card the talent panel shows can be claimed: the study chain leads to its claim button.
bool FirstStudyClaimable() {
  std::vector<const TalentInfo*> over;
  std::vector<const TalentInfo*> others;
  const std::vector<const TalentInfo*> order = TalentRules::StudyOrder(over, others);
  if (order.empty()) return false;
  const TalentInfo& first = *order.front();
  const int* level = UserData::TalentStudyDic.Find(first.Id);
  // A study without an entry counts as level 0: with unlock level 3, a total rescue level of 3 and
  // a maximum of 5 it can be claimed.
  return first.UnLockLevel <= UserData::RescueTotalLevel && (level ? *level : 0) < first.MaxLevel;
}

void AddCoins(int amount) {
  // Callers pass price minus balance, which is negative when the player has enough; nothing is
  // taken away then.
  if (amount <= 0) return;
  if (GameMenu* menu = GameMenu::Instance()) {
    menu->AddCoin(amount);
  } else {
    // Without a menu the balance is written directly, with no events, texts or save. The sum is
    // made in long long and capped, since an int could overflow.
    UserData::Coin = static_cast<int>(std::min<long long>(INT_MAX, static_cast<long long>(UserData::Coin) + amount));
  }
}

}  // namespace

// More than a question: while OnGuideEvent scans the steps, this may add coins, mark other steps
// Finished or hand the step over to be finished. CloseSteps changes only the states of existing
// records, so the running scan is not disturbed.
bool GuideManager::CanStart(GuideInfo& info, std::vector<GuideInfo*>& finish) {
  const GuideStaticData& step = *info.StaticData;
  switch (step.CompleteEvent) {
    case GuideEvent::ShowTalentPanel: {
      if (!GameHelper::CheckModuleOpen(ModuleType::Talent) || UserData::TalentBuyTimes > 0) return false;
      // Gives just what is missing for the first training: a price of 500 against 350 coins adds
      // 150, while 600 coins give -100, which AddCoins ignores.
      AddCoins(StaticDatas::CalculaeTalentTrainingBuyPrice(UserData::RescueTotalLevel) - UserData::Coin);
      return true;
    }
    case GuideEvent::ShowTalentPanelForStudy:
    case GuideEvent::OnClickStudyTab:
      // Needs at least one training bought, where the rule above needs none, so the study steps
      // and the training step cannot qualify together.
      return GameHelper::CheckModuleOpen(ModuleType::Talent) && UserData::TalentBuyTimes >= 1 && FirstStudyClaimable();
    case GuideEvent::OnClickSuperFire: return UserData::CurrentSelectedSlotId != 3;
    case GuideEvent::OnClickBattleWeaponSlot:
      // The player already holds the slot the step would point at. The step is finished without an
      // overlay, and FinishGuide still activates its followers.
      if (step.GuideObject == GuideObject::SecondWeaponSlot && PlayerSlot() == 1) {
        finish.push_back(&info);
        return false;
      }
      return true;
    case GuideEvent::OpenWeaponListToUpgrade: {
      const int first0 = SlotWeapon(0, 0);
      const int first1 = SlotWeapon(1, 0);
      // SlotWeapon gives 0 for a missing weapon, which fails the rule. The step is meant for a
      // player whose first slot 0 weapon is not upgraded yet and whose first slot 1 weapon is
      // unlocked and can be upgraded.
      return UserData::AdditionalLevel >= 2 && Contains(UserData::SlotOwnedList, 1) && first0 &&
             UserData::GetWeaponLevel(first0) <= 0 && first1 && Contains(UserData::UnlockedWeaponIds, first1) &&
             UserData::CheckWeaponCanUpgrade(first1);
    }
    case GuideEvent::OpenWeaponListToUnlock: {
      // Index 1 is the second weapon in the list of slot 0.
      const int second0 = SlotWeapon(0, 1);
      return second0 && !Contains(UserData::UnlockedWeaponIds, second0) && UserData::CheckWeaponCanUnlock(second0);
    }
    case GuideEvent::UnlockSlot2: return !Contains(UserData::SlotOwnedList, 2) && UserData::CheckSlotCanUnlock(2);
    case GuideEvent::ClickSlot1:
      if (!Contains(UserData::SlotOwnedList, 1)) return false;
      // Slot 1 is already selected, so there is nothing to click. Only the steps in CloseIds are
      // marked Finished; unlike the weapon slot case this skips FinishGuide, so it activates no
      // followers, logs nothing and does not save.
      if (UserData::CurrentSelectedSlotId == 1) {
        CloseSteps(step.CloseIds);
        return false;
      }
      return true;
    default: return true;
  }
}

}  // namespace duskline
