#pragma once
// A physical projectile (bullet, rocket, arrow): pushed once, moved by physics, and tested for impacts by one ray
// along its velocity on every batched physics step. On an impact it applies a bullet hit or an explosion; weapon
// records and the owner's buffs add homing, piercing, splitting, sticking and explosions by chance. The owner's
// group and pass-on buffs are copied at launch, so a projectile whose owner died still lands as the owner's shot.
// Destruction waits for the end of the frame; the explosion and the destruction each happen once.

#include <string>

#include "engine/math/Math.h"
#include "engine/scene/Asset.h"
#include "engine/scene/Ref.h"
#include "game/characters/Hit.h"
#include "game/core/BatchBehaviour.h"
#include "game/weapons/GameHelperShots.h"
#include "game/weapons/WeaponTypes.h"

namespace dusk {
class AudioClip;
class Collider;
class RigidBody;
class SceneObject;
class Template;
struct RaycastHit;
}  // namespace dusk

namespace duskline {

class Actor;
struct WeaponInfo;
struct WeaponLevelInfo;

class ProjectileScript final : public BatchBehaviour {
 public:
  // ---- Set on the template
  float force = 5000;  ///< The push at the start (force × fixed step / mass gives the speed).
  bool UseTransmitForce = false;
  float TransmitForce = 0;  ///< The impulse handed to a struck body instead of `force`, when set.
  float despawnTime = 30;   ///< s of game time.
  float radius = 50;        ///< m, handed to the explosion (which takes its own radius from the record).
  float power = 250;        ///< Explosion force.
  bool isArrow = false;     ///< Sticks into what it hits.
  dusk::Asset<dusk::Template> ExplosionSummonPrefab;  ///< A burning-ground prop left at the explosion.
  dusk::Asset<dusk::AudioClip> ExplosionSoundClip;
  int smokeDelayCount = 2;  ///< Physics steps before the smoke trail shows.

  // ---- Set when fired, before Init
  duskline::WeaponInfo* WeaponInfo = nullptr;
  const duskline::WeaponLevelInfo* WeaponLevelInfo = nullptr;  ///< The player's level record; none for others.
  dusk::Ref<Actor> Owner;
  int GroupId = 0;
  dusk::Asset<dusk::Template> OriginPrefab;  ///< What it was made from, for splitting.
  Hit currentHitStruct;                      ///< The hit record template handed over by the gun.

  static void Describe(dusk::Schema<ProjectileScript>& s);

  /// Starts a projectile whose WeaponInfo, Owner, GroupId and OriginPrefab are set.
  void Init(const Hit& hitStruct);
  /// Resolves one impact: false when it ignores the object and flies on.
  bool OnHitTriggerEnter(const dusk::RaycastHit& hit);
  void DoExplosion();
  void ArrowHit(const dusk::RaycastHit& hit);
  void DoDestroy();
  void Split(Actor* target);
  /// A sniper round of a sniper battle follows `point` (world) on `struck` as it moves while the world crawls, so
  /// that it lands where the crosshair was; its first impact ends that.
  void AimAt(dusk::Collider& struck, dusk::Vec3 point);

  void OnFixedUpdate() override;

  bool IsHitted() const { return isHitted; }
  bool IsDespawned() const { return isDespawned; }
  int RemainTraceTimes() const { return remainTraceTimes; }
  int RemainPenetrateTimes() const { return remainPenetrateTimes; }

 protected:
  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override;
  void OnDestroyed() override;

 private:
  /// The scene object (the `Owner` field is the actor that fired it).
  dusk::SceneObject& Self() const { return dusk::Component::Owner(); }
  /// Homing after a hit: the owner's buff or the weapon's feature.
  bool IsHoming() const;
  bool HasFeature(WeaponFeatureType feature) const;
  float PushForce() const { return UseTransmitForce ? TransmitForce : force; }
  /// Where the body flies: the simulated position, which an interpolated transform shows up to a step late.
  dusk::Vec3 FlightPosition() const;
  /// The ray of this step along the velocity; true with `hit` filled on an impact.
  bool CastStep(dusk::RaycastHit& hit) const;
  /// The first thing the round strikes along `length` m of `ray`: a solid body on the impact mask, or the face of a
  /// shield when the mask holds the shield layer.
  bool CastPath(const dusk::Ray& ray, float length, dusk::RaycastHit& hit) const;
  /// Tests the whole of this step's path, through every body a piercing round flies on through.
  void FlyStep();
  /// A damageable body; false when the projectile ignores it or flies on through it.
  bool HitActor(const dusk::RaycastHit& hit, dusk::RigidBody& body, dusk::Vec3 normal);
  void HitOther(const dusk::RaycastHit& hit, dusk::Vec3 normal);
  /// A shield emitter's hole takes the hit; the rest of its shield stops the projectile.
  void HitForceField(const dusk::RaycastHit& hit, dusk::Vec3 normal);
  void NotifyStruck(dusk::SceneObject& struck);
  void SelectVisualVariant();
  void ApplyPiercingFeature();
  void EndSniperSlowMotion();

  dusk::Ref<dusk::RigidBody> rb;
  dusk::Ref<dusk::Collider> collider;  ///< Switched off: impacts are found by rays.
  dusk::Vec3 lastPos{0};
  bool isTracking = false;
  dusk::Ref<Actor> trackingTarget;
  int remainTraceTimes = 0;
  dusk::Ref<Actor> lastHitTarget;
  int remainPenetrateTimes = 0;
  bool isSplit = false;
  bool isHitted = false;  ///< Has exploded.
  bool isDespawned = false;
  bool setVelocityOver = false;  ///< The sniper-mode push has been given.
  int impactMask_ = 0;
  // The owner as it was at Init (a split copy takes its parent's).
  ShotOwner owner_;
  bool ownerIsPlayer_ = false;
  bool ownerTracksAnother_ = false;
  bool ownerPierces_ = false;  ///< The player's piercing buff.
  bool ownerSplits_ = false;
  dusk::Ref<dusk::SceneObject> bullet;
  dusk::Ref<dusk::SceneObject> smoke;
  dusk::Ref<dusk::SceneObject> baseEffect;
  bool ridesSniperCamera_ = false;     ///< The sniper bullet camera is on this projectile.
  dusk::Ref<dusk::Collider> aimedAt_;  ///< What the crosshair was on (AimAt), until the first impact.
  dusk::Vec3 aimedPoint_{0};           ///< The point on it, in its own space.

  friend class DespawnParentBullet;
};

/// Marks a collider that belongs to a projectile (a shootable missile): a shot on it explodes or removes it.
class DespawnParentBullet final : public dusk::Component {
 public:
  static void Describe(dusk::Schema<DespawnParentBullet>& s) { s.Message("OnHit", &DespawnParentBullet::OnHit); }
  void OnHit();
};

}  // namespace duskline
