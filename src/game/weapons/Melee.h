#pragma once
// The melee weapon: a trigger collider that strikes what it touches inside the scan windows of an attack, each
// receptor (a character or a health with all its hit boxes, or a plain collider) at most once per window, never the
// wielder's own object, a shield or an actor of the wielder's group.

#include <vector>

#include "engine/physics/ContactHandler.h"
#include "engine/scene/Ref.h"
#include "game/weapons/BaseMelee.h"

namespace duskline {

class IMeleeListener;
enum class HitType;

class Melee : public BaseMelee, public dusk::ContactHandler {
 public:
  bool Request() override;
  void Begin() override;
  void End() override { _isAttacking = false; }
  void BeginScan() override;
  void EndScan() override;
  void Moment() override;

  bool IsAttacking() const { return _isAttacking; }
  /// A collider entering the weapon's trigger.
  void OnTriggerEnter(dusk::Collider& self, dusk::Collider& other) override;

  static void Describe(dusk::Schema<Melee>& s) { s.Inherit<BaseMelee>(); }

 protected:
  void OnCreated() override;
  void OnFrame() override;

 private:
  bool _isAttacking = false;
  bool _isScanning = false;
  float _cooldown = 0;  ///< s
  std::vector<dusk::Ref<dusk::SceneObject>> _receptors;
  std::vector<IMeleeListener*> _listeners;  ///< Components of this object.
  dusk::Ref<dusk::Collider> _collider;
};

}  // namespace duskline
