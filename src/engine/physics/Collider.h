#pragma once
// Colliders: shapes on a scene object. A collider belongs to the nearest enabled RigidBody up its hierarchy (its
// attached body) or, without one, is static. Shapes follow the object's scale; sizes are in the object's units.
// Changing a size, the centre or the trigger flag is cheap and may happen every frame; it reaches the solver and
// the queries before their next use.

#include <memory>
#include <vector>

#include "engine/assets/MeshData.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/scene/Asset.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace dusk {

namespace physics_detail {
struct ColliderRecord;
}

enum class ShapeKind { Box, Sphere, Capsule, Mesh };

/// How two colliders' friction or bounciness make one; of two different modes the later in this list wins.
enum class CombineMode { Average, Minimum, Multiply, Maximum };

/// A collider's shape with the object's scale applied, in world units, posed in the object's frame.
struct ScaledShape {
  ShapeKind kind = ShapeKind::Box;
  Vec3 centre{0.0f};       ///< Offset from the object's origin along its axes, metres.
  Vec3 halfExtents{0.5f};  ///< Box, metres.
  float radius = 0.5f;     ///< Sphere and capsule, metres.
  float halfHeight = 0;    ///< Capsule: from the centre to either cap's centre, metres.
  int axis = 1;            ///< Capsule: 0 along x, 1 along y, 2 along z.
  Vec3 meshScale{1.0f};    ///< Mesh: applied to its vertices.
};

class Collider : public Component {
 public:
  ~Collider() override;

  bool IsTrigger() const { return trigger_; }
  void SetTrigger(bool trigger);
  Vec3 Centre() const { return centre_; }
  void SetCentre(Vec3 centre);
  float Friction() const { return friction_; }
  void SetFriction(float friction);
  float Bounciness() const { return bounciness_; }
  CombineMode FrictionCombine() const { return frictionCombine_; }
  void SetFrictionCombine(CombineMode mode) { frictionCombine_ = mode; }
  CombineMode BounceCombine() const { return bounceCombine_; }
  /// Two values by the stronger of two modes.
  static float Combined(float a, CombineMode modeA, float b, CombineMode modeB);

  /// The nearest enabled body up the hierarchy (this object's own first), or nullptr.
  RigidBody* AttachedBody() const;
  /// Axis-aligned world bounds; valid from the creation hooks on.
  Bounds WorldBounds() const;
  /// The point of this collider nearest to `point`; the point itself when it lies inside.
  Vec3 ClosestPoint(Vec3 point) const;
  /// The same for a shape other than a mesh, of this scale, placed by this collider's transform: the physics
  /// passes the shape it built at the last scale it saw.
  Vec3 ClosestPoint(const ScaledShape& shape, Vec3 point) const;
  /// The point of the world bounds nearest to `point`.
  Vec3 ClosestPointOnBounds(Vec3 point) const { return WorldBounds().ClosestPoint(point); }
  /// World-space shape; the rotation of the shape's frame is the object's.
  ScaledShape Shape() const { return Scaled(GetTransform().LossyScale()); }
  virtual ScaledShape Scaled(Vec3 scale) const = 0;

  static void Describe(Schema<Collider>& s);

  physics_detail::ColliderRecord* Record() const { return record_.get(); }

 protected:
  Collider();
  void OnEnabled() override;
  void OnDisabled() override;
  /// The shape changed: rebuilt before the next step or query.
  void ShapeChanged();

 private:
  bool trigger_ = false;
  Vec3 centre_{0.0f};  ///< In the object's units.
  float friction_ = 0.6f;
  float bounciness_ = 0;  ///< 0 to 1.
  CombineMode frictionCombine_ = CombineMode::Average;
  CombineMode bounceCombine_ = CombineMode::Average;
  std::unique_ptr<physics_detail::ColliderRecord> record_;
};

class BoxCollider final : public Collider {
 public:
  Vec3 Size() const { return size_; }
  void SetSize(Vec3 size);
  ScaledShape Scaled(Vec3 scale) const override;
  static void Describe(Schema<BoxCollider>& s);

 private:
  Vec3 size_{1.0f};  ///< Full edge lengths in the object's units.
};

class SphereCollider final : public Collider {
 public:
  float Radius() const { return radius_; }
  void SetRadius(float radius);
  ScaledShape Scaled(Vec3 scale) const override;
  static void Describe(Schema<SphereCollider>& s);

 private:
  float radius_ = 0.5f;  ///< Scaled by the largest axis of the object's scale.
};

class CapsuleCollider final : public Collider {
 public:
  float Radius() const { return radius_; }
  void SetRadius(float radius);
  /// Full height, caps included; never less than the diameter.
  float Height() const { return height_; }
  void SetHeight(float height);
  int Direction() const { return direction_; }
  void SetDirection(int axis);
  ScaledShape Scaled(Vec3 scale) const override;
  static void Describe(Schema<CapsuleCollider>& s);

 private:
  float radius_ = 0.5f;
  float height_ = 2.0f;
  int direction_ = 1;  ///< 0 x, 1 y, 2 z.
};

/// Static triangles; never part of a body (its attached body is none), never a trigger volume with an inside.
class MeshCollider final : public Collider {
 public:
  const Asset<MeshData>& Mesh() const { return mesh_; }
  void SetMesh(Asset<MeshData> mesh);
  ScaledShape Scaled(Vec3 scale) const override;
  static void Describe(Schema<MeshCollider>& s);

 private:
  Asset<MeshData> mesh_;
};

}  // namespace dusk
