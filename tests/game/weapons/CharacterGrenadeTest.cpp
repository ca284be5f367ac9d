/*
 * Checks how many throwables a character may carry and how many remain. The capacity is the item's
 * own maximum plus the count granted by the world's talent, and the remaining count is kept
 * between zero and that capacity. Replacing the item, a change in the talent and each use all go
 * through the controller, whose two counts are compared after every step. The item table, the
 * world and its talent count have to be in place before the controller is initialised.
 */
#include <gtest/gtest.h>

#include "engine/scene/World.h"
#include "game/battle/GameWorld.h"
#include "game/characters/Actor.h"
#include "game/core/CoreFixture.h"
#include "game/data/GameDataManager.h"
#include "game/weapons/CharacterGrenade.h"

namespace duskline {
namespace {

class CharacterGrenadeTest : public test::CoreFixture {
 protected:
  // The item table stores pointers to these members, so TearDown() clears it while they still
  // exist.
  WeaponInfo frag, smoke;
  GameWorld* world = nullptr;
  CharacterGrenade* controller = nullptr;

  void SetUp() override {
    CoreFixture::SetUp();
    frag.ID = 1091;
    frag.ThrowItemMaxCount = 3;
    frag.PrefabName = "Grenade";
    smoke.ID = 1092;
    smoke.ThrowItemMaxCount = 2;
    smoke.PrefabName = "Grenade";
    GameDataManager::WeaponInfoDic.Set(frag.ID, &frag);
    GameDataManager::WeaponInfoDic.Set(smoke.ID, &smoke);
    world = w.Create("world").AddComponent<GameWorld>();
    // Set before Init(), which works out the first capacity from it.
    world->TalentProperty.ThrowPropCount = 1;
    dusk::SceneObject& body = w.Create("thrower");
    Actor* actor = body.AddComponent<Actor>();
    controller = body.AddComponent<CharacterGrenade>();
    controller->Init(*actor, frag.ID, 0, false);
  }
  void TearDown() override {
    GameDataManager::Clear();
    CoreFixture::TearDown();
  }
};

TEST_F(CharacterGrenadeTest, CountsFillUpToTheCapacityAndANewItemStartsFromNothing) {
  // The item's 3 and the talent's 1.
  EXPECT_EQ(controller->MaxCount, 4);
  EXPECT_EQ(controller->RemainCount, 0);
  controller->ReplaceThrowItem(frag.ID, 3, false);
  EXPECT_EQ(controller->RemainCount, 3);
  controller->ReplaceThrowItem(frag.ID, 2, false);
  // 3 + 2 would be 5, so the count stops at the capacity of 4.
  EXPECT_EQ(controller->RemainCount, 4);
  // Another item empties what remains before its count is added.
  controller->ReplaceThrowItem(smoke.ID, 1, false);
  // The new item's 2 plus the talent's 1.
  EXPECT_EQ(controller->MaxCount, 3);
  EXPECT_EQ(controller->RemainCount, 1);
  EXPECT_EQ(controller->WeaponInfo, &smoke);
  // The true flag fills the count up to the capacity, even though the number given is 0.
  controller->ReplaceThrowItem(smoke.ID, 0, true);
  EXPECT_EQ(controller->RemainCount, 3);
  // An unknown item changes nothing and says so.
  controller->ReplaceThrowItem(4242, 5, true);
  EXPECT_EQ(controller->WeaponInfo, &smoke);
  EXPECT_EQ(controller->RemainCount, 3);
  EXPECT_TRUE(Logged("4242"));
}

TEST_F(CharacterGrenadeTest, AGrownCapacityAddsItsGrowthAndAShrunkOneClamps) {
  controller->ReplaceThrowItem(frag.ID, 2, false);
  world->TalentProperty.ThrowPropCount = 3;
  controller->UpdateThrowItemMaxCount();
  // 3 + 3 is 6, a growth of 2 over the former 4, and that growth is added to the 2 remaining,
  // which makes 4.
  EXPECT_EQ(controller->MaxCount, 6);
  EXPECT_EQ(controller->RemainCount, 4);
  world->TalentProperty.ThrowPropCount = 0;
  controller->UpdateThrowItemMaxCount();
  // Without the talent's share the capacity falls to 3, and the 4 remaining are cut down to it.
  EXPECT_EQ(controller->MaxCount, 3);
  EXPECT_EQ(controller->RemainCount, 3);
  // Two more uses than there are items: the count must stop at zero and not go negative.
  for (int i = 0; i < 5; ++i) controller->UseOne();
  EXPECT_EQ(controller->RemainCount, 0);
}

}  // namespace
}  // namespace duskline
