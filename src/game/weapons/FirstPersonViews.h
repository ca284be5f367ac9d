#pragma once
// The seven first-person views, one per weapon kind, each holding only what sets it apart from FirstPersonView.
//
//                      aims on       fitted >2 stars  >3 stars  reload states                        registry
//   pump shotgun       zoom          -                scope 1   "Reload Open", "Insert Bullet"       yes
//   grenade launcher   zoom          -                scope 1   "Reload"                             no
//   handgun            zoom          silencer         scope 2   "Reload Ammo Left" / "Out Of Ammo"   no
//   rocket launcher    zoom          -                -         "Reload" after autoReloadDelay       no
//   sniper             fire-ready    silencer         -         "Reload Ammo Left" / "Out Of Ammo"   yes
//   automatic gun      zoom          silencer         scope 1   "Reload Ammo Left" / "Out Of Ammo"   no
//   bolt-action sniper fire-ready    silencer         -         "Reload Open", "Insert Bullet"       yes

#include "engine/math/Math.h"
#include "game/weapons/FirstPersonView.h"

namespace dusk {
class Material;
class MeshRenderer;
class ParticleSystem;
}  // namespace dusk

namespace duskline {

/// Opens once, then inserts one shell per bullet load; the animator closes by itself.
class PumpShotgunScriptKVDX final : public FirstPersonView {
 public:
  static void Describe(dusk::Schema<PumpShotgunScriptKVDX>& s);
  dusk::Ref<dusk::SceneObject> Aim() const override;

 protected:
  bool UsesGunMap() const override { return true; }
};

class GrenadeLauncherScriptKVDX final : public FirstPersonView {
 public:
  static void Describe(dusk::Schema<GrenadeLauncherScriptKVDX>& s);
  void OnFire() override;

 protected:
  void Reload() override;
  bool IsReloadState(const dusk::StateInfo& state) const override;
  float InterruptedLoadTime(const dusk::StateInfo& state) const override;
};

class RocketLauncherScriptKVDX final : public FirstPersonView {
 public:
  float aimFov = 18;                                        ///< Degrees, while aiming.
  dusk::Ref<dusk::SkinnedMeshRenderer> projectileRenderer;  ///< The rocket seen in the tube.
  dusk::Ref<dusk::ParticleSystem> muzzleParticles;
  float lightDuration = 0.02f;       ///< Seconds the muzzle light stays on after a shot.
  float autoReloadDelay = 0.4f;      ///< Seconds from a load's start to the reload animation.
  float showProjectileDelay = 1.0f;  ///< Seconds the tube stays empty once a load starts.

  static void Describe(dusk::Schema<RocketLauncherScriptKVDX>& s);
  bool IsReloading() const override { return isReloading || isReloadDelay; }
  void OnFire() override;
  void OnUnload() override;

 protected:
  int FittedScope() const override { return 0; }
  bool LogsOneScope() const override { return false; }
  void StepAim(bool aiming) override;
  /// Waits out autoReloadDelay before the animation, with the tube empty for showProjectileDelay.
  void Reload() override;
  bool IsReloadState(const dusk::StateInfo& state) const override;
  float InterruptedLoadTime(const dusk::StateInfo& state) const override;

 private:
  dusk::Routine ReloadAfterDelay(float seconds);
  dusk::Routine HideTubeRocket(float seconds);
  dusk::Routine MuzzleLight(float seconds);
  void ShowTubeRocket(bool shown);

  bool isReloadDelay = false;
};

/// Views that fit a silencer above two stars, which moves the muzzle to MuzzleP2.
class FirstPersonSilencedView : public FirstPersonView {
 public:
  bool silencer = false;                ///< Decided at Init.
  dusk::Ref<dusk::Transform> MuzzleP1;  ///< Muzzle without the silencer.
  dusk::Ref<dusk::Transform> MuzzleP2;  ///< Muzzle at the silencer's end.

  static void Describe(dusk::Schema<FirstPersonSilencedView>& s);

 protected:
  bool LogsOneScope() const override { return false; }
  void InitAttachments() override;
  /// The silenced shot when a silencer is fitted (and, for `needsModel`, its model exists), else the plain one.
  void PlayShotSound(bool needsModel);
};

/// Magazine reloads that show the bullet in the magazine: with rounds left, or empty (the bullet then shows late).
class FirstPersonMagazineView : public FirstPersonSilencedView {
 public:
  dusk::Ref<dusk::SkinnedMeshRenderer> bulletInMagRenderer;
  float showBulletInMagDelay = 0.6f;  ///< Seconds an empty reload hides the bullet in the magazine.

  static void Describe(dusk::Schema<FirstPersonMagazineView>& s);

 protected:
  void Reload() override;
  bool IsReloadState(const dusk::StateInfo& state) const override;
  float InterruptedLoadTime(const dusk::StateInfo& state) const override;

 private:
  dusk::Routine ShowBulletInMag(float seconds);
  void ShowBulletInMag(bool shown);
};

class HandgunScriptKVDX final : public FirstPersonMagazineView {
 public:
  float aimOffsetNoSilencer = -5;  ///< Yaw in degrees while arms viewing without a silencer.

  HandgunScriptKVDX();
  static void Describe(dusk::Schema<HandgunScriptKVDX>& s);
  void OnEnterArmsViewing() override;
  void OnLeaveArmsViewing() override;
  void OnFire() override;

 protected:
  int FittedScope() const override { return 2; }
  void AfterAnimationCheck() override;
};

class AutomaticGunScriptKVDX final : public FirstPersonMagazineView {
 public:
  static void Describe(dusk::Schema<AutomaticGunScriptKVDX>& s);
  void OnFire() override;

 protected:
  bool LogsOneScope() const override { return true; }
};

/// A scope camera instead of sight models: it renders the picture on the lens while aiming on the fire-ready input,
/// and the weapon camera slides onto the scope.
template <typename Base>
class FirstPersonScopedView : public Base {
 public:
  dusk::Ref<dusk::Camera> scopeCamera;
  dusk::Ref<dusk::MeshRenderer> scopeRender;      ///< The lens.
  dusk::Color fadeColor{0.05f, 0.06f, 0.08f, 1};  ///< The lens when not aiming.
  dusk::Color defaultColor{1, 1, 1, 1};           ///< The lens while aiming.
  float aimFOV = 20;                              ///< Degrees, through the scope.

  static void Describe(dusk::Schema<FirstPersonScopedView>& s);
  void Init() override;

 protected:
  int FittedScope() const override { return 0; }
  bool UsesGunMap() const override { return true; }
  void OnCreated() override;
  bool WantsAim() const override { return this->IsFireReady(); }
  void StepAim(bool aiming) override;
  float InterruptedLoadTime(const dusk::StateInfo& state) const override;
  /// The shot's clip: aimed at the eye, a round that goes as the finger lifts takes the gun down from it.
  void PlayScopedShot();

  /// The lens's own material copy (made once by its renderer); nullptr without a lens.
  dusk::Material* LensMaterial() const;
  /// Gives the scope camera its picture and shows it on the lens; called when the lens is first drawn, so without
  /// anything drawing the lens keeps its plain colour.
  void MakeScopePicture();
  /// 0 while aiming or while the lens stands before the eye, rising to 1 as it passes off the weapon camera's line.
  float GlassDarkness(bool aiming) const;

  dusk::Vec3 cameraIdlePosition{0.0f};  ///< The weapon camera's local position at Init.
};

class SniperScriptKVDX final : public FirstPersonScopedView<FirstPersonMagazineView> {
 public:
  static void Describe(dusk::Schema<SniperScriptKVDX>& s);
  void OnFire() override;
};

/// Shell by shell, like the pump shotgun, and reports its progress in thirds over open, insert and close.
class BoltActionSniperScriptKVDX final : public FirstPersonScopedView<FirstPersonSilencedView> {
 public:
  static void Describe(dusk::Schema<BoltActionSniperScriptKVDX>& s);
  void OnFire() override;

 protected:
  float ReloadProgress(const dusk::StateInfo& state) const override;
};

/// Registers the seven views and the casing they throw (called from RegisterWeapons).
void RegisterFirstPersonViews();

}  // namespace duskline
