/*
 * Turns a collider's stored settings and its object's transform into a scaled shape, and answers
 * bounds and nearest-point queries from it. Each subclass's Scaled() applies the scale to its
 * sizes; WorldBounds and ClosestPoint then only have to add position and rotation. Setters that
 * affect the shape store the value first and then notify the simulation, which happens only while
 * the record is registered. Enabling and disabling add the collider to the simulation and remove
 * it.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/Simulation.h"
#include "engine/scene/SceneObject.h"

namespace dusk {

using physics_detail::Sim;

// The record lives as long as the collider, so other methods read its flags without a null check.
Collider::Collider() : record_(std::make_unique<physics_detail::ColliderRecord>()) { record_->collider = this; }

// The record is still alive here, because members are destroyed only after this body has run.
Collider::~Collider() { Sim().ForgetIgnored(*this); }

void Collider::Describe(Schema<Collider>& s) {
  s.Field("Trigger", &Collider::trigger_)
      .Field("Centre", &Collider::centre_)
      .Field("Friction", &Collider::friction_)
      .Field("Bounciness", &Collider::bounciness_)
      .Field("FrictionCombine", &Collider::frictionCombine_)
      .Field("BounceCombine", &Collider::bounceCombine_);
}

void Collider::OnEnabled() { Sim().AddCollider(*this); }
void Collider::OnDisabled() { Sim().RemoveCollider(*this); }

void Collider::ShapeChanged() {
  if (record_->registered) Sim().ColliderChanged(*this);
}

void Collider::SetTrigger(bool trigger) {
  if (trigger == trigger_) return;
  trigger_ = trigger;
  // Solid parts live in their body's shape, triggers in objects of their own.
  if (record_->registered) {
    // Until this flag is cleared, AttachedBody walks the hierarchy instead of returning the body
    // held in the record.
    record_->attachDirty = true;
    Sim().ColliderChanged(*this);
  }
}

void Collider::SetCentre(Vec3 centre) {
  centre_ = centre;
  ShapeChanged();
}
// Friction is not part of ScaledShape, so no shape notification is needed.
void Collider::SetFriction(float friction) { friction_ = friction; }

float Collider::Combined(float a, CombineMode modeA, float b, CombineMode modeB) {
  // Relies on the declaration order of CombineMode. Average with Multiply picks Multiply, so 0.6
  // and 0.5 give 0.3.
  switch (std::max(modeA, modeB)) {
    case CombineMode::Average: return 0.5f * (a + b);
    case CombineMode::Minimum: return std::min(a, b);
    case CombineMode::Multiply: return a * b;
    case CombineMode::Maximum: return std::max(a, b);
  }
  return a;
}

RigidBody* Collider::AttachedBody() const {
  // The record's body is used only while its attachment is current; otherwise the answer comes
  // from the hierarchy, where disabled bodies are passed over.
  if (record_->registered && !record_->attachDirty) return record_->Body();
  if (dynamic_cast<const MeshCollider*>(this)) return nullptr;
  for (const SceneObject* o = &Owner(); o; o = o->Parent())
    if (RigidBody* b = o->GetComponent<RigidBody>(); b && b->IsActiveAndEnabled()) return b;
  return nullptr;
}

Bounds Collider::WorldBounds() const {
  const Transform& t = GetTransform();
  ScaledShape s = Shape();
  Quat rotation = t.Rotation();
  Vec3 centre = t.Position() + rotation * s.centre;
  switch (s.kind) {
    case ShapeKind::Box: {
      Mat3 r = glm::mat3_cast(rotation);
      Vec3 e{0.0f};
      // Sums how far each rotated box axis reaches along the world axes. Half extents (1, 2, 3)
      // turned 90 degrees about z give (2, 1, 3).
      for (int i = 0; i < 3; ++i) e += glm::abs(r[i]) * s.halfExtents[i];
      return {centre, e};
    }
    case ShapeKind::Sphere: return {centre, Vec3(s.radius)};
    case ShapeKind::Capsule: {
      Vec3 axis{0.0f};
      axis[s.axis] = s.halfHeight;
      // The two cap centres mirror each other, so one absolute offset covers both ends. Adding the
      // radius then encloses the caps.
      Vec3 tip = glm::abs(rotation * axis);
      return {centre, tip + Vec3(s.radius)};
    }
    case ShapeKind::Mesh: {
      const auto& mesh = static_cast<const MeshCollider*>(this)->Mesh();
      if (!mesh || mesh->vertices.empty()) return {t.Position(), Vec3(0.0f)};
      Bounds local = Bounds::FromMinMax(mesh->bounds.Min() * s.meshScale, mesh->bounds.Max() * s.meshScale);
      // A negative scale swaps the corners: x from -1 to 3 scaled by -2 gives 2 to -6, reordered
      // here to -6 to 2.
      local = Bounds::FromMinMax(glm::min(local.Min(), local.Max()), glm::max(local.Min(), local.Max()));
      return local.Transformed(TRS(t.Position(), rotation, Vec3(1.0f)));
    }
  }
  return {};
}

Vec3 Collider::ClosestPoint(Vec3 point) const {
  ScaledShape s = Shape();
  if (s.kind == ShapeKind::Mesh) {
    // Stays the answer when the collider is not registered, as the mesh search is then skipped.
    Vec3 out = point;
    if (record_->registered) Sim().MeshClosestPoint(*record_, point, kInfinity, out);
    return out;
  }
  return ClosestPoint(s, point);
}

Vec3 Collider::ClosestPoint(const ScaledShape& s, Vec3 point) const {
  const Transform& t = GetTransform();
  Quat rotation = t.Rotation();
  Vec3 centre = t.Position() + rotation * s.centre;
  // Only rotation and translation are undone, since the shape already includes the scale.
  Vec3 local = Inverse(rotation) * (point - centre);
  Vec3 nearest = local;
  switch (s.kind) {
    case ShapeKind::Box: nearest = glm::clamp(local, -s.halfExtents, s.halfExtents); break;
    case ShapeKind::Sphere:
      // The length test also keeps a point at the centre, whose length is zero, away from
      // Normalize.
      if (LengthSq(local) > s.radius * s.radius) nearest = Normalize(local) * s.radius;
      break;
    case ShapeKind::Capsule: {
      Vec3 onAxis{0.0f};
      // Finds the nearest point on the segment between the cap centres; the rest is the sphere
      // case around that point.
      onAxis[s.axis] = Clamp(local[s.axis], -s.halfHeight, s.halfHeight);
      Vec3 d = local - onAxis;
      if (LengthSq(d) > s.radius * s.radius) nearest = onAxis + Normalize(d) * s.radius;
      break;
    }
    case ShapeKind::Mesh: break;
  }
  // An inside point is returned untouched, avoiding rounding from the trip through local space.
  return nearest == local ? point : centre + rotation * nearest;
}

// ---- Shapes -------------------------------------------------------------------------------------------------------

void BoxCollider::Describe(Schema<BoxCollider>& s) { s.Inherit<Collider>().Field("Size", &BoxCollider::size_); }

void BoxCollider::SetSize(Vec3 size) {
  size_ = size;
  ShapeChanged();
}

ScaledShape BoxCollider::Scaled(Vec3 scale) const {
  ScaledShape s;
  s.kind = ShapeKind::Box;
  s.centre = Centre() * scale;
  // The absolute value keeps half extents non-negative under mirroring: size 2 at scale -3 gives
  // 3.
  s.halfExtents = glm::abs(size_ * scale) * 0.5f;
  return s;
}

void SphereCollider::Describe(Schema<SphereCollider>& s) {
  s.Inherit<Collider>().Field("Radius", &SphereCollider::radius_);
}

void SphereCollider::SetRadius(float radius) {
  radius_ = radius;
  ShapeChanged();
}

ScaledShape SphereCollider::Scaled(Vec3 scale) const {
  ScaledShape s;
  s.kind = ShapeKind::Sphere;
  s.centre = Centre() * scale;
  Vec3 a = glm::abs(scale);
  s.radius = std::abs(radius_) * std::max({a.x, a.y, a.z});
  return s;
}

void CapsuleCollider::Describe(Schema<CapsuleCollider>& s) {
  s.Inherit<Collider>()
      .Field("Radius", &CapsuleCollider::radius_)
      .Field("Height", &CapsuleCollider::height_)
      .Field("Direction", &CapsuleCollider::direction_);
}

void CapsuleCollider::SetRadius(float radius) {
  if (radius == radius_) return;
  radius_ = radius;
  ShapeChanged();
}
void CapsuleCollider::SetHeight(float height) {
  if (height == height_) return;
  height_ = height;
  ShapeChanged();
}
void CapsuleCollider::SetDirection(int axis) {
  direction_ = Clamp(axis, 0, 2);
  ShapeChanged();
}

ScaledShape CapsuleCollider::Scaled(Vec3 scale) const {
  ScaledShape s;
  s.kind = ShapeKind::Capsule;
  // Describe exposes the raw field, which bypasses the clamp in SetDirection; the index into `a`
  // below must stay within 0 to 2.
  s.axis = Clamp(direction_, 0, 2);
  s.centre = Centre() * scale;
  Vec3 a = glm::abs(scale);
  s.radius = std::abs(radius_) * std::max(a[(s.axis + 1) % 3], a[(s.axis + 2) % 3]);
  // Height includes the caps, so the radius comes off the half height: height 2 and radius 0.5
  // leave 0.5. A height below the diameter gives 0, a sphere.
  s.halfHeight = std::max(0.0f, 0.5f * std::abs(height_) * a[s.axis] - s.radius);
  return s;
}

void MeshCollider::Describe(Schema<MeshCollider>& s) { s.Inherit<Collider>().Field("Mesh", &MeshCollider::mesh_); }

void MeshCollider::SetMesh(Asset<MeshData> mesh) {
  mesh_ = std::move(mesh);
  ShapeChanged();
}

ScaledShape MeshCollider::Scaled(Vec3 scale) const {
  ScaledShape s;
  s.kind = ShapeKind::Mesh;
  s.meshScale = scale;
  return s;
}

}  // namespace dusk
