#include "engine/scene/Transform.h"

#include <algorithm>
#include <bit>
#include <cstdint>

#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace dusk {
namespace {
Transform::ChangeObserver g_observer = nullptr;

/// Bit for bit: -0 and 0 differ, and so does a NaN from any other value.
bool Same(float a, float b) { return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b); }
bool Same(const Vec3& a, const Vec3& b) { return Same(a.x, b.x) && Same(a.y, b.y) && Same(a.z, b.z); }
bool Same(const Quat& a, const Quat& b) { return Same(a.x, b.x) && Same(a.y, b.y) && Same(a.z, b.z) && Same(a.w, b.w); }
}  // namespace

void Transform::SetChangeObserver(ChangeObserver observer) { g_observer = observer; }

void Transform::SetWatched(bool watched) {
  if (watched == watched_) return;
  watched_ = watched;
  CountWatched(watched ? 1 : -1);
}

void Transform::CountWatched(int delta) {
  for (Transform* t = this; t; t = t->parent_) t->watchedInSubtree_ += static_cast<uint32_t>(delta);
}

// Below a dirty transform everything is dirty already (a world pose is recomputed from the top down), so a dirty
// child is walked into only for the watched transforms below it: an observer told of an earlier change need not have
// read the pose since (a body that waits, one not in the world yet), and must hear of this one as well. Stopping at
// what is dirty would make what is told hang on what happened to be read meanwhile: a frame drawn, a state asked.
void Transform::Invalidate() {
  dirty_ = true;
  if (watched_ && g_observer) g_observer(*this);
  for (Transform* c : children_)
    if (!c->dirty_ || c->watchedInSubtree_ != 0) c->Invalidate();
}

void Transform::InvalidateMarked(uint64_t serial) {
  dirty_ = true;
  written_ = serial;
  if (watched_ && g_observer) g_observer(*this);
  // A child the writer reached before has everything below it dirty and told already.
  for (Transform* c : children_)
    if (c->written_ != serial && (!c->dirty_ || c->watchedInSubtree_ != 0)) c->InvalidateMarked(serial);
}

namespace {
uint64_t g_writers = 0;
}  // namespace

LocalPoseWriter::LocalPoseWriter() : serial_(++g_writers) {}

// A transform the writer reached from above is dirty already and its watched ones below were told since: nothing
// has read a world pose in between.
void LocalPoseWriter::Changed(Transform& t) const {
  if (t.written_ != serial_) t.InvalidateMarked(serial_);
}

void LocalPoseWriter::Write(Transform& t, Vec3 position, Quat rotation) {
  rotation = Normalize(rotation);
  if (!t.watched_ && Same(position, t.localPosition_) && Same(rotation, t.localRotation_)) return;
  t.localPosition_ = position;
  t.localRotation_ = rotation;
  Changed(t);
}

void LocalPoseWriter::Write(Transform& t, Vec3 position, Quat rotation, Vec3 scale) {
  rotation = Normalize(rotation);
  if (!t.watched_ && Same(position, t.localPosition_) && Same(rotation, t.localRotation_) && Same(scale, t.localScale_))
    return;
  t.localPosition_ = position;
  t.localRotation_ = rotation;
  t.localScale_ = scale;
  Changed(t);
}

void Transform::Recompute() const {
  if (!dirty_) return;
  Mat4 local = TRS(localPosition_, localRotation_, localScale_);
  if (parent_) {
    if (parent_->dirty_) parent_->Recompute();
    world_ = parent_->world_ * local;
    worldRotation_ = Normalize(parent_->worldRotation_ * localRotation_);
  } else {
    world_ = local;
    worldRotation_ = localRotation_;
  }
  dirty_ = false;
}

// Writing an unwatched transform the very values it holds (a bone no clip keys gets its rest pose every frame)
// changes no world pose: nothing below is made dirty. A watched one is always told, so that a body it carries is
// placed again as before.
void Transform::SetLocalPosition(Vec3 p) {
  if (!watched_ && Same(p, localPosition_)) return;
  localPosition_ = p;
  Invalidate();
}
void Transform::SetLocalRotation(Quat q) {
  q = Normalize(q);
  if (!watched_ && Same(q, localRotation_)) return;
  localRotation_ = q;
  Invalidate();
}
void Transform::SetLocalScale(Vec3 s) {
  if (!watched_ && Same(s, localScale_)) return;
  localScale_ = s;
  Invalidate();
}
void Transform::SetLocalPose(Vec3 position, Quat rotation) {
  rotation = Normalize(rotation);
  if (!watched_ && Same(position, localPosition_) && Same(rotation, localRotation_)) return;
  localPosition_ = position;
  localRotation_ = rotation;
  Invalidate();
}

const Mat4& Transform::LocalToWorld() const {
  Recompute();
  return world_;
}
Mat4 Transform::WorldToLocal() const { return glm::inverse(LocalToWorld()); }

Vec3 Transform::Position() const { return Vec3(LocalToWorld()[3]); }
Quat Transform::Rotation() const {
  Recompute();
  return worldRotation_;
}
Vec3 Transform::LossyScale() const {
  Vec3 s = localScale_;
  for (Transform* p = parent_; p; p = p->parent_) s *= p->localScale_;
  return s;
}

void Transform::SetPosition(Vec3 p) { SetLocalPosition(parent_ ? Vec3(parent_->WorldToLocal() * Vec4(p, 1.0f)) : p); }
void Transform::SetRotation(Quat q) { SetLocalRotation(parent_ ? Inverse(parent_->Rotation()) * q : q); }
void Transform::SetPose(Vec3 position, Quat rotation) {
  if (parent_) {
    SetLocalPose(Vec3(parent_->WorldToLocal() * Vec4(position, 1.0f)), Inverse(parent_->Rotation()) * rotation);
  } else {
    SetLocalPose(position, rotation);
  }
}

void Transform::SetForward(Vec3 direction) {
  if (LengthSq(Normalize(direction)) == 0.0f) return;
  SetRotation(LookRotation(direction, kUp));
}
void Transform::SetUp(Vec3 direction) {
  if (LengthSq(Normalize(direction)) == 0.0f) return;
  SetRotation(FromToRotation(Up(), direction) * Rotation());
}
void Transform::LookAt(Vec3 target, Vec3 up) {
  Vec3 d = target - Position();
  if (LengthSq(Normalize(d)) == 0.0f) return;
  SetRotation(LookRotation(d, up));
}
void Transform::Rotate(Vec3 eulerDegrees, Space space) {
  Quat q = Euler(eulerDegrees);
  if (space == Space::Self)
    SetLocalRotation(localRotation_ * q);
  else
    SetRotation(q * Rotation());
}
void Transform::Translate(Vec3 delta, Space space) {
  SetPosition(Position() + (space == Space::Self ? TransformDirection(delta) : delta));
}

Vec3 Transform::TransformPoint(Vec3 p) const { return Vec3(LocalToWorld() * Vec4(p, 1.0f)); }
Vec3 Transform::InverseTransformPoint(Vec3 p) const { return Vec3(WorldToLocal() * Vec4(p, 1.0f)); }
Vec3 Transform::InverseTransformVector(Vec3 v) const { return Vec3(WorldToLocal() * Vec4(v, 0.0f)); }

void Transform::Attach(Transform& parent) {
  parent_ = &parent;
  parent.children_.push_back(this);
  if (watchedInSubtree_ != 0) parent.CountWatched(static_cast<int>(watchedInSubtree_));
}

void Transform::Detach() {
  if (!parent_) return;
  if (watchedInSubtree_ != 0) parent_->CountWatched(-static_cast<int>(watchedInSubtree_));
  auto& siblings = parent_->children_;
  siblings.erase(std::find(siblings.begin(), siblings.end(), this));
  parent_ = nullptr;
}

void Transform::SetParent(Transform* parent, bool keepWorldPose) {
  if (parent == parent_) return;
  if (parent && (parent == this || parent->IsChildOf(*this))) return;  // No cycles.
  if (parent && parent->Owner().IsPrototype() != Owner().IsPrototype()) return;
  Vec3 position = Position();
  Quat rotation = Rotation();
  Vec3 scale = LossyScale();
  World::Get().Adopt(Owner(), parent);
  if (keepWorldPose) {
    Vec3 parentScale = parent_ ? parent_->LossyScale() : Vec3(1.0f);
    Vec3 local = scale;
    for (int i = 0; i < 3; ++i) local[i] = parentScale[i] != 0.0f ? scale[i] / parentScale[i] : scale[i];
    localScale_ = local;
    SetPose(position, rotation);
  } else {
    dirty_ = false;
    Invalidate();
  }
}

int Transform::SiblingIndex() const {
  if (!parent_) {
    if (Scene* s = Owner().GetScene()) {
      auto& roots = s->Roots();
      auto it = std::find(roots.begin(), roots.end(), &Owner());
      return it == roots.end() ? 0 : static_cast<int>(it - roots.begin());
    }
    return 0;
  }
  auto& siblings = parent_->children_;
  return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  siblings.erase(std::find(siblings.begin(), siblings.end(), this));
  index = std::clamp(index, 0, static_cast<int>(siblings.size()));
  siblings.insert(siblings.begin() + index, this);
}

void Transform::SetAsLastSibling() { SetSiblingIndex(parent_ ? static_cast<int>(parent_->children_.size()) : 0); }

Transform& Transform::Root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return *t;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == &ancestor) return true;
  return false;
}

Transform* Transform::Find(std::string_view path) const {
  const Transform* at = this;
  while (at && !path.empty()) {
    size_t slash = path.find('/');
    std::string_view name = path.substr(0, slash);
    const Transform* next = nullptr;
    for (Transform* c : at->children_)
      if (c->Owner().Name() == name && !c->Owner().IsDestroying()) {
        next = c;
        break;
      }
    at = next;
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  }
  return const_cast<Transform*>(at == this ? nullptr : at);
}

Transform* Transform::FindDeep(std::string_view name) const {
  for (Transform* c : children_) {
    if (c->Owner().Name() == name) return c;
    if (Transform* t = c->FindDeep(name)) return t;
  }
  return nullptr;
}

}  // namespace dusk
