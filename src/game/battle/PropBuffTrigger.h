#pragma once
// The supply crate: shows a buff's icon (or the model of a temporary weapon) and gives it to the player who touches
// or shoots it. An air drop spawns it from the pool; a map may also place one, which sets itself up for the
// battle's player. An air drop comes down under its parachute, which folds away as the crate touches the ground.
// Once it has come to rest on the ground it lies there for good: the zombies walk through it.

#include "engine/physics/ContactHandler.h"
#include "engine/scene/Ref.h"
#include "game/battle/PropBase.h"

namespace dusk {
class Renderer;
class SceneObject;
class Transform;
}  // namespace dusk

namespace duskline {

struct Hit;

class PropBuffTrigger final : public PropBase, public dusk::ContactHandler {
 public:
  dusk::Ref<dusk::SceneObject> GroupBuff;      ///< Shown for a buff.
  dusk::Ref<dusk::Renderer> BuffIconRenderer;  ///< Its material's main texture shows the buff's icon.
  dusk::Ref<dusk::SceneObject> GroupWeapon;    ///< Shown for a temporary weapon.
  dusk::Ref<dusk::Transform> WeaponParent;     ///< Holds the weapon model.
  dusk::Ref<dusk::SceneObject> Parachute;      ///< Open over an air drop until it first touches the ground.
  bool InitWithPlayer = false;                 ///< Placed in a map: sets itself up once the battle has a player.
  bool isHitted = false;                       ///< Claimed in this use.
  int cachedBuffId = 0;

  static void Describe(dusk::Schema<PropBuffTrigger>& s);
  /// Draws the crate's buff and shows it.
  void Init(Actor* actor, float summonRadius, float forceFactor) override;
  void OnUpdate() override;
  /// Named message "OnHit": a shot of the player claims the crate.
  void OnHit(const Hit& hit);
  /// Gives the buff to the player, once, and returns the crate.
  void DoTriggerBuff();

  void OnTriggerEnter(dusk::Collider& self, dusk::Collider& other) override;
  void OnCollisionEnter(dusk::Collider& self, const dusk::Collision& collision) override;

 protected:
  void OnDespawned() override;

 private:
  void Touched(const dusk::Collider& other);
  /// Comes to rest where it landed: held still, and pushed by no body.
  void Settle();
  /// Whether the player's own collider reaches into the settled crate's.
  bool IsPlayerInside() const;
  void ShowWeapon(int weaponId);
  void ShowBuff(const std::string& icon);

  bool bound_ = false;     ///< `Init` ran for this placement.
  bool grounded_ = false;  ///< It has touched the scene under it since it was placed.
  bool settled_ = false;   ///< At rest where it landed.
};

}  // namespace duskline
