/*
 * Runs one weapon button of the battle HUD, which is a normal slot, the super-fire slot or the
 * temporary weapon's, depending on two flags. Init decides between the locked and the usable look,
 * and OnAfterFrame then keeps count, frame and icon in step with the gun in Target and the
 * character in Motor. A press goes through OnPress and PressUsable to EquipWeapon, for super fire
 * possibly by way of a reward video. Switches record the slot being left in
 * GameWorld::UsedWeaponSlotIds, shared by the bars, and Recover reads it backwards to return to an
 * earlier weapon. Reset drops gun and motor again.
 */
#include "game/hud/AmmoBar.h"

#include <algorithm>
#include <string>

#include "engine/base/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/GameWorld.h"
#include "game/characters/Actor.h"
#include "game/characters/CharacterMotor.h"
#include "game/core/AudioController.h"
#include "game/core/EventDispatcher.h"
#include "game/data/BigMapInfo.h"
#include "game/data/Texts.h"
#include "game/data/UserData.h"
#include "game/meta/GameMenu.h"
#include "game/meta/GuideManager.h"
#include "game/meta/MessageBoxModel.h"
#include "game/services/GameHelperAds.h"
#include "game/services/GameHelperAnalytics.h"
#include "game/weapons/BaseGun.h"
#include "game/weapons/CharacterInventory.h"

namespace duskline {

namespace {

void PlaySound(std::string_view path) {
  if (AudioController* audio = AudioController::Instance()) audio->SoundPlay(path);
}

int CurrentMapId() {
  const GameMenu* menu = GameMenu::Instance();
  return menu && menu->CurrentBigMapInfo ? menu->CurrentBigMapInfo->Id : 0;
}

bool IsOwnedSlot(int slot) {
  return std::find(UserData::SlotOwnedList.begin(), UserData::SlotOwnedList.end(), slot) !=
         UserData::SlotOwnedList.end();
}

// Null when the motor, its actor or the inventory is missing, so callers need a single test.
CharacterInventory* InventoryOf(const CharacterMotor* motor) {
  Actor* actor = motor ? motor->GetActor() : nullptr;
  return actor ? actor->Inventory.Get() : nullptr;
}

/// `slot` when the inventory fills it, else its lowest filled slot; -1 for an empty inventory.
int FilledSlotOr(const CharacterInventory& inventory, int slot) {
  if (inventory.WeaponDic.Contains(slot)) return slot;
  // -1 also stands for none found yet, so slot numbers must not be negative. With slots 3 and 1
  // filled and 0 asked for, the result is 1 in whatever order the entries come.
  int lowest = -1;
  for (const auto& [key, weapon] : inventory.WeaponDic)
    if (lowest < 0 || key < lowest) lowest = key;
  return lowest;
}

void ShowLoading(bool show) { EventDispatcher::TriggerEvent(Texts::EventShowLoading, show); }

}  // namespace

void AmmoBar::Describe(dusk::Schema<AmmoBar>& s) {
  s.Inherit<PressButton>()
      .Field("SlotId", &AmmoBar::SlotId)
      .Field("IsTempWeapon", &AmmoBar::IsTempWeapon)
      .Field("IsSuperFire", &AmmoBar::IsSuperFire)
      .Field("ImgVideo", &AmmoBar::ImgVideo)
      .Field("GroupLock", &AmmoBar::GroupLock)
      .Field("BackgroundRect", &AmmoBar::BackgroundRect)
      .Field("Icon", &AmmoBar::Icon)
      .Field("TextAmmo", &AmmoBar::TextAmmo)
      .Field("EmptyMark", &AmmoBar::EmptyMark);
}

// 12 of 30 gives a large white 12 followed by a smaller grey /30.
std::string AmmoBar::AmmoText(int loaded, int magazine) {
  return "<color=#ffffff><size=36>" + std::to_string(loaded) + "</size></color><color=#b9b9b9><size=28>/" +
         std::to_string(magazine) + "</size></color>";
}

void AmmoBar::OnCreated() {
  // The guide looks up its buttons in this table. The super-fire and temporary bars stay out of
  // the slot entries even if their SlotId is 0 or 1.
  auto& targets = GuideManager::Instance().GuideObjectDic;
  if (IsSuperFire) targets[GuideObject::SuperFireBtn] = &Owner();
  if (!IsSuperFire && !IsTempWeapon && SlotId == 0) targets[GuideObject::WeaponSlot0] = &Owner();
  if (!IsSuperFire && !IsTempWeapon && SlotId == 1) targets[GuideObject::WeaponSlot1] = &Owner();
  EventDispatcher::AddEventListener(Texts::EventOnExitBattle, EventListener(*this, &AmmoBar::OnExitBattle));
  EventDispatcher::AddEventListener(Texts::EventRecoverSuperFireVideo,
                                    EventListener(*this, &AmmoBar::OnRecoverSuperFireVideo));
  EventDispatcher::AddEventListener(Texts::EventRecoverTempWeapon, EventListener(*this, &AmmoBar::OnRecoverTempWeapon));
  EventDispatcher::AddEventListener(Texts::EventEquipSuperFire, EventListener(*this, &AmmoBar::OnEquipSuperFire));
  EventDispatcher::AddEventListener(Texts::EventEquipTempWeapon, EventListener(*this, &AmmoBar::OnEquipTempWeapon));
}

// Each removal names the same object and method as its AddEventListener in OnCreated; a listener
// added there needs its matching line here.
void AmmoBar::OnDestroyed() {
  EventDispatcher::RemoveEventListener(Texts::EventOnExitBattle, EventListener(*this, &AmmoBar::OnExitBattle));
  EventDispatcher::RemoveEventListener(Texts::EventRecoverSuperFireVideo,
                                       EventListener(*this, &AmmoBar::OnRecoverSuperFireVideo));
  EventDispatcher::RemoveEventListener(Texts::EventRecoverTempWeapon,
                                       EventListener(*this, &AmmoBar::OnRecoverTempWeapon));
  EventDispatcher::RemoveEventListener(Texts::EventEquipSuperFire, EventListener(*this, &AmmoBar::OnEquipSuperFire));
  EventDispatcher::RemoveEventListener(Texts::EventEquipTempWeapon, EventListener(*this, &AmmoBar::OnEquipTempWeapon));
}

// Target has to be set before this call, as the icon comes from its gun; without one the old
// sprite stays. Both flags are written before IsUsable() picks the branch.
void AmmoBar::Init() {
  if (IsTempWeapon) return;
  const GameMenu* menu = GameMenu::Instance();
  isTrial_ = menu && menu->IsChooseTrialWeapon && menu->ShowingWeaponCanTrialSlotId == SlotId;
  locked_ = !IsOwnedSlot(SlotId);
  dusk::SceneObject* lock = GroupLock.Get();
  dusk::Image* icon = Icon.Get();
  dusk::Text* text = TextAmmo.Get();
  if (IsUsable()) {
    if (lock) lock->SetActive(false);
    if (text) text->Owner().SetActive(true);
    if (icon) {
      icon->Owner().SetActive(true);
      if (const BaseGun* gun = Target.Get())
        icon->SetSprite(std::string(Texts::WeaponIconDirPath) + std::to_string(gun->WeaponId));
    }
  } else {
    // OnAfterFrame leaves the frame of an unusable slot alone, so it has to be hidden here.
    if (dusk::SceneObject* background = BackgroundRect.Get()) background->SetActive(false);
    if (icon) icon->Owner().SetActive(false);
    if (text) text->Owner().SetActive(false);
    if (lock) lock->SetActive(true);
    if (dusk::SceneObject* mark = EmptyMark.Get()) mark->SetActive(false);
  }
}

void AmmoBar::Reset() {
  Target.Reset();
  Motor.Reset();
  hasSeenVideo_ = false;
  if (IsSuperFire)
    if (dusk::SceneObject* video = ImgVideo.Get()) video->SetActive(true);
  // Without a gun the frame is no longer updated: the super-fire slot's too would stay lit from the last battle.
  if (dusk::SceneObject* background = BackgroundRect.Get()) background->SetActive(false);
}

// A press on the temporary weapon's bar puts that weapon away: the event comes back to
// OnRecoverTempWeapon.
void AmmoBar::OnPress() {
  if (IsTempWeapon) {
    EventDispatcher::TriggerEvent(Texts::EventRecoverTempWeapon);
    return;
  }
  CharacterMotor* motor = Motor.Get();
  const CharacterInventory* inventory = InventoryOf(motor);
  // The press has no effect while a weapon change is running or when the slot is already in hand.
  // The guide event below is sent all the same.
  if (IsUsable() && motor && !motor->IsChangingWeapon() && inventory && inventory->CurrentSlotId() != SlotId)
    PressUsable();
  GuideManager::Instance().OnGuideEvent(GuideEvent::OnClickBattleWeaponSlot);
}

void AmmoBar::PressUsable() {
  PlaySound(Texts::SoundPathOptionsSelect);
  if (SlotId == 1) GuideManager::Instance().OnGuideEvent(GuideEvent::ClickSlot1);
  if (!IsSuperFire) {
    EquipWeapon();
    return;
  }
  // Three ways to super fire: straight to the weapon once the video has been seen, without a video
  // while the guide is running, otherwise only after the reward.
  if (hasSeenVideo_) {
    EquipWeapon();
  } else if (GuideManager::Instance().IsGuiding) {
    EquipSuperFire();
  } else {
    RequestSuperFireVideo();
  }
  GuideManager::Instance().OnGuideEvent(GuideEvent::OnClickSuperFire);
}

void AmmoBar::RequestSuperFireVideo() {
  GameHelper::LogEvent(Texts::StatisticsEventSuperFireVideo,
                       {{"level", UserData::AdditionalLevel}, {"MapId", CurrentMapId()}});
  // The bar may be gone by the time the video ends, so the reward callback holds a Ref and tests
  // it before equipping.
  dusk::Ref<AmmoBar> self(this);
  GameHelper::PlayRewardVideo(
      [self](const QuollixPlacement*) {
        ShowLoading(false);
        GameHelper::LogEvent(Texts::StatisticsEventSuperFireVideoSucceed,
                             {{"level", UserData::AdditionalLevel}, {"MapId", CurrentMapId()}});
        if (AmmoBar* bar = self.Get()) bar->EquipSuperFire();
      },
      [] { ShowLoading(false); },
      [](const QuollixError&) {
        ShowLoading(false);
        MessageBoxModel model;
        model.Content = Texts::String_VideoFailedContent();
        EventDispatcher::TriggerEvent(Texts::EventShowMessageBox, true, model);
      },
      Texts::VideoSuperFire, CurrentMapId(), dusk::Ref<dusk::Component>(this));
}

void AmmoBar::EquipWeapon() {
  CharacterMotor* motor = Motor.Get();
  CharacterInventory* inventory = InventoryOf(motor);
  if (!motor || !inventory || inventory->CurrentSlotId() == SlotId) return;
  const WeaponDescription* weapon = inventory->WeaponDic.Find(SlotId);
  // Nothing has changed up to this point, so the current weapon stays in hand.
  if (!weapon) {
    dusk::log::Warning("weapon slot {} has no weapon", SlotId);
    return;
  }
  // Records the slot being left, so it must come before SetCurrentSlotId.
  if (GameWorld* world = GameWorld::Instance()) world->UsedWeaponSlotIds.push_back(inventory->CurrentSlotId());
  UserData::SetCurrentUsedSlotId(SlotId);
  inventory->SetCurrentSlotId(SlotId);
  motor->SetEquipWeapon(*weapon);
  // The slot shows the weapon the crate gave, whichever it is this time.
  if (dusk::Image* icon = Icon.Get())
    if (const BaseGun* gun = weapon->Gun())
      icon->SetSprite(std::string(Texts::WeaponIconDirPath) + std::to_string(gun->WeaponId));
}

void AmmoBar::EquipSuperFire() {
  GameWorld* world = GameWorld::Instance();
  // The temporary weapon is put away first, so that EquipWeapon records the slot returned to and
  // not the temporary one.
  if (world && world->IsUsingTempWeapon) EventDispatcher::TriggerEvent(Texts::EventRecoverTempWeapon);
  if (world) {
    world->IsUsingSuperFire = true;
    world->SuperFireUsingLevels = 1;
  }
  // Later presses go directly to EquipWeapon until Reset or Recover(true) clears this.
  hasSeenVideo_ = true;
  if (dusk::SceneObject* video = ImgVideo.Get()) video->SetActive(false);
  EquipWeapon();
}

void AmmoBar::OnEquipTempWeapon() {
  // Each bar listens for this event, but only the temporary one answers.
  if (!IsTempWeapon) return;
  GameWorld* world = GameWorld::Instance();
  if (world) world->IsUsingTempWeapon = true;
  // A second pickup while slot 4 is in hand still equips the new weapon, and 4 is listed only once.
  CharacterMotor* motor = Motor.Get();
  CharacterInventory* inventory = InventoryOf(motor);
  if (!motor || !inventory) return;
  const WeaponDescription* weapon = inventory->WeaponDic.Find(SlotId);
  if (!weapon) return;
  if (world && inventory->CurrentSlotId() != SlotId) world->UsedWeaponSlotIds.push_back(inventory->CurrentSlotId());
  UserData::SetCurrentUsedSlotId(SlotId);
  inventory->SetCurrentSlotId(SlotId);
  motor->SetEquipWeapon(*weapon);
}

// Recover clears IsUsingTempWeapon, so a second event in a row does nothing.
void AmmoBar::OnRecoverTempWeapon() {
  const GameWorld* world = GameWorld::Instance();
  if (IsTempWeapon && world && world->IsUsingTempWeapon) Recover(false);
}

// Ends super fire or the temporary weapon and goes back to an earlier slot. The flags are cleared
// first, even when another slot is in hand and the weapon therefore stays.
void AmmoBar::Recover(bool superFire) {
  GameWorld* world = GameWorld::Instance();
  if (!world) return;
  if (superFire) {
    world->IsUsingSuperFire = false;
    hasSeenVideo_ = false;
    if (dusk::SceneObject* video = ImgVideo.Get()) video->SetActive(true);
  } else {
    world->IsUsingTempWeapon = false;
  }
  CharacterMotor* motor = Motor.Get();
  CharacterInventory* inventory = InventoryOf(motor);
  if (!motor || !inventory || inventory->CurrentSlotId() != SlotId) return;
  std::vector<int>& used = world->UsedWeaponSlotIds;
  // Drops entries from the end that cannot be returned to. From {0, 1, TempWeaponSlot} the last is
  // popped and the loop stops at 1, which stays in the list. The super-fire slot is dropped too
  // when super fire is what ends or SuperFireUsingLevels is 0.
  while (!used.empty()) {
    const int last = used.back();
    const bool dropSuperFire = last == SuperFireSlot && (superFire || world->SuperFireUsingLevels == 0);
    if (last != TempWeaponSlot && !dropSuperFire) break;
    used.pop_back();
  }
  // Slot 0 is the way back when no entry is left, and also when the slot found is not owned, as
  // one lent for a trial may be.
  int slot = used.empty() ? 0 : used.back();
  if (!IsOwnedSlot(slot)) slot = 0;
  // Map-assigned slots may leave the chosen one empty: fall back to the lowest filled slot.
  slot = FilledSlotOr(*inventory, slot);
  if (slot < 0) return;
  UserData::SetCurrentUsedSlotId(slot);
  inventory->SetCurrentSlotId(slot);
  motor->SetEquipWeapon(inventory->WeaponDic[slot]);
}

// Against a cache of 0/0 a gun with a non-empty magazine counts as changed, so its count is
// written in its first frame.
void AmmoBar::OnExitBattle() { cacheMagazineSize_ = cacheLoadedBullets_ = 0; }

// Polls the gun rather than listening for shots and reloads, and touches the UI only where
// something differs, so a quiet frame builds no text.
void AmmoBar::OnAfterFrame() {
  const BaseGun* gun = Target.Get();
  const bool usable = IsUsable() && gun;
  if (dusk::Text* text = TextAmmo.Get()) {
    if (usable) {
      if (gun->LoadedBulletsLeft() != cacheLoadedBullets_ || gun->MagazineSize != cacheMagazineSize_) {
        cacheLoadedBullets_ = gun->LoadedBulletsLeft();
        cacheMagazineSize_ = gun->MagazineSize;
        text->SetText(AmmoText(cacheLoadedBullets_, cacheMagazineSize_));
      }
      // This flag lets 0/0 be written once instead of in each frame without a usable gun.
      lastIsZeroZero_ = false;
    } else if (!lastIsZeroZero_) {
      text->SetText(AmmoText(0, 0));
      lastIsZeroZero_ = true;
    }
  }
  const CharacterMotor* motor = Motor.Get();
  if (usable && motor) {
    // Compared with the frame itself, not with the last in-use state: Init and Reset hide the frame too, and a
    // slot in hand again after that must show it.
    const bool inUse = motor->EquippedWeapon().Gun() == gun && !motor->HasGrenadeInHand();
    if (dusk::SceneObject* background = BackgroundRect.Get(); background && background->ActiveSelf() != inUse)
      background->SetActive(inUse);
  }
  // A slot with no gun this battle (the sniper's map fills one slot) stands empty: no icon and no "0/0" count, but a
  // dashed outline of a rifle, so that it reads as an empty slot rather than a button that failed to draw.
  if (dusk::SceneObject* mark = EmptyMark.Get(); mark && mark->ActiveSelf() != (IsUsable() && !gun))
    mark->SetActive(IsUsable() && !gun);
  // The icon is switched on locked slots too; the count below only on usable ones, as Init has
  // already hidden it on a locked slot.
  if (dusk::Image* icon = Icon.Get())
    if (icon->Owner().ActiveSelf() != usable) icon->Owner().SetActive(usable);
  if (dusk::Text* text = TextAmmo.Get(); text && IsUsable() && text->Owner().ActiveSelf() != usable)
    text->Owner().SetActive(usable);
}

}  // namespace duskline
