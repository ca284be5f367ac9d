#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/platform/EventPump.h"

using namespace dusk;

namespace {

/// A window of known sizes: logical units as the pointer reports them, pixels twice as dense.
class FakeWindow final : public platform::Window {
 public:
  IVec2 DrawableSize() const override { return {720, 1280}; }
  IVec2 LogicalSize() const override { return {360, 640}; }
  void Resize(IVec2) override {}
  void SwapBuffers() override {}
  bool IsOffscreen() const override { return true; }
};

void PushButton(Uint32 type, Uint8 button, int x, int y) {
  SDL_Event e{};
  e.type = type;
  e.button.button = button;
  e.button.x = x;
  e.button.y = y;
  SDL_PushEvent(&e);
}

void PushMotion(int x, int y) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.x = x;
  e.motion.y = y;
  SDL_PushEvent(&e);
}

void PushKey(Uint32 type, SDL_Keycode key, bool repeat = false) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.sym = key;
  e.key.repeat = repeat;
  SDL_PushEvent(&e);
}

void PushWindow(Uint8 event) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = event;
  SDL_PushEvent(&e);
}

}  // namespace

TEST(EventPump, WindowEventsBecomeTheFrameInput) {
  FakeWindow window;
  auto pump = EventPump::Create(window);
  Input input;

  input.BeginFrame();
  PushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 10, 10);  // only the primary button is the finger
  PushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 90, 160);
  PushKey(SDL_KEYDOWN, SDLK_t);
  PushKey(SDL_KEYDOWN, SDLK_ESCAPE);
  pump->Pump(input);
  EXPECT_EQ(input.ScreenSize(), IVec2(720, 1280));
  EXPECT_TRUE(input.PointerPressed());
  EXPECT_EQ(input.PointerUv(), Vec2(0.25f, 0.25f));
  EXPECT_EQ(input.PointerPosition(), Vec2(180, 960)) << "logical units scale to pixels, y up";
  EXPECT_TRUE(input.KeyPressed("T"));
  EXPECT_TRUE(input.KeyPressed("Escape"));

  input.BeginFrame();
  PushMotion(400, -20);  // captured: beyond the window's edge
  PushKey(SDL_KEYDOWN, SDLK_t, true);
  pump->Pump(input);
  EXPECT_TRUE(input.PointerHeld());
  EXPECT_GT(input.PointerUv().x, 1.0f);
  EXPECT_LT(input.PointerUv().y, 0.0f);
  EXPECT_FALSE(input.KeyPressed("T")) << "a key's repeats are no presses";

  input.BeginFrame();
  PushButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 180, 320);
  PushKey(SDL_KEYUP, SDLK_t);
  pump->Pump(input);
  EXPECT_TRUE(input.PointerReleased());
  EXPECT_EQ(input.PointerUv(), Vec2(0.5f, 0.5f)) << "released where the button came up";
  EXPECT_FALSE(input.KeyHeld("T"));
}

TEST(EventPump, WindowStateBecomesApplicationEvents) {
  FakeWindow window;
  auto pump = EventPump::Create(window);
  Input input;
  input.BeginFrame();
  PushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 100, 100);
  PushWindow(SDL_WINDOWEVENT_FOCUS_LOST);
  PushWindow(SDL_WINDOWEVENT_MINIMIZED);
  PushWindow(SDL_WINDOWEVENT_RESTORED);
  PushWindow(SDL_WINDOWEVENT_FOCUS_GAINED);
  PushWindow(SDL_WINDOWEVENT_CLOSE);
  pump->Pump(input);
  using K = AppEvent::Kind;
  EXPECT_EQ(input.AppEvents(),
            (std::vector<AppEvent>{
                {K::Focus, false}, {K::Pause, true}, {K::Pause, false}, {K::Focus, true}, {K::Quit, true}}));
  EXPECT_FALSE(input.PointerHeld()) << "losing focus released the pointer";
  EXPECT_TRUE(input.QuitRequested());
}
