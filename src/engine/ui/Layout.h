#pragma once
// Automatic layout, run at the Layout stage: first sizes that fit their content, from the leaves up, then layout
// groups place their children, from the root down. Groups pass over inactive children and read each child's
// rectangle, not its scale, so a child that pulses or squashes does not move its siblings.

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/text/TextLayout.h"

namespace dusk {

class RectTransform;

enum class LayoutKind { Vertical, Horizontal, Grid };

/// Places the active children of its object.
class LayoutGroup : public Component {
 public:
  Vec4 Padding{0, 0, 0, 0};  ///< Canvas units: left, right, top, bottom.
  HorizontalAlign AlignX = HorizontalAlign::Left;
  VerticalAlign AlignY = VerticalAlign::Top;

  static void Describe(Schema<LayoutGroup>& schema);

  virtual LayoutKind Kind() const = 0;
  /// The size its children ask for, padding included.
  virtual Vec2 PreferredSize() const = 0;
  /// Moves (and for some groups sizes) the children.
  virtual void Arrange() = 0;

 protected:
  /// The active children's rectangles, in order.
  std::vector<RectTransform*> Children() const;
  /// Puts a child's top-left corner at `topLeft` (from this rectangle's top left, y down) with a size.
  void Place(RectTransform& child, Vec2 topLeft, Vec2 size) const;
};

/// Children one after another along an axis, `Spacing` apart.
class ListLayout : public LayoutGroup {
 public:
  float Spacing = 0;  ///< Canvas units.
  /// Stretch children across the other axis to the inner size.
  bool StretchAcross = false;

  static void Describe(Schema<ListLayout>& schema);
  Vec2 PreferredSize() const override;
  void Arrange() override;

 protected:
  virtual int Axis() const = 0;
};

class VerticalLayout final : public ListLayout {
 public:
  static void Describe(Schema<VerticalLayout>& schema) { schema.Inherit<ListLayout>(); }
  LayoutKind Kind() const override { return LayoutKind::Vertical; }

 protected:
  int Axis() const override { return 1; }
};

class HorizontalLayout final : public ListLayout {
 public:
  static void Describe(Schema<HorizontalLayout>& schema) { schema.Inherit<ListLayout>(); }
  LayoutKind Kind() const override { return LayoutKind::Horizontal; }

 protected:
  int Axis() const override { return 0; }
};

/// Children in cells of one size, row by row from the top left.
class GridLayout final : public LayoutGroup {
 public:
  Vec2 CellSize{100, 100};  ///< Canvas units.
  Vec2 Spacing{0, 0};       ///< Canvas units.
  int Columns = 0;          ///< 0: as many as fit the width.

  static void Describe(Schema<GridLayout>& schema);
  LayoutKind Kind() const override { return LayoutKind::Grid; }
  Vec2 PreferredSize() const override;
  void Arrange() override;
  /// Columns used for a number of children.
  int ColumnsFor(int count) const;
};

enum class FitMode { Unconstrained, Preferred };

/// Sizes its rectangle to what its layout group or graphic asks for.
class ContentSizeFitter final : public Component {
 public:
  FitMode Horizontal = FitMode::Unconstrained;
  FitMode Vertical = FitMode::Unconstrained;
  /// Canvas units a fitted size stops at (a label that grows no wider than its button); 0: no limit.
  Vec2 MaxSize{0, 0};

  static void Describe(Schema<ContentSizeFitter>& schema) {
    schema.Field("Horizontal", &ContentSizeFitter::Horizontal)
        .Field("Vertical", &ContentSizeFitter::Vertical)
        .Field("MaxSize", &ContentSizeFitter::MaxSize);
  }
  void Fit();
};

namespace LayoutPass {
/// Fits and arranges the tree under a rectangle.
void Run(RectTransform& root);
}  // namespace LayoutPass

}  // namespace dusk
