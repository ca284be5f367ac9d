#pragma once
// A firearm carried by an actor, the player's and the enemies' alike: the fire clock and rate, spread, the ray
// cast with its own-body, shield and friend rules, ray hits or projectiles, the explosive shot, the secondary
// bullet, the laser beam with its chain beams and the sniper slow motion. The character motor decides when to
// fire, sets the ray for the frame and calls the gun; `Gun` fills the numbers from the weapon tables.
//
// The frame step runs once per frame: in the gun's own after-frame step while the battle world runs, unless the
// motor already ran it this frame through UpdateManually.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/assets/Template.h"
#include "engine/math/Math.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/scene/Asset.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/weapons/GameHelperShots.h"
#include "game/weapons/WeaponTypes.h"

namespace dusk {
class Animator;
class Collider;
class Renderer;
class SceneObject;
class Transform;
}  // namespace dusk

namespace duskline {

class Actor;
class CharacterMotor;
class GunEffects;
class IGunAction;
class IGunListener;
class Laser;
class LaserScope;
struct Hit;
struct ScopeInfo;
struct WeaponInfo;
struct WeaponLevelInfo;

/// Where the support hand holds a gun in a stance; an unset grip falls back to the gun's LeftHandDefault.
struct GunLeftHandOverwrite {
  dusk::Ref<dusk::Transform> Aim;
  dusk::Ref<dusk::Transform> Crouch;
  dusk::Ref<dusk::Transform> LowCover;
  dusk::Ref<dusk::Transform> TallCover;

  static void Describe(dusk::Schema<GunLeftHandOverwrite>& s) {
    s.Field("Aim", &GunLeftHandOverwrite::Aim)
        .Field("Crouch", &GunLeftHandOverwrite::Crouch)
        .Field("LowCover", &GunLeftHandOverwrite::LowCover)
        .Field("TallCover", &GunLeftHandOverwrite::TallCover);
  }
};

class BaseGun : public dusk::Component {
 public:
  ~BaseGun() override;

  // ---- Identity and stats
  int WeaponId = 0;  ///< Id of the weapon's record (template).
  /// The weapon's shared table record, looked up by WeaponId on first read and then kept; none when unknown.
  duskline::WeaponInfo* WeaponInfo();
  /// The level record chosen by `Gun` at set-up; none without levels.
  const WeaponLevelInfo* weaponLevelInfo = nullptr;
  std::string Name = "Gun";
  duskline::ShootType ShootType = duskline::ShootType::Once;
  WeaponType Type = WeaponType::Pistol;
  WeaponType SecondaryType = WeaponType::Launcher;
  int SubId = 0;
  int MagazineSize = 10;
  int LoadedBullets = 10;
  float Rate = 7;  ///< Shots per second before the actor's rate factor.
  int BulletsPerShot = 1;
  bool ConsumeSingleBulletPerShot = true;  ///< One bullet per shot instead of one per pellet.
  float Distance = 50;                     ///< m, ray length.
  float Damage = 10;
  float Error = 0;  ///< Degrees of random spread.
  bool Scattering = false;
  float ScatteringAngle = 30;  ///< Degrees of the pellet fan.
  float Zoom = 30;
  dusk::Ref<dusk::Transform> Scope;
  /// Sets ScopeId and looks its record up in the constants; the record is none for an id not listed.
  void SetScopeId(int id);
  int ScopeId() const { return scopeId_; }
  const duskline::ScopeInfo* ScopeInfo() const { return scopeInfo_; }
  /// A scope record and a sniper.
  bool AutoScope() const;

  // ---- Reload and aiming flags read by the motor
  bool AutoReload = false;
  bool ReloadWithMagazines = true;
  bool CanInterruptBulletLoad = true;
  bool PumpAfterFinalLoad = false;
  bool PumpAfterBulletLoad = false;
  bool PumpAfterFire = false;
  bool FireOnMobileAim = true;
  bool LaserOnlyOnZoom = true;
  bool FireOnKeyUp = false;
  bool IsAimOutOfCover = false;
  bool IsSprintIK = true;
  bool DebugAim = false;
  float FireDuration = 0.6f;            ///< s after the last shot the gun counts as firing.
  float DamageResponseWaitTime = 1.0f;  ///< s, the reaction delay of each hit.
  GunRecoilSettings Recoil;

  // ---- Secondary bullet
  dusk::Ref<dusk::SceneObject> SecondaryAim;
  dusk::Asset<dusk::Template> SecondaryBullet;
  float SecondaryBulletRate = 0.1f;  ///< Chance per shot.
  float SecondaryBulletCD = 3.0f;    ///< s of game time between two.
  float lastSecondaryFireTime = 0;   ///< Game time of the last one.

  // ---- Laser bullet
  bool IsLaserBullet = false;
  dusk::Asset<dusk::Template> LaserBllet;  ///< Template of the beam.
  dusk::Ref<dusk::SceneObject> CurrentLaserBllet;
  std::vector<dusk::Ref<dusk::SceneObject>> subLasers;
  std::vector<std::vector<dusk::Ref<LaserScope>>> subLaserScopes;  ///< Per extra beam.
  std::vector<dusk::Ref<Actor>> laserEnemys;                       ///< Actors the extra beams target this frame.

  bool WhiteScreen = false;  ///< An explosive shot flashes the screen.

  // ---- Scene parts (template)
  dusk::Ref<dusk::Transform> Aim;  ///< The muzzle point, found by name "Aim" at set-up.
  dusk::Ref<dusk::Transform> Barrel;
  dusk::Ref<dusk::Transform> ShellPoint;  ///< Found by name "Shell".
  dusk::Asset<dusk::Template> Bullet;     ///< Projectile template; none for a ray gun.
  dusk::Ref<dusk::SceneObject> CurrentBullet;
  dusk::Ref<dusk::SceneObject> CurrentMag;
  dusk::Ref<dusk::Transform> LeftHandDefault;
  GunLeftHandOverwrite LeftHandOverwrite;  ///< Grips that replace LeftHandDefault by stance.
  dusk::Ref<Laser> LaserOverwrite;
  dusk::Ref<GunEffects> Effects;

  // ---- First-person view
  dusk::Asset<dusk::Template> FirstPersonPerfab;
  dusk::Ref<dusk::SceneObject> FirstPersonInst;
  dusk::Vec3 FirstPersonPosition{0.0f};  ///< (0, motor's GunBaseHeight, 0).
  dusk::Ref<dusk::Animator> FirstPersonAnimator;
  /// The view of the first-person arms; none without arms or once they are destroyed.
  dusk::Ref<IGunAction> GunAction;

  // ---- Callbacks
  std::function<void()> MagazineLoadStarted, FullyLoaded, BulletLoadStarted, BulletLoaded, PumpStarted, Pumped, Fired,
      EmptyFire, FireStarted, FireStopped;
  std::function<void(const Hit&)> SuccessfulyHit;

  /// The owning motor; none before Init and once the motor is destroyed.
  dusk::Ref<CharacterMotor> Motor;
  bool isInvisible = false;

  // ---- Loading (Gun supplies these)
  virtual int LoadedBulletsLeft() const = 0;
  virtual void SetLoadedBulletsLeft(int value) = 0;
  virtual bool IsFullyLoaded() const = 0;
  /// Set-up when the weapon is put into a slot: the motor, the laser beam and the first-person arms.
  virtual void Init(CharacterMotor* motor);
  virtual void OnRelive() = 0;
  virtual void RefreshData() = 0;
  /// Stops firing, destroys the beams and the first-person arms.
  virtual void OnUnload();
  virtual void OnMagazineLoadStart();
  virtual void OnBulletLoadStart();
  virtual void OnPumpStart();
  virtual void OnPumped();
  virtual void OnVisible();
  virtual void OnInvisible();
  virtual bool LoadMagazine() = 0;
  virtual bool LoadBullet() = 0;
  virtual void Consume() = 0;
  virtual void SecondaryConsume() = 0;

  // ---- Requests and settings
  void TryFireNow() { _isFiringOnNextUpdate = true; }
  void ToUse() { TryFireNow(); }
  void FireWhenReady() { _isGoingToFire = true; }
  void CancelFire() { _isGoingToFire = false; }
  /// Whether the motor lets the gun fire this frame, decided as it aims.
  void Allow(bool value) { _isAllowed = value; }
  void SetupRaycastThisFrame(dusk::Vec3 origin, dusk::Vec3 target);
  void SetFireCondition(int side) {
    _hasFireCondition = true;
    _fireConditionSide = side;
  }
  void CancelFireCondition() { _hasFireCondition = false; }
  void IgnoreSelf(bool value) { _isIgnoringSelf = value; }
  void AddErrorThisFrame(float degrees) { _additionalError += degrees; }
  void SetBaseErrorMultiplierThisFrame(float multiplier) { _errorMultiplier = multiplier; }
  /// Runs the frame step now unless it already ran this frame.
  void UpdateManually();
  void StopFire();

  // ---- Queries
  /// The first-person view's aim point when a view is attached, else Aim; none when neither exists.
  dusk::Transform* CurrentAim() const;
  dusk::Vec3 Origin() const;
  dusk::Vec3 Direction() const;
  dusk::Vec3 RaycastOrigin() const;
  dusk::Vec3 RaycastTarget() const;
  dusk::Vec3 SecondaryOrigin() const;
  dusk::Vec3 RaycastSecondaryTarget() const;
  bool HasRaycastSetup() const { return _isUsingCustomRaycast; }
  bool HasJustFired() const { return _hasJustFired; }
  bool CanHit() const { return _hitWait <= 0; }
  bool IsAllowed() const { return _isAllowed; }
  bool IsFiring() const { return _lastFireElaspe > 0; }
  const std::vector<IGunListener*>& Listeners() const { return _listeners; }
  dusk::Renderer* Renderer() const;
  /// Whether the gun's ray from RaycastOrigin toward RaycastTarget meets a friend first.
  bool CheckHitFriend();
  /// The object the ray strikes, walked up to the first one with a health above 0; none otherwise.
  dusk::SceneObject* FindCurrentAimedHealthTarget();

  // ---- Animation-event relays
  void NotifyEject();
  void NotifyRechamber();
  void NotifyPump();
  void NotifyPumpStart();
  void NotifyMagazineLoadStart();
  void NotifyBulletLoadStart();
  void NotifyMagazineLoadEnd();

  // ---- First-person view switches
  void LoadFirstPersonGun();
  void UnloadFirstPersonGun();

  static void Describe(dusk::Schema<BaseGun>& s);

 protected:
  void OnCreated() override;
  void OnStart() override;
  void OnFrame() override;
  void OnAfterFrame() override;
  void OnDestroyed() override;
  /// The frame step: fire clock, shots, laser beams, the sight and the per-frame spread reset.
  virtual void Frame();

  /// The ray of the gun: the accepted hit, or a hit without collider. `isFriend` tells whether it met a friend.
  dusk::RaycastHit Raycast(dusk::Vec3 origin, dusk::Vec3 direction, bool& isFriend, bool friendCheck, bool ignoreShield,
                           bool ignoreFriend);
  dusk::Vec3 calculateRaycastDirection(dusk::Vec3 target, dusk::Vec3 origin);
  bool fire(float delay, bool consume, int index, int count);
  bool secondaryFire(float delay, bool consume);

  dusk::Ref<dusk::Renderer> _renderer;
  std::vector<dusk::Ref<dusk::Renderer>> activeRenderers;
  /// The held model of a gun with a first-person view, drawn only in the hands of a body that shows itself.
  std::vector<dusk::Ref<dusk::Renderer>> heldModel_;
  std::vector<IGunListener*> _listeners;  ///< Components of this object, so they live as long as the gun.
  std::array<dusk::RaycastHit, 16> _hits{};
  bool _isUsingCustomRaycast = false;
  dusk::Vec3 _customRaycastOrigin{0.0f};
  dusk::Vec3 _customRaycastTarget{0.0f};
  float _fireWait = 0;        ///< s until the next shot may go off; negative when one is due.
  float _lastFireElaspe = 0;  ///< s the gun still counts as firing.
  float _hitWait = 0;         ///< s
  bool _isGoingToFire = false;
  bool _isFiringOnNextUpdate = false;
  bool _isAllowed = true;
  bool _hasJustFired = false;
  bool _isIgnoringSelf = true;
  bool _hasFireCondition = false;
  int _fireConditionSide = 0;
  float _additionalError = 0;  ///< Degrees, this frame only.
  float _errorMultiplier = 1;  ///< This frame only.
  bool _hasUpdatedThisFrame = false;
  bool _hasManuallyUpdated = false;
  uint64_t guardFrame_ = 0;  ///< The frame the two guards above belong to.
  dusk::Ref<Laser> _laser;

  // Sniper slow motion, in unscaled time.
  bool isSlotCamera = false;
  float totalTime = 0;                             ///< s
  float unscaleTargetTime1 = 2;                    ///< s
  float unscaleTargetTime2 = 3;                    ///< s
  dusk::Ref<dusk::SceneObject> slowMotionBullet_;  ///< The sniper bullet whose flight the ramp follows.
  bool slowMotionWatchesBullet_ = false;           ///< The ramp ends when that bullet is gone.

 private:
  /// Without a projectile script on the template, `struck` (when there is one) takes the hit at once.
  void SpawnProjectile(const Hit& hit, duskline::WeaponInfo& record, dusk::Vec3 end, dusk::Vec3 offsetPos,
                       dusk::Vec3 offsetAngle, dusk::Collider* struck);
  void deliverRayHit(const Hit& templateHit, dusk::RaycastHit hit, dusk::Vec3 origin, dusk::Vec3 direction);
  /// The rules every shot of this gun carries (attacker, struck object, kind, effects, buffs, record flags); the
  /// caller adds where it struck and how hard.
  void fillShot(Hit& shot, const duskline::WeaponInfo& record, CharacterMotor& motor, Actor& owner,
                const dusk::RaycastHit& hit, WeaponType type) const;
  void updateLaserBeams();
  void adjustLaser();
  void updateSlowMotion();
  /// Clears the frame guards when a new frame has begun.
  void refreshFrameGuards();
  /// Ends the sniper slow motion: the time scale and the physics step go back to normal.
  void endSlowMotion();
  /// The physics step never goes below this while time is slowed (0 would step for ever).
  static float minimumFixedStep();
  /// Hides or shows the beam and every extra beam.
  void setLaserBeamsActive(bool beam, bool extra);

  duskline::WeaponInfo* weaponInfo_ = nullptr;
  int scopeId_ = 0;
  const duskline::ScopeInfo* scopeInfo_ = nullptr;
  friend class Gun;
};

}  // namespace duskline
