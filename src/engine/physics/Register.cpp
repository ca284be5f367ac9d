#include "engine/physics/Register.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Joints.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/ComponentType.h"

namespace dusk {

void RegisterPhysicsComponents() {
  // Bodies before colliders and joints, so that a template's parts find their body at once.
  ComponentTypes::Add<RigidBody>("RigidBody", -20);
  ComponentTypes::Add<BoxCollider>("BoxCollider", -10);
  ComponentTypes::Add<SphereCollider>("SphereCollider", -10);
  ComponentTypes::Add<CapsuleCollider>("CapsuleCollider", -10);
  ComponentTypes::Add<MeshCollider>("MeshCollider", -10);
  ComponentTypes::Add<LimitJoint>("LimitJoint", -10);
  ComponentTypes::Add<DriveJoint>("DriveJoint", -10);
}

}  // namespace dusk
