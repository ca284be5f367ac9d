// An enemy's rocket on its real template: launched, it flies on the enemies' bullet layer with its hit box still on
// the missile layer, and the player's rocket meeting it in the air sets it off there.

#include <string>

#include "SceneFixture.h"
#include "engine/assets/Template.h"
#include "game/core/GameHelper.h"
#include "game/core/Layers.h"
#include "game/data/GameDataManager.h"
#include "game/weapons/ProjectileScript.h"

namespace duskline::test {
namespace {

using EnemyRocketScene = SceneFixture;

TEST_F(EnemyRocketScene, ARocketLaunchedAtThePlayerKeepsItsHitBoxAndIsShotDownInTheAir) {
  Actor& player = SpawnPlayer({});
  Actor& zombie = SpawnEnemy(201, {0, 0, 40});
  WeaponInfo* rockets = GameDataManager::FindWeaponInfo(1013);
  ASSERT_TRUE(rockets && rockets->ExplodeOnHit);
  auto launch = [&](const std::string& path, Actor& owner, dusk::Vec3 at, float yaw) -> ProjectileScript& {
    auto prefab = dusk::Template::Load(path);
    EXPECT_TRUE(prefab) << path;
    dusk::SceneObject& o = prefab->Instantiate(at, dusk::Euler(0, yaw, 0));
    auto* p = o.GetComponent<ProjectileScript>();
    p->WeaponInfo = rockets;
    p->Owner = &owner;
    p->GroupId = owner.GroupId;
    p->Init(Hit{});
    return *p;
  };
  // Over the player's head, toward it.
  ProjectileScript& incoming = launch("Weapons/Projectiles/EnemyRocket", zombie, {0, 4, 36}, 180);
  dusk::SceneObject* hitBox = incoming.GetTransform().Owner().FindChild("Hitbox");
  ASSERT_TRUE(hitBox);
  EXPECT_EQ(incoming.GetTransform().Owner().Layer(), Layers::BulletLayer);
  EXPECT_EQ(hitBox->Layer(), Layers::MissileLayer) << "the hit box the player's shots strike";

  ProjectileScript& shot = launch("Weapons/Projectiles/Rocket", player, {0, 4, 1}, 0);
  EXPECT_EQ(shot.GetTransform().Owner().Layer(), Layers::PlayerBulletLayer);
  const dusk::Ref<dusk::SceneObject> rocket(incoming.GetTransform().Owner());
  float setOffAt = -1;  // m along the street
  RunUntil(
      [&] {
        if (rocket && incoming.IsHitted()) setOffAt = incoming.GetTransform().Position().z;
        return !rocket || setOffAt >= 0;
      },
      1);
  EXPECT_GT(setOffAt, 10) << "set off by the player's rocket, far from the player";
}

}  // namespace
}  // namespace duskline::test
