// The six weapons that the shop, the login calendar, videos and quests hand out: their shipped templates against
// their table rows, what each fires at a target down range at its first and its last level, their views' fire and
// reload at both levels, and what their models cost to draw.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ViewFixture.h"
#include "WeaponsFixture.h"
#include "engine/assets/MeshChecks.h"
#include "engine/assets/ModelLoader.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/components/LineRenderer.h"
#include "game/characters/Actor.h"
#include "game/core/GameHelper.h"
#include "game/core/Layers.h"
#include "game/data/DataFixture.h"
#include "game/data/GameDataManager.h"
#include "game/weapons/GunEffects.h"
#include "game/weapons/LaserScope.h"
#include "game/weapons/ProjectileScript.h"

namespace duskline {
namespace {

enum class Ammo { Ray, Projectile, Beam };

struct Reward {
  int id;
  Ammo ammo;
  const char* projectile;  ///< Template of what it fires, for a projectile weapon.
  int buff;                ///< A buff every shot carries from the row, or 0.
  const char* reload;      ///< The view's state of a reload from empty.
};

const Reward kRewards[] = {
    {1005, Ammo::Ray, "", 0, "Reload Out Of Ammo"},
    {1006, Ammo::Projectile, "Weapons/Projectiles/Flare", 20041, "Reload Out Of Ammo"},
    {10252, Ammo::Projectile, "Weapons/Projectiles/Reed", 0, "Reload"},
    {1051, Ammo::Beam, "", 20044, "Reload Out Of Ammo"},
    {10310, Ammo::Projectile, "Weapons/Projectiles/Plasma", 0, "Reload Out Of Ammo"},
    {1014, Ammo::Projectile, "Weapons/Projectiles/Charge", 0, "Reload"},
};

constexpr int kLastLevel = 99;  // level indexes run 0..99 in the level table

class RewardWeaponsTest : public test::ViewFixture {
 protected:
  static void SetUpTestSuite() {
    ViewFixture::SetUpTestSuite();
    ASSERT_NO_FATAL_FAILURE(test::LoadShippedTables());
  }
  static void TearDownTestSuite() { GameDataManager::Clear(); }
  void SetUp() override {
    ViewFixture::SetUp();
    ASSERT_NO_FATAL_FAILURE(test::LoadShippedTables());  // guns write their level into the shared rows
  }

  static const WeaponInfo& Row(int id) { return WeaponRow(id); }
  static size_t LevelCount(int id) {
    const std::vector<WeaponLevelInfo>* levels = GameDataManager::WeaponLevelInfos.Find(id);
    return levels ? levels->size() : 0;
  }

  /// The player's gun of `id` at `at` aiming along +Z, set up as the inventory would.
  Gun& Carry(int id, dusk::Vec3 at) {
    dusk::SceneObject& body = dusk::World::Get().Create("Player");
    body.GetTransform().SetPosition(at);
    Actor* actor = body.AddComponent<Actor>();
    actor->GroupId = GameHelper::GroupPlayerId;
    actor->Side = 1;
    motor = body.AddComponent<CharacterMotor>();
    Gun* g = CarriedGun(Row(id), at);
    g->Init(motor);
    g->Error = 0;
    return *g;
  }
  /// A solid body on the character layer across the range at z, which records what reaches it.
  test::HitProbe& Target(dusk::Vec3 at) {
    dusk::SceneObject& o = dusk::World::Get().Create("target");
    o.GetTransform().SetPosition(at);
    o.SetLayer(Layers::CharacterLayer);
    o.AddComponent<dusk::RigidBody>()->SetKinematic(true);
    o.AddComponent<dusk::BoxCollider>()->SetSize({8, 8, 0.4f});
    return *o.AddComponent<test::HitProbe>();
  }
  /// Shot requests for `seconds`, frames of 20 ms as the motor runs them.
  void Shoot(Gun& g, float seconds) {
    for (float t = 0; t < seconds; t += 0.02f) {
      g.TryFireNow();
      dusk::World::Get().Step(0.02f);
      g.UpdateManually();
    }
  }
};

TEST_F(RewardWeaponsTest, TemplatesCarryTheirRowsAndWhatTheyFire) {
  for (const Reward& r : kRewards) {
    const WeaponInfo& row = Row(r.id);
    SCOPED_TRACE(row.PrefabName);
    Gun* g = CarriedGun(row);
    ASSERT_NE(g, nullptr);
    dusk::SceneObject& carried = g->Owner();
    ASSERT_NE(carried.GetComponent<GunEffects>(), nullptr);
    EXPECT_TRUE(carried.GetComponent<GunEffects>()->Fire);
    ASSERT_NE(carried.FindChild("Aim"), nullptr);
    EXPECT_GT(carried.FindChild("Aim")->GetTransform().LocalPosition().z, 0.2f) << "the muzzle is ahead of the grip";
    EXPECT_GT(LevelCount(r.id), static_cast<size_t>(kLastLevel));

    EXPECT_EQ(g->IsLaserBullet, r.ammo == Ammo::Beam);
    if (r.ammo == Ammo::Projectile) {
      ASSERT_TRUE(g->Bullet);
      EXPECT_EQ(g->Bullet.Path(), r.projectile);
      const dusk::SceneObject& shot = g->Bullet->Prototype();
      ProjectileScript* script = shot.GetComponent<ProjectileScript>();
      ASSERT_NE(script, nullptr);
      EXPECT_NE(shot.GetComponent<dusk::RigidBody>(), nullptr);
      EXPECT_NE(shot.FindChild("effect/bullet"), nullptr);
      EXPECT_EQ(script->isArrow, row.Type == WeaponMasterType::Bow);
      EXPECT_EQ(script->radius > 0, row.Type == WeaponMasterType::Explosive) << "only the charge blows up";
    } else {
      EXPECT_FALSE(g->Bullet) << "a ray or a beam strikes at once";
    }
    if (r.ammo == Ammo::Beam) {
      ASSERT_TRUE(g->LaserBllet);
      const dusk::SceneObject& beam = g->LaserBllet->Prototype();
      ASSERT_NE(beam.GetComponent<LaserScope>(), nullptr);
      EXPECT_TRUE(beam.GetComponent<LaserScope>()->CheckRayCast) << "the main beam finds its own end";
      EXPECT_NE(beam.GetComponent<dusk::LineRenderer>(), nullptr);
    }
    Restart();
  }
}

// Each weapon fires at a target 8 m down range, at its first and its last level: what it fires reaches the target
// with the row's buffs, the charge as a blast, and the beam's chain beams number its level's count. All cases share
// one world, each on a range of its own: projectiles step through the batch manager, which a process makes once.
TEST_F(RewardWeaponsTest, EachStrikesDownRangeAtItsFirstAndLastLevel) {
  float x = 0;
  for (const Reward& r : kRewards) {
    for (int level : {0, kLastLevel}) {
      SCOPED_TRACE(Row(r.id).PrefabName + " at level index " + std::to_string(level));
      x += 30;
      UserData::WeaponLevelDic[r.id] = level;
      test::HitProbe& target = Target({x, 0, 8});
      Gun& g = Carry(r.id, {x, 0, 0});
      Shoot(g, 1.5f);
      if (r.ammo == Ammo::Beam) {
        ASSERT_TRUE(g.CurrentLaserBllet);
        EXPECT_TRUE(g.CurrentLaserBllet->ActiveSelf()) << "the beam shows while the trigger is held";
        const auto* line = g.CurrentLaserBllet->GetComponent<dusk::LineRenderer>();
        ASSERT_TRUE(line && line->Points.size() == 2);
        const float start = g.CurrentLaserBllet->GetTransform().Position().z;
        EXPECT_NEAR(start + line->Points[1].z, 7.8f, 0.05f) << "and ends on the target's face";
      }
      for (int i = 0; i < 50; ++i) dusk::World::Get().Step(0.02f);  // what is still in flight lands
      ASSERT_FALSE(target.hits.empty());
      const Hit& hit = target.hits.front();
      EXPECT_GT(hit.Damage, 0);
      EXPECT_EQ(hit.IsExplosion, Row(r.id).Type == WeaponMasterType::Explosive);
      if (r.buff) {
        EXPECT_NE(std::find(hit.BuffIds.begin(), hit.BuffIds.end(), r.buff), hit.BuffIds.end())
            << "the shot carries buff " << r.buff;
      }
      if (r.ammo == Ammo::Beam) {
        const WeaponLevelInfo& info = (*GameDataManager::WeaponLevelInfos.Find(r.id))[static_cast<size_t>(level)];
        EXPECT_EQ(g.subLasers.size(), static_cast<size_t>(info.LaserCount));
      }
      g.StopFire();
      dusk::Destroy(g.Owner());
      dusk::Destroy(motor->Owner());
      dusk::Destroy(target.Owner());
      dusk::World::Get().Step(0.02f);
    }
  }
}

// The view fires and reloads by itself back to idle at the first and the last level, where the five-star piece
// shows in place of the default one.
TEST_F(RewardWeaponsTest, ViewsFireAndReloadAtTheFirstAndLastLevel) {
  for (const Reward& r : kRewards) {
    const std::string name = Row(r.id).PrefabName;
    for (int level : {0, kLastLevel}) {
      SCOPED_TRACE(name + " at level index " + std::to_string(level));
      IGunAction& v = Load(name, level, 5);
      ASSERT_TRUE(RunUntil("Idle"));
      v.OnFire();
      EXPECT_TRUE(RunUntil("Fire", 0.3f));
      EXPECT_TRUE(RunUntil("Idle"));
      gun->LoadedBullets = 0;
      v.OnReload();
      EXPECT_TRUE(RunUntil(r.reload, 1)) << r.reload;
      EXPECT_TRUE(RunUntil("Idle", 5)) << "a reload leaves by itself";
      Frames(1);
      EXPECT_FALSE(v.IsReloading());
      const FirstPersonView& base = *dynamic_cast<FirstPersonView*>(view);
      ASSERT_TRUE(base.FiveStarClip);
      EXPECT_EQ(base.FiveStarClip->Owner().ActiveSelf(), level == kLastLevel);
      Restart();
    }
  }
}

// Every star level of the first-person model draws within the weapon budget, and each piece of both models is flat
// shaded and clockwise.
TEST_F(RewardWeaponsTest, ModelsDrawWithinTheBudget) {
  dusk::ModelLoader loader;
  for (const Reward& r : kRewards) {
    const std::string name = Row(r.id).PrefabName;
    SCOPED_TRACE(name);
    std::string error;
    std::optional<dusk::Model> model = loader.Load("Models/Weapons/" + name + "View", error);
    ASSERT_TRUE(model) << error;
    size_t all = 0;
    for (const dusk::ModelPiece& piece : model->pieces) {
      dusk::test::ExpectFlatAndClockwise(piece.mesh);
      all += piece.mesh.TriangleCount();
    }
    EXPECT_LE(all, 1500u) << "even with every attachment at once";
    std::optional<dusk::Model> carried = loader.Load("Models/Weapons/" + name, error);
    ASSERT_TRUE(carried) << error;
    for (const dusk::ModelPiece& piece : carried->pieces) dusk::test::ExpectFlatAndClockwise(piece.mesh);
  }
}

}  // namespace
}  // namespace duskline
