#pragma once
// Position, rotation and scale of a scene object, and its place in the hierarchy. Every object has exactly one,
// as its first component. World values are cached and recomputed when something above changed.

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace dusk {

enum class Space { Self, World };

class Transform;

/// Writes the local poses of many transforms at once (best parents before children, as a skeleton's bones), with no
/// world pose read between: each write as SetLocalPose (and SetLocalScale) would do it, what it makes dirty and the
/// watched transforms it tells the same, but a subtree the writer has already made dirty from above is not walked
/// again, so that each watched transform below is told once, at the first change above it, and not once for every
/// bone over it. A reader of a world pose between two writes needs a writer of its own for the writes after.
class LocalPoseWriter {
 public:
  LocalPoseWriter();
  void Write(Transform& t, Vec3 position, Quat rotation);
  void Write(Transform& t, Vec3 position, Quat rotation, Vec3 scale);

 private:
  void Changed(Transform& t) const;
  uint64_t serial_;
};

class Transform final : public Component {
 public:
  // ---- Local pose
  Vec3 LocalPosition() const { return localPosition_; }
  Quat LocalRotation() const { return localRotation_; }
  Vec3 LocalScale() const { return localScale_; }
  void SetLocalPosition(Vec3 p);
  void SetLocalRotation(Quat q);
  void SetLocalScale(Vec3 s);
  void SetLocalPose(Vec3 position, Quat rotation);
  Vec3 LocalEulerAngles() const { return EulerAngles(localRotation_); }
  void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(Euler(degrees)); }

  // ---- World pose
  Vec3 Position() const;
  Quat Rotation() const;
  /// Scale in the world; approximate under rotated non-uniform parents.
  Vec3 LossyScale() const;
  void SetPosition(Vec3 p);
  void SetRotation(Quat q);
  void SetPose(Vec3 position, Quat rotation);
  Vec3 EulerAnglesWorld() const { return EulerAngles(Rotation()); }
  Vec3 Forward() const { return Rotation() * kForward; }
  Vec3 Right() const { return Rotation() * kRight; }
  Vec3 Up() const { return Rotation() * kUp; }
  /// Turns the forward axis onto a direction (a zero direction leaves the rotation as it is).
  void SetForward(Vec3 direction);
  void SetUp(Vec3 direction);
  void LookAt(Vec3 target, Vec3 up = kUp);
  void Rotate(Vec3 eulerDegrees, Space space = Space::Self);
  void Translate(Vec3 delta, Space space = Space::Self);

  const Mat4& LocalToWorld() const;
  Mat4 WorldToLocal() const;
  Vec3 TransformPoint(Vec3 p) const;
  Vec3 InverseTransformPoint(Vec3 p) const;
  /// Rotation only.
  Vec3 TransformDirection(Vec3 d) const { return Rotation() * d; }
  /// Rotation and scale.
  Vec3 InverseTransformVector(Vec3 v) const;

  // ---- Hierarchy
  Transform* Parent() const { return parent_; }
  /// Re-parents (nullptr: to the root of the object's scene), keeping the world pose or the local one.
  void SetParent(Transform* parent, bool keepWorldPose = true);
  size_t ChildCount() const { return children_.size(); }
  Transform* Child(size_t index) const { return children_[index]; }
  /// The live list: copy it before a walk that may destroy, detach or pool children.
  const std::vector<Transform*>& Children() const { return children_; }
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  Transform& Root();
  /// True for this transform and its descendants' view of an ancestor.
  bool IsChildOf(const Transform& ancestor) const;
  /// A direct child by name, or by a slash path ("avatar/VirtualHead"); inactive ones too.
  Transform* Find(std::string_view path) const;
  /// A descendant by name at any depth, depth first.
  Transform* FindDeep(std::string_view name) const;

  /// The engine module told of world-pose changes of watched transforms (physics bodies follow them).
  using ChangeObserver = void (*)(Transform&);
  static void SetChangeObserver(ChangeObserver observer);
  void SetWatched(bool watched);
  bool Watched() const { return watched_; }

 private:
  friend class SceneObject;
  friend class World;
  friend class LocalPoseWriter;

  void Invalidate();
  /// Invalidate, leaving the writer's mark on everything it reaches.
  void InvalidateMarked(uint64_t serial);
  void Recompute() const;
  /// Hangs this transform below a parent (its siblings' last), or takes it from its parent's children.
  void Attach(Transform& parent);
  void Detach();
  /// Adds to the watched count of this transform and of everything above it.
  void CountWatched(int delta);

  Vec3 localPosition_{0.0f};
  Quat localRotation_ = kIdentity;
  Vec3 localScale_{1.0f};
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;

  mutable Mat4 world_{1.0f};
  mutable Quat worldRotation_ = kIdentity;
  mutable bool dirty_ = true;
  bool watched_ = false;
  uint32_t watchedInSubtree_ = 0;  // Watched transforms here and below: a dirty subtree without one needs no walk.
  uint64_t written_ = 0;           // The last LocalPoseWriter whose invalidation reached this one.
};

}  // namespace dusk
