#pragma once
// One hit of any kind (bullet, projectile, explosion, melee blow, prop). A plain value: every hand-off copies it, so
// a receiver that adjusts the damage never changes the sender's copy. Attacker and target are checked handles and
// read as none once their objects are gone (an attacker may die while its projectile is still in flight).

#include <utility>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace duskline {

class BodyPart;
class GunEffects;
class MeleeEffects;
enum class WeaponPowerType;

enum class HitType {
  Pistol = 0,
  Rifle = 1,
  Shotgun = 2,
  Sniper = 3,
  Fist = 4,
  Machete = 5,
  PistolMelee = 6,
  RifleMelee = 7,
  ShotgunMelee = 8,
  SniperMelee = 9,
  Explosion = 10,
};

/// Fist to SniperMelee.
constexpr bool IsMelee(HitType type) { return type >= HitType::Fist && type <= HitType::SniperMelee; }
/// Pistol to Sniper; an explosion is neither a gun hit nor a melee hit.
constexpr bool IsGunHit(HitType type) { return type >= HitType::Pistol && type <= HitType::Sniper; }

struct Hit {
  dusk::Vec3 Position{0};
  /// Direction of the hit at the impact; for explosions from the struck collider back toward the centre.
  dusk::Vec3 Normal{0};
  float Damage = 0;
  /// Health loses Damage x (1 + AdditionFactor).
  float AdditionFactor = 0;
  dusk::Ref<dusk::SceneObject> Attacker;
  /// The object whose collider was struck: a hit box, the body itself or a shield.
  dusk::Ref<dusk::SceneObject> Target;
  duskline::HitType Type = duskline::HitType::Pistol;
  /// Seconds: a hit reaction plays only this long after the previous one.
  float ReactionDelay = 0;
  dusk::Ref<duskline::GunEffects> Effects;
  dusk::Ref<duskline::MeleeEffects> MeleeEffects;
  /// Force of the hit (ragdoll impulse).
  float Pow = 0;
  /// Explosion radius, metres.
  float Radius = 0;
  bool IsExplosion = false;
  bool IsAreaOfEffect = false;
  duskline::WeaponPowerType WeaponPowerType{};
  std::vector<int> BuffIds;
  /// Bit set of WeaponFeatureType of the firing weapon.
  int WeaponFeatureMask = 0;
  bool IsFirstBullet = false;
  bool IgnoreHitAnim = false;
  bool IgnoreHitDamage = false;
  dusk::Ref<duskline::BodyPart> LastHitBodyPart;

  Hit() = default;
  Hit(dusk::Vec3 position, dusk::Vec3 normal, float damage, float additionFactor, dusk::Ref<dusk::SceneObject> attacker,
      dusk::Ref<dusk::SceneObject> target, HitType type, float reactionDelay, dusk::Ref<GunEffects> effects, float pow,
      float radius, bool isExplosion, bool isAreaOfEffect, duskline::WeaponPowerType weaponPowerType,
      std::vector<int> buffIds, int weaponFeatureMask, dusk::Ref<BodyPart> bodyPart)
      : Position(position),
        Normal(normal),
        Damage(damage),
        AdditionFactor(additionFactor),
        Attacker(attacker),
        Target(target),
        Type(type),
        ReactionDelay(reactionDelay),
        Effects(effects),
        Pow(pow),
        Radius(radius),
        IsExplosion(isExplosion),
        IsAreaOfEffect(isAreaOfEffect),
        WeaponPowerType(weaponPowerType),
        BuffIds(std::move(buffIds)),
        WeaponFeatureMask(weaponFeatureMask),
        LastHitBodyPart(bodyPart) {}
};

}  // namespace duskline
