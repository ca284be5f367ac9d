// The caged survivor: its health by map, the rescue at a wave's end, the waves it fights and its leaving.

#include "ActorFixture.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/navigation/Register.h"
#include "engine/physics/RigidBody.h"
#include "engine/ui/Image.h"
#include "game/core/EventListener.h"
#include "game/core/GameLoader.h"
#include "game/data/Texts.h"
#include "game/data/UserData.h"
#include "game/hud/Register.h"

namespace duskline::test {
namespace {

class Survivors : public ActorFixture {
 protected:
  void SetUp() override {
    ActorFixture::SetUp();
    w.Create("Loader").AddComponent<GameLoader>();  // hosts the cage's timer
    RegisterHud();                                  // the health bar turns to the battle camera
    dusk::RegisterNavigationComponents();           // the cage carves the navigation mesh
    rescuedBuff = -1;
    EventDispatcher::AddEventListener(Texts::EventOnRescueSucceed, EventListener(&OnRescued));
  }
  void TearDown() override {
    EventDispatcher::RemoveEventListener(Texts::EventOnRescueSucceed, EventListener(&OnRescued));
    ActorFixture::TearDown();
  }
  Actor& Caged(int fightWaves, int buffId) {
    record.FightWaveCount = fightWaves;
    record.BuffId = buffId;
    Actor& a = MakeActor("Survivor", GameHelper::GroupFriendId, 10);
    a.SetForceEnemyTarget();
    a.OnSurvivalSpawn(&record);
    return a;
  }
  void WaveClear() {
    EventDispatcher::TriggerEvent(Texts::EventOnWaveClear);
    Frames(1);
  }
  static void OnRescued(int buffId) { rescuedBuff = buffId; }

  RescueInfo record;
  static inline int rescuedBuff = -1;
};

TEST_F(Survivors, ACagedSurvivorHasItsCageAndBarAndAHealthByMap) {
  Actor& a = Caged(2, 0);
  EXPECT_TRUE(a.IsSurvival);
  EXPECT_FALSE(a.IsRescued);
  ASSERT_TRUE(a.SurvivalCage);
  ASSERT_TRUE(a.SurvivalHpBar);
  ASSERT_TRUE(a.ImgSurvivalHpProgress);
  int map = 0;
  GameDataManager::ExchangeTotalLevelToBigSub(UserData::AdditionalLevel, true, map);
  EXPECT_FLOAT_EQ(a.MaxHealth(), static_cast<float>(map + 10 - 1));
  a.CharacterHealth()->Health = a.MaxHealth() / 2;
  Frames(1);
  EXPECT_FLOAT_EQ(a.ImgSurvivalHpProgress->FillAmount(), 0.5f);
  WaveClear();  // a caged survivor does not count waves
  EXPECT_EQ(a.SurvivalFightRemainWave, 0);
  EXPECT_FALSE(a.Owner().IsDestroying());
}

TEST_F(Survivors, ARescuedSurvivorFightsItsWavesThenLeaves) {
  Actor& a = Caged(2, 0);
  a.SurvivalBeRescued();
  EXPECT_TRUE(a.IsRescued);
  EXPECT_FALSE(a.IsForceEnemyTarget);
  EXPECT_TRUE(world->EnemyForceTargets.empty());
  EXPECT_FALSE(a.SurvivalHpBar);
  EXPECT_EQ(rescuedBuff, 0);  // no buff, and the event says so
  EXPECT_EQ(a.SurvivalFightRemainWave, 2);
  a.CharacterHealth()->Health = 1;
  Frames(1);  // the bar is gone: a health change finds nothing to fill
  WaveClear();
  EXPECT_EQ(a.SurvivalFightRemainWave, 1);
  WaveClear();
  Seconds(4.9f);
  EXPECT_FALSE(a.Owner().IsDestroying());
  const dusk::Ref<Actor> survivor(&a);
  Seconds(0.2f);
  EXPECT_FALSE(survivor);
}

TEST_F(Survivors, ASurvivorWithNoWavesToFightLeavesAtOnceAndTheCageFallsAlone) {
  Actor& a = Caged(0, 0);
  const dusk::Ref<dusk::SceneObject> cage = a.SurvivalCage;
  ASSERT_TRUE(cage && cage->GetComponent<dusk::NavMeshObstacle>());
  EXPECT_TRUE(cage->GetComponent<dusk::NavMeshObstacle>()->Enabled());
  a.SurvivalBeRescued();
  EXPECT_FALSE(cage->GetComponent<dusk::NavMeshObstacle>()->Enabled());  // the survivor walks out where it stood
  Seconds(1.1f);
  ASSERT_TRUE(cage);
  EXPECT_FALSE(cage->GetComponent<dusk::RigidBody>()->IsKinematic());  // falling
  Seconds(1.0f);
  EXPECT_FALSE(cage);
  const dusk::Ref<Actor> survivor(&a);
  Seconds(3.0f);
  EXPECT_FALSE(survivor);
}

TEST_F(Survivors, TheCageTimerDoesNothingOnceTheCageIsGone) {
  Actor& a = Caged(1, 0);
  dusk::SceneObject* cage = a.SurvivalCage.Get();
  ASSERT_NE(cage, nullptr);
  a.SurvivalBeRescued();
  dusk::Destroy(*cage);  // the battle was left
  Seconds(1.2f);
  EXPECT_FALSE(Logged("empty reference"));
}

}  // namespace
}  // namespace duskline::test
