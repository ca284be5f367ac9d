#pragma once
// The shield emitter of a boss: while it stands the boss is invincible behind a shield; shots into its hole wear it
// down, and when it breaks the boss shuts down and can be hurt until it dies.

#include <memory>
#include <string>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"

namespace dusk {
class ClipAnimation;
class Material;
class Renderer;
class SphereCollider;
class Transform;
}  // namespace dusk

namespace duskline {

class Actor;
class ProjectileScript;
struct Hit;

class PropForceFieldEmitter final : public dusk::Component {
 public:
  float Health = 2000;
  float MaxHealth = 2000;
  float Regeneration = 0;  ///< Not read.
  float DamageMultiplier = 1;
  bool IsTakingDamage = true;                     ///< False: hits are ignored.
  bool IsRegisteringHits = true;                  ///< Not read.
  dusk::Ref<Actor> Owner;                         ///< The boss it protects.
  dusk::Ref<dusk::Transform> Emitter;             ///< Where a hit on the hole is moved to.
  dusk::Ref<dusk::SphereCollider> EmitterHole;    ///< The vulnerable zone.
  dusk::Ref<dusk::SphereCollider> EmitterShield;  ///< Enabled while the emitter stands.
  dusk::Ref<dusk::Transform> EmitterFX;           ///< Shown while the emitter stands.
  dusk::Ref<dusk::Transform> EmitterHP;           ///< Its renderer's "_Dissolve" shows the health lost.
  std::string AnimBorn = "effects_403_100_01_Born";
  std::string AnimIdle = "effects_403_100_01_Idle";
  std::string AnimDead = "effects_403_100_01_Dead";

  static void Describe(dusk::Schema<PropForceFieldEmitter>& s);

  /// Whether a projectile's hit point lies in the hole; the point then moves to the emitter.
  bool IsHitEmitter(const ProjectileScript* projectile, dusk::Vec3& hitPoint) const;
  /// Named message "OnHit".
  void OnHit(const Hit& hit);
  /// The emitter stands (its shield is up).
  bool IsStanding() const;

 protected:
  void OnCreated() override;
  void OnFrame() override;

 private:
  void ApplyHit(const Hit& hit);
  void RefreshDisplay();
  static dusk::Routine Rise(dusk::Ref<PropForceFieldEmitter> self);
  static dusk::Routine Fall(dusk::Ref<PropForceFieldEmitter> self);
  float ClipLength(const std::string& clip) const;

  dusk::Ref<dusk::ClipAnimation> animation_;
  dusk::Ref<dusk::Renderer> hpRenderer_;
  bool rising_ = false;
};

}  // namespace duskline
