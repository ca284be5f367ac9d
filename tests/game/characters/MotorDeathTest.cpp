/*
 * Kills bodies with OnHit or ForceDead and checks what follows: counters, removal, the tutorial
 * warning, the boom blast, failed rescues and the player's revival. Two file-level counters are
 * fed by listeners that the fixture registers before a test and removes after it. Several checks
 * depend on time, where a frame is 0.02 s, so they look shortly before and shortly after the
 * moment something should happen. Much of the state is static and outlives a test, which is why
 * totals are compared with values read beforehand and table entries are put back.
 */
#include <gtest/gtest.h>

#include "game/characters/Cover.h"
#include "game/characters/MotorFixture.h"
#include "game/core/EventDispatcher.h"
#include "game/core/GameRandom.h"
#include "game/core/Layers.h"
#include "game/data/GameDataManager.h"
#include "game/data/StaticDatas.h"
#include "game/data/Texts.h"
#include "game/data/UserData.h"
#include "game/meta/GameMenu.h"
#include "game/meta/GuideManager.h"

namespace duskline::test {
namespace {

int kills = 0;
int rescueFailures = 0;
void OnKill() { ++kills; }
void OnRescueFailed() { ++rescueFailures; }

class MotorDeathTest : public MotorFixture {
 protected:
  void SetUp() override {
    MotorFixture::SetUp();
    // The counters are file-level and would otherwise keep the values of the previous test.
    kills = rescueFailures = 0;
    EventDispatcher::AddEventListener(Texts::EventOnKill, EventListener(&OnKill));
    EventDispatcher::AddEventListener(Texts::EventOnRescueFailed, EventListener(&OnRescueFailed));
  }
  // Undoes SetUp in reverse: the listeners go before the base fixture is torn down.
  void TearDown() override {
    EventDispatcher::RemoveEventListener(Texts::EventOnKill, EventListener(&OnKill));
    EventDispatcher::RemoveEventListener(Texts::EventOnRescueFailed, EventListener(&OnRescueFailed));
    MotorFixture::TearDown();
  }
};

TEST_F(MotorDeathTest, AKilledEnemyCountsOnceFallsAndIsGone) {
  Body b = MakeBody("Zombie", dusk::Vec3(0), 10);
  // The menu has to exist before the hit, since the kill is counted on it as it happens.
  GameMenu* menu = w.Create("Menu").AddComponent<GameMenu>();
  int died = 0;
  b.motor->Died.Add([&] { ++died; });
  // These totals are static and may already hold kills of other tests, so only the difference is
  // checked.
  const int heads = UserData::TotalHeadKillEnemyCount;
  const int bodies = UserData::TotalNormalKillEnemyCount;
  // Turns empty once the object is destroyed, whereas b.object would be left pointing at nothing.
  const dusk::Ref<dusk::SceneObject> object(b.object);

  b.motor->OnHit(MakeHit(b, dusk::Vec3(0, 1, 0), 50));
  EXPECT_FALSE(b.motor->IsAlive);
  EXPECT_EQ(b.object->Layer(), Layers::DeadCharacterLayer);
  EXPECT_EQ(kills, 1);
  EXPECT_EQ(UserData::TotalNormalKillEnemyCount, bodies + 1);
  EXPECT_EQ(UserData::TotalHeadKillEnemyCount, heads);
  EXPECT_EQ(menu->LevelCacheNormalKillCount, 1) << "the run's counters feed the battle's end";
  EXPECT_EQ(menu->LevelCacheHeadKillCount, 0);
  // Both other ways to die are tried on the dead body, and neither may count again.
  b.motor->Die(MakeHit(b, dusk::Vec3(0, 1, 0), 50));
  b.motor->ForceDead();
  EXPECT_EQ(kills, 1) << "a dead body dies once";
  EXPECT_EQ(menu->LevelCacheNormalKillCount, 1);

  Frames(1);
  EXPECT_EQ(died, 1) << "the event follows the alive flag at the end of the frame";
  // With the single frame above this makes 71 frames, 1.42 s. The next checks come at 81, 121 and
  // 131 frames, so the colliders must go off between 1.42 and 1.62 s and the object must vanish
  // between 2.42 and 2.62 s.
  Frames(70);  // 1.4 s
  EXPECT_TRUE(b.object->FindChild("HeadBox")->GetComponent<dusk::Collider>()->Enabled());
  Frames(10);  // 1.6 s: the colliders are off, the body drops
  EXPECT_FALSE(b.object->FindChild("HeadBox")->GetComponent<dusk::Collider>()->Enabled());
  Frames(40);  // 2.4 s
  EXPECT_TRUE(object);
  Frames(10);  // 2.6 s
  EXPECT_FALSE(object);
}

TEST_F(MotorDeathTest, AHeadKillCountsAsOne) {
  Body b = MakeBody("Zombie", dusk::Vec3(0), 10);
  const int heads = UserData::TotalHeadKillEnemyCount;
  const int bodies = UserData::TotalNormalKillEnemyCount;
  GameMenu* menu = w.Create("Menu").AddComponent<GameMenu>();
  // 1.8 m is above the head limit of 1.4 m. A kill goes to exactly one of the two counters, so the
  // body counters must stay as they were.
  b.motor->OnHit(MakeHit(b, dusk::Vec3(0, 1.8f, 0), 50));
  EXPECT_EQ(UserData::TotalHeadKillEnemyCount, heads + 1);
  EXPECT_EQ(UserData::TotalNormalKillEnemyCount, bodies);
  EXPECT_EQ(menu->LevelCacheHeadKillCount, 1);
  EXPECT_EQ(menu->LevelCacheNormalKillCount, 0);
}

TEST_F(MotorDeathTest, OnlyTheKillOfAMarkedEnemyWarnsTheTutorial) {
  // A tutorial step that starts on the enemy warning.
  GuideStaticData step;
  step.Id = 9901;
  step.TriggerEvent = GuideEvent::EnemyWarning;
  struct Case {
    const char* name;
    bool marked;
    bool enemy;
    bool forced;
    bool warns;
  };
  // The first three cases each break one condition: the mark, the enemy side, or a real kill
  // instead of a forced removal. The last one meets them all.
  for (const Case c :
       {Case{"unmarked enemy", false, true, false, false}, Case{"marked ally", true, false, false, false},
        Case{"marked enemy forced away", true, true, true, false},
        Case{"marked enemy killed", true, true, false, true}}) {
    SCOPED_TRACE(c.name);
    GuideManager::Instance().Reset();
    // The entry holds the address of the local step, so it is erased before the test returns. It
    // starts as Active, and a change to Guiding shows that the warning was raised.
    UserData::GuideInfoDic[9901] = GuideInfo{9901, GuideState::Active, &step};
    Body b = MakeBody(c.name, dusk::Vec3(0), 10);
    if (!c.enemy) b.actor->GroupId = Layers::GroupPlayerId;
    if (c.marked) b.motor->SetGuideChangeCoverOnDead();
    if (c.forced) {
      b.motor->ForceDead();  // the body is gone at once
    } else {
      b.motor->OnHit(MakeHit(b, dusk::Vec3(0, 1, 0), 50));
      ASSERT_FALSE(b.motor->IsAlive);
    }
    // Read before the next frame, so the warning has to come from within the killing call itself.
    EXPECT_EQ(UserData::GuideInfoDic.Find(9901)->GuideState == GuideState::Guiding, c.warns);
    Frames(1);
  }
  UserData::GuideInfoDic.Erase(9901);
  GuideManager::Instance().Reset();
}

/// A generator seeded so that its first draw in [0, 1] is exactly 0.
constexpr uint64_t kZeroDrawSeed = 1760587;

TEST_F(MotorDeathTest, ABoomKillExplodesForTheDyingSideOnlyWithItsRecordAndAChanceAboveZero) {
  dusk::Random probe;
  probe.Seed(kZeroDrawSeed);
  // The third case depends on this draw. Against a chance of 0, a test of the form "draw <=
  // chance" would pass only for a draw of exactly 0, so with another value the case would prove
  // nothing.
  ASSERT_EQ(probe.Range(0.0f, 1.0f), 0.0f);
  WeaponInfo blast;
  blast.ID = StaticDatas::BoomWeaponInfoId;
  blast.Attack = 30;
  blast.ExplodeRadius = 3;
  struct Case {
    const char* name;
    bool record;
    float prob;
    bool allyHurt;
  };
  // The chance is static, so it is kept here and put back right after each hit.
  const float prob = StaticDatas::BoomProb;
  for (const Case& c : {Case{"no weapon record, no explosion", false, 1, false},
                        Case{"the blast hurts the dying enemy's foes", true, 1, true},
                        Case{"a chance of 0 never explodes, not even on a draw of 0", true, 0, false}}) {
    SCOPED_TRACE(c.name);
    kills = 0;
    if (c.record)
      GameDataManager::WeaponInfoDic.Set(blast.ID, &blast);
    else
      ASSERT_EQ(GameDataManager::WeaponInfoDic.Find(StaticDatas::BoomWeaponInfoId), nullptr);
    // Changed only after the assert above, which may leave the test early and would otherwise
    // leave the altered chance behind.
    StaticDatas::BoomProb = c.prob;
    Body zombie = MakeBody("Zombie", dusk::Vec3(0), 10);
    // The ally and the other zombie both stand 1 m from the dying one, well inside the radius of
    // 3, so only their side can decide who is hurt.
    Body ally = MakeBody("Ally", dusk::Vec3(1, 0, 0));
    ally.actor->GroupId = Layers::GroupPlayerId;
    Body other = MakeBody("OtherZombie", dusk::Vec3(-1, 0, 0));
    // Blasts look for characters on their layer.
    for (Body* b : {&ally, &other}) b->object->SetLayer(Layers::CharacterLayer);
    Frames(1);
    Hit hit = MakeHit(zombie, dusk::Vec3(0, 1, 0), 50);
    hit.WeaponFeatureMask = static_cast<int>(WeaponFeatureType::Boom);
    // Seeded right before the hit, so that nothing drawn while the bodies were set up can use up
    // the zero.
    GameRandom().Seed(kZeroDrawSeed);
    zombie.motor->OnHit(hit);
    StaticDatas::BoomProb = prob;
    GameDataManager::WeaponInfoDic.Erase(blast.ID);
    EXPECT_FALSE(zombie.motor->IsAlive);
    EXPECT_EQ(kills, 1);
    EXPECT_EQ(ally.health->Health < 100, c.allyHurt);
    EXPECT_FLOAT_EQ(other.health->Health, 100);
    // Cleared away so that the next case's blast meets only its own ally and zombie.
    dusk::Destroy(*ally.object);
    dusk::Destroy(*other.object);
    Frames(4);
  }
}

TEST_F(MotorDeathTest, DestroyedBodiesStayUsableForTheRestOfTheFrame) {
  ActorInfo info = enemyInfo;
  // Makes a kill remove the body in the same frame instead of after the usual fall. ForceDead does
  // so without the flag, as the second body shows.
  info.DestroyOnDead = true;
  Body killed = MakeBody("Killed", dusk::Vec3(0), 10, &info);
  Body forced = MakeBody("Forced", dusk::Vec3(3, 0, 0));
  const dusk::Ref<dusk::SceneObject> a(killed.object), b(forced.object);
  // Everything runs inside one frame, because a destroyed object lives on until the frame ends.
  // Within it both references must still hold, and after it both must be empty.
  InFrame([&] {
    killed.motor->OnHit(MakeHit(killed, dusk::Vec3(0, 1, 0), 50));
    forced.motor->ForceDead();
    EXPECT_EQ(kills, 1) << "a forced death is no kill";
    ASSERT_TRUE(a && b);
    EXPECT_TRUE(killed.object->IsDestroying() && forced.object->IsDestroying());
    // What the rest of the frame does with them still works.
    killed.motor->OnHit(MakeHit(killed, dusk::Vec3(0, 1, 0), 5));
    EXPECT_FALSE(killed.motor->IsAlive);
  });
  EXPECT_FALSE(a);
  EXPECT_FALSE(b);
}

TEST_F(MotorDeathTest, OnlyASurvivorStillCagedFailsItsRescue) {
  for (const bool rescued : {false, true}) {
    Body b = MakeBody(rescued ? "Freed" : "Caged", dusk::Vec3(0), 10);
    b.actor->GroupId = Layers::GroupPlayerId;
    b.actor->IsSurvival = true;
    b.actor->IsRescued = rescued;
    rescueFailures = 0;
    b.motor->OnHit(MakeHit(b, dusk::Vec3(0, 1, 0), 50));
    // Waits before counting, so that a failure reported some time after the death is included.
    Frames(80);  // 1.6 s
    EXPECT_EQ(rescueFailures, rescued ? 0 : 1) << (rescued ? "freed" : "caged");
  }
}

// The player dies twice and is brought back in two ways, first by healing and then by Resurrect.
// The cover at x = 5 exists from the start but enters the world's list only before the second
// death, so x tells which place was chosen.
TEST_F(MotorDeathTest, ThePlayerRevivesAtItsCoverOrWhereItLies) {
  Body player = MakeBody("Player", dusk::Vec3(1, 0, 1), 10);
  player.actor->GroupId = Layers::GroupPlayerId;
  world->CurrentPlayer = player.actor;
  dusk::SceneObject& first = w.Create("Cover0");
  first.GetTransform().SetPosition(dusk::Vec3(5, 0, 5));
  Cover* cover = first.AddComponent<Cover>();

  // No covers: the body stays where it fell.
  player.motor->OnHit(MakeHit(player, dusk::Vec3(1, 1, 1), 50));
  ASSERT_FALSE(player.motor->IsAlive);
  // Healing a dead player is enough to revive it, without a call to Resurrect.
  player.health->Heal(40);
  EXPECT_TRUE(player.motor->IsAlive);
  EXPECT_EQ(player.object->Layer(), 0);
  EXPECT_FLOAT_EQ(player.object->GetTransform().Position().x, 1);

  // A cover index beyond the zone's list takes its first cover.
  world->PlayerCovers = {dusk::Ref<dusk::Transform>(&cover->GetTransform())};
  // The list has one entry, so index 3 is out of range and must fall back to entry 0, at x = 5.
  player.actor->CurrentCoverIndex = 3;
  player.motor->OnHit(MakeHit(player, dusk::Vec3(1, 1, 1), 100));
  ASSERT_FALSE(player.motor->IsAlive);
  player.motor->Resurrect();
  EXPECT_TRUE(player.motor->IsAlive);
  EXPECT_FLOAT_EQ(player.object->GetTransform().Position().x, 5);
  EXPECT_GT(player.health->Health, 0);

  // A living body that is not being revived is left alone.
  player.object->GetTransform().SetPosition(dusk::Vec3(2, 0, 2));
  // The cover is still listed, so a revival here would move the player from x = 2 back to 5.
  player.motor->Resurrect();
  EXPECT_FLOAT_EQ(player.object->GetTransform().Position().x, 2);
  // 4 s, longer than the 2.6 s within which a dead enemy is gone, so a removal left pending by
  // either death would have happened by now.
  Frames(200);
  EXPECT_TRUE(dusk::Ref<dusk::SceneObject>(player.object)) << "the player's body is never removed";
}

}  // namespace
}  // namespace duskline::test
