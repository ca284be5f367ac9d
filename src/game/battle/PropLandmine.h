#pragma once
// A landmine: explodes when an enemy steps on it, when it is shot, and when the zone it was laid in is completed.

#include "engine/physics/ContactHandler.h"
#include "game/battle/PropBase.h"

namespace duskline {

struct WeaponInfo;

class PropLandmine final : public PropBase, public dusk::ContactHandler {
 public:
  int WeaponId = 0;         ///< The weapon record of its blast.
  bool AutoTrigger = true;  ///< An enemy's touch sets it off.

  const WeaponInfo* weaponInfo = nullptr;
  bool isHitted = false;  ///< Exploded in this use.

  static void Describe(dusk::Schema<PropLandmine>& s);
  void Init(Actor* actor, float summonRadius, float forceFactor) override;
  void ForceDespawn() override;
  /// Named message "OnHit": a shot or a blast sets it off.
  void OnHit();
  /// The blast's damage for the current owner and player level.
  float BlastDamage() const;

  void OnTriggerEnter(dusk::Collider& self, dusk::Collider& other) override;
  void OnCollisionEnter(dusk::Collider& self, const dusk::Collision& collision) override;

 private:
  void Touched(const dusk::Collider& other);
  void Explode();
};

}  // namespace duskline
