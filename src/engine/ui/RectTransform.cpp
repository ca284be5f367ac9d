/*
 * Places a UI rectangle by writing its Transform's local position as the anchors' reference point
 * plus the anchored position. It remembers what it last wrote, so a move made directly on the
 * Transform can be told apart and taken over. Setters must therefore read back first, then change
 * their field, then write, or such a move would be lost. Changes of size, pivot or anchors also
 * run down to the children, whose reference points depend on them.
 */
#include "engine/ui/RectTransform.h"

#include "engine/render/CameraView.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"

namespace dusk {

void RectTransform::Describe(Schema<RectTransform>& schema) {
  schema.Field("AnchorMin", &RectTransform::anchorMin_)
      .Field("AnchorMax", &RectTransform::anchorMax_)
      .Field("Pivot", &RectTransform::pivot_)
      .Field("AnchoredPosition", &RectTransform::anchoredPosition_)
      .Field("SizeDelta", &RectTransform::sizeDelta_);
}

void RectTransform::ReadBack() const {
  // Before the first placement there is nothing written to compare with, so the anchored position
  // from the fields stands.
  if (!applied_) return;
  const Vec3 local = GetTransform().LocalPosition();
  const Vec2 now{local.x, local.y};
  if (now == written_) return;
  // Uses the reference point of the last write, as the parent may have changed since. With
  // reference 50 and anchored position 10 the written x is 60; a tween to 80 makes the anchored
  // position 30.
  anchoredPosition_ = now - reference_;
  written_ = now;
}

Vec2 RectTransform::AnchoredPosition() const {
  ReadBack();
  return anchoredPosition_;
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
  ReadBack();
  anchorMin_ = min;
  anchorMax_ = max;
  Apply();
}

void RectTransform::SetPivot(Vec2 pivot) {
  ReadBack();
  pivot_ = pivot;
  Apply();
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
  ReadBack();
  anchoredPosition_ = position;
  // Children sit relative to this Transform and their reference points do not depend on its
  // position, so they need no new placement.
  ApplySelf();
}

void RectTransform::SetSizeDelta(Vec2 delta) {
  ReadBack();
  sizeDelta_ = delta;
  Apply();
}

RectTransform* RectTransform::ParentRect() const {
  SceneObject* parent = Owner().Parent();
  // Looks at the direct parent only: under a parent without a rectangle this one counts as a root.
  return parent ? parent->GetComponent<RectTransform>() : nullptr;
}

Canvas* RectTransform::GetCanvas() const { return Owner().GetComponentInParent<Canvas>(); }

Vec2 RectTransform::Size() const {
  const RectTransform* parent = ParentRect();
  const Vec2 parentSize = parent ? parent->Size() : Vec2(0, 0);
  // In a parent 1080 wide, anchors 0 and 1 with a delta of -40 give 1040. At a root the size is
  // the delta alone.
  return parentSize * (anchorMax_ - anchorMin_) + sizeDelta_;
}

// The anchors' span stays fixed, so the difference goes wholly into the delta: from 1040 to 500, a
// delta of -40 becomes -580, and 1080 - 580 is 500.
void RectTransform::SetSize(Vec2 size) { SetSizeDelta(sizeDelta_ + (size - Size())); }

void RectTransform::SetSizeAlong(int axis, float size) {
  Vec2 delta = sizeDelta_;
  delta[axis] += size - Size()[axis];
  SetSizeDelta(delta);
}

UiRect RectTransform::Rect() const {
  const Vec2 size = Size();
  const Vec2 min = -pivot_ * size;
  return {min, min + size};
}

Vec2 RectTransform::Reference() const {
  const RectTransform* parent = ParentRect();
  if (!parent) return {0, 0};
  return ReferenceIn(parent->Rect());
}

Vec2 RectTransform::ReferenceIn(const UiRect& parent) const {
  // The pivot also picks the point between the anchors. In a parent spanning -540 to 540 with
  // anchors 0 and 1, pivot 0.5 gives 0 and pivot 0 gives -540.
  return parent.min + parent.Size() * glm::mix(anchorMin_, anchorMax_, pivot_);
}

void RectTransform::ApplySelf() { Place(Reference()); }

void RectTransform::Place(Vec2 reference) {
  reference_ = reference;
  written_ = reference_ + anchoredPosition_;
  applied_ = true;
  Transform& t = GetTransform();
  const Vec3 local = t.LocalPosition();
  // Depth is kept, and an unchanged position is not written again.
  if (local.x != written_.x || local.y != written_.y) t.SetLocalPosition({written_.x, written_.y, local.z});
}

void RectTransform::ApplyChildren(Vec2 size) {
  // The walk goes down with each rectangle's size, so that no child climbs back to the root for its parent's. A
  // hidden child is left as it is, and what hangs below it: it places itself, and them, when it is shown again
  // (OnEnabled), and until then nothing is drawn or touched there. Most of an interface is hidden at any time (the
  // panels not open, the menu in battle), and the layout runs every frame.
  const Vec2 min = -pivot_ * size;
  const UiRect own{min, min + size};
  // A child without a rectangle ends the walk on its branch.
  for (Transform* child : GetTransform().Children())
    if (child->Owner().ActiveSelf())
      if (auto* rect = child->Owner().GetComponent<RectTransform>()) rect->ApplyIn(own);
}

void RectTransform::ApplyIn(const UiRect& parent) {
  ReadBack();
  Place(ReferenceIn(parent));
  // The same sum as Size(), from the parent's size already at hand; the two must stay in step.
  ApplyChildren(parent.Size() * (anchorMax_ - anchorMin_) + sizeDelta_);
}

void RectTransform::Apply() {
  ReadBack();
  ApplySelf();
  // Only this call climbs to the ancestors for a size; the walk below passes sizes down.
  ApplyChildren(Size());
}

void RectTransform::WorldCorners(Vec3 out[4]) const {
  const UiRect r = Rect();
  const Transform& t = GetTransform();
  out[0] = t.TransformPoint({r.min.x, r.min.y, 0});
  out[1] = t.TransformPoint({r.min.x, r.max.y, 0});
  out[2] = t.TransformPoint({r.max.x, r.max.y, 0});
  out[3] = t.TransformPoint({r.max.x, r.min.y, 0});
}

Vec3 RectTransform::WorldCenter() const {
  const Vec2 c = Rect().Center();
  return GetTransform().TransformPoint({c.x, c.y, 0});
}

Vec2 RectTransform::WorldToLocal(Vec3 world) const {
  const Vec3 local = GetTransform().InverseTransformPoint(world);
  return {local.x, local.y};
}

bool RectTransform::ScreenToLocal(Vec2 screen, const CameraView& camera, Vec2& local) const {
  const Ray ray = camera.ScreenPointToRay(screen);
  const Mat4 toLocal = GetTransform().WorldToLocal();
  // With w = 1 the origin takes the Transform's translation; with w = 0 the direction does not.
  const Vec3 origin = Vec3(toLocal * Vec4(ray.origin, 1.0f));
  const Vec3 direction = Vec3(toLocal * Vec4(ray.direction, 0.0f));
  // The rectangle's plane is z = 0 in its local space.
  if (std::fabs(direction.z) < 1e-8f) return false;
  // Solves origin.z + direction.z * distance = 0: from z = -10 with direction z = 2 the distance
  // is 5.
  const float distance = -origin.z / direction.z;
  // The plane lies behind the ray's start. The output is written only on success.
  if (distance < 0) return false;
  local = Vec2(origin.x + direction.x * distance, origin.y + direction.y * distance);
  return true;
}

bool RectTransform::ScreenToWorldPoint(Vec2 screen, const CameraView& camera, Vec3& world) const {
  Vec2 local;
  if (!ScreenToLocal(screen, camera, local)) return false;
  world = GetTransform().TransformPoint({local.x, local.y, 0});
  return true;
}

bool RectTransform::ContainsScreenPoint(Vec2 screen, const CameraView& camera) const {
  Vec2 local;
  return ScreenToLocal(screen, camera, local) && Rect().Contains(local);
}

}  // namespace dusk
