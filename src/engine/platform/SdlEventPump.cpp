#include <SDL.h>

#include "engine/base/Log.h"
#include "engine/platform/EventPump.h"

namespace dusk {
namespace {

class SdlEventPump final : public EventPump {
 public:
  explicit SdlEventPump(const platform::Window& window) : window_(window) {
    if (SDL_InitSubSystem(SDL_INIT_EVENTS) != 0) log::Warning("no window events: {}", SDL_GetError());
  }
  ~SdlEventPump() override {
    Capture(false);
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
  }

  void Pump(Input& input) override {
    input.SetScreenSize(window_.DrawableSize());
    for (SDL_Event e; SDL_PollEvent(&e);) Handle(e, input);
    if (watching_) Resync(input);
  }

 private:
  void Handle(const SDL_Event& e, Input& input) {
    switch (e.type) {
      case SDL_MOUSEBUTTONDOWN:
        if (e.button.button != SDL_BUTTON_LEFT) return;
        watching_ = owed_ = false;
        input.PointerDown(Uv(e.button.x, e.button.y));
        Capture(true);
        return;
      case SDL_MOUSEMOTION: input.PointerMove(Uv(e.motion.x, e.motion.y)); return;
      case SDL_MOUSEBUTTONUP:
        if (e.button.button != SDL_BUTTON_LEFT) return;
        if (owed_) input.PointerDown(Uv(e.button.x, e.button.y));
        watching_ = owed_ = false;
        input.PointerMove(Uv(e.button.x, e.button.y));
        input.PointerUp();
        Capture(false);
        return;
      case SDL_KEYDOWN:
        if (!e.key.repeat) input.KeyDown(SDL_GetKeyName(e.key.keysym.sym));
        return;
      case SDL_KEYUP: input.KeyUp(SDL_GetKeyName(e.key.keysym.sym)); return;
      case SDL_WINDOWEVENT: HandleWindow(e.window.event, input); return;
      case SDL_APP_WILLENTERBACKGROUND: input.SetPaused(true); return;
      case SDL_APP_DIDENTERFOREGROUND: input.SetPaused(false); return;
      case SDL_QUIT: input.RequestQuit(); return;
      default: return;
    }
  }

  void HandleWindow(Uint8 event, Input& input) {
    switch (event) {
      case SDL_WINDOWEVENT_FOCUS_GAINED: input.SetFocus(true); return;
      case SDL_WINDOWEVENT_FOCUS_LOST:
        input.SetFocus(false);
        Capture(false);
        watching_ = (SDL_GetMouseState(nullptr, nullptr) & SDL_BUTTON_LMASK) != 0;
        owed_ = false;
        return;
      case SDL_WINDOWEVENT_MINIMIZED: input.SetPaused(true); return;
      case SDL_WINDOWEVENT_RESTORED: input.SetPaused(false); return;
      case SDL_WINDOWEVENT_CLOSE: input.RequestQuit(); return;
      default: return;
    }
  }

  /// Mouse coordinates come in the window's logical units; outside the window while captured.
  Vec2 Uv(int x, int y) const {
    IVec2 size = glm::max(window_.LogicalSize(), IVec2(1, 1));
    return {static_cast<float>(x) / static_cast<float>(size.x), static_cast<float>(y) / static_cast<float>(size.y)};
  }

  /// With the focus gone and the pointer no longer captured, the button may come up over another window: SDL then
  /// never hears of it, takes the next press in this window for the same one still held, and drops it. Until SDL
  /// has seen a release, the pointer's real state is read each frame, and a press SDL drops is fed from it (or,
  /// when it went down and up between two frames, from the release that follows).
  void Resync(Input& input) {
    int x = 0, y = 0;
    const bool heldForSdl = (SDL_GetMouseState(&x, &y) & SDL_BUTTON_LMASK) != 0;
    const bool held = (SDL_GetGlobalMouseState(nullptr, nullptr) & SDL_BUTTON_LMASK) != 0;
    if (!heldForSdl) {
      watching_ = owed_ = false;
    } else if (!held) {
      owed_ = true;
    } else if (owed_ && SDL_GetMouseFocus() != nullptr) {  // a press in this window, not over another one
      owed_ = false;
      input.PointerDown(Uv(x, y));
      Capture(true);
    }
  }

  void Capture(bool on) {
    if (on == captured_) return;
    captured_ = on;
    // Fails harmlessly where the video driver cannot capture (the offscreen one): the drag then ends at the edge.
    SDL_CaptureMouse(on ? SDL_TRUE : SDL_FALSE);
  }

  const platform::Window& window_;
  bool captured_ = false;
  bool watching_ = false;  ///< The button was down when the focus went: SDL may go on taking it for held.
  bool owed_ = false;      ///< It came up unseen by SDL: SDL drops the next press.
};

}  // namespace

std::unique_ptr<EventPump> EventPump::Create(const platform::Window& window) {
  return std::make_unique<SdlEventPump>(window);
}

}  // namespace dusk
