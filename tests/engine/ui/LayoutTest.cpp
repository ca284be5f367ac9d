#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/Layout.h"

namespace dusk::testing {
namespace {

class LayoutTest : public UiTest {
 protected:
  /// A 600 × 800 list container with three 100 × 50 children.
  template <typename L>
  L& List() {
    RectTransform& box = Node("List", MakeCanvas(), {0, 0}, {600, 800});
    auto* layout = box.Owner().AddComponent<L>();
    for (const char* name : {"A", "B", "C"}) children.push_back(&Node(name, box, {0, 0}, {100, 50}));
    return *layout;
  }
  /// A child's top-left corner from the container's top left, y down.
  Vec2 TopLeft(const RectTransform& child) const {
    const RectTransform& box = *child.ParentRect();
    Vec3 corners[4];
    child.WorldCorners(corners);
    Vec3 boxCorners[4];
    box.WorldCorners(boxCorners);
    return {corners[1].x - boxCorners[1].x, boxCorners[1].y - corners[1].y};
  }
  std::vector<RectTransform*> children;
};

TEST_F(LayoutTest, VerticalListSkipsInactiveChildrenAndIgnoresTheirScale) {
  auto& list = List<VerticalLayout>();
  list.Spacing = 10;
  list.Padding = {5, 0, 20, 0};
  children[0]->GetTransform().SetLocalScale({3, 3, 1});  // a pulsing row keeps its place in the list
  children[1]->Owner().SetActive(false);
  UiSystem::Get().Layout();
  // A's corners are scaled about its pivot, so compare the pivots instead.
  EXPECT_EQ(children[0]->AnchoredPosition(), Vec2(5 + 50, -(20 + 25)));
  EXPECT_EQ(TopLeft(*children[2]), Vec2(5, 20 + 50 + 10));
  EXPECT_EQ(list.PreferredSize(), Vec2(105, 20 + 50 + 10 + 50));
  EXPECT_EQ(list.Kind(), LayoutKind::Vertical);

  children[1]->Owner().SetActive(true);
  UiSystem::Get().Layout();
  EXPECT_EQ(TopLeft(*children[1]), Vec2(5, 80));
  EXPECT_EQ(TopLeft(*children[2]), Vec2(5, 140));
}

TEST_F(LayoutTest, HorizontalListAlignsAndStretches) {
  auto& list = List<HorizontalLayout>();
  list.Spacing = 20;
  list.AlignX = HorizontalAlign::Center;
  list.StretchAcross = true;
  UiSystem::Get().Layout();
  // 340 units of children centred in 600.
  EXPECT_EQ(TopLeft(*children[0]), Vec2(130, 0));
  EXPECT_EQ(TopLeft(*children[2]), Vec2(130 + 240, 0));
  EXPECT_EQ(children[1]->Size(), Vec2(100, 800));
  EXPECT_EQ(list.Kind(), LayoutKind::Horizontal);
}

TEST_F(LayoutTest, GridFillsRowsWithCellsOfOneSize) {
  auto& grid = List<GridLayout>();
  grid.CellSize = {250, 120};
  grid.Spacing = {20, 30};
  children.push_back(&Node("D", grid, {0, 0}, {1, 1}));
  UiSystem::Get().Layout();
  // Two 250-unit columns fit in 600.
  EXPECT_EQ(grid.ColumnsFor(4), 2);
  EXPECT_EQ(TopLeft(*children[1]), Vec2(270, 0));
  EXPECT_EQ(TopLeft(*children[3]), Vec2(270, 150));
  EXPECT_EQ(children[3]->Size(), Vec2(250, 120));
  EXPECT_EQ(grid.PreferredSize(), Vec2(520, 270));
  EXPECT_EQ(grid.Kind(), LayoutKind::Grid);
  grid.Columns = 3;
  UiSystem::Get().Layout();
  EXPECT_EQ(TopLeft(*children[3]), Vec2(0, 150));
}

TEST_F(LayoutTest, ContentFitsItsChildrenSoAScrollListGrows) {
  auto& list = List<VerticalLayout>();
  list.Spacing = 10;
  auto* fitter = list.Owner().AddComponent<ContentSizeFitter>();
  fitter->Vertical = FitMode::Preferred;
  UiSystem::Get().Layout();
  EXPECT_EQ(list.GetComponent<RectTransform>()->Size(), Vec2(600, 170));
  World::Get().Destroy(children[2]->Owner());
  World::Get().Step(0.016f);  // destroyed at the end of the frame; the next layout sees it gone
  World::Get().Step(0.016f);
  EXPECT_EQ(list.GetComponent<RectTransform>()->Size(), Vec2(600, 110));
}

}  // namespace
}  // namespace dusk::testing
