#pragma once
// Contact events, sent after each physics step to the enabled components that implement this interface on the
// collider's object and, when different, on its attached body's object. A pair is reported when one side is a
// trigger (triggers) or when at least one side is a simulated body (collisions), and when their layers collide.
// Enter fires on the first step a pair touches (also for a collider enabled or teleported into contact), Stay on
// each later one, Exit on the first step it no longer does. A collider disabled or destroyed leaves its pairs
// without an Exit, so a one-shot volume switched off stays silent.

#include "engine/physics/PhysicsTypes.h"

namespace dusk {

class ContactHandler {
 public:
  virtual ~ContactHandler() = default;
  /// `self` is the collider of this handler's side, `other` the collider it touches.
  virtual void OnTriggerEnter(Collider& /*self*/, Collider& /*other*/) {}
  virtual void OnTriggerStay(Collider& /*self*/, Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*self*/, Collider& /*other*/) {}
  virtual void OnCollisionEnter(Collider& /*self*/, const Collision& /*collision*/) {}
  virtual void OnCollisionExit(Collider& /*self*/, const Collision& /*collision*/) {}
};

}  // namespace dusk
