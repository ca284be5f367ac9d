// The shield bearer's riot shield on its real template, met by the player's real projectiles: a round that meets the
// shield's face stops there (a rocket bursts on it, an arrow sticks in it, a plasma bolt is spent on it) and the body
// behind it is not struck; from behind, the shield lets a round through to the body.

#include <string>
#include <vector>

#include "SceneFixture.h"
#include "engine/assets/Template.h"
#include "engine/behaviour/GraphOwner.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneObject.h"
#include "game/core/GameHelper.h"
#include "game/data/GameDataManager.h"
#include "game/weapons/ProjectileScript.h"

namespace duskline::test {
namespace {

constexpr int kShieldBearer = 206;
constexpr float kDamage = 30;
/// Where the player stands: past the scene's cover, with the street open before it.
const dusk::Vec3 kStand{0, 0, 8};

class ShieldBearerScene : public SceneFixture {
 protected:
  /// A shield bearer on its feet 8 m before the player, facing it with its shield up, that stays where it is put.
  Actor& Bearer() {
    Actor& bearer = SpawnEnemy(kShieldBearer, kStand + dusk::Vec3(0, 0, 8));
    bearer.SetCrawling(false);
    std::vector<dusk::GraphOwner*> brains;
    bearer.Owner().GetComponents(brains);
    for (dusk::GraphOwner* brain : brains) brain->SetEnabled(false);
    RunUntil([&] { return !MotorOf(bearer).IsSpawning(); }, 6);
    Seconds(0.5f);
    return bearer;
  }

  /// The player's round of weapon `weaponId` on its projectile template, launched from `from` at `at`.
  ProjectileScript& Launch(Actor& player, const std::string& path, int weaponId, dusk::Vec3 from, dusk::Vec3 at) {
    auto prefab = dusk::Template::Load(path);
    EXPECT_TRUE(prefab) << path;
    dusk::SceneObject& o = prefab->Instantiate(from, dusk::LookRotation(at - from));
    auto* p = o.GetComponent<ProjectileScript>();
    p->WeaponInfo = GameDataManager::FindWeaponInfo(weaponId);
    EXPECT_TRUE(p->WeaponInfo) << weaponId;
    p->Owner = &player;
    p->GroupId = player.GroupId;
    Hit shot;
    shot.Damage = kDamage;
    shot.Attacker = &player.Owner();
    p->Init(shot);
    return *p;
  }
};

TEST_F(ShieldBearerScene, ARoundMeetingTheShieldsFaceStopsThereAndOneFromBehindStrikesTheBody) {
  Actor& player = SpawnPlayer({}, kStand);
  struct Case {
    const char* what;
    const char* path;
    int weapon;
    bool front;  ///< From the player before the shield, else from behind the bearer.
  };
  for (const Case& c : {Case{"a rocket", "Weapons/Projectiles/Rocket", 1013, true},
                        Case{"an arrow", "Weapons/Projectiles/Reed", 10252, true},
                        Case{"a plasma bolt", "Weapons/Projectiles/Plasma", 10310, true},
                        Case{"an arrow from behind", "Weapons/Projectiles/Reed", 10252, false}}) {
    SCOPED_TRACE(c.what);
    Actor& bearer = Bearer();
    const dusk::Ref<Actor> bearerRef(&bearer);
    dusk::SceneObject* shield = GameHelper::FindChildByRecursion(&bearer.Owner(), "RiotShield");
    ASSERT_TRUE(shield);
    const dusk::Transform* chest = MotorOf(bearer).GetBone(dusk::HumanBone::Chest);
    ASSERT_TRUE(chest);
    const dusk::Vec3 aim = chest->Position();
    const float health = HealthOf(bearer).Health;
    const dusk::Vec3 from = kStand + dusk::Vec3(0, aim.y, c.front ? 1 : 15);
    const dusk::Ref<ProjectileScript> flying(&Launch(player, c.path, c.weapon, from, aim));
    const auto struck = [&] {
      return !flying || flying->IsDespawned() || flying->GetComponent<dusk::RigidBody>()->IsKinematic();
    };
    RunUntil(struck, 2);
    ASSERT_TRUE(struck()) << "it struck something";
    if (!c.front) {
      // The arrow may seek another target on from there, past the back of the shield.
      EXPECT_LT(HealthOf(bearer).Health, health) << "the body before the shield is struck";
      if (bearerRef) dusk::Destroy(bearer.Owner());
      Frames(2, 1.0f / 60);
      continue;
    }
    ASSERT_TRUE(flying) << "a spent round lingers while its trail fades";
    const ProjectileScript& round = *flying;
    const dusk::Transform& face = shield->GetTransform();
    // How far before (+) or behind (-) the shield's face the round ended, along the shield's forward.
    const float beforeFace = dusk::Dot(round.GetTransform().Position() - face.Position(), face.Forward());
    if (round.IsHitted()) {
      EXPECT_NEAR(beforeFace, 0.0f, 0.05f) << "burst on the shield, not on the body behind it";
    } else {
      EXPECT_NEAR(beforeFace, 0.0f, 0.05f) << "stopped on the shield";
      ASSERT_TRUE(bearerRef);
      EXPECT_EQ(HealthOf(bearer).Health, health) << "the body behind the shield is not struck";
    }
    if (std::string(c.path).ends_with("Reed")) {
      EXPECT_EQ(round.GetTransform().Parent(), &face) << "stuck in the shield";
    }
    if (c.weapon == 1013) {
      EXPECT_TRUE(round.IsHitted()) << "the rocket bursts";
    }
    // A stuck arrow goes with what it is stuck in; the others are spent.
    if (bearerRef) dusk::Destroy(bearer.Owner());
    Frames(2, 1.0f / 60);
  }
}

}  // namespace
}  // namespace duskline::test
