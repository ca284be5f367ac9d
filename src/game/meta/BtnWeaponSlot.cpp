/*
 * Drives one weapon-slot button, choosing between a weapon icon and a lock with its unlock
 * condition. Init is the main path: it stores the slot, picks the trial or equipped weapon, may
 * unlock the slot, then either calls UpdateWeaponInfo or fills the lock's labels. The event
 * listeners compare against cacheSlotId, so Init has to assign the slot before they mean anything.
 * The red dots and the free-trial mark are refreshed by their own events, not by Init.
 */
#include "game/meta/BtnWeaponSlot.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/EventDispatcher.h"
#include "game/data/GameDataManager.h"
#include "game/data/StaticDatas.h"
#include "game/data/Texts.h"
#include "game/data/UserData.h"
#include "game/meta/GameMenu.h"
#include "game/meta/WeaponScreens.h"

namespace duskline {

using namespace WeaponScreens;

void BtnWeaponSlot::Describe(dusk::Schema<BtnWeaponSlot>& schema) {
  schema.Field("GroupSelected", &BtnWeaponSlot::GroupSelected)
      .Field("ImgIcon", &BtnWeaponSlot::ImgIcon)
      .Field("GroupLock", &BtnWeaponSlot::GroupLock)
      .Field("TextUnlockLV", &BtnWeaponSlot::TextUnlockLV)
      .Field("TextUnlockCoin", &BtnWeaponSlot::TextUnlockCoin)
      .Field("ShadowUnlockCoin", &BtnWeaponSlot::ShadowUnlockCoin)
      .Field("ImgOnTrial", &BtnWeaponSlot::ImgOnTrial)
      .Field("ImgCanUpgrade", &BtnWeaponSlot::ImgCanUpgrade)
      .Field("ImgNewWeapon", &BtnWeaponSlot::ImgNewWeapon)
      .Field("ImgMaxLevelFreeTrial", &BtnWeaponSlot::ImgMaxLevelFreeTrial);
}

// Adding and removing share this one list, so a listener added here is also removed in
// OnDestroyed.
void BtnWeaponSlot::Subscribe(bool add) {
  auto hook = [add](std::string_view name, EventListener listener) {
    if (add) {
      EventDispatcher::AddEventListener(name, listener);
    } else {
      EventDispatcher::RemoveEventListener(name, listener);
    }
  };
  hook(Texts::EventUpdateWeaponSlotInfo, EventListener(*this, &BtnWeaponSlot::ReInit));
  hook(Texts::EventUpdateSlotInfoSelected, EventListener(*this, &BtnWeaponSlot::DeactiveImgSelected));
  hook(Texts::EventUpdateRedDot, EventListener(*this, &BtnWeaponSlot::UpdateRedDot));
  hook(Texts::EventUpdateWeaponTrial, EventListener(*this, &BtnWeaponSlot::UpdateWeaponTrial));
}

void BtnWeaponSlot::OnCreated() { Subscribe(true); }
void BtnWeaponSlot::OnDestroyed() { Subscribe(false); }
void BtnWeaponSlot::OnStart() { SetActive(ImgOnTrial, false); }

void BtnWeaponSlot::Init(int slotId) {
  cacheSlotId = slotId;
  // A trial shown in this slot takes precedence over the equipped weapon.
  bool trialDisplay = TrialShownIn(slotId);
  if (trialDisplay) {
    cacheWeaponInfo = GameDataManager::FindWeaponInfo(TrialWeaponId());
  } else if (UserData::CharacterInventorys.Contains(slotId)) {
    cacheWeaponInfo = GameDataManager::FindWeaponInfo(EquippedWeapon(slotId));
  }
  const SlotUnlockInfo* rule = StaticDatas::SlotUnlockInfoDic.Find(slotId);
  // A slot that needs only a level has no price to pay, so it is unlocked here without a click.
  // This comes before the ownership test below, which then sees the result in the same call.
  if (!IsSlotOwned(slotId) && rule && rule->UnlockType == UnlockType::Level && UserData::CheckSlotCanUnlock(slotId))
    UserData::UnlockSlot(slotId);
  // A trial hides the lock even when the player does not own the slot.
  if (trialDisplay || IsSlotOwned(slotId)) {
    SetActive(GroupLock, false);
    if (dusk::Text* t = TextUnlockLV.Get()) t->Owner().SetActive(false);
    if (dusk::Text* t = TextUnlockCoin.Get()) t->Owner().SetActive(false);
    UpdateWeaponInfo();
    return;
  }
  if (dusk::Image* icon = ImgIcon.Get()) icon->Owner().SetActive(false);
  SetActive(ImgOnTrial, false);
  SetActive(GroupLock, true);
  // Without an unlock rule the lock stays up and its labels are left as they were.
  if (!rule) return;
  bool can = UserData::CheckSlotCanUnlock(slotId);
  dusk::Text* level = TextUnlockLV.Get();
  dusk::Text* coin = TextUnlockCoin.Get();
  auto showLevel = [&] {
    if (!level) return;
    level->SetText(LevelPassText(rule->UnlockLevel));
    level->Owner().SetActive(true);
  };
  // The price is written even without a menu; only the colours, which the menu supplies, are then
  // left unchanged.
  auto showCoin = [&](bool enough) {
    if (!coin) return;
    coin->SetText(std::to_string(rule->UnlockCoin));
    coin->Owner().SetActive(true);
    if (GameMenu* menu = GameMenu::Instance()) {
      coin->SetColor(enough ? menu->ColorCoinEnough : menu->ColorCoinNotEnough);
      if (dusk::Text* shadow = ShadowUnlockCoin.Get())
        shadow->ShadowColor = enough ? menu->ShadowColorCoinEnough : menu->ShadowColorCoinNotEnough;
    }
  };
  auto hide = [](dusk::Text* text) {
    if (text) text->Owner().SetActive(false);
  };
  switch (rule->UnlockType) {
    // This type shows one condition at a time: the level until CheckSlotCanUnlock passes, then the
    // price. The coins are compared separately, so a price of 500 with 300 coins is shown in the
    // not-enough colours. For the Coin type the check itself picks the colour.
    case UnlockType::LevelAndCoin:
      if (!can) {
        showLevel();
        hide(coin);
      } else {
        hide(level);
        showCoin(UserData::Coin >= rule->UnlockCoin);
      }
      break;
    case UnlockType::Coin:
      showCoin(can);
      hide(level);
      break;
    case UnlockType::Level:
      showLevel();
      hide(coin);
      break;
    default: break;
  }
}

void BtnWeaponSlot::ReInit(int slotId) {
  if (slotId == cacheSlotId) Init(slotId);
}

void BtnWeaponSlot::UpdateWeaponInfo() {
  // With no weapon there is no trial to mark; the icon is left untouched.
  if (!cacheWeaponInfo) {
    SetActive(ImgOnTrial, false);
    return;
  }
  if (dusk::Image* icon = ImgIcon.Get()) {
    icon->SetSprite(IconPath(cacheWeaponInfo->ID));
    icon->Owner().SetActive(true);
  }
  SetActive(ImgOnTrial, TrialLive() && cacheWeaponInfo->ID == TrialWeaponId());
}

// Despite its name this also turns the mark on. The event carries a slot: with `active` true the
// matching button lights up and a button of another slot goes dark, while false darkens the mark
// whatever the slot.
void BtnWeaponSlot::DeactiveImgSelected(bool active, int slotId) {
  SetActive(GroupSelected, active && slotId == cacheSlotId);
}

void BtnWeaponSlot::UpdateRedDot() {
  // While the trial weapon occupies this slot, neither dot is shown.
  if (TrialLive() && TrialSlot() == cacheSlotId) {
    SetActive(ImgNewWeapon, false);
    SetActive(ImgCanUpgrade, false);
    return;
  }
  bool owned = IsSlotOwned(cacheSlotId);
  bool fresh = false;
  if (owned) {
    const auto& news = UserData::NewUnlockWeaponIds;
    for (const WeaponInfo& weapon : GameDataManager::WeaponInfos) {
      // Only weapons of this slot that the library shows may raise the dot.
      if (weapon.SlotLimit != cacheSlotId || weapon.NoShowInLib) continue;
      bool isNew = std::find(news.begin(), news.end(), weapon.ID) != news.end();
      // Either reason is enough: the weapon is listed as newly unlocked, or it is still locked but
      // could be unlocked now. The first hit ends the search.
      if (isNew || (!IsUnlocked(weapon.ID) && UserData::CheckWeaponCanUnlock(weapon.ID))) {
        fresh = true;
        break;
      }
    }
  }
  SetActive(ImgNewWeapon, fresh);
  // Unlike the dot above, this looks only at the weapon held in cacheWeaponInfo, not at the whole
  // slot.
  SetActive(ImgCanUpgrade, owned && cacheWeaponInfo && UserData::CheckWeaponCanUpgrade(cacheWeaponInfo->ID));
}

void BtnWeaponSlot::UpdateWeaponTrial() {
  GameMenu* menu = GameMenu::Instance();
  // Needs an offered trial for this very slot whose video has not been seen; without a menu the
  // mark is hidden.
  SetActive(ImgMaxLevelFreeTrial,
            menu && menu->IsShowingWeaponCanTrial && TrialSlot() == cacheSlotId && !menu->HasSeenWeaopnTrialVideo);
}

// Reads the lock object's own active flag instead of working out ownership again, so it reflects
// the last Init. A missing lock object counts as not shown.
bool BtnWeaponSlot::IsLockShown() const {
  const dusk::SceneObject* lock = GroupLock.Get();
  return lock && lock->ActiveSelf();
}

}  // namespace duskline
