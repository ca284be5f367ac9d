// Drops and pickups: the coin a dead zombie throws out, credited at the kill and flown to the battle coin counter,
// a pooled coin that starts each use afresh, and the weapon item's delay, flashing and life.

#include "SpawnerFixture.h"
#include "engine/render/components/Camera.h"
#include "engine/render/components/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/battle/Pickups.h"
#include "game/core/GamePoolManager.h"

namespace duskline::test {
namespace {

class Pickups : public SpawnerFixture {
 protected:
  void SetUp() override {
    SpawnerFixture::SetUp();
    menu->state = GameState::Playing;
    dusk::SceneObject& camera = w.Create("Camera");
    camera.SetTag("MainCamera");
    camera.AddComponent<dusk::Camera>();
    dusk::SceneObject& canvas = w.Create("HUD");
    canvas.AddComponent<dusk::RectTransform>();
    canvas.AddComponent<dusk::Canvas>();
    dusk::SceneObject& icon = w.Create("ImgBattleCoin", &canvas.GetTransform());
    icon.AddComponent<dusk::RectTransform>();
    menu->ImgBattleCoin = icon.AddComponent<dusk::Image>();
    MakePlayer();
  }

  /// A zombie of the battle, set up as the spawner sets its enemies up.
  Actor& MakeZombie() {
    dusk::SceneObject& object = dusk::Template::Load("Avatars/TestZombie")->Instantiate({0, 1, 10}, dusk::kIdentity);
    Actor& zombie = *object.GetComponent<Actor>();
    zombie.GroupId = GameHelper::GroupEnemyId;
    zombie.Info = GameDataManager::FindActorInfo(kZombie);
    zombie.Init(zombie.Info, nullptr);
    world->currentEnemies[zombie.UniqueId] = &zombie;
    return zombie;
  }

  static PropHandler* Coin() {
    dusk::SceneObject* coin = dusk::World::Get().Find("Prop_01");
    return coin && coin->ActiveInHierarchy() ? coin->GetComponent<PropHandler>() : nullptr;
  }
};

TEST_F(Pickups, ADeadZombiesCoinIsCreditedAtTheKillAndFliesToTheCoinCounter) {
  MakeZombie().OnDead(false);
  PropHandler* coin = Coin();
  ASSERT_NE(coin, nullptr);
  const int coins = coin->dropInfo.RewardCount;
  EXPECT_GT(coins, 0);
  EXPECT_EQ(menu->LevelCacheNormalKillCoin, coins);
  EXPECT_EQ(coin->dropInfo.Type, DropType::Coin);
  EXPECT_FLOAT_EQ(coin->life, 3.0f);
  const dusk::Vec3 templateScale = coin->GetTransform().LocalScale();

  Seconds(2.9f);
  EXPECT_FALSE(coin->isRewarding);
  Seconds(0.3f);
  EXPECT_TRUE(coin->isRewarding);
  EXPECT_LT(coin->GetTransform().LocalScale().x, templateScale.x);
  Seconds(0.5f);
  // Arrived: the reward effect sits on the counter, and the coin is back in the pool at its own scale.
  EXPECT_FALSE(GamePoolManager::Instance().IsSpawned(coin->Owner()));
  EXPECT_EQ(coin->GetTransform().LocalScale(), templateScale);
  const dusk::SceneObject* effect = w.Find("effects_reward_01_03");
  ASSERT_NE(effect, nullptr);
  EXPECT_EQ(effect->Parent(), &menu->ImgBattleCoin->Owner());
  EXPECT_EQ(menu->LevelCacheNormalKillCoin, coins);  // credited once
  EXPECT_EQ(Unexpected(), "");
}

TEST_F(Pickups, APooledCoinStartsEachUseFromTheTemplateAndLeavingTheBattleReturnsItWithoutEffect) {
  MakeZombie().OnDead(true);
  PropHandler* coin = Coin();
  ASSERT_NE(coin, nullptr);
  EXPECT_GT(menu->LevelCacheHeadKillCoin, 0);
  const dusk::Vec3 templateScale = coin->GetTransform().LocalScale();
  Seconds(3.2f);
  ASSERT_TRUE(coin->isRewarding);

  // Taken back in mid-flight: the next use neither shrinks nor flies on the old one's tweens.
  GamePoolManager::Instance().Despawn(&coin->Owner());
  Frames(1);
  MakeZombie().OnDead(false);
  ASSERT_EQ(Coin(), coin);
  EXPECT_EQ(coin->GetTransform().LocalScale(), templateScale);
  EXPECT_FALSE(coin->isRewarding);
  Seconds(1.0f);
  EXPECT_EQ(coin->GetTransform().LocalScale(), templateScale);
  EXPECT_FALSE(coin->isRewarding);

  menu->state = GameState::Ready;
  Frames(2);
  EXPECT_FALSE(GamePoolManager::Instance().IsSpawned(coin->Owner()));
  Seconds(3.0f);
  EXPECT_EQ(w.Find("effects_reward_01_03"), nullptr);
}

TEST_F(Pickups, AWeaponItemWaitsBeforeItCanBeTakenFlashesFromSixSecondsAndIsGoneAtTen) {
  dusk::SceneObject& item = w.Create("Prop_WP_1001");
  item.GetTransform().SetPosition({0, 0, 30});
  w.Create("Body", &item.GetTransform()).AddComponent<dusk::MeshRenderer>();
  PropFlashHandler& flash = *item.AddComponent<PropFlashHandler>();
  flash.FlashCurve = dusk::Curve::Linear(0, 1, 1, 0);
  PropWeaponHandler& handler = *item.AddComponent<PropWeaponHandler>();
  handler.flashHandler = &flash;
  handler.Init(1001);
  dusk::Ref<dusk::SceneObject> itemRef(&item);

  Seconds(5.9f);
  EXPECT_FALSE(handler.isWaning);
  Seconds(0.2f);
  EXPECT_TRUE(handler.isWaning);
  EXPECT_TRUE(flash.flashing);
  Seconds(4.0f);
  EXPECT_FALSE(itemRef);

  // Walking onto one: nothing within its first half second, then it is taken.
  UserData::CurrentSelectedWeaponId = 1023;
  dusk::SceneObject& near = w.Create("Prop_WP_1005");
  near.GetTransform().SetPosition(world->CurrentPlayer->GetTransform().Position());
  PropWeaponHandler& taken = *near.AddComponent<PropWeaponHandler>();
  taken.Init(1005);
  dusk::Ref<dusk::SceneObject> nearRef(&near);
  Seconds(0.4f);
  EXPECT_FALSE(taken.isRewarding);
  Seconds(0.2f);
  EXPECT_FALSE(nearRef);
  EXPECT_EQ(UserData::CurrentSelectedWeaponId, 1005);
  EXPECT_TRUE(Logged("Prop_WP_1023"));  // the exchanged weapon would lie here; no such item is made for it
}

}  // namespace
}  // namespace duskline::test
