// The battle snapshot on a Main Street battle: taken, stored, restored into a fresh battle, and cleared.

#include <algorithm>

#include "BattleFixture.h"
#include "game/battle/BattleManager.h"
#include "game/battle/BattleSnapshot.h"
#include "game/characters/CharacterHealth.h"
#include "game/core/GameHelper.h"
#include "game/data/PrefsJson.h"
#include "game/data/TextsKeys.h"
#include "game/weapons/BaseGun.h"
#include "game/weapons/CharacterGrenade.h"
#include "game/weapons/CharacterInventory.h"

namespace duskline::test {
namespace {

// Takes a snapshot of a running battle through UserData, changes or replaces that battle, then
// checks what a restore puts back. UserData::battleSnapshot is the shared record:
// SaveBattleSnapshot fills it, RestoreSnapshot reads it, and Stored() shows the text kept for it
// in the preference store. SetUp has to install the manager and the inventory before a test calls
// StartMainStreet. The record and the inventory are static, so both ends of a test reset them and
// nothing carries over to the next.
class Snapshot : public BattleFixture {
 protected:
  void SetUp() override {
    BattleFixture::SetUp();
    battle_ = std::make_unique<BattleManager>();  // the weapons come from its pool
    // battle_ keeps ownership and Current only points at it, which is why TearDown clears Current
    // before it destroys the manager.
    BattleManager::Current = battle_.get();
    UserData::battleSnapshot.reset();
    // The index is the slot. The restore test relies on slot 1 being empty, so that the snapshot
    // holds no entry for it.
    UserData::CharacterInventorys = {};
    UserData::CharacterInventorys[0] = 1001;  // slot 1 stays empty
    UserData::CharacterInventorys[2] = 1023;
  }
  void TearDown() override {
    UserData::battleSnapshot.reset();
    UserData::CharacterInventorys = {};
    // The base teardown runs while the manager still exists and Current still points to it.
    BattleFixture::TearDown();
    BattleManager::Current = nullptr;
    battle_.reset();
  }
  std::string Stored() const { return UserData::Store()->GetString(Texts::PPKey_BattleSnapshot); }
  /// The first slot holding a gun.
  std::unique_ptr<BattleManager> battle_;
  // Goes through the inventory in its own order and skips entries without a gun. The result is -1
  // if there is none, so callers check for that before using it as a slot.
  static int GunSlot(const Actor& player) {
    for (const auto& [slot, weapon] : player.Inventory->WeaponDic)
      if (weapon.Gun()) return slot;
    return -1;
  }
};

TEST_F(Snapshot, IsTakenStoredAndRestoredIntoAFreshBattle) {
  // Zone 1 rather than the default 0, so a restored index can be told from a fresh one.
  ASSERT_TRUE(StartMainStreet(1));
  Frames(5);
  Actor& player = *world->CurrentPlayer;
  ASSERT_NE(player.Inventory.Get(), nullptr);
  const int slot = GunSlot(player);
  ASSERT_GE(slot, 0);
  BaseGun* gun = player.Inventory->GetSlot(slot)->Gun();
  const int weaponId = gun->WeaponId;
  gun->SetLoadedBulletsLeft(2);
  player.CharacterHealth()->Health = 37.5f;
  menu->LevelCacheNormalKillCount = 4;
  menu->LevelCacheHeadKillCoin = 30;
  menu->LevelUseWeaponIds = {weaponId};
  // Moves the start 12 s into the past. No frame runs before the save, so the recorded play time
  // comes out at about 12.
  menu->PlayStartTime = GameHelper::GameTime() - 12.0f;
  world->BuffProperty.AimSpeed = 0.25f;
  ASSERT_NE(player.GrenadeController.Get(), nullptr);
  // -1 stands for a player without a throwable, and the snapshot is expected to record the same
  // value.
  const int grenadeId = player.GrenadeController->WeaponInfo ? player.GrenadeController->WeaponInfo->ID : -1;
  player.GrenadeController->RemainCount = 1;

  UserData::SaveBattleSnapshot();
  ASSERT_TRUE(UserData::battleSnapshot);
  // A copy, so the later checks compare with what was saved even if the shared record changes.
  const BattleSnapshot taken = *UserData::battleSnapshot;
  EXPECT_EQ(taken.CurrentAreaIndex, 1);
  EXPECT_EQ(taken.CurrentSubLevel, 1);
  EXPECT_FLOAT_EQ(taken.HP, 37.5f);
  ASSERT_TRUE(taken.WeaponStatus.Contains(slot));
  EXPECT_EQ(taken.WeaponStatus.Find(slot)->WeaponId, weaponId);
  EXPECT_EQ(taken.WeaponStatus.Find(slot)->LoadedBulletsLeft, 2);
  // Checks both directions: a slot with a gun is recorded, a slot without one is not.
  for (const auto& [id, weapon] : player.Inventory->WeaponDic)
    EXPECT_EQ(taken.WeaponStatus.Contains(id), weapon.Gun() != nullptr) << "slot " << id;
  EXPECT_EQ(taken.GrenadeId, grenadeId);
  EXPECT_EQ(taken.GrenadeRemainCount, 1);
  EXPECT_NEAR(taken.LevelPlayTime, 12.0f, 0.01f);
  // The stored text reads back as the same record.
  const std::optional<BattleSnapshot> stored =
      PrefsJson::GetObject<BattleSnapshot>(*UserData::Store(), Texts::PPKey_BattleSnapshot);
  ASSERT_TRUE(stored);
  // Comparing the texts covers all the written fields at once.
  EXPECT_EQ(PrefsJson::ToText(*stored), PrefsJson::ToText(taken));

  // A new battle of the same map, set up as a restore: it starts in the snapshot's zone and takes its state.
  const dusk::Ref<Actor> first = &player;
  world->OnExitBattle();
  // Zone and kill count go back to 0, so the 1 and 4 expected after the restore cannot be left
  // over from the first battle.
  menu->CurrentSubLevel = 0;
  menu->LevelCacheNormalKillCount = 0;
  world->NewPlay();
  ASSERT_TRUE(world->Play(*map, true));
  EXPECT_EQ(world->CurrentAreaIndex, 1);
  Frames(2);
  Actor& again = *world->CurrentPlayer;
  ASSERT_FALSE(first) << "a new player";
  // A slot the snapshot holds nothing for keeps what the new battle's set-up put there.
  constexpr int kUnrecorded = 1;
  ASSERT_FALSE(taken.WeaponStatus.Contains(kUnrecorded));
  const BaseGun* setUp = again.AddOneWeapon(1023, kUnrecorded, false);
  ASSERT_NE(setUp, nullptr);
  UserData::RestoreSnapshot();
  ASSERT_NE(again.Inventory->GetSlot(kUnrecorded), nullptr);
  // Compares pointers: the very same gun must still be there, not another one with the same id.
  EXPECT_EQ(again.Inventory->GetSlot(kUnrecorded)->Gun(), setUp);
  EXPECT_FLOAT_EQ(again.Health(), 37.5f);
  EXPECT_EQ(again.Inventory->CurrentSlotId(), taken.CurrentSlotId);
  ASSERT_NE(again.Inventory->GetSlot(slot)->Gun(), nullptr);
  EXPECT_EQ(again.Inventory->GetSlot(slot)->Gun()->WeaponId, weaponId);
  EXPECT_EQ(again.Inventory->GetSlot(slot)->Gun()->LoadedBulletsLeft(), 2);
  EXPECT_EQ(again.GrenadeController->RemainCount, 1);  // what was left, not more on top of the new battle's
  EXPECT_EQ(menu->CurrentSubLevel, 1);
  EXPECT_EQ(menu->LevelCacheNormalKillCount, 4);
  EXPECT_EQ(menu->LevelCacheHeadKillCoin, 30);
  EXPECT_EQ(menu->LevelUseWeaponIds, std::vector<int>{weaponId});
  // Compared as elapsed time, since the clock has moved on between the save and the restore.
  EXPECT_FLOAT_EQ(GameHelper::GameTime() - menu->PlayStartTime, taken.LevelPlayTime);
  EXPECT_FLOAT_EQ(world->BuffProperty.AimSpeed, 0.25f);
  EXPECT_TRUE(errors.empty()) << errors.front();
}

// No throwable recorded, or one the tables no longer hold (logged): the battle's own stays, with its count.
TEST_F(Snapshot, NegativeOrUnknownGrenadeIdLeavesTheThrowableAlone) {
  ASSERT_TRUE(StartMainStreet());
  Frames(2);
  Actor& player = *world->CurrentPlayer;
  CharacterGrenade& grenade = *player.GrenadeController;
  ASSERT_NE(grenade.WeaponInfo, nullptr);
  const int item = grenade.WeaponInfo->ID;
  grenade.RemainCount = 1;
  const int before = grenade.RemainCount;
  UserData::SaveBattleSnapshot();
  ASSERT_TRUE(UserData::battleSnapshot);
  for (const bool unknown : {false, true}) {
    SCOPED_TRACE(unknown ? "unknown" : "negative");
    logged.clear();
    UserData::battleSnapshot->GrenadeId = unknown ? 987654 : -1;
    // 0 differs from the 1 the battle holds, so a count applied by mistake would show.
    UserData::battleSnapshot->GrenadeRemainCount = 0;
    UserData::RestoreSnapshot();
    EXPECT_EQ(grenade.WeaponInfo->ID, item);
    EXPECT_EQ(grenade.RemainCount, before);
    // The log is emptied at the start of each round, so the id can only be found if this round's
    // restore logged it.
    const bool named = std::any_of(logged.begin(), logged.end(),
                                   [](const std::string& line) { return line.find("987654") != std::string::npos; });
    EXPECT_EQ(named, unknown);
  }
}

// The drones of the snapshot replace those the battle set up; the old ones leave the battle, not only its table.
TEST_F(Snapshot, RestoredDronesReplaceTheBattlesOwn) {
  constexpr int kDrone = 501;
  ASSERT_TRUE(StartMainStreet());
  Frames(2);
  Actor& player = *world->CurrentPlayer;
  Actor* drone = world->SpawnActor(&player, kDrone, player.GetTransform().Position(), dusk::kIdentity, true);
  ASSERT_NE(drone, nullptr);
  // The table is keyed by the actor's UniqueId, while the snapshot lists the record id, here 501.
  world->PlayerDrones[drone->UniqueId] = drone;
  UserData::SaveBattleSnapshot();
  ASSERT_TRUE(UserData::battleSnapshot);
  EXPECT_EQ(UserData::battleSnapshot->DroneIds, std::vector<int>{kDrone});

  const dusk::Ref<Actor> old = drone;
  UserData::RestoreSnapshot();
  // The old drone has one frame to disappear; it need not be gone as soon as the restore returns.
  Frames(1);
  EXPECT_FALSE(old) << "the battle's own drone is gone";
  ASSERT_EQ(world->PlayerDrones.size(), 1u);
  const Actor* restored = world->PlayerDrones.begin()->second.Get();
  ASSERT_NE(restored, nullptr);
  EXPECT_EQ(restored->Info->Id, kDrone);
  EXPECT_EQ(restored->Master.Get(), &player);
  EXPECT_EQ(world->DroneCount, 1);
  EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(Snapshot, MissingSnapshotWorldOrPlayerDoesNothing) {
  // No battle: neither a snapshot nor a change.
  UserData::SaveBattleSnapshot();
  EXPECT_FALSE(UserData::battleSnapshot);
  UserData::RestoreSnapshot();

  ASSERT_TRUE(StartMainStreet());
  Frames(2);
  Actor& player = *world->CurrentPlayer;
  const float health = player.Health();
  UserData::RestoreSnapshot();  // no snapshot
  EXPECT_FLOAT_EQ(player.Health(), health);

  UserData::SaveBattleSnapshot();
  ASSERT_TRUE(UserData::battleSnapshot);
  UserData::battleSnapshot->HP = 1.0f;
  // Empties only the world's handle. The actor itself lives on, so its health can still be read to
  // show that the HP of 1 was not applied.
  world->CurrentPlayer.Reset();  // a world without a player
  UserData::RestoreSnapshot();
  EXPECT_FLOAT_EQ(player.Health(), health);
  // A marker: a save that went through would overwrite 99 with the battle's own zone, 0.
  UserData::battleSnapshot->CurrentAreaIndex = 99;
  UserData::SaveBattleSnapshot();
  EXPECT_EQ(UserData::battleSnapshot->CurrentAreaIndex, 99);
}

TEST_F(Snapshot, EveryEndOfABattleClearsIt) {
  // Round 0 wins, round 1 loses and round 2 goes back to the main menu, each from a newly started
  // battle.
  for (int end = 0; end < 3; ++end) {
    SCOPED_TRACE(end);
    ASSERT_TRUE(StartMainStreet());
    menu->CurrentBigMapInfo = map;
    Frames(2);
    UserData::SaveBattleSnapshot();
    ASSERT_TRUE(UserData::battleSnapshot);
    // Makes sure something was stored first; otherwise finding "null" after the end would prove
    // nothing.
    ASSERT_NE(Stored(), "null");
    if (end == 0) menu->ToWin();
    if (end == 1) menu->ToLost();
    if (end == 2) menu->OnClickBackToMain(0);
    EXPECT_FALSE(UserData::battleSnapshot);
    EXPECT_EQ(Stored(), "null");
    // Leaves the battle only if the ending has not already done so, then readies the menu for the
    // next round.
    if (world->PlayStarted()) world->OnExitBattle();
    menu->state = GameState::Ready;
    Frames(2);
  }
}

}  // namespace
}  // namespace duskline::test
