// Scrolling text: a text in a scroll view's content that grows with it, its links found where they have scrolled to,
// and the submit event that code sends to controls.

#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/ScrollView.h"

using namespace dusk;

namespace {

// Builds a masked view of 600 by 300 whose content is a text. The fitter sets the content's height
// from the text, and the scroll view moves that content.
class TextScrollTest : public dusk::testing::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    Canvas& canvas = MakeCanvas();
    RectTransform& viewport = Node("Terms", canvas, {0, 0}, {600, 300});
    viewport.Owner().AddComponent<Mask>();
    viewport.Owner().AddComponent<Image>();
    content = &Node("Content", viewport, {0, 0}, {0, 0}, {0, 1}, {1, 1});
    // With the pivot on the top edge, a longer text grows downwards, and the anchored y is the
    // distance scrolled: 0 at the top.
    content->SetPivot({0.5f, 1});
    content->SetAnchoredPosition({0, 0});
    text = content->Owner().AddComponent<Text>();
    text->Horizontal = HorizontalAlign::Left;
    text->Vertical = VerticalAlign::Top;
    content->Owner().AddComponent<ContentSizeFitter>()->Vertical = FitMode::Preferred;
    scroll = viewport.Owner().AddComponent<ScrollView>();
    scroll->Content = content;
    // Without inertia the content stays where a test puts it while the world steps.
    scroll->Inertia = false;
  }

  // The newline after the last entry lets appended text start a line of its own: Lines(20) plus a
  // sentence makes twenty-one.
  static std::string Lines(int count) {
    std::string s;
    for (int i = 1; i <= count; ++i) s += "Line " + std::to_string(i) + "\n";
    return s;
  }

  /// The screen point at the middle of a link's first area, from the text's top-left corner, laid out as drawn.
  Vec2 LinkPoint(size_t link) const {
    // The list itself is not used. It is built so that LastLayout matches the current text and
    // size.
    UiDrawList list;
    UiSystem::Get().BuildDrawList(list);
    const TextLink::Area& area = text->LastLayout().links.at(link).areas.at(0);
    Vec3 corners[4];
    content->WorldCorners(corners);
    // Takes the extremes of two opposite corners, with y pointing up. Layout y points down, so it
    // is subtracted: an area centred at (50, 20) lies 50 right of the corner and 20 below it.
    const Vec2 topLeft{std::min(corners[0].x, corners[2].x), std::max(corners[0].y, corners[2].y)};
    const Vec2 middle = (area.min + area.max) * 0.5f;
    return topLeft + Vec2(middle.x, -middle.y);
  }

  RectTransform* content = nullptr;
  Text* text = nullptr;
  ScrollView* scroll = nullptr;
};

TEST_F(TextScrollTest, ContentGrowsWithTheTextAndItsLinksScrollAlong) {
  text->SetText(Lines(4));
  // The fitter resizes the content during a step, so the height is read only afterwards.
  World::Get().Step(0.02f);
  const float shortHeight = content->Size().y;
  EXPECT_GT(shortHeight, 0);
  EXPECT_LT(shortHeight, 300) << "four lines fit";

  text->SetText(Lines(20) + "Read <link=terms>the terms</link>.");
  World::Get().Step(0.02f);
  const float height = content->Size().y;
  EXPECT_NEAR(height, text->PreferredSize().y, 0.5f);
  ASSERT_GT(height, 600) << "twenty-one lines overflow the view";
  EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 1, 1e-4f) << "shows the top";

  const CameraView& camera = UiSystem::Get().UiCamera();
  // Kept from before scrolling, to show that the same point on the screen no longer hits the link
  // once the text has moved.
  const Vec2 before = LinkPoint(0);
  ASSERT_EQ(text->LinkAt(before, camera), "terms");
  scroll->SetVerticalNormalizedPosition(0);
  World::Get().Step(0.02f);
  // The furthest scroll is the content's height less the view's 300: a text 1000 tall would stop
  // at 700.
  EXPECT_NEAR(content->AnchoredPosition().y, height - 300, 0.5f) << "scrolled to the bottom";
  EXPECT_EQ(text->LinkAt(before, camera), "");
  const Vec2 after = LinkPoint(0);
  // The link must move up by exactly the scrolled distance.
  EXPECT_NEAR(after.y - before.y, height - 300, 0.5f);
  EXPECT_EQ(text->LinkAt(after, camera), "terms");
  // Checked only now: at the top, the link on the last line lay below the view, where LinkAt found
  // it all the same.
  EXPECT_EQ(UiSystem::Get().TopmostAt(after), &content->Owner()) << "inside the view: the text takes the tap";
}

// The event is sent straight to an object, with no pointer position involved. The result tells
// whether a handler took it, not whether a click followed.
TEST_F(TextScrollTest, SubmitUsesAControlThatCanBeUsed) {
  Canvas& canvas = *World::Get().Find("Canvas")->GetComponent<Canvas>();
  Image& image = Box("Ok", canvas, {0, -500}, {200, 100});
  auto* button = image.Owner().AddComponent<Button>();
  int clicks = 0;
  button->OnClick.AddListener(*button, [&] { ++clicks; });
  PointerEvent event;
  // Only asks; the count of 1 after the send shows that asking does not click.
  EXPECT_TRUE(HasPointerHandler(image.Owner(), PointerEventKind::Submit));
  EXPECT_TRUE(SendPointerEvent(image.Owner(), PointerEventKind::Submit, event));
  EXPECT_EQ(clicks, 1);
  // A disabled button still takes the event, so the result stays true and only the click count
  // shows the difference.
  button->Interactable = false;
  EXPECT_TRUE(SendPointerEvent(image.Owner(), PointerEventKind::Submit, event)) << "taken, but does nothing";
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(SendPointerEvent(content->Owner(), PointerEventKind::Submit, event)) << "a text has no submit";
  EXPECT_EQ(FindPointerHandler(&content->Owner(), PointerEventKind::Submit), nullptr);
}

}  // namespace
