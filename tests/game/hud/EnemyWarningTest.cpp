// The markers over aiming enemies: one pooled marker per enemy, refreshed by a repeated warning, and closed once
// its enemy dies or its body is gone, also when the body is destroyed before the marker's next update.

#include <gtest/gtest.h>

#include <memory>

#include "engine/assets/Template.h"
#include "game/battle/BattleManager.h"
#include "game/core/GameHelper.h"
#include "game/hud/EnemyWarnings.h"
#include "game/hud/HudFixture.h"

namespace duskline::test {
namespace {

class EnemyWarningTest : public HudFixture {
 protected:
  void SetUp() override {
    HudFixture::SetUp();
    BattleManager::Current = &battle;
    warning = w.Create("Warnings").AddComponent<EnemyInViewWarning>();
    warning->TipsPrefab = Prefab<EnemyInViewPosItem>("UI/Test/EnemyTip");
    warning->SniperTipsPrefab = Prefab<EnemyInViewPosTips>("UI/Test/EnemySniperTip");
  }
  void TearDown() override {
    BattleManager::Current = nullptr;
    HudFixture::TearDown();
  }
  template <class Marker>
  dusk::Asset<dusk::Template> Prefab(const std::string& path) {
    dusk::SceneObject& prototype = w.CreatePrototype(path);
    prototype.AddComponent<Marker>();
    auto made = std::make_shared<dusk::Template>(path, prototype);
    return dusk::Asset<dusk::Template>(made, path);
  }
  static bool Shown(const dusk::Component* marker) { return marker && marker->Owner().ActiveInHierarchy(); }

  BattleManager battle;
  EnemyInViewWarning* warning = nullptr;
};

TEST_F(EnemyWarningTest, AMarkerClosesWhenItsEnemyIsGoneOrDeadAndARepeatRestartsIt) {
  Body shooter = MakeEnemy("Shooter", dusk::Vec3(0, 0, 10));
  Body sniper = MakeEnemy("Sniper", dusk::Vec3(3, 0, 10));
  const int shooterId = shooter.actor->UniqueId;
  const int sniperId = sniper.actor->UniqueId;

  EventDispatcher::TriggerEvent(Texts::EventNormalEnemyAimTarget, shooter.actor, 2.0f);
  EventDispatcher::TriggerEvent(Texts::EventHighDamageEnemyAimTarget,
                                EnemyHighTipParm(sniper.actor, 1.0f, EnemyHighTipType::Sniper));
  Frames(30);  // half of the sniper's second
  EventDispatcher::TriggerEvent(Texts::EventHighDamageEnemyAimTarget,
                                EnemyHighTipParm(sniper.actor, 1.0f, EnemyHighTipType::Sniper));
  ASSERT_EQ(warning->HighTipsDic.size(), 1u) << "a repeated warning reuses the marker";
  EnemyInViewPosTips* ring = warning->HighTipsDic.Find(sniperId)->Get();
  EnemyInViewPosItem* mark = warning->NormalTipsDic.Find(shooterId)->Get();
  EXPECT_NEAR(ring->startTime, GameHelper::GameTime(), 1e-4f) << "its countdown starts again";
  Frames(40);  // the first warning's second is over, the repeat's is not
  EXPECT_TRUE(ring->showing);
  EXPECT_TRUE(Shown(ring));

  // A body destroyed at once (a forced death) takes its marker with it at the marker's next update.
  dusk::Destroy(*shooter.object);
  Frames(2);
  EXPECT_FALSE(warning->NormalTipsDic.Contains(shooterId));
  EXPECT_FALSE(Shown(mark)) << "the marker of a destroyed enemy went back to the pool";

  sniper.motor->IsAlive = false;
  Frames(1);
  EXPECT_FALSE(warning->HighTipsDic.Contains(sniperId));
  EXPECT_FALSE(Shown(ring));
  EXPECT_TRUE(faults.empty()) << faults.front();
}

}  // namespace
}  // namespace duskline::test
