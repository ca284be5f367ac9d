#pragma once
// The rectangle of a UI object, a component kept beside its Transform. The rectangle sits in its parent's by anchors
// (shares of the parent's size from its bottom left), a pivot (a share of its own size) and an anchored position (from
// the anchors' reference point to the pivot). Units are canvas units (pixels of the 1080 × 1920 reference), y up.
//
// The Transform holds the resulting local position, and its rotation about Z and scale (negative mirrors) turn the
// rectangle; world corners and hit tests go through it. Moving the Transform directly (a tween) is read back as a new
// anchored position, so both ways of moving a UI object agree.

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace dusk {

class Canvas;
struct CameraView;

/// An axis-aligned rectangle in some 2D space.
struct UiRect {
  Vec2 min{0, 0}, max{0, 0};
  Vec2 Size() const { return max - min; }
  Vec2 Center() const { return (min + max) * 0.5f; }
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  /// The overlap; empty (zero size) when there is none.
  UiRect Intersect(const UiRect& o) const {
    const Vec2 lo = glm::max(min, o.min);
    return {lo, glm::max(lo, glm::min(max, o.max))};
  }
};

class RectTransform final : public Component {
 public:
  static void Describe(Schema<RectTransform>& schema);

  Vec2 AnchorMin() const { return anchorMin_; }
  Vec2 AnchorMax() const { return anchorMax_; }
  Vec2 Pivot() const { return pivot_; }
  /// Canvas units from the anchors' reference point to the pivot.
  Vec2 AnchoredPosition() const;
  /// The size beyond what the anchors span: the size itself when both anchors are equal.
  Vec2 SizeDelta() const { return sizeDelta_; }
  void SetAnchors(Vec2 min, Vec2 max);
  void SetPivot(Vec2 pivot);
  void SetAnchoredPosition(Vec2 position);
  void SetSizeDelta(Vec2 delta);

  /// Canvas units.
  Vec2 Size() const;
  /// Changes the size delta so that the size becomes this.
  void SetSize(Vec2 size);
  void SetSizeAlong(int axis, float size);
  /// The rectangle in its own local space: the pivot at the origin.
  UiRect Rect() const;
  /// Bottom left, top left, top right, bottom right, in world units.
  void WorldCorners(Vec3 out[4]) const;
  Vec3 WorldCenter() const;

  /// The rectangle of the parent object, or nullptr at a root.
  RectTransform* ParentRect() const;
  /// The canvas this object is drawn on: the nearest one at or above it.
  Canvas* GetCanvas() const;

  /// The local point under a screen point (pixels, y up) seen by a camera; false when the ray misses the plane.
  bool ScreenToLocal(Vec2 screen, const CameraView& camera, Vec2& local) const;
  /// The world point on the rectangle's plane under a screen point; false when the ray misses the plane.
  bool ScreenToWorldPoint(Vec2 screen, const CameraView& camera, Vec3& world) const;
  /// Whether a screen point lies in the rectangle, seen by a camera.
  bool ContainsScreenPoint(Vec2 screen, const CameraView& camera) const;
  /// The point in this rectangle's local space of a world point, projected onto its plane.
  Vec2 WorldToLocal(Vec3 world) const;

  /// Places the Transform from the anchors in the parent's present rectangle, then the children that depend on it.
  void Apply();

 protected:
  void OnEnabled() override { Apply(); }

 private:
  void ApplySelf();
  /// Writes the local position from the anchors' reference point in the parent's rectangle.
  void Place(Vec2 reference);
  /// Applies the children within this rectangle, of this size.
  void ApplyChildren(Vec2 size);
  /// Apply, within the parent's rectangle as given.
  void ApplyIn(const UiRect& parent);
  Vec2 Reference() const;
  Vec2 ReferenceIn(const UiRect& parent) const;
  /// Takes a move of the Transform made behind this component's back as a new anchored position.
  void ReadBack() const;

  Vec2 anchorMin_{0.5f, 0.5f}, anchorMax_{0.5f, 0.5f};
  Vec2 pivot_{0.5f, 0.5f};
  mutable Vec2 anchoredPosition_{0, 0};
  Vec2 sizeDelta_{100, 100};
  // The local position last written and the reference point it was written from.
  mutable Vec2 written_{0, 0};
  mutable Vec2 reference_{0, 0};
  mutable bool applied_ = false;
};

}  // namespace dusk
