#pragma once
// This frame's input: one pointer (the first finger down, or the mouse's primary button; the input is single-touch,
// a second finger is not read), keys by name, named buttons bound to keys, and the application's events. The event
// pump feeds it from the window; the developers' tool feeds it the same way from a script, so both go through this
// one path. Main thread only.
//
// A frame starts with BeginFrame; what is fed after it is what that frame reads. A press and a release inside one
// frame read as both pressed and released, and not held.

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Math.h"
#include "engine/platform/ScreenArea.h"

namespace dusk {

struct AppEvent {
  enum class Kind { Quit, Focus, Pause };
  Kind kind = Kind::Quit;
  bool on = false;  ///< Focus gained, or paused (minimised); false for lost and restored.
  bool operator==(const AppEvent&) const = default;
};

class Input {
 public:
  Input();

  // ---- Feeding
  /// Forgets the last frame's presses, releases, movement, keys pressed and application events.
  void BeginFrame();
  /// The window's drawable size in pixels; positions are measured in all of it.
  void SetScreenSize(IVec2 pixels) { SetScreenArea(pixels, ScreenArea::Whole(pixels)); }
  /// The window's drawable size and the part of it the game uses, which positions are measured in.
  void SetScreenArea(IVec2 window, ScreenArea area) {
    window_ = window;
    area_ = area;
  }
  /// Positions are in 0..1 from the top left of the window; a drag may leave that range.
  void PointerDown(Vec2 uv);
  void PointerMove(Vec2 uv);
  /// Releases the pointer where it last was.
  void PointerUp();
  /// Key names are those of the keyboard's legends ("T", "Escape", "Left Shift"), matched without case.
  void KeyDown(std::string_view name);
  void KeyUp(std::string_view name);
  /// Losing focus releases the pointer, as a cancelled press (see PointerCancelled), and every key.
  void SetFocus(bool focused);
  /// Minimised (true) or restored.
  void SetPaused(bool paused);
  void RequestQuit();

  // ---- Reading
  bool PointerPressed() const { return pressed_; }
  bool PointerHeld() const { return held_; }
  bool PointerReleased() const { return released_; }
  /// The release of this frame ended the press without the finger lifting (the window lost the focus): what
  /// the press was on is let go, and clicks nothing.
  bool PointerCancelled() const { return cancelled_; }
  /// Pixels of the game's area with y up, the origin at its bottom left; outside it over the side bars.
  Vec2 PointerPosition() const;
  /// 0..1 from the top left, as fed.
  Vec2 PointerUv() const { return uv_; }
  /// The position to feed for a point in pixels of the game's area, y up: the inverse of PointerPosition.
  Vec2 UvOf(Vec2 screen) const;
  /// Pixels moved this frame, y up.
  Vec2 PointerDelta() const;
  /// Of the game's area.
  IVec2 ScreenSize() const { return area_.size; }
  const ScreenArea& Area() const { return area_; }

  bool KeyPressed(std::string_view name) const;
  bool KeyHeld(std::string_view name) const;
  /// Binds a named button to a key, replacing its binding. "Run" is Left Shift and "Reload" is R from the start.
  void BindButton(std::string_view button, std::string_view key);
  bool ButtonPressed(std::string_view button) const;
  bool ButtonHeld(std::string_view button) const;
  /// Always 0: the movement axes ("Horizontal", "Vertical") are deliberately left unbound.
  float Axis(std::string_view name) const;

  /// Application events of this frame, in arrival order.
  const std::vector<AppEvent>& AppEvents() const { return events_; }
  /// Stays true once asked for.
  bool QuitRequested() const { return quit_; }
  bool Focused() const { return focused_; }
  bool Paused() const { return paused_; }

 private:
  const std::string* BoundKey(std::string_view button) const;

  IVec2 window_{1, 1};
  ScreenArea area_ = ScreenArea::Whole({1, 1});
  Vec2 uv_{0, 0};
  Vec2 frameStartUv_{0, 0};
  bool pressed_ = false, held_ = false, released_ = false, cancelled_ = false;
  std::vector<std::string> keysPressed_;  ///< This frame.
  std::vector<std::string> keysHeld_;
  std::vector<std::pair<std::string, std::string>> buttons_;  ///< Button name, key name.
  std::vector<AppEvent> events_;
  bool quit_ = false, focused_ = true, paused_ = false;
};

}  // namespace dusk
