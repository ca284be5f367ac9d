#pragma once
// Props that hurt in ticks over an area: the black hole and the vortex, which also pull bodies toward their
// centre, the damage area, and the burning pool an exploding projectile leaves behind. Each tick finds the actors
// of other groups within the radius and strikes each once.

#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/battle/PropBase.h"

namespace dusk {
class SceneObject;
}

namespace duskline {

class Actor;
enum class WeaponPowerType;

/// What one tick of an area prop does.
struct AreaTick {
  float radius = 1;        ///< m: actors within are struck (and pulled)
  bool withDead = false;   ///< The dead-character layer is searched too.
  float damage = 0;        ///< Dealt within `damageRadius`; 0 beyond it.
  float damageRadius = 1;  ///< m
  bool onlyAlive = false;  ///< Dead actors are not struck.
  WeaponPowerType powerType{};
  bool ignoreHitAnim = false;
  float force = 0;  ///< Pull strength; 0: no pull.
  bool ignoreYForce = false;
};

/// One tick at the prop's position for `owner`'s side; `actorIds` gets the ids struck.
void RunAreaTick(const dusk::Component& prop, Actor* owner, const AreaTick& tick, std::vector<int>& actorIds);

/// A black hole: pulls every enemy within `Radius` each `DamageInterval` and, unless `IsIgnoreDamage`, hurts those
/// within `DamageRadius`.
class PropAdsorption final : public PropBase {
 public:
  float DamageInterval = 1;  ///< s
  float DamageRadius = 1;    ///< m
  bool DamageWithWeapon = false;
  float DamageFactor = 0.5f;
  float Radius = 1;  ///< m of the pull
  bool ScaleByRadius = false;
  float Force = 200;
  bool IgnoreHitAnim = true;
  bool IsIgnoreYForce = false;
  bool IsIgnoreDamage = true;
  float BaseDamage = 0;
  bool AlignToGround = false;

  float damage = 0;
  float initTime = 0;        ///< Game seconds.
  float lastDamageTime = 0;  ///< Game seconds.
  std::vector<int> actorIds;
  bool initOver = false;

  static void Describe(dusk::Schema<PropAdsorption>& s);
  void Init(Actor* actor, float summonRadius, float forceFactor) override;
  void OnUpdate() override;

 private:
  float force_ = 200;  ///< `Force` x the spawn's force factor.
};

/// A damage area: hurts every enemy within `DamageRadius` each `DamageInterval`.
class PropDamageArea final : public PropBase {
 public:
  bool AlignToGround = false;
  bool ScaleByRadius = false;
  float DamageInterval = 1;  ///< s
  float DamageRadius = 1;    ///< m; a spawn's radius above 0 replaces it for that spawn
  float DamageFactor = 0.5f;
  bool IgnoreHitAnim = true;
  bool DamageWithWeapon = false;
  float BaseDamage = 0;

  float damage = 0;
  std::vector<int> actorIds;
  float initTime = 0;
  float lastDamageTime = 0;
  bool initOver = false;

  static void Describe(dusk::Schema<PropDamageArea>& s);
  void Init(Actor* actor, float summonRadius, float forceFactor) override;
  void OnUpdate() override;
  /// The radius of this spawn, m.
  float EffectiveRadius() const { return radius_; }

 private:
  float radius_ = 1;
};

/// A vortex: pulls and hurts enemies for a while, then returns itself to the pool.
class PropWormhole final : public PropBase {
 public:
  float WormholeRadius = 1;             ///< m
  float WormholeDamageInterval = 0.2f;  ///< s
  float WormholeDuration = 3;           ///< s, times the owner's slave-life factor
  float WormholeForce = 200;
  float WormholeDamage = 10;
  float WormholeDamageRadius = 1;  ///< m
  bool IsIgnoreYForce = false;

  float initTime = 0;
  float lastDamageTime = 0;
  std::vector<int> actorIds;
  bool initOver = false;

  static void Describe(dusk::Schema<PropWormhole>& s);
  void Init(Actor* actor, float summonRadius, float forceFactor) override;
  void OnUpdate() override;
  /// s this spawn lasts.
  float EffectiveDuration() const { return duration_; }

 private:
  float duration_ = 3;
};

/// A burning pool left by an exploding projectile: hurts enemies within `DamageRadius` for `DamageDuration`.
class PropLaya final : public dusk::Component {
 public:
  dusk::Ref<Actor> owner;
  float initTime = 0;
  float lastDamageTime = 0;
  float DamageInterval = 1;  ///< s
  float DamageRadius = 1;    ///< m
  float DamageDuration = 3;  ///< s
  float DamageFactor = 0.5f;
  float damage = 0;
  std::vector<int> actorIds;
  bool initOver = false;

  static void Describe(dusk::Schema<PropLaya>& s);
  /// Binds the pool to the attacker's actor and a share of its attack.
  void Init(dusk::SceneObject* attacker, float attack);

 protected:
  void OnFrame() override;
  void OnDespawned() override;

 private:
  void Return();
  bool hadOwner_ = false;
};

}  // namespace duskline
