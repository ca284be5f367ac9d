// Taking, storing and restoring the battle snapshot. Each operation needs the battle world and its player (and the
// restore a snapshot); without them it logs and does nothing.

#include "game/battle/BattleSnapshot.h"

#include "engine/base/Log.h"
#include "engine/math/Math.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "game/battle/GameWorld.h"
#include "game/characters/Actor.h"
#include "game/characters/ActorBuffManager.h"
#include "game/characters/CharacterHealth.h"
#include "game/core/EventDispatcher.h"
#include "game/core/GameHelper.h"
#include "game/data/GameDataManager.h"
#include "game/data/PrefsJson.h"
#include "game/data/Texts.h"
#include "game/data/UserData.h"
#include "game/data/WeaponInfo.h"
#include "game/meta/GameMenu.h"
#include "game/weapons/BaseGun.h"
#include "game/weapons/CharacterGrenade.h"
#include "game/weapons/CharacterInventory.h"

namespace duskline::UserData {

namespace {

/// The player of the running battle, or none (logged, naming the operation).
Actor* BattlePlayer(const char* operation, GameWorld*& world, GameMenu*& menu) {
  // Both out parameters are written before the check, so either may be null when the result is
  // null; a non-null result guarantees both.
  world = GameWorld::Instance();
  menu = GameMenu::Instance();
  Actor* player = world ? world->CurrentPlayer.Get() : nullptr;
  if (!player || !menu) {
    dusk::log::Warning("battle snapshot: {} needs a battle world with a player and the menu", operation);
    return nullptr;
  }
  return player;
}

void TakeWeapons(const Actor& player, BattleSnapshot& snapshot) {
  // Cleared before the inventory check, because the caller passes a copy of the previous snapshot
  // whose guns must not survive. Without an inventory CurrentSlotId keeps its earlier value.
  snapshot.WeaponStatus.clear();
  const CharacterInventory* inventory = player.Inventory.Get();
  if (!inventory) return;
  for (const auto& [slot, weapon] : inventory->WeaponDic)
    if (const BaseGun* gun = weapon.Gun()) snapshot.WeaponStatus[slot] = {gun->WeaponId, gun->LoadedBulletsLeft()};
  snapshot.CurrentSlotId = inventory->CurrentSlotId();
}

// Actors are instantiated, not pooled, so the old drones are destroyed: handing them to the pool would leave
// them flying and firing beside the restored ones.
void RestoreDrones(GameWorld& world, Actor& player, const std::vector<int>& droneIds) {
  // The old actors are destroyed while the table still refers to them; entries whose actor is
  // already gone are skipped.
  for (const auto& [uniqueId, drone] : world.PlayerDrones)
    if (Actor* old = drone.Get()) dusk::Destroy(old->Owner());
  world.DroneCount = 0;
  world.PlayerDrones.clear();
  // Every drone reappears at the player's position, as the snapshot holds ids but no places. The
  // table is keyed by the new actor's UniqueId, and an id that yields no actor is left out.
  const dusk::Vec3 at = player.GetTransform().Position();
  for (int id : droneIds)
    if (Actor* drone = world.SpawnActor(&player, id, at, dusk::kIdentity, true))
      world.PlayerDrones[drone->UniqueId] = drone;
}

}  // namespace

void ClearBattleSnapshot() {
  battleSnapshot.reset();
  // Runs after the reset, so the empty optional is what gets stored. Without a store the snapshot
  // is dropped from memory alone.
  if (dusk::PreferenceStore* store = Store()) PrefsJson::SetObject(*store, Texts::PPKey_BattleSnapshot, battleSnapshot);
}

void SaveBattleSnapshot() {
  GameWorld* world = nullptr;
  GameMenu* menu = nullptr;
  const Actor* player = BattlePlayer("saving", world, menu);
  if (!player) return;
  // Starts from the previous snapshot, so values whose source is absent now, such as the throwable
  // without a grenade controller or the buff ids without a buff manager, keep what was last
  // recorded.
  BattleSnapshot snapshot = battleSnapshot.value_or(BattleSnapshot{});
  snapshot.CurrentAreaIndex = world->CurrentAreaIndex;
  snapshot.HP = player->Health();
  snapshot.MaxHP = player->MaxHealth();
  TakeWeapons(*player, snapshot);
  snapshot.DroneIds.clear();
  // Duplicates are kept on purpose of the count: two drones with table id 7 are saved as 7, 7 and
  // come back as two. Drones that are gone or have no Info are passed over.
  for (const auto& [uniqueId, drone] : world->PlayerDrones)
    if (const Actor* d = drone.Get(); d && d->Info) snapshot.DroneIds.push_back(d->Info->Id);
  if (const CharacterGrenade* grenade = player->GrenadeController.Get()) {
    // The -1 is what RestoreSnapshot tests for, so a player without a throwable keeps the one the
    // set-up gave.
    snapshot.GrenadeId = grenade->WeaponInfo ? grenade->WeaponInfo->ID : -1;
    snapshot.GrenadeRemainCount = grenade->RemainCount;
  }
  snapshot.BuffProperty = world->BuffProperty;
  snapshot.TalentProperty = world->TalentProperty;
  if (const duskline::ActorBuffManager* buffs = player->ActorBuffManager.get()) {
    snapshot.BuffIds = buffs->canAddToOtherBuffIds;
    snapshot.AttchedBuffIds = buffs->currentAttachedBuffIds;
  }
  snapshot.CurrentSubLevel = menu->CurrentSubLevel;
  snapshot.LevelCacheNormalKillCount = menu->LevelCacheNormalKillCount;
  snapshot.LevelCacheHeadKillCount = menu->LevelCacheHeadKillCount;
  snapshot.LevelCacheNormalKillCoin = menu->LevelCacheNormalKillCoin;
  snapshot.LevelCacheHeadKillCoin = menu->LevelCacheHeadKillCoin;
  snapshot.LevelCacheDiamond = menu->LevelCacheDiamond;
  snapshot.Coin = menu->Coin();
  // Stored as a duration, since a start time would mean nothing under another clock: a run begun
  // at 380 and saved at 500 gives 120.
  snapshot.LevelPlayTime = GameHelper::GameTime() - menu->PlayStartTime;
  snapshot.LevelUseWeaponIds = menu->LevelUseWeaponIds;
  // Assigned once the copy is complete, and before the store is asked for, so the battle can be
  // restored from memory even without a store.
  battleSnapshot = snapshot;
  if (dusk::PreferenceStore* store = Store()) PrefsJson::SetObject(*store, Texts::PPKey_BattleSnapshot, battleSnapshot);
}

// Overwrites a battle that is already set up, in dependent steps: player and weapons, drones,
// throwable, bonus records, menu counters, and last the events that announce the result.
void RestoreSnapshot() {
  if (!battleSnapshot) {
    dusk::log::Warning("battle snapshot: there is none to restore");
    return;
  }
  GameWorld* world = nullptr;
  GameMenu* menu = nullptr;
  Actor* player = BattlePlayer("restoring", world, menu);
  if (!player) return;
  // A reference into the global optional, so nothing called below may clear or replace the
  // snapshot before this function ends.
  const BattleSnapshot& snapshot = *battleSnapshot;
  world->CurrentAreaIndex = snapshot.CurrentAreaIndex;
  if (duskline::CharacterHealth* health = player->CharacterHealth()) {
    health->MaxHealth = snapshot.MaxHP;
    health->Health = snapshot.HP;
  }
  if (CharacterInventory* inventory = player->Inventory.Get()) inventory->SetCurrentSlotId(snapshot.CurrentSlotId);
  // Visits the recorded slots alone. The magazine is set on the gun AddOneWeapon returns, so a gun
  // saved with 7 loaded bullets has 7 again; when no gun comes back, the slot's count is dropped.
  for (const auto& [slot, status] : snapshot.WeaponStatus)
    if (BaseGun* gun = player->AddOneWeapon(status.WeaponId, slot, false))
      gun->SetLoadedBulletsLeft(status.LoadedBulletsLeft);
  RestoreDrones(*world, *player, snapshot.DroneIds);
  if (CharacterGrenade* grenade = player->GrenadeController.Get(); grenade && snapshot.GrenadeId >= 0) {
    if (GameDataManager::FindWeaponInfo(snapshot.GrenadeId)) {
      // The count is what was left, not more on top of what the set-up gave.
      grenade->RemainCount = 0;
      // With 2 given by the set-up and 3 saved, zeroing first leaves 3 instead of 5.
      grenade->ReplaceThrowItem(snapshot.GrenadeId, snapshot.GrenadeRemainCount, false);
    } else {
      // A throwable the tables no longer hold: the set-up's stays, with its count.
      dusk::log::Warning("battle snapshot: unknown throwable {}; the player's is kept", snapshot.GrenadeId);
    }
  }
  // A snapshot without this record leaves the world's own bonuses in place, whereas the talent
  // record below is always overwritten.
  if (snapshot.BuffProperty) world->BuffProperty = *snapshot.BuffProperty;
  world->TalentProperty = snapshot.TalentProperty;
  menu->CurrentSubLevel = snapshot.CurrentSubLevel;
  menu->LevelCacheNormalKillCount = snapshot.LevelCacheNormalKillCount;
  menu->LevelCacheHeadKillCount = snapshot.LevelCacheHeadKillCount;
  menu->LevelCacheNormalKillCoin = snapshot.LevelCacheNormalKillCoin;
  menu->LevelCacheHeadKillCoin = snapshot.LevelCacheHeadKillCoin;
  menu->LevelCacheDiamond = snapshot.LevelCacheDiamond;
  // Moves the start back by the time already played: 120 seconds restored at game time 50 gives
  // -70, and the next save at 60 then records 130.
  menu->PlayStartTime = GameHelper::GameTime() - snapshot.LevelPlayTime;
  menu->LevelUseWeaponIds = snapshot.LevelUseWeaponIds;
  // Both events follow the assignments above, so listeners that read the player, world or menu
  // find the restored values.
  EventDispatcher::TriggerEvent(Texts::EventRefreshWeaponData);
  // Rounded up, so a living player with 0.4 health is reported with 1 and not 0.
  EventDispatcher::TriggerEvent(Texts::EventUpdateHP, dusk::CeilToInt(player->Health()),
                                dusk::CeilToInt(player->MaxHealth()));
  if (dusk::PreferenceStore* store = Store()) store->Flush();
}

}  // namespace duskline::UserData
