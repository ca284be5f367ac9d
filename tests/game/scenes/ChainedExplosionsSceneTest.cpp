// Chained explosions on the real templates: the player's rocket strikes a zombie's grenade in flight in front of a
// pack of walkers. The grenade goes off, the rocket's blast kills the walkers, and each kill by that blast bursts
// the body (the blast carries the body-burst feature) inside the rocket's own blast. Every receiver of every
// explosion is struck once, however many hit boxes the explosion covers.

#include <map>
#include <vector>

#include "SceneFixture.h"
#include "engine/assets/Template.h"
#include "engine/scene/Transform.h"
#include "game/data/StaticDatas.h"
#include "game/weapons/BaseGun.h"
#include "game/weapons/Grenade.h"
#include "game/weapons/IGunAction.h"

namespace duskline::test {
namespace {

/// Counts the explosion hits that reach a body, by the object that set each explosion off.
class BlastLog final : public dusk::Component {
 public:
  std::map<const dusk::SceneObject*, int> byAttacker;
  int total = 0;
  void OnHit(const Hit& hit) {
    if (!hit.IsExplosion) return;
    ++byAttacker[hit.Attacker.Get()];
    ++total;
  }
  static void Describe(dusk::Schema<BlastLog>& s) { s.Message("OnHit", &BlastLog::OnHit); }
};

class ChainedExplosionsScene : public SceneFixture {
 protected:
  void SetUp() override {
    SceneFixture::SetUp();
    savedBoomProb_ = StaticDatas::BoomProb;
    StaticDatas::BoomProb = 1;
  }
  void TearDown() override {
    StaticDatas::BoomProb = savedBoomProb_;
    SceneFixture::TearDown();
  }
  static BlastLog& Log(Actor& actor) { return *actor.Owner().AddComponent<BlastLog>(); }

 private:
  float savedBoomProb_ = 0;
};

TEST_F(ChainedExplosionsScene, ARocketThroughAGrenadeIntoAPackStrikesEveryReceiverOncePerBlast) {
  Actor& player = SpawnPlayer({1013});
  CharacterHealth& playerHealth = HealthOf(player);
  playerHealth.MaxHealth = playerHealth.Health = 100000;
  BaseGun* rocket = GunIn(player, 0);
  ASSERT_NE(rocket, nullptr);
  rocket->GunAction->OnEnterArmsViewing();
  ASSERT_TRUE(RunUntil([&] { return Settled(player, *rocket); })) << "the launcher is drawn";
  const float lineY = rocket->RaycastOrigin().y;

  std::vector<Actor*> walkers;
  for (float x : {-0.6f, 0.0f, 0.6f}) {
    Actor& walker = SpawnEnemy(201, {x, 0, 3.6f});
    walkers.push_back(&walker);
  }
  Actor& brute = SpawnEnemy(201, {0, 0, 5});
  HealthOf(brute).MaxHealth = HealthOf(brute).Health = 100000;
  Actor& thrower = SpawnEnemy(201, {6, 0, 12});
  Frames(2, 1.0f / 60);
  for (Actor* walker : walkers) HealthOf(*walker).Health = 1;
  BlastLog& playerLog = Log(player);
  BlastLog& bruteLog = Log(brute);
  std::vector<BlastLog*> walkerLogs;
  for (Actor* walker : walkers) walkerLogs.push_back(&Log(*walker));

  // The thrower's grenade hangs in the line of fire, its fuse lit and far from its end.
  std::string error;
  auto grenadeTemplate = dusk::Asset<dusk::Template>::Load("Weapons/Grenade", &error);
  ASSERT_TRUE(grenadeTemplate) << error;
  dusk::SceneObject& grenadeObject = grenadeTemplate->Instantiate({0, lineY, 2.2f}, dusk::kIdentity);
  Grenade& grenade = *grenadeObject.GetComponent<Grenade>();
  grenade.Fly({0, lineY, 2.2f}, dusk::Vec3(0), 0);
  grenade.Activate(&thrower, 0);
  const dusk::Ref<dusk::SceneObject> grenadeHandle(&grenadeObject);
  Frames(1, 1.0f / 60);
  ASSERT_TRUE(grenade.IsActivated());

  ASSERT_TRUE(Fire(player, *rocket)) << "the rocket leaves";
  EXPECT_TRUE(RunUntil([&] { return !grenadeHandle || grenade.HasExploded(); }, 1)) << "the rocket sets it off";
  EXPECT_TRUE(RunUntil([&] { return bruteLog.total > 0; }, 1)) << "the rocket's blast";
  Seconds(0.5f);

  for (size_t i = 0; i < walkers.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_FALSE(MotorOf(*walkers[i]).IsAlive) << "killed by the rocket's blast";
    EXPECT_EQ(walkerLogs[i]->total, 1) << "struck once, on however many of its hit boxes";
    EXPECT_EQ(playerLog.byAttacker[&walkers[i]->Owner()], 1) << "its burst struck the player once";
  }
  EXPECT_EQ(playerLog.byAttacker[&thrower.Owner()], 1) << "the thrower's grenade struck the player once";
  EXPECT_EQ(playerLog.byAttacker[&player.Owner()], 0) << "the player's own rocket spares the player";
  EXPECT_EQ(playerLog.total, 4);
  EXPECT_EQ(bruteLog.total, 1) << "the rocket's blast struck the brute once; bursts and the grenade spare zombies";
  EXPECT_EQ(bruteLog.byAttacker[&player.Owner()], 1);
  EXPECT_TRUE(MotorOf(brute).IsAlive);
  EXPECT_LT(playerHealth.Health, playerHealth.MaxHealth);
}

}  // namespace
}  // namespace duskline::test
