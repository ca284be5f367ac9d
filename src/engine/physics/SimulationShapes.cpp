// Collider shapes: built from a collider's scaled shape, resized in place where Bullet allows it, so that a capsule
// changed every frame keeps its contacts and its body.

#include <BulletCollision/CollisionDispatch/btInternalEdgeUtility.h>

#include "engine/physics/Simulation.h"
#include "engine/scene/SceneObject.h"

namespace dusk::physics_detail {
namespace {

// Shapes in place take sizes no smaller than this, metres: a zero scale could never be undone.
constexpr float kSmallest = 1e-4f;

/// A capsule's scale for a unit capsule (radius 1, caps 1 from the centre) along `axis`.
btVector3 CapsuleScaling(const ScaledShape& s) {
  float r = std::max(s.radius, kSmallest), h = std::max(s.halfHeight, kSmallest);
  btVector3 v(r, r, r);
  v[s.axis] = h;
  return v;
}

std::unique_ptr<btCollisionShape> MakeCapsule(const ScaledShape& s) {
  std::unique_ptr<btConvexInternalShape> shape;
  if (s.axis == 0)
    shape = std::make_unique<btCapsuleShapeX>(1.0f, 2.0f);
  else if (s.axis == 2)
    shape = std::make_unique<btCapsuleShapeZ>(1.0f, 2.0f);
  else
    shape = std::make_unique<btCapsuleShape>(1.0f, 2.0f);
  shape->setLocalScaling(CapsuleScaling(s));
  return shape;
}

/// Gives an existing sphere or capsule its new size; false when the shape must be built anew.
bool Resize(btCollisionShape& shape, const ScaledShape& was, const ScaledShape& now) {
  if (was.kind != now.kind) return false;
  if (now.kind == ShapeKind::Sphere) {
    static_cast<btSphereShape&>(shape).setUnscaledRadius(std::max(now.radius, kSmallest));
    return true;
  }
  if (now.kind == ShapeKind::Capsule && was.axis == now.axis) {
    shape.setLocalScaling(CapsuleScaling(now));
    return true;
  }
  return false;
}

}  // namespace

std::unique_ptr<btCollisionShape> Simulation::MakeMesh(ColliderRecord& c, const ScaledShape& s) {
  const auto& mesh = static_cast<MeshCollider*>(c.collider)->Mesh();
  c.edgeInfo.reset();
  c.meshArray.reset();
  c.meshVertices.clear();
  c.meshIndices.clear();
  if (!mesh || mesh->indices.size() < 3) return std::make_unique<btEmptyShape>();
  for (const MeshVertex& v : mesh->vertices)
    for (int i = 0; i < 3; ++i) c.meshVertices.push_back(v.position[i] * s.meshScale[i]);
  c.meshIndices.assign(mesh->indices.begin(), mesh->indices.end() - mesh->indices.size() % 3);
  btIndexedMesh part;
  part.m_numTriangles = static_cast<int>(c.meshIndices.size() / 3);
  part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(c.meshIndices.data());
  part.m_triangleIndexStride = 3 * sizeof(int);
  part.m_numVertices = static_cast<int>(mesh->vertices.size());
  part.m_vertexBase = reinterpret_cast<const unsigned char*>(c.meshVertices.data());
  part.m_vertexStride = 3 * sizeof(btScalar);
  c.meshArray = std::make_unique<btTriangleIndexVertexArray>();
  c.meshArray->addIndexedMesh(part, PHY_INTEGER);
  auto bvh = std::make_unique<btBvhTriangleMeshShape>(c.meshArray.get(), true);
  c.edgeInfo = std::make_unique<btTriangleInfoMap>();
  btGenerateInternalEdgeInfo(bvh.get(), c.edgeInfo.get());
  return bvh;
}

void Simulation::BuildShape(ColliderRecord& c) {
  const Vec3 scale = c.collider->GetTransform().LossyScale();
  const ScaledShape s = c.collider->Scaled(scale);
  const bool inPlace = c.shape && Resize(*c.shape, c.built, s);
  std::unique_ptr<btCollisionShape> shape;
  if (!inPlace) {
    switch (s.kind) {
      case ShapeKind::Box: shape = std::make_unique<btBoxShape>(ToBt(s.halfExtents)); break;
      case ShapeKind::Sphere: shape = std::make_unique<btSphereShape>(std::max(s.radius, kSmallest)); break;
      case ShapeKind::Capsule: shape = MakeCapsule(s); break;
      case ShapeKind::Mesh: shape = MakeMesh(c, s); break;
    }
    shape->setUserPointer(&c);
  }
  c.built = s;
  c.builtScale = scale;
  c.shapeDirty = false;

  if (c.inCompound && c.body) {
    BodyRecord& b = *c.body;
    if (!inPlace) {
      // The body may use the old shape itself: hand it the compound before the shape goes.
      if (b.rb->getCollisionShape() == c.shape.get()) b.rb->setCollisionShape(b.compound.get());
      b.compound->removeChildShape(c.shape.get());
      c.shape = std::move(shape);
      b.compound->addChildShape(ChildTransform(c), c.shape.get());
    }
    MassChanged(b);
    Queue(b);
    return;
  }
  if (!inPlace) {
    c.shape = std::move(shape);
    if (c.object) {
      c.object->setCollisionShape(c.shape.get());
      if (c.object->getBroadphaseHandle())
        broadphase_->getOverlappingPairCache()->cleanProxyFromPairs(c.object->getBroadphaseHandle(), dispatcher_.get());
    }
  }
  if (c.object) PlaceCollider(c);
}

}  // namespace dusk::physics_detail
