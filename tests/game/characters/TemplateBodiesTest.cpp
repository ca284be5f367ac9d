// Enemy bodies as their templates ship them, spawned and set up from their actor rows: they walk by root motion on
// their interpolated rigid body, and arm themselves with their template weapon through the animator's weapon states.

#include <gtest/gtest.h>

#include <string>

#include "../core/ShippedComponents.h"
#include "CoverFixture.h"
#include "engine/animation/Register.h"
#include "engine/assets/ModelLoader.h"
#include "engine/assets/Template.h"
#include "engine/base/Files.h"
#include "engine/base/SourceTree.h"
#include "engine/navigation/Register.h"
#include "engine/physics/Register.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MaterialFile.h"
#include "engine/render/Register.h"
#include "engine/scene/Asset.h"
#include "game/ai/Register.h"
#include "game/battle/GameWorld.h"
#include "game/characters/Actor.h"
#include "game/characters/CharacterMotor.h"
#include "game/characters/Register.h"
#include "game/data/GameDataManager.h"
#include "game/hud/Register.h"
#include "game/weapons/CharacterInventory.h"
#include "game/weapons/Register.h"

namespace duskline::test {
namespace {

using dusk::Vec3;

class TemplateBodies : public CoverFixture {
 protected:
  void SetUp() override {
    dusk::SetAssetRoot(dusk::source_tree::AssetsDir());
    GameDataManager::Clear();
    std::string error;
    ASSERT_TRUE(GameDataManager::LoadStaticDatas(error)) << error;
    RegisterShippedComponents();
    w.Create("world").AddComponent<GameWorld>()->IsRunning = true;
    Ground();
  }
  void TearDown() override {
    CoverFixture::TearDown();
    dusk::AssetCache::Clear();
    GameDataManager::Clear();
  }

  /// The template of an actor row, spawned at the origin facing +Z and set up as the enemy spawner sets it up.
  Actor& Spawn(int actorId) {
    const ActorInfo* info = GameDataManager::FindActorInfo(actorId);
    EXPECT_TRUE(info) << actorId;
    std::string error;
    dusk::Asset<dusk::Template> t = dusk::Asset<dusk::Template>::Load("Avatars/" + info->Prefab, &error);
    EXPECT_TRUE(t) << error;
    dusk::SceneObject& body = t->Instantiate(Vec3(0), dusk::kIdentity);
    Actor* actor = body.GetComponent<Actor>();
    actor->Init(info, nullptr);
    return *actor;
  }
};

TEST_F(TemplateBodies, AnInterpolatedWalkerWalksAsFarAsItsRootMotionCarriesIt) {
  Actor& walker = Spawn(201);
  auto* body = walker.GetComponent<dusk::RigidBody>();
  ASSERT_TRUE(body->Interpolate()) << "the template's body interpolates: that is the case under test";
  CharacterMotor& motor = *walker.Motor();
  // It rises from the ground first, and walks only once it stands.
  for (int i = 0; i < 10 || (motor.IsSpawning() && i < 300); ++i) Frame();
  ASSERT_FALSE(motor.IsSpawning());
  // One physics step a frame: the shown pose is the previous step's, which the motor's turn writes every frame.
  for (int i = 0; i < 100; ++i) {
    motor.InputMovement(CharacterMovement({0, 0, 1}, 1, 0, false));
    Frame();
  }
  const Vec3 p = walker.GetTransform().Position();
  EXPECT_GT(p.z, 0.5f) << "two seconds of walking";
  EXPECT_NEAR(p.x, 0, 0.1f);
  EXPECT_NEAR(p.y, 0, 0.1f) << "on the ground";
  EXPECT_NEAR(body->Position().z, p.z, 0.1f) << "the shown pose trails the simulated one by at most a step";
}

TEST_F(TemplateBodies, EnemiesHoldAndAreReadyWithTheirTemplateWeaponAfterTheirEquip) {
  struct Case {
    int actorId;
    bool gun;  ///< The rifle; else the claws.
  };
  for (Case c : {Case{201, false}, Case{205, true}, Case{204, false}}) {
    SCOPED_TRACE(c.actorId);
    Actor& actor = Spawn(c.actorId);
    CharacterMotor& motor = *actor.Motor();
    const WeaponDescription* slot = actor.GetComponent<CharacterInventory>()->GetSlot(0);
    ASSERT_TRUE(slot && !slot->IsNull());
    EXPECT_TRUE(motor.Weapon.IsTheSame(*slot)) << "the body wants its template weapon";
    EXPECT_TRUE(motor.EquippedWeapon().IsNull()) << "in hand only once the equip animation grabs it";
    for (int i = 0; i < 200; ++i) Frame();
    EXPECT_TRUE(motor.EquippedWeapon().IsTheSame(*slot));
    EXPECT_TRUE(slot->RightItem->ActiveInHierarchy()) << "the held weapon is shown";
    if (c.gun) {
      EXPECT_TRUE(motor.IsGunReady());
    } else {
      EXPECT_TRUE(motor.IsMeleeReady());
    }
    w.Destroy(actor.Owner());
    Frame();
  }
}

}  // namespace
}  // namespace duskline::test
