/*
 * Feeds dusk::Input by hand the events a window would send and checks what can be read back in the
 * same frame. BeginFrame is the boundary: press, release and cancel edges, and application events,
 * last until the next call, while held state, pointer position and the quit request carry over.
 * The order of calls within a test is therefore the scenario itself.
 */
#include <gtest/gtest.h>

#include "engine/platform/Input.h"

using namespace dusk;

namespace {

struct Pointer {
  bool pressed, held, released;
};

// Uses EXPECT so that one call reports each state that differs. Expected values go in the order
// pressed, held, released.
void ExpectPointer(const Input& input, Pointer expected) {
  EXPECT_EQ(input.PointerPressed(), expected.pressed);
  EXPECT_EQ(input.PointerHeld(), expected.held);
  EXPECT_EQ(input.PointerReleased(), expected.released);
}

Input PortraitInput() {
  Input input;
  input.SetScreenSize({720, 1280});
  return input;
}

}  // namespace

TEST(Input, PositionsArePixelsWithYUpFromATopLeftFraction) {
  Input input = PortraitInput();
  input.PointerMove({0.25f, 0.1f});
  // x is 0.25 * 720 = 180; y is flipped, (1 - 0.1) * 1280 = 1152.
  EXPECT_EQ(input.PointerPosition(), Vec2(180, 1152));
  EXPECT_EQ(input.PointerUv(), Vec2(0.25f, 0.1f));
  input.PointerMove({0, 1});
  EXPECT_EQ(input.PointerPosition(), Vec2(0, 0)) << "the bottom left is the origin";
}

TEST(Input, ADragGoesOnOutsideTheWindowAcrossFrames) {
  Input input = PortraitInput();
  input.BeginFrame();
  input.PointerDown({0.5f, 0.5f});
  ExpectPointer(input, {true, true, false});
  EXPECT_EQ(input.PointerDelta(), Vec2(0, 0)) << "a press is not a movement";

  input.BeginFrame();
  input.PointerMove({0.6f, 0.45f});
  ExpectPointer(input, {false, true, false});
  // 0.1 * 720 = 72 across and 0.05 * 1280 = 64 up; the tolerance covers fractions that floats
  // cannot hold exactly.
  EXPECT_NEAR(input.PointerDelta().x, 72.0f, 1e-3f);
  EXPECT_NEAR(input.PointerDelta().y, 64.0f, 1e-3f) << "moving up the screen is positive";

  input.BeginFrame();
  // Fractions beyond 0..1 are not clamped: this is x = 936, y = 1536.
  input.PointerMove({1.3f, -0.2f});
  ExpectPointer(input, {false, true, false});
  EXPECT_GT(input.PointerPosition().x, 720.0f);
  EXPECT_GT(input.PointerPosition().y, 1280.0f);

  input.BeginFrame();
  input.PointerDown({0.1f, 0.1f});  // a second press while held is no new press
  input.PointerUp();
  ExpectPointer(input, {false, false, true});

  input.BeginFrame();
  // A release with nothing held raises no edge.
  input.PointerUp();
  ExpectPointer(input, {false, false, false});
}

TEST(Input, ATapInsideOneFrameIsPressedAndReleased) {
  Input input = PortraitInput();
  input.BeginFrame();
  input.PointerDown({0.2f, 0.3f});
  input.PointerUp();
  // Both edges survive although the hold is already over, so a tap shorter than a frame is not
  // lost.
  ExpectPointer(input, {true, false, true});
  EXPECT_EQ(input.PointerUv(), Vec2(0.2f, 0.3f));
  input.BeginFrame();
  ExpectPointer(input, {false, false, false});
}

TEST(Input, LosingFocusReleasesThePointerAndKeys) {
  Input input = PortraitInput();
  input.BeginFrame();
  input.PointerDown({0.5f, 0.5f});
  input.KeyDown("T");
  input.BeginFrame();
  input.SetFocus(false);
  // Repeating the same focus state adds no second event to the list checked below.
  input.SetFocus(false);
  ExpectPointer(input, {false, false, true});
  EXPECT_TRUE(input.PointerCancelled()) << "the finger never lifted: the press is cancelled";
  EXPECT_FALSE(input.KeyHeld("T"));
  EXPECT_EQ(input.AppEvents(), (std::vector<AppEvent>{{AppEvent::Kind::Focus, false}}));
  EXPECT_FALSE(input.Focused());

  input.BeginFrame();
  input.PointerUp();  // the window system's late release
  ExpectPointer(input, {false, false, false});
  EXPECT_FALSE(input.PointerCancelled());
  input.SetFocus(true);
  EXPECT_EQ(input.AppEvents(), (std::vector<AppEvent>{{AppEvent::Kind::Focus, true}}));

  input.BeginFrame();
  input.PointerDown({0.5f, 0.5f});
  input.PointerUp();
  input.SetFocus(false);
  EXPECT_FALSE(input.PointerCancelled()) << "a press that ended before the focus went is a tap";
}

TEST(Input, KeysAndButtonsByNameAndUnboundAxes) {
  Input input;
  input.BeginFrame();
  input.KeyDown("T");
  input.KeyDown("r");
  input.KeyDown("Left Shift");
  input.KeyDown("D");
  input.KeyDown("Up");
  EXPECT_TRUE(input.KeyPressed("t")) << "names match without case";
  // No binding was made here: "r" and "Left Shift" reach these buttons by default.
  EXPECT_TRUE(input.ButtonPressed("Reload"));
  EXPECT_TRUE(input.ButtonHeld("Run"));
  EXPECT_FALSE(input.KeyPressed("E"));
  EXPECT_FALSE(input.ButtonPressed("Jump"));
  // D and Up are down, yet an axis nothing is bound to reads zero.
  EXPECT_EQ(input.Axis("Horizontal"), 0.0f);
  EXPECT_EQ(input.Axis("Vertical"), 0.0f);

  input.BeginFrame();
  input.KeyDown("T");  // held keys do not repeat
  EXPECT_FALSE(input.KeyPressed("T"));
  EXPECT_TRUE(input.KeyHeld("T"));
  EXPECT_FALSE(input.ButtonPressed("Reload"));
  EXPECT_TRUE(input.ButtonHeld("Reload"));
  input.KeyUp("t");
  EXPECT_FALSE(input.KeyHeld("T"));

  input.BindButton("Reload", "E");
  input.BeginFrame();
  input.KeyDown("E");
  EXPECT_TRUE(input.ButtonPressed("Reload"));
}

TEST(Input, ApplicationEventsArriveOnceInOrder) {
  Input input;
  input.BeginFrame();
  // Five calls leave three events, because a repeated state or quit request adds none.
  input.SetPaused(true);
  input.SetPaused(true);
  input.SetPaused(false);
  input.RequestQuit();
  input.RequestQuit();
  using K = AppEvent::Kind;
  EXPECT_EQ(input.AppEvents(), (std::vector<AppEvent>{{K::Pause, true}, {K::Pause, false}, {K::Quit, true}}));
  input.BeginFrame();
  EXPECT_TRUE(input.AppEvents().empty());
  // The event is gone with its frame, but the request stays readable as state.
  EXPECT_TRUE(input.QuitRequested());
}
