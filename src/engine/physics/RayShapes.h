#pragma once
// Rays against the objects of the broad phase. Spheres, capsules and boxes, alone or as the parts of a body, are met
// in closed form: the general convex cast iterates its way to the surface, and a ray through a crowd meets a score of
// capsules. Other shapes (meshes) take Bullet's own test. Private to the module.

#include <btBulletDynamicsCommon.h>

namespace dusk::physics_detail {

/// Hands each object the broad phase finds on the ray to `result` (its `needsCollision` first), each hit as Bullet's
/// own test reports it: a part of a body names its index as the triangle, the normal is in world space and only a
/// hit nearer than the callback's closest fraction is reported. A ray that starts inside a primitive does not hit it.
class RayShapes final : public btBroadphaseRayCallback {
 public:
  RayShapes(const btVector3& from, const btVector3& to, btCollisionWorld::RayResultCallback& result);
  bool process(const btBroadphaseProxy* proxy) override;

  /// Where the ray from `from` to `to` (world) first enters the primitive at `pose`: the fraction along it and the
  /// world normal there. False for a shape that is not a sphere, capsule or box (`primitive` false), for a miss and
  /// for a ray that starts inside.
  static bool Hit(const btCollisionShape& shape, const btTransform& pose, const btVector3& from, const btVector3& to,
                  btScalar& fraction, btVector3& normal, bool& primitive);

 private:
  void TestObject(const btCollisionObject& object);

  btVector3 from_, to_;
  btTransform fromPose_, toPose_;
  btCollisionWorld::RayResultCallback& result_;
};

}  // namespace dusk::physics_detail
