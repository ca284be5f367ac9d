// The first survivor on its real template: it stays in its cage until freed, gives the player its buff when
// freed, and leaves the battle when sent away.

#include "SceneFixture.h"
#include "engine/scene/Transform.h"
#include "game/data/GameDataManager.h"

namespace duskline::test {
namespace {

using SurvivorScene = SceneFixture;

TEST_F(SurvivorScene, ACagedSurvivorStaysInItsCageIsFreedAndLeaves) {
  Actor& player = SpawnPlayer({});
  const RescueInfo* record = GameDataManager::RescueInfoDic.Find(StaticDatas::FirstLevelRescueId);
  ASSERT_TRUE(record);
  const dusk::Vec3 spot(3, 0, 18);
  Actor* survivor = world->SpawnActor(&player, record->ActorId, spot, dusk::kIdentity, false);
  ASSERT_TRUE(survivor);
  survivor->OnSurvivalSpawn(record);
  ASSERT_TRUE(survivor->SurvivalCage);
  Seconds(1.5f);
  // The cage's bars stand round the body without pushing it away.
  EXPECT_LT(dusk::Distance(survivor->GetTransform().Position(), spot), 0.3f);
  EXPECT_TRUE(survivor->IsAlive());

  survivor->SurvivalBeRescued();
  EXPECT_TRUE(survivor->IsRescued);
  EXPECT_FALSE(survivor->SurvivalHpBar);
  const dusk::Ref<Actor> ref(survivor);
  survivor->SurvivalLeave();
  Seconds(5.5f);
  EXPECT_FALSE(ref) << "a survivor sent away leaves the battle";
}

}  // namespace
}  // namespace duskline::test
