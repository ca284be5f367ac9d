// The actor: ids, health and attack by the player level, coin drops, a second set-up, and the handles that read as
// none once their objects are gone.

#include <limits>

#include "ActorFixture.h"
#include "engine/render/components/Camera.h"
#include "game/core/EventListener.h"
#include "game/data/Texts.h"
#include "game/data/UserData.h"
#include "game/hud/ThirdPersonCamera.h"

namespace duskline::test {
namespace {

using ActorRules = ActorFixture;

// -1 means that no head shot event has come, which a drop of 0 coins could not be told from.
int headShotCoins = -1;
void OnHeadShot(int coins) { headShotCoins = coins; }

TEST_F(ActorRules, IdsRiseAndAreNeverReused) {
  Actor& a = MakeActor("A");
  Actor& b = MakeActor("B");
  EXPECT_GT(a.UniqueId, 0);
  EXPECT_EQ(b.UniqueId, a.UniqueId + 1);
  dusk::Destroy(a.Owner());
  Frames(1);
  // A's id is free again by now, yet C gets the one after B's.
  EXPECT_EQ(MakeActor("C").UniqueId, b.UniqueId + 1);
}

// Each row makes a fresh actor and sets it up a second time from its own record. A 0 in maxHealth
// or damage means that the row leaves that value unchecked.
TEST_F(ActorRules, EnemyHealthAndDamageGrowWithThePlayerLevel) {
  struct Case {
    int level;
    int hp;
    bool boss;
    float maxHealth;
    float damage;  ///< Of a record with Attack 10.
  };
  // The growth has a step that rises every 20 levels. At level 19 it is 5 x 20 x 1 = 100, so
  // health is 1.5 x 200 = 300; at level 20 it is 5 x 21 x 2 = 210, so 1.5 x 310 = 465. Damage adds
  // floor(0.5 x 20 x 1) = 10 and then floor(0.5 x 21 x 2) = 21 to the attack of 10. A boss gets
  // four times the health growth and twice the damage: 1.5 x (1000 + 840) = 2760 and 2 x 31 = 62.
  const Case cases[] = {{0, 100, false, 157.5f, 10},  {19, 100, false, 300.0f, 20}, {20, 100, false, 465.0f, 31},
                        {40, 100, false, 1072.5f, 0}, {0, 1000, true, 1530.0f, 20}, {20, 1000, true, 2760.0f, 62},
                        {1, 100, false, 0, 11}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    // Must come before Init, which works out the health from the level and stores it.
    UserData::AdditionalLevel = c.level;
    auto info = std::make_unique<ActorInfo>();
    info->HP = c.hp;
    info->IsBoss = c.boss;
    info->Attack = 10;
    Actor& a = MakeActor("Enemy");
    a.Init(info.get(), nullptr);
    if (c.maxHealth > 0) {
      EXPECT_FLOAT_EQ(a.MaxHealth(), c.maxHealth);
      EXPECT_FLOAT_EQ(a.Health(), c.maxHealth);
    }
    if (c.damage > 0) {
      EXPECT_FLOAT_EQ(a.GetEnemyDamage(), c.damage);
    }
    // The actor still points to this record, so the fixture takes it over instead of letting it
    // die with the loop pass.
    infos.push_back(std::move(info));
  }
  UserData::AdditionalLevel = 0;
}

TEST_F(ActorRules, ARemoteDivisorOfZeroCountsAsOne) {
  // The fixture does not restore these two values or the level, so the test does it by hand at its
  // end. The checks are EXPECT, not ASSERT, so a failure still reaches those lines.
  const int section = StaticDatas::EnemyHPLevelSection;
  const int dan = StaticDatas::GeneralFormulaGrowDan;
  StaticDatas::EnemyHPLevelSection = 0;
  StaticDatas::GeneralFormulaGrowDan = 0;
  UserData::AdditionalLevel = 1;
  Actor& a = MakeActor("Enemy");
  // m = 2, t = floor(5 x 2 x 2) = 20: 1.5 x 120; b = 2, d = floor(0.5 x 4) = 2.
  EXPECT_FLOAT_EQ(a.MaxHealth(), 180.0f);
  EXPECT_FLOAT_EQ(a.GetEnemyDamage(), 2.0f);
  StaticDatas::EnemyHPLevelSection = section;
  StaticDatas::GeneralFormulaGrowDan = dan;
  UserData::AdditionalLevel = 0;
}

TEST_F(ActorRules, AStoredLevelAtTheTopOfTheIntegerRangeSaturatesHealthAndDamage) {
  // The level comes from the stored profile: no step of either formula may overflow.
  UserData::AdditionalLevel = std::numeric_limits<int>::max();
  Actor& a = MakeActor("Enemy");
  const float top = static_cast<float>(std::numeric_limits<int>::max());
  // Only the integer part saturates: the factor 1.5 is applied to it as a float, so the result may
  // lie above the integer range.
  EXPECT_FLOAT_EQ(a.MaxHealth(), 1.5f * top);
  EXPECT_FLOAT_EQ(a.GetEnemyDamage(), top);
  UserData::AdditionalLevel = 0;
}

// The gain is value + floor(percent x old top), here 50 + 30 = 80. It is added to the health up to
// the top, and to the top itself only with changeMax. A negative value never takes health
// directly; health falls only where the new top is below it.
TEST_F(ActorRules, ASkillChangesMaxHealthByValueAndPercentAndHealsOnlyAGain) {
  struct Case {
    int value;
    float percent;
    bool changeMax;
    float maxHealth, health;  ///< After, from 300 max and 200 health.
  };
  const Case cases[] = {{50, 0.1f, true, 380, 280},   // 50 + floor(30)
                        {50, 0.1f, false, 300, 280},  // heals without raising the top
                        {0, 1.0f, false, 300, 300},   // the full heal at the end of a sub-level
                        {-100, 0, true, 200, 200},    // the top falls, nothing is healed
                        {-150, 0, true, 150, 150}};   // below the health: the health follows the top down
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    Actor& a = MakeActor("Enemy");
    // Written directly so that the rows start from round numbers and not from the level formula.
    a.CharacterHealth()->MaxHealth = 300;
    a.CharacterHealth()->Health = 200;
    a.UpdateHealthByGetSkill(c.value, c.percent, c.changeMax);
    EXPECT_FLOAT_EQ(a.MaxHealth(), c.maxHealth);
    EXPECT_FLOAT_EQ(a.Health(), c.health);
  }
}

TEST_F(ActorRules, WithoutAPlayerNobodyIsThePlayerAndFriendsUseTheirOwnAttack) {
  Actor& a = MakeActor("Ally", GameHelper::GroupFriendId);
  EXPECT_FALSE(a.IsPlayer());
  EXPECT_TRUE(a.IsFriend());
  // The record from MakeActor sets no Attack, so the ally's own attack is 0.
  EXPECT_FLOAT_EQ(a.GetFriendDamage(), 0.0f);
  SetPlayer(a);
  EXPECT_TRUE(a.IsPlayer());
  world->CurrentPlayer.Reset();
  EXPECT_FALSE(a.IsPlayer());
}

TEST_F(ActorRules, ABossHeadKillDropsTenTimesTheCoinsOnceAndHugeRatiosSaturate) {
  EventDispatcher::AddEventListener(Texts::EventOnHeadShot, EventListener(&OnHeadShot));
  const int base = GameDataManager::GetBaseEnemyDropCoinCount(UserData::AdditionalLevel);
  auto boss = std::make_unique<ActorInfo>();
  boss->IsBoss = true;
  Actor& a = MakeActor("Boss");
  a.Info = boss.get();
  headShotCoins = -1;
  // A kill that is no head shot sends no head shot event but still marks the actor as dropped.
  a.DoDrop(false, nullptr);
  EXPECT_EQ(headShotCoins, -1);
  EXPECT_TRUE(a.isDropped);
  // DoDrop does nothing while this flag is set, so the test clears it before each drop it wants to
  // see.
  a.isDropped = false;
  a.DoDrop(true, nullptr);
  EXPECT_EQ(headShotCoins, base * 10);
  headShotCoins = -1;
  a.DoDrop(true, nullptr);
  EXPECT_EQ(headShotCoins, -1);

  // The ratios come from the remote configuration: a product past the integer range saturates, it does not wrap.
  const int bossRatio = StaticDatas::BossCoinRatio;
  StaticDatas::BossCoinRatio = std::numeric_limits<int>::max();
  a.isDropped = false;
  a.DoDrop(true, nullptr);
  EXPECT_EQ(headShotCoins, std::numeric_limits<int>::max());
  StaticDatas::BossCoinRatio = bossRatio;
  // The dispatcher is global: a listener left behind would still be called in later tests.
  EventDispatcher::RemoveEventListener(Texts::EventOnHeadShot, EventListener(&OnHeadShot));
}

TEST_F(ActorRules, AHealthTopWornToZeroFillsNothing) {
  Actor& a = MakeActor("Enemy");
  a.CharacterHealth()->MaxHealth = 300;
  a.CharacterHealth()->Health = 150;
  EXPECT_FLOAT_EQ(a.HealthFraction(), 0.5f);
  a.CharacterHealth()->MaxHealth = 0;
  a.CharacterHealth()->Health = 0;
  EXPECT_FLOAT_EQ(a.HealthFraction(), 0.0f);  // not 0 / 0
}

TEST_F(ActorRules, ASecondSetUpKeepsTheBuffManagerAndItsBuffs) {
  // Endless, so a factor that falls back to 1 can only come from the second Init and not from
  // expiry.
  Kind(1, BuffType::AttackFactor, 0.5f, -1.0f);
  Actor& a = MakeActor("Player", GameHelper::GroupPlayerId);
  SetPlayer(a);
  Give(a, {1});
  const ActorBuffManager* manager = a.ActorBuffManager.get();
  a.Init(a.Info, nullptr);
  EXPECT_EQ(a.ActorBuffManager.get(), manager);
  EXPECT_FLOAT_EQ(a.GetAttackFactor(), 1.5f);
}

TEST_F(ActorRules, SlavesAndMastersReadAsNoneOnceDestroyed) {
  Actor& master = MakeActor("Master", GameHelper::GroupFriendId);
  Actor& slave = MakeActor("Slave", GameHelper::GroupFriendId);
  slave.Master = &master;
  // The link is made by hand on both sides; only the slave's side is read after the master is
  // gone.
  master.SlaveActors.emplace_back(&slave);
  dusk::Destroy(master.Owner());
  Frames(1);
  EXPECT_EQ(slave.Master.Get(), nullptr);
  slave.AttachMasterBuff();  // no master: nothing to copy
  EXPECT_TRUE(slave.ActorBuffManager->canAddToOtherBuffIds.empty());
}

TEST_F(ActorRules, ThePlayerArrivingInTheNextZoneTurnsTheCameraToItOnce) {
  dusk::SceneObject& rig = w.Create("SceneCamera");
  rig.AddComponent<dusk::Camera>();
  ThirdPersonCamera* camera = rig.AddComponent<ThirdPersonCamera>();
  world->CurrentCamera = camera;
  dusk::SceneObject& target = w.Create("NextArea");
  // The target lies 0.3 from the origin, where the new player stands: near enough to count as
  // arrived in the first frame.
  target.GetTransform().SetPosition(dusk::Vec3(0, 0, 0.3f));
  target.GetTransform().SetRotation(dusk::Euler(0, 70, 0));
  Actor& player = MakeActor("Player", GameHelper::GroupPlayerId);
  SetPlayer(player);
  player.IsMoveToNextCover = true;
  world->NextAreaTarget = &target.GetTransform();
  world->NextAreaTargetPos = target.GetTransform().Position();
  world->NextAreaTargetUsed = false;
  Frames(1);
  EXPECT_TRUE(world->NextAreaTargetUsed);
  EXPECT_FALSE(player.IsMoveToNextCover);
  EXPECT_NEAR(camera->HorizontalTarget, 70.0f, 0.01f);
  // Moved away by hand: a second turn would bring it back to 70, so a 0 after the next frame shows
  // that NextAreaTargetUsed stops the repeat.
  camera->HorizontalTarget = 0;
  Frames(1);
  EXPECT_EQ(camera->HorizontalTarget, 0.0f);
}

}  // namespace
}  // namespace duskline::test
