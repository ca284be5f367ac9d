/*
 * Finds where a ray enters spheres, capsules and boxes by solving for the entry point, and passes
 * the results to a Bullet ray callback. The constructor sets up the values Bullet's tree walk
 * needs; `process` then receives each candidate object and `TestObject` chooses between the closed
 * forms and Bullet's own test. `Hit` moves the ray into the shape's frame, where the helpers work
 * on a start `f` and a span `d`, so a fraction found there holds unchanged in world space. The
 * callback's closest fraction is the state shared between objects: it filters later hits.
 */
#include "engine/physics/RayShapes.h"

#include <cmath>
#include <utility>

namespace dusk::physics_detail {
namespace {

/// Where a ray from `f` along `d` (local; the fraction runs 0..1 over `d`) enters the sphere at `c`, coming from
/// outside it.
bool EntersSphere(const btVector3& f, const btVector3& d, const btVector3& c, btScalar r, btScalar& t) {
  // Substituting the ray into the sphere's equation gives a·t² + 2b·t + outside = 0. With
  // `outside` > 0 and `b` < 0 both roots are positive, so only the upper bound needs a check, and
  // the smaller root is the entry. From (-3,0,0) along (4,0,0) with r = 1: a = 16, b = -12,
  // outside = 8, disc = 16, t = (12 - 4) / 16 = 0.5, which is x = -1.
  const btVector3 m = f - c;
  const btScalar a = d.length2();
  const btScalar b = m.dot(d);
  const btScalar outside = m.length2() - r * r;
  if (a <= 0 || outside <= 0 || b >= 0) return false;
  const btScalar disc = b * b - a * outside;
  if (disc < 0) return false;
  t = (-b - std::sqrt(disc)) / a;
  return t <= 1;
}

bool RaySphere(const btSphereShape& sphere, const btVector3& f, const btVector3& d, btScalar& t, btVector3& n) {
  const btScalar r = sphere.getRadius();
  if (!EntersSphere(f, d, btVector3(0, 0, 0), r, t)) return false;
  n = (f + d * t).normalized();
  return true;
}

bool RayCapsule(const btCapsuleShape& capsule, const btVector3& f, const btVector3& d, btScalar& t, btVector3& n) {
  const int up = capsule.getUpAxis();
  const btScalar h = capsule.getHalfHeight();
  const btScalar r = capsule.getRadius();
  btVector3 onAxis(0, 0, 0);
  // The nearest point of the core segment: the start's height clamped to [-h, h]. Closer to it
  // than the radius means inside the capsule.
  onAxis[up] = std::fmax(-h, std::fmin(h, f[up]));
  if ((f - onAxis).length2() <= r * r) return false;  // starts inside
  // The capsule is the union of its side and its two end spheres: the ray enters it where it first enters one of them
  // (the side's flat ends lie inside the spheres).
  bool hit = false;
  // Dropping the component along the axis turns the side into a circle in the plane, solved like
  // the sphere. A ray parallel to the axis leaves `a` at 0 and can only enter through an end
  // sphere.
  btVector3 f2 = f, d2 = d;
  f2[up] = 0;
  d2[up] = 0;
  const btScalar a = d2.length2();
  if (a > 0) {
    const btScalar b = f2.dot(d2);
    const btScalar disc = b * b - a * (f2.length2() - r * r);
    if (b < 0 && disc >= 0) {
      const btScalar side = (-b - std::sqrt(disc)) / a;
      // The root belongs to an endless cylinder, so the height at the hit must lie within the
      // straight part. A start beyond an end but within the radius gives a negative root, which is
      // rejected here.
      if (side >= 0 && side <= 1 && std::fabs(f[up] + d[up] * side) <= h) {
        t = side;
        n = (f2 + d2 * side).normalized();
        hit = true;
      }
    }
  }
  for (const btScalar end : {-h, h}) {
    btVector3 c(0, 0, 0);
    c[up] = end;
    // `EntersSphere` writes its result even when it then fails for lying past the ray's end, so it
    // gets its own variable; passing `t` could overwrite the side's hit.
    btScalar at = 0;
    if (EntersSphere(f, d, c, r, at) && (!hit || at < t)) {
      t = at;
      n = (f + d * at - c).normalized();
      hit = true;
    }
  }
  return hit;
}

bool RayBox(const btBoxShape& box, const btVector3& f, const btVector3& d, btScalar& t, btVector3& n) {
  const btVector3 half = box.getHalfExtentsWithMargin();
  // The ray is inside the box while it is between all three pairs of faces: from the latest entry
  // to the earliest exit. With half extent 1, f = -3 and d = 4 on an axis, near = 0.5 and far = 1.
  btScalar enter = -BT_LARGE_FLOAT, leave = BT_LARGE_FLOAT;
  int axis = -1;
  btScalar side = 0;
  for (int i = 0; i < 3; ++i) {
    // A ray parallel to these faces never crosses them, so it either misses outright or is
    // unconstrained by this axis; this also avoids dividing by zero.
    if (d[i] == 0) {
      if (std::fabs(f[i]) > half[i]) return false;
      continue;
    }
    btScalar near = (-half[i] - f[i]) / d[i], far = (half[i] - f[i]) / d[i];
    if (near > far) std::swap(near, far);
    if (near > enter) {
      enter = near;
      axis = i;
      // The face that is met looks against the ray's direction on that axis.
      side = d[i] > 0 ? -1 : 1;
    }
    leave = std::fmin(leave, far);
    if (enter > leave) return false;
  }
  // A ray along no axis, or one that starts inside, does not enter it.
  if (axis < 0 || enter < 0 || enter > 1) return false;
  t = enter;
  n = btVector3(0, 0, 0);
  n[axis] = side;
  return true;
}

// `Hit` treats whatever passes here and is neither sphere nor capsule as a box, so a type added
// here needs its own case there.
bool IsPrimitive(const btCollisionShape& shape) {
  const int type = shape.getShapeType();
  return type == SPHERE_SHAPE_PROXYTYPE || type == CAPSULE_SHAPE_PROXYTYPE || type == BOX_SHAPE_PROXYTYPE;
}

}  // namespace

bool RayShapes::Hit(const btCollisionShape& shape, const btTransform& pose, const btVector3& from, const btVector3& to,
                    btScalar& fraction, btVector3& normal, bool& primitive) {
  // Set before anything else, so that a caller can tell a miss from a shape this cannot test. On a
  // false return `normal` is untouched, but `fraction` may have been written.
  primitive = IsPrimitive(shape);
  if (!primitive) return false;
  const btVector3 f = pose.invXform(from);
  const btVector3 d = pose.invXform(to) - f;
  btVector3 n;
  bool hit = false;
  switch (shape.getShapeType()) {
    case SPHERE_SHAPE_PROXYTYPE: hit = RaySphere(static_cast<const btSphereShape&>(shape), f, d, fraction, n); break;
    case CAPSULE_SHAPE_PROXYTYPE: hit = RayCapsule(static_cast<const btCapsuleShape&>(shape), f, d, fraction, n); break;
    default: hit = RayBox(static_cast<const btBoxShape&>(shape), f, d, fraction, n); break;
  }
  if (hit) normal = pose.getBasis() * n;
  return hit;
}

RayShapes::RayShapes(const btVector3& from, const btVector3& to, btCollisionWorld::RayResultCallback& result)
    : from_(from), to_(to), result_(result) {
  fromPose_.setIdentity();
  fromPose_.setOrigin(from);
  toPose_.setIdentity();
  toPose_.setOrigin(to);
  // The broad phase walks its trees by the ray's unit direction and its length.
  const btVector3 direction = (to - from).normalized();
  for (int i = 0; i < 3; ++i) {
    // An axis the ray does not move along gets a huge inverse in place of a division by zero.
    m_rayDirectionInverse[i] = direction[i] == 0 ? btScalar(BT_LARGE_FLOAT) : 1 / direction[i];
    m_signs[i] = m_rayDirectionInverse[i] < 0;
  }
  m_lambda_max = direction.dot(to - from);
}

bool RayShapes::process(const btBroadphaseProxy* proxy) {
  // A hit at the very start ends the search: nothing can be nearer.
  if (result_.m_closestHitFraction == 0) return false;
  auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
  if (result_.needsCollision(object->getBroadphaseHandle())) TestObject(*object);
  return true;
}

void RayShapes::TestObject(const btCollisionObject& object) {
  const btCollisionShape& shape = *object.getCollisionShape();
  const btTransform& pose = object.getWorldTransform();
  auto report = [&](btScalar fraction, const btVector3& normal, btCollisionWorld::LocalShapeInfo* part) {
    // Strictly nearer: of two hits at the same fraction, the first reported stays.
    if (fraction >= result_.m_closestHitFraction) return;
    btCollisionWorld::LocalRayResult hit(&object, part, normal, fraction);
    // `true` tells the callback that the normal is already in world space.
    result_.addSingleResult(hit, true);
  };
  btScalar fraction = 0;
  btVector3 normal;
  bool primitive = false;
  if (shape.getShapeType() == COMPOUND_SHAPE_PROXYTYPE) {
    const auto& compound = static_cast<const btCompoundShape&>(shape);
    bool allPrimitive = true;
    // All parts or none: one part of another type sends the whole object to Bullet's test below,
    // so no part is tested by both.
    for (int i = 0; i < compound.getNumChildShapes() && allPrimitive; ++i)
      allPrimitive = IsPrimitive(*compound.getChildShape(i));
    if (allPrimitive) {
      for (int i = 0; i < compound.getNumChildShapes(); ++i) {
        if (!Hit(*compound.getChildShape(i), pose * compound.getChildTransform(i), from_, to_, fraction, normal,
                 primitive))
          continue;
        btCollisionWorld::LocalShapeInfo part;
        part.m_shapePart = -1;
        part.m_triangleIndex = i;
        report(fraction, normal, &part);
      }
      return;
    }
  } else if (Hit(shape, pose, from_, to_, fraction, normal, primitive)) {
    report(fraction, normal, nullptr);
    return;
  } else if (primitive) {
    // A primitive that was missed is settled; falling through would test it again with the general
    // cast.
    return;
  }
  btCollisionWorld::rayTestSingle(fromPose_, toPose_, const_cast<btCollisionObject*>(&object), &shape, pose, result_);
}

}  // namespace dusk::physics_detail
