#pragma once
// A thrown grenade: its fuse, its flight along the grenade path, its explosion and its effect on each victim.
// The motor starts it with Fly and Activate; it explodes when the fuse runs out, on a player's shot (OnHit), or near
// a foe with the proximity fuse. The thrower's group, damage and pass-on buffs are copied at Activate, so a grenade
// whose thrower died meanwhile still hurts the thrower's foes and spares its friends.

#include <string>
#include <unordered_set>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Asset.h"
#include "engine/scene/Component.h"
#include "game/weapons/GameHelperShots.h"

namespace dusk {
class Template;
class SceneObject;
}  // namespace dusk

namespace duskline {

class Actor;
struct WeaponInfo;

class Grenade : public dusk::Component {
 public:
  int WeaponId = 0;                              ///< The throwable item's row.
  duskline::WeaponInfo* WeaponInfo = nullptr;    ///< Looked up by WeaponId on the first frame.
  bool WhiteScreen = false;                      ///< The explosion flashes the screen.
  dusk::Asset<dusk::Template> Explosion;         ///< Effect made at the explosion.
  float ExplosionPreviewRadius = 6;              ///< m, radius of the danger circle.
  float ExplosionRadius = 6;                     ///< m.
  float CenterDamage = 150;                      ///< Not used by the damage rule.
  bool IgnorePlayerDamage = false;               ///< The player's own attack is not added.
  float Bounciness = 0;                          ///< Share of the speed a bounce keeps.
  float Timer = 3;                               ///< s, the fuse.
  float ShakeDuration = 0.3f;                    ///< s.
  float ShakeIntensity = 1;                      ///< Camera shake strength.
  dusk::Asset<dusk::Template> ExplosionPreview;  ///< The danger circle.
  float PreviewTime = 1;                         ///< s of fuse before the danger circle shows.
  float ExplosionForce = 1000;                   ///< Push handed to victims.
  bool ExplodeOnCollision = false;               ///< Proximity fuse.

  static void Describe(dusk::Schema<Grenade>& s);

  /// Starts the flight from `origin`; `gravity` in m/s².
  void Fly(dusk::Vec3 origin, dusk::Vec3 velocity, float gravity);
  /// Lights the fuse after `delay` seconds (at once for 0) for `attacker`, whose group, damage and buffs are kept.
  void Activate(Actor* attacker, float delay);
  /// A player's shot: explodes at once when the fuse is lit.
  void OnHit();
  /// The thrower; none once it is destroyed.
  Actor* Attacker() const;
  bool IsActivated() const { return _isActivated; }
  bool IsFlying() const { return _isFlying; }
  bool HasExploded() const { return _hasExploded; }

  /// The effect on one victim; `fraction` (1 at the centre, 0 at the edge) is not used by the damage rule.
  virtual void Apply(dusk::SceneObject& target, dusk::Vec3 position, dusk::Vec3 normal, float fraction);

 protected:
  void OnStart() override;
  void OnEnabled() override;
  void OnDisabled() override;
  void OnDestroyed() override;
  void OnFrame() override;

  /// The item's record, looked up by WeaponId when first needed; none (logged) for an unknown id.
  duskline::WeaponInfo* Record();
  /// The damage of one victim by the thrower's values kept at Activate.
  int Damage();

 private:
  void LightFuse();
  void explode();
  bool IsFoeNear() const;
  void ShowPreview();
  void HidePreview();

  bool _hasExploded = false;
  bool _isActivated = false;
  bool _isActivating = false;
  float _activateTimer = 0;  ///< s left before the fuse is lit.
  float _timer = 0;          ///< s of fuse left.
  bool _isFlying = false;
  dusk::Vec3 _velocity{0};
  dusk::Vec3 _offset{0};  ///< Visual offset from the hand, decaying in flight.
  float _gravity = 0;     ///< m/s².
  dusk::Ref<dusk::SceneObject> _preview;

  // The thrower as it was at Activate (`_attacker.actor` reads as none once it is destroyed).
  ShotOwner _attacker;
  bool attackerIsPlayer_ = false;
  bool attackerReplacesDamage_ = false;  ///< An enemy's or ally's own damage replaces the item's attack.
  float attackerDamage_ = 0;             ///< The thrower's part of the damage.
  dusk::Ref<dusk::SceneObject> attackerObject_;
  std::unordered_set<int> receivers_;  ///< Actors (UniqueId) already hit by this grenade's explosion.
};

/// A poison grenade: besides the blast, each body it reaches deals `DamageMultiplier` times its gun damage for
/// `Duration`.
class ToxicGrenade final : public Grenade {
 public:
  float DamageMultiplier = 0.5f;
  float Duration = 6;  ///< s

  static void Describe(dusk::Schema<ToxicGrenade>& s);
  void Apply(dusk::SceneObject& target, dusk::Vec3 position, dusk::Vec3 normal, float fraction) override;
};

/// The activated grenades, for the AI to flee them. No duplicates; destroyed ones are dropped on reading.
namespace GrenadeList {
const std::vector<dusk::Ref<Grenade>>& All();
int Count();
/// None past the end or for a destroyed grenade.
Grenade* Get(int index);
void Register(Grenade& grenade);
void Unregister(Grenade& grenade);
}  // namespace GrenadeList

}  // namespace duskline
