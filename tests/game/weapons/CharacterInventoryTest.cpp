/*
 * Checks which weapon CharacterInventory puts into which slot, and which slot becomes current,
 * from saved slots, a map's assignments, the special-slot table or the selected weapon. The
 * fixture registers three made-up weapons with matching templates and builds a bare player. Each
 * case then fills the static UserData fields, which must happen before Init reads them, and
 * inspects the slots afterwards. Two cases go on to give a weapon after Init, one through the
 * inventory and one through the Actor with HUD ammo bars present.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/assets/Template.h"
#include "engine/scene/Asset.h"
#include "engine/scene/World.h"
#include "game/battle/BattleManager.h"
#include "game/battle/GameWorld.h"
#include "game/characters/Actor.h"
#include "game/core/CoreFixture.h"
#include "game/core/GamePoolManager.h"
#include "game/data/BigMapInfo.h"
#include "game/data/GameDataManager.h"
#include "game/data/StaticDatas.h"
#include "game/data/UserData.h"
#include "game/hud/AmmoBar.h"
#include "game/hud/BattleHUDPanel.h"
#include "game/meta/GameMenu.h"
#include "game/weapons/CharacterInventory.h"
#include "game/weapons/Gun.h"

namespace duskline {
namespace {

class CharacterInventoryTest : public test::CoreFixture {
 protected:
  WeaponInfo rifle, pistol, special;
  std::unique_ptr<BattleManager> battle;
  GameWorld* world = nullptr;
  Actor* player = nullptr;
  CharacterInventory* inventory = nullptr;
  // Copied when the fixture is constructed, so before SetUp overwrites the static table; TearDown
  // puts this copy back so that later tests see the original entries.
  dusk::OrderedMap<int, int> savedSpecial = StaticDatas::DefualtSpecialSlotWeaponDic;

  void SetUp() override {
    CoreFixture::SetUp();
    int id = 1;
    // IDs run 1, 2, 3 in list order, so rifle becomes 1 with prefab "TestGun1" and special becomes
    // 3. The data manager is handed the addresses of fixture members.
    for (WeaponInfo* info : {&rifle, &pistol, &special}) {
      info->ID = id++;
      info->PrefabName = "TestGun" + std::to_string(info->ID);
      GameDataManager::WeaponInfoDic.Set(info->ID, info);
      std::string path = "Weapons/" + info->PrefabName;
      // Cached under the path "Weapons/" plus the prefab name, for example "Weapons/TestGun1", so
      // a lookup by that path can be met without an asset file. These prototypes carry no gun
      // component.
      dusk::AssetCache::Put(typeid(dusk::Template), path,
                            std::make_shared<dusk::Template>(path, w.CreatePrototype(info->PrefabName)));
    }
    StaticDatas::DefualtSpecialSlotWeaponDic = {};
    StaticDatas::DefualtSpecialSlotWeaponDic[3] = special.ID;
    battle = std::make_unique<BattleManager>();
    // A raw pointer into the unique_ptr, so TearDown nulls it before destroying the battle.
    BattleManager::Current = battle.get();
    world = w.Create("world").AddComponent<GameWorld>();
    Frames(1);  // the world's first frame opens the pool
    dusk::SceneObject& body = w.Create("player");
    dusk::SceneObject& hand = w.Create("Weapon_R", &body.GetTransform());
    player = body.AddComponent<Actor>();
    // The actor's set-up finds its named points; this actor is not set up, so it is given its weapon point.
    player->EPDic.emplace_back("Weapon_R", dusk::Ref<dusk::Transform>(&hand.GetTransform()));
    world->CurrentPlayer = player;
    inventory = body.AddComponent<CharacterInventory>();
    UserData::CharacterInventorys.clear();
    UserData::SlotOwnedList = {0, 1, 2};  // the profile owns the slots these cases save
    UserData::CurrentSelectedSlotId = 0;
  }
  void TearDown() override {
    StaticDatas::DefualtSpecialSlotWeaponDic = savedSpecial;
    UserData::CharacterInventorys.clear();
    UserData::SlotOwnedList.clear();
    GameDataManager::Clear();
    BattleManager::Current = nullptr;
    battle.reset();
    CoreFixture::TearDown();
  }
  // Gives "-" both for a slot without a record and for a record without an item, so a failed
  // comparison prints a readable value instead of dereferencing null.
  std::string ItemName(int slot) const {
    const WeaponDescription* record = inventory->GetSlot(slot);
    return record && record->RightItem ? record->RightItem->Name() : std::string("-");
  }
};

TEST_F(CharacterInventoryTest, AStaleWeaponIdLeavesTheSlotAsItWas) {
  UserData::CharacterInventorys[0] = rifle.ID;
  inventory->Init(*player);
  dusk::Ref<dusk::SceneObject> item = inventory->GetSlot(0)->RightItem;
  ASSERT_TRUE(item);
  ASSERT_TRUE(item->Parent());
  EXPECT_EQ(item->Parent()->Name(), "Weapon_R");
  EXPECT_FALSE(item->ActiveSelf());
  // 4242 matches none of the registered IDs 1 to 3: the call returns null, logs the ID, and must
  // leave the rifle both in its slot and spawned.
  EXPECT_EQ(inventory->AddOneWeapon(4242, 0), nullptr);
  EXPECT_TRUE(Logged("4242"));
  EXPECT_EQ(inventory->GetSlot(0)->RightItem, item);
  EXPECT_TRUE(GamePoolManager::Instance().IsSpawned(*item));
  // A known weapon replaces the item and gives the old one back to the pool.
  inventory->AddOneWeapon(pistol.ID, 0);
  EXPECT_EQ(ItemName(0), pistol.PrefabName);
  EXPECT_NE(inventory->GetSlot(0)->RightItem, item);
}

TEST_F(CharacterInventoryTest, AWeaponGivenInBattleTakesOverItsSlotsAmmoBar) {
  dusk::SceneObject& root = w.Create("HUD");
  // The root stays inactive while the bars are created and listed, and is switched on only once
  // the panel's list is complete.
  root.SetActive(false);
  BattleHUDPanel* hud = root.AddComponent<BattleHUDPanel>();
  for (int slot = 0; slot < 2; ++slot) {
    AmmoBar* bar = w.Create("Slot" + std::to_string(slot), &root.GetTransform()).AddComponent<AmmoBar>();
    bar->SlotId = slot;
    hud->WeaponAmmoBars.push_back(bar);
  }
  root.SetActive(true);
  // Uses the same path as the plain pistol template from SetUp, this time with a Gun on the
  // prototype, because the case needs a non-null gun back. The lambda is invoked on the spot to
  // build that prototype.
  dusk::AssetCache::Put(typeid(dusk::Template), "Weapons/" + pistol.PrefabName,
                        std::make_shared<dusk::Template>("Weapons/" + pistol.PrefabName, [&]() -> dusk::SceneObject& {
                          dusk::SceneObject& prototype = w.CreatePrototype(pistol.PrefabName);
                          prototype.AddComponent<Gun>()->WeaponId = pistol.ID;
                          return prototype;
                        }()));
  UserData::CharacterInventorys[0] = rifle.ID;
  inventory->Init(*player);
  player->Inventory = inventory;
  BaseGun* given = player->AddOneWeapon(pistol.ID, 1, true);
  ASSERT_NE(given, nullptr);
  EXPECT_EQ(hud->WeaponAmmoBar(1)->Target.Get(), given);
  // Slot 0 holds the rifle, whose prototype has no Gun, so its bar has nothing to point at.
  EXPECT_EQ(hud->WeaponAmmoBar(0)->Target.Get(), nullptr);
  // A slot past the HUD's bars still takes the weapon.
  EXPECT_NE(player->AddOneWeapon(pistol.ID, 4, true), nullptr);
}

TEST_F(CharacterInventoryTest, TheLowestFilledSlotIsCurrentWhenTheSavedOneIsEmpty) {
  // Slot 2 is saved before slot 1 on purpose: picking the first inserted entry would give 2, while
  // the expected current slot is 1.
  UserData::CharacterInventorys[2] = rifle.ID;
  UserData::CharacterInventorys[1] = pistol.ID;
  UserData::CurrentSelectedSlotId = 0;
  inventory->Init(*player);
  EXPECT_EQ(inventory->CurrentSlotId(), 1);
  EXPECT_EQ(ItemName(1), pistol.PrefabName);
  EXPECT_EQ(ItemName(2), rifle.PrefabName);
  EXPECT_EQ(ItemName(3), special.PrefabName);  // the battle's special slot
}

TEST_F(CharacterInventoryTest, AMapsWeaponsReplaceTheSavedSlotsAndNoneSavedGivesTheSelectedWeapon) {
  BigMapInfo map;
  map.AssignSlotWeaponDic[0] = pistol.ID;
  GameMenu* menu = w.Create("menu").AddComponent<GameMenu>();
  menu->CurrentBigMapInfo = &map;
  UserData::CharacterInventorys[1] = rifle.ID;
  inventory->Init(*player);
  EXPECT_EQ(ItemName(0), pistol.PrefabName);
  // The rifle saved in slot 1 is dropped entirely once the map assigns weapons, yet the special
  // slot 3 is still filled.
  EXPECT_EQ(inventory->GetSlot(1), nullptr);
  EXPECT_EQ(ItemName(3), special.PrefabName);
}

TEST_F(CharacterInventoryTest, WithNothingSavedTheSelectedWeaponGoesIntoSlotZeroAndIsSaved) {
  UserData::CurrentSelectedWeaponId = rifle.ID;
  // Slot 2 is selected but empty, which shows that the fallback ignores the selection and uses
  // slot 0.
  UserData::CurrentSelectedSlotId = 2;
  inventory->Init(*player);
  EXPECT_EQ(inventory->CurrentSlotId(), 0);
  EXPECT_EQ(ItemName(0), rifle.PrefabName);
  ASSERT_NE(UserData::CharacterInventorys.Find(0), nullptr);
  EXPECT_EQ(*UserData::CharacterInventorys.Find(0), rifle.ID);
}

}  // namespace
}  // namespace duskline
