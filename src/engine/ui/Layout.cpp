/*
 * Sizes and positions UI rectangles from their content and their parents' layout settings.
 * LayoutPass::Run walks the tree twice: first from the leaves up, letting fitters take their
 * preferred sizes, then from the root down, letting groups place their children. Lists and grids
 * both measure with PreferredSize, which Arrange reuses for alignment, and both write results
 * through Place. They work in a frame that starts at the top left with y down.
 */
#include "engine/ui/Layout.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace dusk {

namespace {

// The share of the spare room that goes before the content: none, half or all of it.
float AlignShare(HorizontalAlign a) { return a == HorizontalAlign::Left ? 0 : a == HorizontalAlign::Center ? 0.5f : 1; }
float AlignShare(VerticalAlign a) { return a == VerticalAlign::Top ? 0 : a == VerticalAlign::Middle ? 0.5f : 1; }

}  // namespace

void LayoutGroup::Describe(Schema<LayoutGroup>& schema) {
  schema.Field("Padding", &LayoutGroup::Padding)
      .Field("AlignX", &LayoutGroup::AlignX)
      .Field("AlignY", &LayoutGroup::AlignY);
}

// Inactive children and those being destroyed are left out, so they take no room and leave no gap.
// The order of the transforms is the order of the layout.
std::vector<RectTransform*> LayoutGroup::Children() const {
  std::vector<RectTransform*> children;
  for (Transform* child : GetTransform().Children())
    if (child->Owner().ActiveSelf() && !child->Owner().IsDestroying())
      if (auto* rect = child->Owner().GetComponent<RectTransform>()) children.push_back(rect);
  return children;
}

// Overwrites the child's anchors, size and position, so values set elsewhere last only until the
// next pass. Anchored at the parent's top left, the position is that of the pivot, with y up: a
// 100 by 40 child with a centred pivot and its top left at (10, 20) gets (60, -40).
void LayoutGroup::Place(RectTransform& child, Vec2 topLeft, Vec2 size) const {
  child.SetAnchors({0, 1}, {0, 1});
  child.SetSizeDelta(size);
  const Vec2 pivot = child.Pivot();
  child.SetAnchoredPosition({topLeft.x + pivot.x * size.x, -(topLeft.y + (1 - pivot.y) * size.y)});
}

// ---- Lists ----------------------------------------------------------------------------------------------------------

void ListLayout::Describe(Schema<ListLayout>& schema) {
  schema.Inherit<LayoutGroup>()
      .Field("Spacing", &ListLayout::Spacing)
      .Field("StretchAcross", &ListLayout::StretchAcross);
}

// Sums the sizes along the list and takes the largest across it. Three children 100 long with
// spacing 10 need 320 plus padding; with no children only the padding remains, as spacing counts
// gaps between children.
Vec2 ListLayout::PreferredSize() const {
  const int along = Axis(), across = 1 - along;
  Vec2 size{0, 0};
  const std::vector<RectTransform*> children = Children();
  for (RectTransform* child : children) {
    const Vec2 s = child->Size();
    size[along] += s[along];
    size[across] = std::max(size[across], s[across]);
  }
  if (!children.empty()) size[along] += Spacing * static_cast<float>(children.size() - 1);
  return size + Vec2(Padding.x + Padding.y, Padding.z + Padding.w);
}

void ListLayout::Arrange() {
  const int along = Axis(), across = 1 - along;
  const auto* self = GetComponent<RectTransform>();
  if (!self) return;
  // Working in a top-left frame: x right, y down.
  const Vec2 inner = self->Size() - Vec2(Padding.x + Padding.y, Padding.z + Padding.w);
  const Vec2 start{Padding.x, Padding.z};
  const Vec2 content = PreferredSize() - Vec2(Padding.x + Padding.y, Padding.z + Padding.w);
  const Vec2 share{AlignShare(AlignX), AlignShare(AlignY)};
  // With 300 units inside, 200 of content and centring, the first child starts 50 in. Content that
  // is too long starts at the padding and runs over the far end, whatever the alignment.
  float cursor = start[along] + std::max(0.0f, inner[along] - content[along]) * share[along];
  for (RectTransform* child : Children()) {
    // Along the list a child keeps its own size; only the size across can be replaced.
    Vec2 size = child->Size();
    if (StretchAcross) size[across] = inner[across];
    Vec2 topLeft;
    topLeft[along] = cursor;
    // Each child is aligned across the list by its own size, not by that of the widest.
    topLeft[across] = start[across] + (inner[across] - size[across]) * share[across];
    Place(*child, topLeft, size);
    cursor += size[along] + Spacing;
  }
}

// ---- Grid -----------------------------------------------------------------------------------------------------------

void GridLayout::Describe(Schema<GridLayout>& schema) {
  schema.Inherit<LayoutGroup>()
      .Field("CellSize", &GridLayout::CellSize)
      .Field("Spacing", &GridLayout::Spacing)
      .Field("Columns", &GridLayout::Columns);
}

// A fixed column count wins. Otherwise n cells need n cells and n - 1 gaps, so adding one gap to
// the width lets a plain division count them: 320 wide, cells of 100 and gaps of 10 give 330 / 110
// = 3. The result is at least 1, which callers rely on when dividing by it, and does not exceed
// the child count when there are children.
int GridLayout::ColumnsFor(int count) const {
  if (Columns > 0) return Columns;
  const auto* self = GetComponent<RectTransform>();
  const float inner = self ? self->Size().x - Padding.x - Padding.y : CellSize.x;
  const int fit = static_cast<int>(std::floor((inner + Spacing.x) / std::max(CellSize.x + Spacing.x, 1e-3f)));
  return std::max(1, std::min(fit, std::max(count, 1)));
}

Vec2 GridLayout::PreferredSize() const {
  const int count = static_cast<int>(Children().size());
  const int columns = ColumnsFor(count);
  // Rounds up: 7 children in 3 columns take 3 rows, and none take 0.
  const int rows = (count + columns - 1) / columns;
  const int shownColumns = std::min(columns, count);
  const auto cells = [](int n, float cell, float gap) { return n > 0 ? n * cell + (n - 1) * gap : 0.0f; };
  return {cells(shownColumns, CellSize.x, Spacing.x) + Padding.x + Padding.y,
          cells(rows, CellSize.y, Spacing.y) + Padding.z + Padding.w};
}

void GridLayout::Arrange() {
  const auto* self = GetComponent<RectTransform>();
  if (!self) return;
  const std::vector<RectTransform*> children = Children();
  const int columns = ColumnsFor(static_cast<int>(children.size()));
  const Vec2 inner = self->Size() - Vec2(Padding.x + Padding.y, Padding.z + Padding.w);
  const Vec2 content = PreferredSize() - Vec2(Padding.x + Padding.y, Padding.z + Padding.w);
  // The grid is aligned as one block, so a short last row still starts at the first column.
  const Vec2 offset = glm::max(inner - content, Vec2(0)) * Vec2(AlignShare(AlignX), AlignShare(AlignY));
  for (size_t i = 0; i < children.size(); ++i) {
    const int column = static_cast<int>(i) % columns, row = static_cast<int>(i) / columns;
    const Vec2 topLeft = Vec2(Padding.x, Padding.z) + offset +
                         Vec2(static_cast<float>(column), static_cast<float>(row)) * (CellSize + Spacing);
    Place(*children[i], topLeft, CellSize);
  }
}

// ---- Fitting and the pass -------------------------------------------------------------------------------------------

void ContentSizeFitter::Fit() {
  auto* rect = GetComponent<RectTransform>();
  if (!rect || (Horizontal == FitMode::Unconstrained && Vertical == FitMode::Unconstrained)) return;
  Vec2 preferred = rect->Size();
  if (const auto* group = GetComponent<LayoutGroup>(); group && group->Enabled())
    preferred = group->PreferredSize();
  else if (const auto* graphic = GetComponent<Graphic>())
    preferred = graphic->PreferredSize();
  for (int axis = 0; axis < 2; ++axis)
    if (MaxSize[axis] > 0) preferred[axis] = std::min(preferred[axis], MaxSize[axis]);
  if (Horizontal == FitMode::Preferred) rect->SetSizeAlong(0, preferred.x);
  if (Vertical == FitMode::Preferred) rect->SetSizeAlong(1, preferred.y);
}

namespace LayoutPass {

namespace {

// Children go first, so a parent measures sizes already fitted. The walk uses a copy of the child
// list, which stays valid if the original changes meanwhile. A child without a rectangle ends the
// walk on its branch.
void FitUp(RectTransform& node) {
  for (Transform* child : std::vector<Transform*>(node.GetTransform().Children()))
    if (child->Owner().ActiveSelf())
      if (auto* rect = child->Owner().GetComponent<RectTransform>()) FitUp(*rect);
  if (auto* fitter = node.GetComponent<ContentSizeFitter>(); fitter && fitter->Enabled()) fitter->Fit();
}

// The group runs before its children are visited, because it may resize them and their own groups
// arrange within that size.
void ArrangeDown(RectTransform& node) {
  if (auto* group = node.GetComponent<LayoutGroup>(); group && group->Enabled()) group->Arrange();
  for (Transform* child : std::vector<Transform*>(node.GetTransform().Children()))
    if (child->Owner().ActiveSelf())
      if (auto* rect = child->Owner().GetComponent<RectTransform>()) ArrangeDown(*rect);
}

}  // namespace

// Fitting must come before arranging: groups place children by the sizes the fitters have set.
void Run(RectTransform& root) {
  root.Apply();
  FitUp(root);
  ArrangeDown(root);
}

}  // namespace LayoutPass

}  // namespace dusk
