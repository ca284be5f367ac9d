#pragma once
// The two small force components of the carriers. `SetRigidbodyVelocity` flies a balloon or propeller rig: its
// body moves at `Force` whatever pushes it, and the carrier tasks steer by changing `Force`. `AddsustainingForce`
// pushes its body with a constant force in the batched physics step.

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/core/BatchBehaviour.h"

namespace dusk {
class RigidBody;
}

namespace duskline {

class SetRigidbodyVelocity final : public dusk::Component {
 public:
  dusk::Vec3 Force{0.0f};  ///< m/s, the velocity the body is given each physics step.

  static void Describe(dusk::Schema<SetRigidbodyVelocity>& s);

 protected:
  void OnCreated() override;
  void OnPhysicsStep() override;

 private:
  dusk::Ref<dusk::RigidBody> body_;
};

class AddsustainingForce final : public BatchBehaviour {
 public:
  dusk::Vec3 Force{0.0f};  ///< N, added in every batched physics step.

  void OnFixedUpdate() override;

  static void Describe(dusk::Schema<AddsustainingForce>& s);

 protected:
  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  dusk::Ref<dusk::RigidBody> body_;
};

}  // namespace duskline
