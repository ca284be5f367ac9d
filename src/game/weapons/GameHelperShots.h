#pragma once
// The combat rules every source of damage shares: one bullet impact becomes a hit record, an explosion finds its
// victims and sends each one hit, which objects take damage, the power class and feature bits of a weapon, a buff
// given to the player by id, putting a point on the ground and a random zombie voice.
// Main thread only. "OnHit" is delivered synchronously, so an explosion may start inside another one: each call
// keeps its own collider list and receivers.

#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Ref.h"
#include "game/data/DataEnums.h"
#include "game/weapons/WeaponTypes.h"

namespace dusk {
class RigidBody;
class SceneObject;
class Transform;
}  // namespace dusk

namespace duskline {

class Actor;
struct Hit;
struct WeaponInfo;

/// What a shot needs of the actor that fired it, copied when the shot (or projectile, grenade, mine) starts, so
/// that it still lands with the owner's group and pass-on buffs after the owner's body is destroyed.
struct ShotOwner {
  ShotOwner() = default;
  /// Copies the actor's group and pass-on buffs; none gives group -1 (no one is spared) and no buffs.
  explicit ShotOwner(Actor* actor);

  dusk::Ref<Actor> actor;
  int GroupId = -1;
  std::vector<int> canAddToOtherBuffIds;
};

namespace GameHelper {

/// Colliders one explosion or spawn-area query sees at most.
inline constexpr int MaxQueryColliders = 256;

/// One bullet impact on the collider of `hit`; `rb` is the body of that collider (none: a static surface).
void DoShootHit(dusk::Transform& hit, dusk::RigidBody* rb, dusk::Vec3 point, dusk::Vec3 normal,
                const WeaponInfo& weaponInfo, dusk::Vec3 force, const ShotOwner& owner, const Hit& hitStruct);
/// Area damage at `position`. The radius comes from the weapon record (`radius` is not used); every actor outside
/// the owner's group takes one hit with the template's full damage, every other damageable collider its own hit.
void DoExplosion(dusk::Vec3 position, float radius, float power, const WeaponInfo& weaponInfo, const ShotOwner& owner,
                 const Hit& hitStruct);
/// On the character layer, or tagged "GasTank" or "ExplosiveBarrel".
bool IsDamageable(const dusk::SceneObject& obj);
WeaponPowerType GetWeaponPowerType(const WeaponInfo& weaponInfo);
bool IsFeature(const WeaponInfo& info, WeaponFeatureType feature);
bool IsFeature(const Hit& hit, WeaponFeatureType feature);
/// Gives the buff of that id to the current player; an unknown id, or no player, does nothing.
void TriggerPlayerBuff(int buffId);
/// The ground point `hight` metres above or below `position`, raised by 0.05; `position` when there is none.
dusk::Vec3 AlignToGround(dusk::Vec3 position, float hight);
/// Tells every non-player actor with a mover whose own collider lies within `radius` of `position` to step out of
/// the way along `rotation`'s forward, once per such collider.
void FreeActorSpawnRadius(dusk::Vec3 position, dusk::Quat rotation, float radius);
/// One random zombie voice of the battle world, at most one every 0.1 s of game time.
void PlayRandomZombieSound(dusk::Vec3 position);

}  // namespace GameHelper
}  // namespace duskline
