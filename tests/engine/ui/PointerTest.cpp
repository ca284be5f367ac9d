/*
 * Feeds pointer input to the UI and checks which object gets which event, and in what order. The
 * tests place boxes on canvases, then press, move and release at points that Screen converts from
 * canvas units measured from the centre, y up. Recorders write to the shared g_log, so a whole
 * sequence, even across objects, is compared as one list. Buttons count clicks in a local variable
 * of the test, and the scroll view tests follow the content's position as well.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Mask.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/ScrollView.h"

namespace dusk::testing {
namespace {

// Entries stand in the order the handlers ran, which shows how the events of different objects
// interleave.
std::vector<std::string> g_log;

/// Records every pointer event it gets.
class Recorder final : public Component,
                       public PointerDownHandler,
                       public PointerUpHandler,
                       public PointerClickHandler,
                       public BeginDragHandler,
                       public DragHandler,
                       public EndDragHandler,
                       public PointerEnterHandler,
                       public PointerExitHandler {
 public:
  void OnPointerDown(PointerEvent&) override { Note("down"); }
  void OnPointerUp(PointerEvent&) override { Note("up"); }
  void OnPointerClick(PointerEvent&) override { Note("click"); }
  void OnBeginDrag(PointerEvent&) override { Note("begin"); }
  // Logs the vertical movement since the previous pointer position, cut to a whole number: going
  // from y 100 to y 700 logs "drag 600".
  void OnDrag(PointerEvent& e) override { Note("drag " + std::to_string(static_cast<int>(e.delta.y))); }
  void OnEndDrag(PointerEvent&) override { Note("end"); }
  void OnPointerEnter(PointerEvent&) override { Note("enter"); }
  void OnPointerExit(PointerEvent&) override { Note("exit"); }

 private:
  void Note(const std::string& what) { g_log.push_back(Owner().Name() + " " + what); }
};

class PointerTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    // The log is global and outlives a test, so entries left by the one before must go.
    g_log.clear();
  }
  /// A button counting its clicks.
  Button& MakeButton(const std::string& name, Component& parent, Vec2 position, int& clicks) {
    Image& image = Box(name, parent, position, {300, 120});
    auto* button = image.Owner().AddComponent<Button>();
    // The listener keeps a reference to the caller's counter, so clicks must exist for as long as
    // the button can be clicked.
    button->OnClick.AddListener(*button, [&clicks] { ++clicks; });
    return *button;
  }
};

TEST_F(PointerTest, TopmostTargetWinsAcrossSiblingsAndCanvases) {
  Canvas& low = MakeCanvas(0, "Low");
  Canvas& high = MakeCanvas(5, "High");
  Image& back = Box("Back", low, {0, 0}, {400, 400});
  Image& front = Box("Front", low, {0, 0}, {200, 200});
  Image& over = Box("Over", high, {150, 0}, {100, 100});
  Image& ghost = Box("Ghost", high, {0, 0}, {50, 50});
  ghost.SetRaycastTarget(false);

  // Ghost also lies at the centre but is no raycast target, and Over starts at x 100. That leaves
  // Front and Back, topmost first, where the later sibling is in front.
  std::vector<UiHit> hits = UiSystem::Get().RaycastAll(Screen({0, 0}));
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_EQ(hits[0].graphic, &front);
  EXPECT_EQ(hits[1].graphic, &back);
  EXPECT_EQ(UiSystem::Get().TopmostAt(Screen({150, 0})), &over.Owner());
  // The new order counts for the next query, without a layout in between. Front ends at x 100, so
  // at x 150 the hit in Low is Back.
  low.SortingOrder = 10;
  EXPECT_EQ(UiSystem::Get().TopmostAt(Screen({150, 0})), &back.Owner());
}

TEST_F(PointerTest, FullScreenBlockerTakesEveryTouchUntilHidden) {
  Canvas& menu = MakeCanvas(0);
  int clicks = 0;
  Button& play = MakeButton("Play", menu, {0, 0}, clicks);
  Canvas& loading = MakeCanvas(100, "Loading");
  SceneObject& mask = World::Get().Create("Mask", &loading.GetTransform());
  mask.AddComponent<ScreenBlocker>();

  Tap(Screen({0, 0}));
  EXPECT_EQ(clicks, 0);
  EXPECT_FALSE(UiSystem::Get().TapPoint(play.Owner())) << "covered";
  mask.SetActive(false);
  Tap(Screen({0, 0}));
  EXPECT_EQ(clicks, 1);
  ASSERT_TRUE(UiSystem::Get().TapPoint(play.Owner()));
  // TapPoint answers in screen pixels: the canvas centre is (540, 960) on a 1080 × 1920 screen.
  EXPECT_NEAR(UiSystem::Get().TapPoint(play.Owner())->x, 540, 1e-3f);
  EXPECT_NEAR(UiSystem::Get().TapPoint(play.Owner())->y, 960, 1e-3f);
  EXPECT_EQ(UiSystem::Get().TappableControls(), std::vector<SceneObject*>{&play.Owner()});
}

TEST_F(PointerTest, GroupsFadeBlockAndDisableWhatIsBelowThem) {
  Canvas& canvas = MakeCanvas();
  int clicks = 0;
  Button& button = MakeButton("Buy", canvas, {0, 0}, clicks);
  auto* group = button.Owner().AddComponent<CanvasGroup>();
  group->Interactable = false;
  Tap(Screen({0, 0}));
  EXPECT_EQ(clicks, 0);
  EXPECT_TRUE(UiSystem::Get().TappableControls().empty());

  // Each setting is put back before the next is tried, so a failing check has one possible cause.
  group->Interactable = true;
  group->Alpha = 0;
  EXPECT_FALSE(UiSystem::Get().TapPoint(button.Owner())) << "faded out";
  group->Alpha = 1;
  group->BlocksRaycasts = false;
  EXPECT_EQ(UiSystem::Get().TopmostAt(Screen({0, 0})), nullptr);
  // Hidden before BlocksRaycasts is restored, which leaves the inactive object as the reason for
  // the last check.
  button.Owner().SetActive(false);
  group->BlocksRaycasts = true;
  EXPECT_FALSE(UiSystem::Get().TapPoint(button.Owner())) << "hidden";
}

TEST_F(PointerTest, UpAndDragGoToThePressedObjectWhereverThePointerIs) {
  Canvas& canvas = MakeCanvas();
  Box("Pad", canvas, {0, 0}, {200, 200}).Owner().AddComponent<Recorder>();
  Box("Other", canvas, {0, 600}, {200, 200}).Owner().AddComponent<Recorder>();
  Press(Screen({0, 0}));
  MoveTo(Screen({0, 100}));  // past the drag threshold
  MoveTo(Screen({0, 700}));  // over the other pad
  Release(Screen({0, 700}));
  // The first move passes the threshold, so begin and a drag of the full 100 come from the same
  // move. On the second, exit and enter follow the pointer while drag stays with Pad, as do up and
  // end, in that order. No click comes, since the release is over Other.
  EXPECT_EQ(g_log, (std::vector<std::string>{"Pad enter", "Pad down", "Pad begin", "Pad drag 100", "Pad exit",
                                             "Other enter", "Pad drag 600", "Pad up", "Pad end"}));
}

TEST_F(PointerTest, ClickNeedsTheReleaseOverTheSameTarget) {
  Canvas& canvas = MakeCanvas();
  Box("Pad", canvas, {0, 0}, {200, 200}).Owner().AddComponent<Recorder>();
  Tap(Screen({10, 10}));
  EXPECT_EQ(g_log, (std::vector<std::string>{"Pad enter", "Pad down", "Pad up", "Pad click"}));
  g_log.clear();
  Press(Screen({90, 95}));
  Release(Screen({95, 105}));  // moved less than the drag threshold, but off the pad
  // There is no second enter because the pointer was still over the pad after the tap. The release
  // at y 105 lies past the pad's edge at y 100, so exit comes before up and the click is dropped.
  EXPECT_EQ(g_log, (std::vector<std::string>{"Pad down", "Pad exit", "Pad up"}));
  g_log.clear();
  Press(Screen({10, 10}));
  // The press still ends with up, so a handler that tracks being held is let go.
  Pointer(Screen({10, 10}), false, false, true, true);  // the window lost the focus
  EXPECT_EQ(g_log, (std::vector<std::string>{"Pad enter", "Pad down", "Pad up"})) << "a cancelled press clicks nothing";
}

TEST_F(PointerTest, DragThatStartsOnAButtonScrollsAndCancelsTheClick) {
  Canvas& canvas = MakeCanvas();
  RectTransform& view = Node("View", canvas, {0, 0}, {600, 400});
  view.Owner().AddComponent<Image>();
  view.Owner().AddComponent<Mask>();
  auto* scroll = view.Owner().AddComponent<ScrollView>();
  // Without inertia the content stays where the release leaves it, so the positions below can be
  // checked exactly.
  scroll->Inertia = false;
  // Stretched to the view's width and hung from its top edge. A height of 1000 in a view of 400
  // leaves 600 units to scroll.
  RectTransform& content = Node("Content", view, {0, 0}, {0, 1000}, {0, 1}, {1, 1});
  content.SetPivot({0.5f, 1});
  scroll->Content = &content;
  int clicks = 0;
  // The content reaches from y 200 down to y -800, so its centre is at -300 and a row 400 above
  // that is centred at y 100.
  Button& row = MakeButton("Row", content, {0, 400}, clicks);
  UiSystem::Get().Layout();
  EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1);

  // The row sits 100 units below the view's top edge (y = 200).
  Press(Screen({0, 100}));
  EXPECT_TRUE(row.IsPressed());
  MoveTo(Screen({0, 130}));
  EXPECT_FALSE(row.IsPressed()) << "the scroll view took the press over";
  MoveTo(Screen({0, 160}));
  Release(Screen({0, 160}));
  EXPECT_EQ(clicks, 0);
  // The drag counts from the press at y 100 to y 160, including the part spent crossing the
  // threshold. The normalized position is 1 at the top, so 60 of 600 gives 0.9.
  EXPECT_NEAR(scroll->ContentPosition().y, 60, 1e-3f);
  EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 1 - 60.0f / 600, 1e-4f);

  // A tap without moving still clicks the row, now higher up.
  Tap(Screen({0, 160}));
  EXPECT_EQ(clicks, 1);
  // Outside the view's mask the row is clipped away and cannot be hit.
  scroll->SetVerticalNormalizedPosition(0);
  EXPECT_NEAR(scroll->ContentPosition().y, 600, 1e-3f);
  // Scrolled by 600, the row is centred at y 700, far above the view's top edge at y 200.
  EXPECT_EQ(UiSystem::Get().TopmostAt(Screen({0, 700})), nullptr);
  EXPECT_FALSE(UiSystem::Get().TapPoint(row.Owner()));
}

TEST_F(PointerTest, ElasticContentSpringsBackAndUnrestrictedStaysPut) {
  Canvas& canvas = MakeCanvas();
  RectTransform& view = Node("View", canvas, {0, 0}, {600, 400});
  view.Owner().AddComponent<Image>();
  auto* scroll = view.Owner().AddComponent<ScrollView>();
  RectTransform& content = Node("Content", view, {0, 0}, {0, 1000}, {0, 1}, {1, 1});
  content.SetPivot({0.5f, 1});
  scroll->Content = &content;
  // Pulled down past the top by 200 pointer units moves 100 with the rubber band.
  Press(Screen({0, 0}));
  MoveTo(Screen({0, -100}));
  MoveTo(Screen({0, -200}));
  Release(Screen({0, -200}));
  EXPECT_LT(scroll->ContentPosition().y, 0);
  // Two seconds of frames give the spring time to settle.
  for (int i = 0; i < 120; ++i) World::Get().Step(1.0f / 60);
  EXPECT_NEAR(scroll->ContentPosition().y, 0, 1e-3f);

  scroll->Movement = MovementType::Unrestricted;
  scroll->SetContentPosition({0, -300});
  for (int i = 0; i < 30; ++i) World::Get().Step(1.0f / 60);
  EXPECT_EQ(scroll->ContentPosition(), Vec2(0, -300));
}

TEST_F(PointerTest, EventsCanBeForwardedToAnotherObjectsHandlers) {
  Canvas& canvas = MakeCanvas();
  SceneObject& target = Box("Target", canvas, {0, 0}, {10, 10}).Owner();
  SceneObject& plain = Box("Plain", canvas, {0, 0}, {10, 10}).Owner();
  target.AddComponent<Recorder>();
  PointerEvent event;
  // The event goes straight to the object without a hit test, so both boxes may lie on the same
  // spot. The result tells whether a handler took it; Plain has none.
  EXPECT_TRUE(SendPointerEvent(target, PointerEventKind::BeginDrag, event));
  EXPECT_TRUE(SendPointerEvent(target, PointerEventKind::Click, event));
  EXPECT_FALSE(SendPointerEvent(plain, PointerEventKind::Click, event));
  EXPECT_EQ(g_log, (std::vector<std::string>{"Target begin", "Target click"}));
}

}  // namespace
}  // namespace dusk::testing
