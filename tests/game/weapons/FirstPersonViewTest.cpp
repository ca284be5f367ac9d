#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "ViewFixture.h"
#include "engine/render/Material.h"
#include "engine/render/components/Camera.h"
#include "engine/render/components/Light.h"
#include "engine/render/components/MeshRenderer.h"
#include "engine/render/components/SkinnedMeshRenderer.h"
#include "engine/render/components/SpriteRenderer.h"
#include "game/characters/Actor.h"
#include "game/weapons/GunEffects.h"
#include "game/weapons/WeaponAnimationHooks.h"

namespace duskline {
namespace {

using test::ViewFixture;

struct Kind {
  const char* name;
  std::vector<const char*> reload;  ///< The states a reload from empty passes through, in order.
  bool registered;                  ///< Kept in the motor's registry while loaded.
};

const std::vector<Kind> kKinds = {
    {"Breaker", {"Reload Open", "Insert Bullet", "Reload Close"}, true},
    {"Hailstorm", {"Reload"}, false},
    {"Pistol", {"Reload Out Of Ammo"}, false},
    {"Mule", {"Reload"}, false},
    {"Magnet", {"Reload Out Of Ammo"}, true},
    {"Ranger", {"Reload Out Of Ammo"}, false},
    {"Stork", {"Reload Open", "Insert Bullet", "Reload Close"}, true},
    {"Thresher", {"Reload Out Of Ammo"}, false},
    {"Overdrive", {"Reload Out Of Ammo"}, false},
};

class FirstPersonViewTest : public ViewFixture {
 protected:
  FirstPersonView& Base() const { return *dynamic_cast<FirstPersonView*>(view); }
  bool Registered() const { return CharacterMotor::animatorToGunMap.count(&Runtime()) > 0; }
};

// Each kind through its whole life on its real template: draw, fire, empty and reload, an interrupted load, a
// switch away in the middle of a reload, and a grenade throw; after each the view is back in "Idle", not reloading.
TEST_F(FirstPersonViewTest, EveryKindDrawsFiresReloadsIsInterruptedAndThrowsWithoutSticking) {
  for (const Kind& kind : kKinds) {
    SCOPED_TRACE(kind.name);
    IGunAction& v = Load(kind.name);
    EXPECT_TRUE(v.IsArmsViewing());
    EXPECT_EQ(Registered(), kind.registered);
    EXPECT_TRUE(RunUntil("Idle")) << "the draw ends by itself";

    v.OnFire();
    EXPECT_TRUE(RunUntil("Fire", 0.1f));
    EXPECT_TRUE(RunUntil("Idle"));

    gun->LoadedBullets = 0;
    v.OnReload();
    EXPECT_FLOAT_EQ(motor->AnimatorReloadEndTime, 0.9f);
    for (const char* state : kind.reload) EXPECT_TRUE(RunUntil(state)) << state;
    Frames(1);  // the view reads the state the animator reached in the frame before
    EXPECT_TRUE(v.IsReloading());
    EXPECT_TRUE(RunUntil("Idle", 5)) << "a reload leaves by itself";
    Frames(1);
    EXPECT_FALSE(v.IsReloading());

    v.OnReload();
    EXPECT_TRUE(RunUntil(kind.reload.front()));
    Frames(2);
    ASSERT_TRUE(v.IsReloading());
    v.OnInterruptLoad();
    EXPECT_FALSE(v.IsReloading());
    EXPECT_TRUE(RunUntil("Idle", 0.5f)) << "an interrupt fades to idle";

    v.OnReload();
    EXPECT_TRUE(RunUntil(kind.reload.front()));
    Frames(1);
    EXPECT_TRUE(v.IsReloading());
    v.OnUnload();
    arms->SetActive(false);
    EXPECT_FALSE(v.IsReloading()) << "switched away in the middle of a reload";
    EXPECT_FALSE(Registered());
    arms->SetActive(true);
    v.OnLoad();
    EXPECT_TRUE(RunUntil("Draw", 0.2f));
    EXPECT_TRUE(RunUntil("Idle"));
    Frames(1);
    EXPECT_FALSE(v.IsReloading()) << "nothing of the old reload comes back";

    v.OnThrowGrenade();
    EXPECT_TRUE(RunUntil("GrenadeThrow", 0.1f));
    EXPECT_TRUE(RunUntil("Idle"));
    EXPECT_TRUE(v.IsThrowingLeft());
    Restart();
  }
}

// In the game the muzzle flash, the "Flash" bone scaled up by the fire state, shows for an instant at each shot and
// is gone before the next one at the fastest rate.
TEST_F(FirstPersonViewTest, EveryKindFlashesForAnInstantAtEachShot) {
  for (const Kind& kind : kKinds) {
    SCOPED_TRACE(kind.name);
    IGunAction& v = Load(kind.name);
    ASSERT_TRUE(RunUntil("Idle"));
    dusk::Transform* flash = arms->GetTransform().FindDeep("Flash");
    ASSERT_NE(flash, nullptr);
    for (int shot = 0; shot < 2; ++shot) {
      v.OnFire();
      Frames(1);
      EXPECT_GT(flash->LocalScale().x, 10.0f) << "shot " << shot;
      Frames(3);  // 1/15 s, the interval of the fastest gun
      EXPECT_LT(flash->LocalScale().x, 1.01f) << "shot " << shot;
    }
    Restart();
  }
}

// A shot's flash hangs from the muzzle that fires and is drawn on that muzzle's layer: in a body's hands on the
// battle's layer, through the player's view only by the weapon camera, so no other camera (the sniper round's among
// them) sees a flash standing in front of it.
TEST_F(FirstPersonViewTest, AShotsFlashIsDrawnOnTheLayerOfTheMuzzleThatFires) {
  for (const char* name : {"Ranger", "Stork"}) {
    for (bool throughView : {false, true}) {
      SCOPED_TRACE(std::string(name) + (throughView ? " through the view" : " in a body's hands"));
      Load(name);
      gun->Aim = &gun->Owner().FindChild("Aim")->GetTransform();
      if (throughView) gun->GunAction = view;
      dusk::Transform* muzzle = gun->CurrentAim();
      ASSERT_NE(muzzle, nullptr);
      ASSERT_EQ(muzzle->Owner().Layer(), throughView ? 10 : 0);
      gun->Owner().GetComponent<GunEffects>()->OnFire(0);
      ASSERT_EQ(muzzle->Children().size(), 1u) << "the flash is made on the firing muzzle";
      std::vector<dusk::Renderer*> drawn;
      muzzle->Children()[0]->Owner().GetComponentsInChildren(drawn, true);
      ASSERT_FALSE(drawn.empty());
      for (dusk::Renderer* r : drawn) EXPECT_EQ(r->Owner().Layer(), muzzle->Owner().Layer());
      Restart();
    }
  }
}

struct Stars {
  const char* name;
  int levelIndex;
  int stars;
  bool defaultClip, twoStar, fiveStar, ironSights, scope, silencer;
  int scopeIndex;  ///< The scope fitted above three stars.
};

// The level thresholds are 5, 15, 30 and 60: one star below 5, five from 60.
TEST_F(FirstPersonViewTest, StarLevelChoosesMagazinesWidgetsSightsAndSilencer) {
  const Stars cases[] = {
      {"Ranger", 0, 1, true, false, false, true, false, false, 1},
      {"Ranger", 5, 2, true, true, false, true, false, false, 1},
      {"Ranger", 15, 3, true, true, false, true, false, true, 1},
      {"Ranger", 30, 4, true, true, false, false, true, true, 1},
      {"Ranger", 60, 5, false, true, true, false, true, true, 1},
      {"Pistol", 30, 4, true, true, false, false, true, true, 2},
      {"Breaker", 30, 4, true, true, false, false, true, false, 1},
  };
  for (const Stars& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " level " + std::to_string(c.levelIndex));
    Load(c.name, c.levelIndex);
    FirstPersonView& v = Base();
    EXPECT_EQ(v.Stars(), c.stars);
    EXPECT_EQ(v.DefaultClip->Owner().ActiveSelf(), c.defaultClip);
    EXPECT_EQ(v.TwoStarWidget->Owner().ActiveSelf(), c.twoStar);
    EXPECT_EQ(v.FiveStarClip->Owner().ActiveSelf(), c.fiveStar);
    EXPECT_EQ(v.ironSights, c.ironSights);
    EXPECT_EQ(v.WeaponAttachmentRenderers.ironSightsRenderer->Enabled(), c.ironSights);
    const auto& scope =
        c.scopeIndex == 1 ? v.WeaponAttachmentRenderers.scope1Renderer : v.WeaponAttachmentRenderers.scope2Renderer;
    EXPECT_EQ(scope->Enabled(), c.scope);
    EXPECT_EQ(c.scopeIndex == 1 ? v.scope1 : v.scope2, c.scope);
    if (auto* silenced = dynamic_cast<FirstPersonSilencedView*>(&v)) {
      EXPECT_EQ(silenced->silencer, c.silencer);
      EXPECT_EQ(v.WeaponAttachmentRenderers.silencerRenderer->Enabled(), c.silencer);
      dusk::Vec3 muzzle = (c.silencer ? silenced->MuzzleP2 : silenced->MuzzleP1)->Position();
      EXPECT_LT(dusk::Length(v.Aim()->GetTransform().Position() - muzzle), 1e-4f) << "the muzzle point";
    }
    EXPECT_FALSE(v.muzzleFlashLight && v.muzzleFlashLight->Enabled());
    Restart();
  }
}

TEST_F(FirstPersonViewTest, FourStarsWithoutTheScopeModelKeepTheIronSightsAndSayWhy) {
  std::string error;
  Load("Ranger", 30);
  FirstPersonView& fitted = Base();
  EXPECT_TRUE(fitted.scope1);
  EXPECT_FALSE(fitted.ironSights);
  EXPECT_FLOAT_EQ(fitted.WeaponAttachmentRenderers.scope1SpriteRenderer->GetTransform().LocalScale().x, 0.0045f);
  EXPECT_FALSE(Logged("Only use one scope attachment"));

  fitted.WeaponAttachmentRenderers.scope1Renderer = nullptr;
  fitted.Init();
  EXPECT_TRUE(fitted.scope1) << "flagged by the stars";
  EXPECT_TRUE(fitted.ironSights) << "but there is no scope to look through";
  EXPECT_TRUE(
      Logged("Only use one scope attachment, animations won't work properly if several scope attachments are "
             "being used"));
}

bool Carries(const dusk::Material& material, std::string_view property) {
  for (const dusk::MaterialProperty& p : material.Properties())
    if (p.name == property) return true;
  return false;
}

TEST_F(FirstPersonViewTest, FiveStarsLightTheEmissionMaterials) {
  Load("Ranger", 60);
  std::vector<dusk::Renderer*> renderers;
  arms->GetComponentsInChildren(renderers, true);
  int lit = 0;
  for (dusk::Renderer* r : renderers)
    for (size_t slot = 0; slot < r->MaterialCount(); ++slot)
      if (r->SharedMaterials()[slot] && Carries(*r->SharedMaterials()[slot], "_Emission")) {
        EXPECT_FLOAT_EQ(r->MaterialInstance(slot)->GetFloat("_Emission"), 1.0f);
        ++lit;
      }
  EXPECT_GT(lit, 0) << "the five-star magazine carries an emission material";
}

// Aiming needs the zoom (the snipers: the fire-ready input) and no reload, inspection or grenade.
TEST_F(FirstPersonViewTest, AimsOnlyOnItsInputAndNeverWhileReloading) {
  IGunAction& rifle = Load("Ranger");
  dusk::Camera& camera = *Base().gunCamera;
  RunUntil("Idle");
  rifle.SetIsZooming(true);
  Frames(30);
  EXPECT_TRUE(rifle.IsAiming());
  EXPECT_TRUE(Runtime().GetBool("Aim"));
  EXPECT_LT(camera.FieldOfView, 42) << "toward the iron sights' field of view";
  EXPECT_TRUE(RunUntil("Aim", 0.3f));

  gun->LoadedBullets = 0;
  rifle.OnReload();
  RunUntil("Reload Out Of Ammo");
  Frames(20);
  EXPECT_FALSE(rifle.IsAiming());
  EXPECT_FALSE(Runtime().GetBool("Aim"));
  EXPECT_GT(camera.FieldOfView, 45) << "back toward the unaimed field of view";
  Restart();

  IGunAction& sniper = Load("Magnet");
  RunUntil("Idle");
  sniper.SetIsZooming(true);
  Frames(5);
  EXPECT_FALSE(sniper.IsAiming()) << "the zoom alone does not aim a sniper";
  sniper.SetIsFireReady(true);
  Frames(5);
  EXPECT_TRUE(sniper.IsAiming());
}

namespace {

/// The loaded sniper's scope camera and the lens it draws onto (none when the arms hold no sniper).
std::pair<dusk::Camera*, dusk::MeshRenderer*> ScopeOf(dusk::SceneObject& arms) {
  if (auto* v = arms.GetComponentInChildren<SniperScriptKVDX>(true))
    return {v->scopeCamera.Get(), v->scopeRender.Get()};
  if (auto* v = arms.GetComponentInChildren<BoltActionSniperScriptKVDX>(true))
    return {v->scopeCamera.Get(), v->scopeRender.Get()};
  return {nullptr, nullptr};
}

/// How far the lens stands from the middle of a camera's view, in shares of the view along its farther axis; behind
/// the camera it stands off the view altogether.
float LensOffCentre(const dusk::Camera& camera, const dusk::MeshRenderer& lens) {
  const dusk::Vec3 at = camera.WorldToViewportPoint(lens.GetTransform().Position());
  if (at.z <= 0) return std::numeric_limits<float>::infinity();
  return std::max(std::abs(at.x - 0.5f), std::abs(at.y - 0.5f));
}

}  // namespace

// Both snipers look through a camera of their own that rides the gun, so the reticle and the magnified picture
// move together; it draws the battle without the gun, only while the scope is up, onto a lens that asks for it.
TEST_F(FirstPersonViewTest, SnipersMagnifyThroughAScopeCameraOnTheGunOnlyWhileAiming) {
  for (const char* name : {"Magnet", "Stork"}) {
    SCOPED_TRACE(name);
    IGunAction& sniper = Load(name);
    auto [scope, lens] = ScopeOf(*arms);
    ASSERT_TRUE(scope && lens);
    EXPECT_EQ(scope->GetTransform().Parent(), lens->GetTransform().Parent()) << "on the gun, beside the lens";
    EXPECT_LT(scope->FieldOfView, Base().gunCamera->FieldOfView / 2) << "it magnifies";
    EXPECT_EQ(scope->CullingMask & (int64_t{1} << 10), 0) << "the gun stays out of its picture";
    EXPECT_TRUE(lens->onWillRender) << "the lens makes its picture where it is drawn";
    RunUntil("Idle");
    EXPECT_FALSE(scope->Enabled());
    sniper.SetIsFireReady(true);
    Frames(5);
    EXPECT_TRUE(scope->Enabled());
    sniper.SetIsFireReady(false);
    Frames(40);  // Lowered.
    EXPECT_FALSE(scope->Enabled());
    Restart();
  }
}

// A quick tap lets go before the gun has come up, and the tube still passes before the eye after it: all the while
// the lens stands in line with the weapon camera the glass shows the scope's picture, not its lowered dark; once
// the gun is down the scope camera is off again.
TEST_F(FirstPersonViewTest, ASniperTappedShowsThePictureWhileTheLensIsBeforeTheEye) {
  for (const char* name : {"Magnet", "Stork"}) {
    SCOPED_TRACE(name);
    IGunAction& sniper = Load(name);
    auto [scope, lens] = ScopeOf(*arms);
    ASSERT_TRUE(scope && lens);
    RunUntil("Idle");
    sniper.SetIsFireReady(true);
    Frames(2);
    sniper.SetIsFireReady(false);
    int inLine = 0;
    for (int frame = 0; frame < 90; ++frame) {
      Frames(1);
      if (LensOffCentre(*Base().gunCamera, *lens) > 0.08f) continue;
      ++inLine;
      EXPECT_TRUE(scope->Enabled()) << "frame " << frame;
      EXPECT_GT(lens->MaterialInstance(0)->GetColor("_Color").r, 0.9f) << "frame " << frame;
    }
    EXPECT_GT(inLine, 0) << "the tube came before the eye after the tap";
    EXPECT_FALSE(scope->Enabled()) << "lowered";
    Restart();
  }
}

// A sniper's round goes as the finger lifts, with the gun up at the eye, and the scope overlay opens over the half
// second after it. The gun comes down with the shot and works its bolt at the hip: held at the eye through the
// bolt, the eyepiece stood in the middle of the view, a dark ring, once the overlay had gone.
TEST_F(FirstPersonViewTest, ASnipersShotOnTheFingersReleaseTakesTheEyepieceFromTheMiddleOfTheView) {
  for (const char* name : {"Magnet", "Stork"}) {
    SCOPED_TRACE(name);
    IGunAction& sniper = Load(name);
    auto [scope, lens] = ScopeOf(*arms);
    ASSERT_TRUE(scope && lens);
    RunUntil("Idle");
    sniper.SetIsFireReady(true);
    Frames(30);
    ASSERT_TRUE(sniper.IsAiming());
    // As in a battle: the round goes before the view learns that the finger is off.
    sniper.OnFire();
    sniper.SetIsFireReady(false);
    // Through the bolt and back to idle, after a tenth of a second to come down.
    for (int frame = 1; frame <= 72; ++frame) {
      Frames(1);
      if (frame == 20) {
        EXPECT_TRUE(Runtime().CurrentState(0).IsName("Fire")) << "the bolt is worked at the hip";
      }
      if (frame < 6) continue;
      EXPECT_GT(LensOffCentre(*Base().gunCamera, *lens), 0.2f) << "frame " << frame;
    }
    Restart();
  }
}

// The player's body is never drawn: the gun in its hand is hidden with it, and the view's arms hold it on screen.
// The gun is pooled, so in the hands of a body that shows itself it is drawn again.
TEST_F(FirstPersonViewTest, TheHeldGunIsDrawnOnlyInTheHandsOfABodyThatShowsItself) {
  auto item = dusk::Asset<dusk::Template>::Load("Weapons/Hornet");
  ASSERT_TRUE(item);
  dusk::SceneObject& carried = item->Instantiate();
  std::vector<dusk::Renderer*> model;
  carried.GetComponentsInChildren(model, true);
  ASSERT_FALSE(model.empty());
  BaseGun* held = carried.GetComponent<BaseGun>();
  ASSERT_NE(held, nullptr);
  for (const bool shows : {false, true, false}) {
    SCOPED_TRACE(shows);
    dusk::SceneObject& body = dusk::World::Get().Create(shows ? "Survivor" : "Player");
    body.AddComponent<Actor>()->IsShowAvatar = shows;
    held->Init(body.AddComponent<CharacterMotor>());
    for (const dusk::Renderer* r : model) EXPECT_EQ(r->Enabled(), shows) << r->Owner().Name();
  }
}

TEST_F(FirstPersonViewTest, WalkingAndRunningSetTheirBools) {
  IGunAction& v = Load("Ranger");
  v.SetIsWalking(true);
  v.SetIsRunning(true);
  Frames(1);
  EXPECT_FALSE(Runtime().GetBool("Walk")) << "running overrides walking";
  EXPECT_TRUE(Runtime().GetBool("Run"));
  v.SetIsRunning(false);
  Frames(1);
  EXPECT_TRUE(Runtime().GetBool("Walk"));
}

TEST_F(FirstPersonViewTest, BoltActionReportsItsReloadInThirds) {
  IGunAction& v = Load("Stork", 0, 0);
  RunUntil("Idle");
  v.OnReload();
  ASSERT_TRUE(RunUntil("Insert Bullet"));
  while (State().normalizedTime < 0.5f) Frames(1);
  float t = State().normalizedTime;
  Frames(1);
  EXPECT_NEAR(motor->AnimatorReloadTime, 0.3f + t * 0.3f, 1e-5f) << "one third done, then t of the next third";
}

TEST_F(FirstPersonViewTest, EmptyHandgunHoldsItsSlideBackAndShowsTheMagazineBulletLate) {
  IGunAction& v = Load("Pistol", 0, 0);
  auto& pistol = dynamic_cast<HandgunScriptKVDX&>(v);
  Frames(1);
  EXPECT_TRUE(Runtime().GetBool("Out Of Ammo Slider"));
  EXPECT_FLOAT_EQ(Runtime().LayerWeight(1), 1.0f);

  v.OnReload();
  EXPECT_FALSE(pistol.bulletInMagRenderer->Enabled()) << "an empty reload hides the bullet in the magazine";
  Frames(30);  // 0.5 s of the 0.6 s
  EXPECT_FALSE(pistol.bulletInMagRenderer->Enabled());
  Frames(10);
  EXPECT_TRUE(pistol.bulletInMagRenderer->Enabled());

  gun->LoadedBullets = 3;
  Frames(1);
  EXPECT_FALSE(Runtime().GetBool("Out Of Ammo Slider"));
  EXPECT_FLOAT_EQ(Runtime().LayerWeight(1), 0.0f);
}

TEST_F(FirstPersonViewTest, HandgunWithoutSilencerTurnsWhileArmsViewing) {
  IGunAction& v = Load("Pistol");  // one star: no silencer
  auto facing = [this] { return Base().GetTransform().LocalRotation() * dusk::kForward; };
  EXPECT_LT(dusk::Length(facing() - dusk::Euler(dusk::Vec3(0, -5, 0)) * dusk::kForward), 1e-4f);
  v.OnLeaveArmsViewing();
  EXPECT_LT(dusk::Length(facing() - dusk::kForward), 1e-4f);
  EXPECT_FALSE(Base().arms->ActiveSelf());
}

// Switching away during the rocket launcher's delay before its reload animation leaves nothing behind.
TEST_F(FirstPersonViewTest, RocketLauncherSwitchedAwayDuringItsReloadDelayStopsReloading) {
  IGunAction& v = Load("Mule", 0, 0);
  auto& rocket = dynamic_cast<RocketLauncherScriptKVDX&>(v);
  RunUntil("Idle");
  v.OnFire();
  EXPECT_FALSE(rocket.projectileRenderer->Enabled()) << "the rocket has left the tube";
  EXPECT_TRUE(rocket.muzzleFlashLight->Enabled());
  v.OnReload();
  EXPECT_TRUE(v.IsReloading()) << "from the start of the delay";
  v.OnUnload();
  arms->SetActive(false);
  EXPECT_FALSE(v.IsReloading());
  EXPECT_TRUE(rocket.projectileRenderer->Enabled());
  EXPECT_FALSE(rocket.muzzleFlashLight->Enabled());
  arms->SetActive(true);
  Frames(60);
  EXPECT_FALSE(v.IsReloading()) << "the delayed reload never comes";
}

TEST_F(FirstPersonViewTest, AViewDestroyedWhileLoadedLeavesTheRegistry) {
  Load("Breaker");
  ASSERT_TRUE(Registered());
  dusk::Destroy(*arms);
  Frames(1);
  EXPECT_TRUE(CharacterMotor::animatorToGunMap.empty());
}

// The shell-insert state hook ends or cancels the load of the motor whose gun's view is drawn: it finds that view
// in the registry, so a view put away (or one that never registers) reaches no motor.
TEST_F(FirstPersonViewTest, ShellInsertHookReachesOnlyTheMotorOfADrawnView) {
  IGunAction& v = Load("Breaker");
  EXPECT_EQ(InsertShellAnimation::MotorOf(Runtime()), motor);
  v.OnUnload();
  EXPECT_EQ(InsertShellAnimation::MotorOf(Runtime()), nullptr);
  Restart();
  Load("Pistol");
  EXPECT_EQ(InsertShellAnimation::MotorOf(Runtime()), nullptr);
}

}  // namespace
}  // namespace duskline
