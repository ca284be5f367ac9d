/*
 * Fills an actor's weapon slots at the start of a battle and swaps weapons in them later. For the
 * player, weapon ids are gathered from the map, the profile or the current selection, and each
 * passes through one routine that retires the old objects, spawns the new one and sets up its gun;
 * then the current slot is equipped through the motor. For an AI actor the template's ready-made
 * records are indexed and their models shown or hidden to match what the motor holds. Pooled
 * objects are returned on replacement and on destruction.
 */
#include "game/weapons/CharacterInventory.h"

#include <algorithm>
#include <string>

#include "engine/base/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/battle/BattleManager.h"
#include "game/battle/GameWorld.h"
#include "game/characters/Actor.h"
#include "game/characters/CharacterMotor.h"
#include "game/data/GameDataManager.h"
#include "game/data/StaticDatas.h"
#include "game/data/UserData.h"
#include "game/meta/GameMenu.h"
#include "game/services/GameHelperAnalytics.h"
#include "game/weapons/BaseGun.h"

namespace duskline {

void CharacterInventory::Describe(dusk::Schema<CharacterInventory>& s) {
  s.Field("Weapons", &CharacterInventory::Weapons);
}

const WeaponDescription* CharacterInventory::GetSlot(int slot) const { return WeaponDic.Find(slot); }

bool CharacterInventory::IsSavedSlotUsable(int slot) {
  const GameMenu* menu = GameMenu::Instance();
  // A slot lent for a trial counts as usable even when the profile does not own it.
  if (menu && menu->IsChooseTrialWeapon && menu->ShowingWeaponCanTrialSlotId == slot) return true;
  return std::find(UserData::SlotOwnedList.begin(), UserData::SlotOwnedList.end(), slot) !=
         UserData::SlotOwnedList.end();
}

void CharacterInventory::Init(Actor& owner) {
  actor = owner;
  motor = owner.Motor();
  // Read before the slots are filled; EquipCurrent moves it if that slot turns out to be empty.
  currentSlotId_ = UserData::CurrentSelectedSlotId;
  if (owner.IsPlayer())
    InitPlayer();
  else
    InitAI();
}

void CharacterInventory::InitPlayer() {
  GameMenu* menu = GameMenu::Instance();
  const BigMapInfo* map = menu ? menu->CurrentBigMapInfo : nullptr;
  if (map && !map->AssignSlotWeaponDic.empty()) {
    // The map's own weapons replace the saved slots for this battle.
    for (const auto& [slot, weapon] : map->AssignSlotWeaponDic) AddOneWeapon(weapon, slot);
  } else if (!UserData::CharacterInventorys.empty()) {
    bool trial = menu && menu->IsChooseTrialWeapon;
    for (const auto& [slot, saved] : UserData::CharacterInventorys) {
      if (!IsSavedSlotUsable(slot)) continue;
      // With slot 3 lent for a trial of weapon 12 and weapon 7 saved there, slot 3 gets 12 while
      // the other usable slots get their saved weapons.
      int weapon = trial && slot == menu->ShowingWeaponCanTrialSlotId ? menu->ShowingWeaponCanTrialId : saved;
      AddOneWeapon(weapon, slot);
    }
  } else {
    int weapon = UserData::CurrentSelectedWeaponId;
    AddOneWeapon(weapon, 0);
    // The selection is also recorded under slot 0 of the profile, and slot 0 becomes current so
    // that EquipCurrent finds the weapon just added.
    UserData::CharacterInventorys[0] = weapon;
    currentSlotId_ = 0;
  }
  EquipCurrent();
  // Added after equipping, so the search for the lowest filled slot cannot put a special weapon in
  // the player's hands.
  for (const auto& [slot, weapon] : StaticDatas::DefualtSpecialSlotWeaponDic) AddOneWeapon(weapon, slot);
}

void CharacterInventory::EquipCurrent() {
  CharacterMotor* m = motor.Get();
  const WeaponDescription* current = GetSlot(currentSlotId_);
  if (!current || current->IsNull()) {
    // A current slot this battle does not fill (a map that assigns other slots, a stale profile) would leave the
    // player unarmed: the lowest filled slot takes its place.
    current = nullptr;
    // Means nothing until a record has been found, hence the test of current in the loop. With
    // slots 3 and 1 filled, 3 is taken first and then gives way to 1, whatever order the map
    // yields them in.
    int lowest = 0;
    for (const auto& [slot, record] : WeaponDic) {
      if (record.IsNull() || (current && slot >= lowest)) continue;
      current = &record;
      lowest = slot;
    }
    // With no filled slot the id stays as it was and nothing is equipped.
    if (current) currentSlotId_ = lowest;
  }
  if (m && current) m->SetEquipWeapon(*current);
}

// Slot ids are the positions in the template's list, from 0. Nothing is equipped here: what the
// motor already holds is left alone, and the rest is put in its stowed state, with hand items and
// shields hidden and holster models shown.
void CharacterInventory::InitAI() {
  WeaponDic.clear();
  for (size_t i = 0; i < Weapons.size(); ++i) WeaponDic[static_cast<int>(i)] = Weapons[i];
  CharacterMotor* m = motor.Get();
  const WeaponDescription* equipped = m ? &m->EquippedWeapon() : nullptr;
  // Records may share objects with the equipped weapon, so objects are compared rather than slots;
  // otherwise the weapon in hand could be hidden.
  auto owned = [equipped](const dusk::Ref<dusk::SceneObject>& item) {
    return equipped && item &&
           (item == equipped->RightItem || item == equipped->LeftItem || item == equipped->RightHolster ||
            item == equipped->LeftHolster || item == equipped->Shield);
  };
  auto show = [&owned](const dusk::Ref<dusk::SceneObject>& item, bool active) {
    if (dusk::SceneObject* o = item.Get(); o && !owned(item)) o->SetActive(active);
  };
  for (auto& [slot, record] : WeaponDic) {
    show(record.RightItem, false);
    show(record.LeftItem, false);
    show(record.Shield, false);
    show(record.RightHolster, true);
    show(record.LeftHolster, true);
  }
}

void CharacterInventory::ReturnItems(WeaponDescription& slot) {
  BattleManager* battle = BattleManager::Current;
  if (!battle) return;
  for (dusk::Ref<dusk::SceneObject>* item :
       {&slot.RightItem, &slot.LeftItem, &slot.RightHolster, &slot.LeftHolster, &slot.Shield})
    if (dusk::SceneObject* o = item->Get()) battle->GameFxDespawner(o);
}

// A null result has three causes: an unknown id, with the slot untouched; a failed spawn, with the
// old objects already returned; or a spawned object that carries no gun, which still fills the
// slot.
BaseGun* CharacterInventory::AddOneWeapon(int weaponId, int replaceSlot) {
  // Checked before anything is removed, so a stale id leaves the slot as it was.
  WeaponInfo* info = GameDataManager::FindWeaponInfo(weaponId);
  if (!info) {
    dusk::log::Warning("CharacterInventory {}: unknown weapon {} for slot {}", Owner().Name(), weaponId, replaceSlot);
    return nullptr;
  }
  if (WeaponDescription* slot = WeaponDic.Find(replaceSlot)) {
    // Both guns are looked up before their objects go back to the pool and are held as handles, so
    // one destroyed by the return reads as none and is not unloaded.
    dusk::Ref<BaseGun> gun = slot->Gun();
    dusk::Ref<BaseGun> leftGun = slot->LeftGun();
    ReturnItems(*slot);
    if (BaseGun* old = gun.Get()) {
      GameMenu* menu = GameMenu::Instance();
      // Restoring a snapshot refills slots without the player choosing anything, so no selection
      // is logged.
      if (!(menu && menu->IsSnapshotRestoring)) {
        GameHelper::LogEventWithHeader("vq_item_select", {{"item_type", "weapon"},
                                                          {"current_id", old->WeaponId},
                                                          {"current_num", old->LoadedBullets},
                                                          {"next_id", weaponId}});
      }
      Actor* a = actor.Get();
      // Swapping out the weapon named in the actor's own data does not count as a replacement in
      // the battle statistics.
      bool ownWeapon = a && a->Info && a->Info->WeaponId == old->WeaponId;
      if (!ownWeapon) {
        if (GameWorld* world = GameWorld::Instance())
          world->StatisticsAllGunReward(StatisticsParmType::ReplaceTimes, old->WeaponId);
      }
      old->OnUnload();
    }
    if (BaseGun* old = leftGun.Get()) old->OnUnload();
  } else {
    Weapons.emplace_back();
    WeaponDic[replaceSlot] = WeaponDescription{};
  }

  WeaponDescription& slot = WeaponDic[replaceSlot];
  // Cleared before the spawn, so that a failure leaves no reference to the object just returned.
  slot.RightItem.Reset();
  BattleManager* battle = BattleManager::Current;
  dusk::Transform* item =
      battle ? battle->GameFxSpawner("Weapons/" + info->PrefabName, {0, 0, 0}, dusk::kIdentity) : nullptr;
  if (!item) {
    dusk::log::Warning("CharacterInventory {}: no weapon object Weapons/{}", Owner().Name(), info->PrefabName);
    return nullptr;
  }
  Actor* a = actor.Get();
  // Without a hand point the object stays unparented at the world origin, but the slot is filled
  // all the same.
  if (dusk::Transform* hand = a ? a->EffectPoint("Weapon_R") : nullptr) {
    item->SetParent(hand, false);
    item->SetLocalPosition({0, 0, 0});
    item->SetLocalRotation(dusk::kIdentity);
  }
  item->Owner().SetActive(false);
  slot.RightItem = &item->Owner();
  BaseGun* gun = slot.Gun();
  if (gun) gun->Init(motor.Get());
  return gun;
}

void CharacterInventory::OnDestroyed() {
  for (auto& [slot, record] : WeaponDic) {
    // The handles are taken before the objects are returned, as when a weapon is replaced.
    dusk::Ref<BaseGun> gun = record.Gun();
    dusk::Ref<BaseGun> leftGun = record.LeftGun();
    ReturnItems(record);
    if (BaseGun* g = gun.Get()) g->OnUnload();
    if (BaseGun* g = leftGun.Get()) g->OnUnload();
  }
}

}  // namespace duskline
