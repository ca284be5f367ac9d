// The two rotary guns a new profile carries, the minigun of slot 2 and the super-fire gun of slot 3: their shipped
// templates against their table rows, a burst that turns the barrels and lets them coast to rest, their reloads and
// what their attachments cost to draw.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "ViewFixture.h"
#include "engine/assets/MeshChecks.h"
#include "engine/assets/ModelLoader.h"
#include "engine/audio/AudioSource.h"
#include "game/data/GameDataManager.h"
#include "game/data/StaticDatas.h"
#include "game/weapons/GunEffects.h"

namespace duskline {
namespace {

struct Rotary {
  int slot;
  bool superFire;  ///< From the special-slot table rather than the default weapons.
  int barrels;     ///< Barrels round the turning cluster.
};

const Rotary kRotaries[] = {{2, false, 6}, {3, true, 4}};

int WeaponIdOf(const Rotary& r) {
  return r.superFire ? StaticDatas::DefualtSpecialSlotWeaponDic[r.slot] : StaticDatas::DefaultWeaponIdDic[r.slot];
}

class RotaryGunTest : public test::ViewFixture {
 protected:
  static void SetUpTestSuite() {
    ViewFixture::SetUpTestSuite();
    GameDataManager::Clear();
    std::string error;
    ASSERT_TRUE(GameDataManager::LoadStaticDatas(error)) << error;
  }
  static void TearDownTestSuite() { GameDataManager::Clear(); }

  const WeaponInfo& Row(const Rotary& r) const { return WeaponRow(WeaponIdOf(r)); }
  FirstPersonView& Base() const { return *dynamic_cast<FirstPersonView*>(view); }

  /// The cluster's turn about the barrels' axis, in degrees within one barrel spacing [0, spacing).
  float BarrelPhase(float spacing) const {
    dusk::Transform* barrels = arms->GetTransform().FindDeep("Barrels");
    EXPECT_NE(barrels, nullptr);
    if (!barrels) return 0;
    dusk::Vec3 up = barrels->LocalRotation() * dusk::Vec3(0, 1, 0);
    float degrees = std::atan2(-up.x, up.y) * 180.0f / 3.14159265f;
    return std::fmod(std::fmod(degrees, spacing) + spacing, spacing);
  }
};

TEST_F(RotaryGunTest, TemplatesCarryTheirTableRows) {
  for (const Rotary& r : kRotaries) {
    const WeaponInfo& row = Row(r);
    SCOPED_TRACE(row.PrefabName);
    Gun* g = CarriedGun(row);
    ASSERT_NE(g, nullptr);
    dusk::SceneObject& carried = g->Owner();
    EXPECT_EQ(static_cast<int>(g->Type), static_cast<int>(row.Type));
    EXPECT_EQ(g->Type, WeaponType::Minigun);
    EXPECT_EQ(g->ShootType, ShootType::Loop) << "one burst while the shots keep coming";
    EXPECT_GE(g->Rate, 12.0f) << "a rotary gun outpaces the rifle's 9 shots a second";
    auto* effects = carried.GetComponent<GunEffects>();
    ASSERT_NE(effects, nullptr);
    EXPECT_TRUE(effects->Fire);
    dusk::SceneObject* aim = carried.FindChild("Aim");
    dusk::SceneObject* shell = carried.FindChild("Shell");
    ASSERT_TRUE(aim && shell);
    EXPECT_GT(aim->GetTransform().LocalPosition().z, 0.6f) << "the muzzle is at the barrels' end";
    Restart();
  }
}

// A burst keeps "Fire" playing with the cluster turning; the shots stop, it spins down and comes to rest on a
// barrel spacing, so "Idle" takes over without a jump.
TEST_F(RotaryGunTest, BurstTurnsTheBarrelsAndSpinsDownToRest) {
  for (const Rotary& r : kRotaries) {
    const WeaponInfo& row = Row(r);
    SCOPED_TRACE(row.PrefabName);
    IGunAction& v = Load(row.PrefabName, 0, 100);
    ASSERT_TRUE(RunUntil("Idle"));
    const float spacing = 360.0f / static_cast<float>(r.barrels);
    const int framesPerShot = static_cast<int>(std::lround(60.0f / gun->Rate));

    float last = BarrelPhase(spacing);
    int turned = 0;
    for (int shot = 0; shot < 20; ++shot) {
      v.OnFire();
      for (int f = 0; f < framesPerShot; ++f) {
        Frames(1);
        EXPECT_TRUE(In("Fire")) << "shot " << shot;
        float phase = BarrelPhase(spacing);
        if (std::fabs(phase - last) > 1.0f) ++turned;
        last = phase;
      }
    }
    EXPECT_GT(turned, 20 * framesPerShot / 2) << "the barrels turn through the burst";

    EXPECT_TRUE(RunUntil("Spin Down", 0.5f));
    Frames(6);
    EXPECT_GT(std::fabs(BarrelPhase(spacing) - last), 0.5f) << "still coasting";
    float rest = 0;
    for (float t = 0; In("Spin Down") && t < 2; t += 1.0f / 60) {
      rest = BarrelPhase(spacing);
      Frames(1);
    }
    EXPECT_TRUE(RunUntil("Idle", 0.2f));
    EXPECT_LT(std::min(rest, spacing - rest), 1.0f) << "the spin-down ends on a spacing, not at " << rest;
    Restart();
  }
}

// The motor spins up at a burst's first shot and runs down after its last, as the gun reports them, and not on the
// draw; the shots between and the spin-down state leave the sound alone. A hidden view stays silent.
TEST_F(RotaryGunTest, TheMotorSpinsUpWithABurstAndDownAfterIt) {
  for (const Rotary& r : kRotaries) {
    const WeaponInfo& row = Row(r);
    SCOPED_TRACE(row.PrefabName);
    IGunAction& v = Load(row.PrefabName, 0, 100);
    FirstPersonView& base = Base();
    ASSERT_TRUE(base.burstAudioSource);
    ASSERT_TRUE(base.SoundClips.burstStartSound && base.SoundClips.burstEndSound);
    ASSERT_TRUE(gun->FireStarted && gun->FireStopped);
    const dusk::AudioSource& source = *base.burstAudioSource;
    const std::string up = base.SoundClips.burstStartSound.Path(), down = base.SoundClips.burstEndSound.Path();
    ASSERT_TRUE(RunUntil("Idle"));
    EXPECT_NE(source.Clip.Path(), up) << "the draw";

    gun->FireStarted();
    EXPECT_EQ(source.Clip.Path(), up);
    for (int shot = 0; shot < 5; ++shot) {
      v.OnFire();
      Frames(4);
    }
    EXPECT_TRUE(RunUntil("Spin Down", 0.5f));
    Frames(3);
    EXPECT_EQ(source.Clip.Path(), up) << "the shots and the spin-down state play no motor sound of their own";
    gun->FireStopped();
    EXPECT_EQ(source.Clip.Path(), down);

    base.Owner().SetActive(false);
    gun->FireStarted();
    EXPECT_EQ(source.Clip.Path(), down) << "hidden";
    Restart();
  }
}

// Rounds left swap the drum or cell; an empty gun swaps it and works the charging handle, and both end by
// themselves. Above two stars the view's silencer flag is set, but with no silencer to fit the shot keeps its
// own sound and the muzzle stays at the barrels.
TEST_F(RotaryGunTest, ReloadsAndKeepsItsShotWithoutASilencer) {
  for (const Rotary& r : kRotaries) {
    const WeaponInfo& row = Row(r);
    SCOPED_TRACE(row.PrefabName);
    for (int loaded : {3, 0}) {
      IGunAction& v = Load(row.PrefabName, 0, 5);
      ASSERT_TRUE(RunUntil("Idle"));
      gun->LoadedBullets = loaded;
      v.OnReload();
      EXPECT_TRUE(RunUntil(loaded ? "Reload Ammo Left" : "Reload Out Of Ammo", 0.2f));
      Frames(1);
      EXPECT_TRUE(v.IsReloading());
      EXPECT_TRUE(RunUntil("Idle", 5));
      Frames(1);
      EXPECT_FALSE(v.IsReloading());
      Restart();
    }

    IGunAction& v = Load(row.PrefabName, 15);
    FirstPersonView& base = Base();
    ASSERT_EQ(base.Stars(), 3);
    const dusk::Vec3 muzzle = base.Spawnpoints.bulletSpawnPoint->Position();
    EXPECT_LT(dusk::Length(v.Aim()->GetTransform().Position() - muzzle), 1e-4f);
    v.OnFire();
    ASSERT_TRUE(base.shootAudioSource);
    EXPECT_EQ(base.shootAudioSource->Clip.Path(), base.SoundClips.shootSound.Path());
    EXPECT_TRUE(base.SoundClips.shootSound);
    Restart();
  }
}

// The first-person model with the attachments each star level shows stays within the weapon budget, the cluster is
// a part of its own so that it can turn, and every piece of both models is flat shaded and clockwise.
TEST_F(RotaryGunTest, EveryStarLevelDrawsWithinTheBudget) {
  dusk::ModelLoader loader;
  for (const Rotary& r : kRotaries) {
    const WeaponInfo& row = Row(r);
    SCOPED_TRACE(row.PrefabName);
    std::string error;
    std::optional<dusk::Model> model = loader.Load("Models/Weapons/" + row.PrefabName + "View", error);
    ASSERT_TRUE(model) << error;
    const dusk::MeshData* main = model->Find();
    ASSERT_NE(main, nullptr);
    const auto& bones = main->boneNames;
    EXPECT_NE(std::find(bones.begin(), bones.end(), "Barrels"), bones.end());
    auto shown = [](std::string_view piece, int stars) {
      if (piece == "DefaultClip") return stars < 5;
      if (piece == "TwoStarWidget") return stars > 1;
      if (piece == "IronSights") return stars <= 3;
      if (piece == "Scope1") return stars > 3;
      if (piece == "FiveStarClip") return stars > 4;
      return piece == "BulletInMag";
    };
    for (const dusk::ModelPiece& piece : model->pieces) dusk::test::ExpectFlatAndClockwise(piece.mesh);
    std::optional<dusk::Model> carried = loader.Load("Models/Weapons/" + row.PrefabName, error);
    ASSERT_TRUE(carried) << error;
    for (const dusk::ModelPiece& piece : carried->pieces) dusk::test::ExpectFlatAndClockwise(piece.mesh);
    for (int stars = 1; stars <= 5; ++stars) {
      size_t drawn = 0;
      for (const dusk::ModelPiece& piece : model->pieces)
        if (piece.name.empty() || shown(piece.name, stars)) drawn += piece.mesh.TriangleCount();
      EXPECT_LE(drawn, 1500u) << stars << " stars";
      EXPECT_GE(drawn, 900u) << stars << " stars: the best model in the game";
    }
  }
}

}  // namespace
}  // namespace duskline
