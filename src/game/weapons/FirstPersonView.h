#pragma once
// The behaviour every first-person weapon view shares: the arms shown while the battle camera looks through the
// view, attachments chosen by the weapon's star level, the weapon camera's field of view while aiming, draw, fire,
// reload, inspect, holster and grenade-throw animations, and the reload progress and load ends reported to the
// character motor. The seven weapon kinds derive from it and change only what differs (FirstPersonViews.h).
//
// Animator vocabulary (base layer): states "Draw", "Fire", "Aim Fire", "Aim Fire Scope 1".."4", "Reload Open",
// "Insert Bullet", "Reload Close", "GrenadeThrow", "Idle", "Inspect"; bools "Aim", "Aim Scope 1".."4", "Holster",
// "Walk", "Run"; trigger "Inspect". A name the animator lacks never matches.

#include <string>
#include <string_view>

#include "engine/assets/Template.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/Asset.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Schema.h"
#include "game/weapons/IGunAction.h"

namespace dusk {
class Animator;
class AnimatorRuntime;
class AudioSource;
class Camera;
class Light;
class Renderer;
class SkinnedMeshRenderer;
class SpriteRenderer;
struct StateInfo;
}  // namespace dusk

namespace duskline {

class CharacterMotor;

/// The attachment models a view switches by star level.
struct weaponAttachmentRenderers {
  dusk::Ref<dusk::SkinnedMeshRenderer> scope1Renderer, scope2Renderer, scope3Renderer, scope4Renderer;
  dusk::Ref<dusk::SkinnedMeshRenderer> ironSightsRenderer;
  dusk::Ref<dusk::SceneObject> scope1RenderMesh, scope2RenderMesh, scope3RenderMesh, scope4RenderMesh;  ///< Lenses.
  dusk::Ref<dusk::SpriteRenderer> scope1SpriteRenderer, scope2SpriteRenderer, scope3SpriteRenderer,
      scope4SpriteRenderer;  ///< Reticles.
  dusk::Ref<dusk::SkinnedMeshRenderer> silencerRenderer;

  static void Describe(dusk::Schema<weaponAttachmentRenderers>& s);
};

/// Where shots and casings leave the weapon.
struct spawnpoints {
  float casingDelayTimer = 0;  ///< Seconds from a shot to its casing, for the views that delay it.
  dusk::Ref<dusk::Transform> casingSpawnPoint;
  dusk::Ref<dusk::Transform> bulletSpawnPoint;  ///< The muzzle point of most views.
  dusk::Ref<dusk::Transform> baseSpawnPoint;    ///< The muzzle point of the pump shotgun.

  static void Describe(dusk::Schema<spawnpoints>& s);
};

struct soundClips {
  dusk::Asset<dusk::AudioClip> shootSound, takeOutSound, holsterSound, aimSound;
  dusk::Asset<dusk::AudioClip> silencerShootSound;
  dusk::Asset<dusk::AudioClip> reloadSound;  ///< The launchers' one reload.
  dusk::Asset<dusk::AudioClip> reloadSoundOutOfAmmo, reloadSoundAmmoLeft;
  /// At the first shot of a burst and after its last: a rotary gun's barrels spinning up and running down.
  dusk::Asset<dusk::AudioClip> burstStartSound, burstEndSound;

  static void Describe(dusk::Schema<soundClips>& s);
};

class FirstPersonView : public IGunAction {
 public:
  dusk::Ref<dusk::Camera> gunCamera;  ///< Draws the arms; its field of view is animated.
  dusk::Ref<dusk::Transform> scopeCameraBase;
  float fovSpeed = 15;                ///< Share of the way to the target field of view per second.
  float defaultFov = 40;              ///< Degrees, when not aiming.
  dusk::Ref<dusk::SceneObject> arms;  ///< Active only while arms viewing.

  bool scope1 = false, scope2 = false, scope3 = false, scope4 = false;     ///< Fitted scopes; see FittedScope.
  std::string scope1Texture, scope2Texture, scope3Texture, scope4Texture;  ///< Reticle sprites.
  float scope1TextureSize = 0.0045f, scope2TextureSize = 0.01f, scope3TextureSize = 0.006f,
        scope4TextureSize = 0.0025f;                                                 ///< Uniform scale of each reticle.
  float scope1AimFOV = 10, scope2AimFOV = 25, scope3AimFOV = 20, scope4AimFOV = 12;  ///< Degrees.
  bool ironSights = true;                                                            ///< Decided at Init.
  bool alwaysShowIronSights = false;
  float ironSightsAimFOV = 16;  ///< Degrees.
  weaponAttachmentRenderers WeaponAttachmentRenderers;

  float grenadeSpawnDelay = 0.35f;  ///< Seconds from the throw animation's start to the grenade's release.
  bool throwGrenadeLeft = true;
  dusk::Ref<dusk::Light> muzzleFlashLight;        ///< Off from Init on.
  dusk::Ref<dusk::AudioSource> mainAudioSource;   ///< Aim, holster, take-out and reload sounds.
  dusk::Ref<dusk::AudioSource> shootAudioSource;  ///< The shot.
  dusk::Ref<dusk::AudioSource> burstAudioSource;  ///< The burst's start and end sounds, which cut each other off.
  dusk::Asset<dusk::Template> casingPrefab;       ///< A spent casing that removes itself.
  spawnpoints Spawnpoints;
  soundClips SoundClips;
  dusk::Ref<dusk::Transform> DefaultClip;    ///< Magazine shown below five stars.
  dusk::Ref<dusk::Transform> TwoStarWidget;  ///< Attachment shown from two stars.
  dusk::Ref<dusk::Transform> FiveStarClip;   ///< Magazine shown at five stars.
  float ReloadEndTime = 0.9f;  ///< Normalised reload time at which a load is done; the display's denominator.

  static void Describe(dusk::Schema<FirstPersonView>& s);

  // ---- IGunAction
  dusk::Ref<BaseGun> Gun() const override { return gun_; }
  /// Also has the gun tell the view when a burst starts and ends.
  void SetGun(dusk::Ref<BaseGun> gun) override;
  dusk::Ref<dusk::SceneObject> Aim() const override;
  dusk::Ref<dusk::Transform> Barrel() const override;
  dusk::Ref<dusk::Transform> CameraBase() const override { return scopeCameraBase; }
  bool IsArmsViewing() const override { return armsViewing_; }
  bool IsAiming() const override { return isAiming; }
  bool IsReloading() const override { return isReloading; }
  bool IsThrowingLeft() const override { return throwGrenadeLeft; }
  bool IsZooming() const override { return zooming_; }
  void SetIsZooming(bool value) override { zooming_ = value; }
  bool IsWalking() const override { return walking_; }
  void SetIsWalking(bool value) override { walking_ = value; }
  bool IsRunning() const override { return running_; }
  void SetIsRunning(bool value) override { running_ = value; }
  bool IsFireReady() const override { return fireReady_; }
  void SetIsFireReady(bool value) override { fireReady_ = value; }
  void Init() override;
  void OnEnterArmsViewing() override;
  void OnLeaveArmsViewing() override;
  void OnFire() override;
  void OnReload() override;
  void OnInterruptLoad() override;
  void OnLoad() override;
  void OnUnload() override;
  void OnThrowGrenade() override;

  /// The gun's first shot after a pause (every shot of a single-shot gun), and the end of its burst: the burst
  /// sounds, while the view is shown.
  void OnBurstStart();
  void OnBurstEnd();

  /// The gun's loaded bullets; 0 without a gun.
  int currentAmmo() const;
  /// Shows the magazines, widgets, glow and sights of a star count (1..5): Init's choice by the weapon's level, and
  /// what the developers' pictures of a level use.
  void ShowStars(int stars);
  /// The star count the attachments were chosen for.
  int Stars() const { return stars_; }

 protected:
  void OnCreated() override;
  void OnStart() override;
  void OnFrame() override;
  void OnDestroyed() override;

  // ---- What a kind changes.
  /// The scope fitted above three stars (1..4), or 0 for a view with no scope to fit.
  virtual int FittedScope() const { return 1; }
  /// Whether iron sights together with a scope are reported.
  virtual bool LogsOneScope() const { return true; }
  /// Whether the view enters itself in the motor's animator registry while loaded.
  virtual bool UsesGunMap() const { return false; }
  /// Set-up after the magazine, widget and emission steps and before the sights (the silencer).
  virtual void InitAttachments() {}
  /// The input that asks for the aimed pose.
  virtual bool WantsAim() const { return zooming_; }
  /// One frame of the aimed or unaimed pose: field of view, aim bools, aim sound, reticles.
  virtual void StepAim(bool aiming);
  /// After AnimationCheck, every frame.
  virtual void AfterAnimationCheck() {}
  /// Chooses and plays the reload state.
  virtual void Reload();
  /// A base-layer state that counts as reloading.
  virtual bool IsReloadState(const dusk::StateInfo& state) const;
  /// The reload progress written to the motor while a reload state plays.
  virtual float ReloadProgress(const dusk::StateInfo& state) const;
  /// How far the interrupted load had got: the normalised time of the state that decides it, else 0.
  virtual float InterruptedLoadTime(const dusk::StateInfo& state) const;

  // ---- The gun's motor, the gun and the menu (FirstPersonViewLinks.cpp); each does nothing without them.
  CharacterMotor* Motor() const;
  /// The star count of the gun's weapon: its top level on a trial of it, else its saved level.
  int WeaponStars() const;
  /// Moves the gun's laser beam onto the muzzle point, on the player's bullet layer.
  void AttachLaser();
  void ReportReloadTime(float progress);
  void ReportReloadEndTime(float endTime);
  bool GrenadeInHand() const;
  /// The grenade leaves the hand.
  void ReleaseGrenade();
  /// The motor's end or cancel of a magazine or bullet load, by the gun's way of reloading.
  void EndLoad();
  void CancelLoad();

  // ---- Shared steps for the kinds.
  dusk::Animator* Anim() const;
  /// One field-of-view step toward `target`.
  void StepFov(float target);
  /// The sight bools, aim sound and reticles of the iron sights and scopes 1 to 4, toward their fields of view.
  void StepSightAim(bool aiming);
  /// Once per aim; re-armed when the aim ends.
  void PlayAimSoundOnce();
  void PlayShot(const dusk::Asset<dusk::AudioClip>& clip);
  void PlayOnMain(const dusk::Asset<dusk::AudioClip>& clip);
  /// "Aim Fire" and "Aim Fire Scope n" for every sight in use while aiming, else "Fire".
  void PlaySightFireState();
  /// "Aim Fire" while aiming, else "Fire".
  void PlayAimOrFire();
  /// A casing after `delay` seconds (at once for 0), when the view's object is active.
  void EjectCasing(float delay);
  void Play(std::string_view state);
  void CrossFade(std::string_view state);
  bool ObjectActive() const;

  // Run-time state.
  bool isAiming = false;
  bool isReloading = false;
  bool isInspecting = false;
  bool holstered = false;
  bool hasBeenHolstered = false;
  bool soundHasPlayed = false;  ///< The aim sound has played during this aim.

 private:
  struct Sight {
    bool* fitted;
    dusk::Ref<dusk::SkinnedMeshRenderer>* renderer;
    dusk::Ref<dusk::SceneObject>* lens;
    dusk::Ref<dusk::SpriteRenderer>* reticle;
    std::string* texture;
    float* textureSize;
    float* aimFov;
  };
  Sight Scope(int index);
  void AnimationCheck();
  void ApplyStars();
  void ApplyEmission();
  void ApplySights();
  void EnterGunMap();
  void LeaveGunMap();
  dusk::Routine GrenadeSpawnDelay(float seconds);
  dusk::Routine CasingDelay(float seconds);

  dusk::Ref<dusk::Animator> anim_;
  dusk::Ref<BaseGun> gun_;
  const dusk::AnimatorRuntime* gunMapKey_ = nullptr;  ///< Where this view is entered in the animator registry.
  bool grenadePending_ = false;                       ///< A throw has begun and its grenade not yet left.
  bool armsViewing_ = false;
  bool zooming_ = false;
  bool walking_ = false;
  bool running_ = false;
  bool fireReady_ = false;
  int stars_ = 0;
};

}  // namespace duskline
