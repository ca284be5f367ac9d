/*
 * Keeps the pointer, key and application state that the feeding calls change and the reading calls
 * report. What happened this frame (pressed, released, events) is kept apart from what lasts
 * (held, focus, quit), and BeginFrame clears only the first kind. Buttons hold no state of their
 * own: they look up their key and ask about that. The pointer is stored as a fraction of the
 * window, and turned into pixels only when read.
 */
#include "engine/platform/Input.h"

#include <algorithm>
#include <cctype>

namespace dusk {
namespace {

bool SameName(std::string_view a, std::string_view b) {
  // The size test comes first because std::equal reads as many characters from `b` as `a` has.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

bool Contains(const std::vector<std::string>& names, std::string_view name) {
  return std::any_of(names.begin(), names.end(), [&](const std::string& n) { return SameName(n, name); });
}

}  // namespace

Input::Input() {
  BindButton("Run", "Left Shift");
  BindButton("Reload", "R");
}

void Input::BeginFrame() {
  pressed_ = released_ = cancelled_ = false;
  frameStartUv_ = uv_;
  keysPressed_.clear();
  events_.clear();
}

void Input::PointerDown(Vec2 uv) {
  uv_ = uv;
  // A second press while held only moves the pointer.
  if (held_) return;
  cancelled_ = false;
  // A press moves the pointer there first: it is no drag.
  if (!pressed_) frameStartUv_ = uv;
  pressed_ = held_ = true;
}

void Input::PointerMove(Vec2 uv) { uv_ = uv; }

void Input::PointerUp() {
  if (!held_) return;
  held_ = false;
  released_ = true;
}

void Input::KeyDown(std::string_view name) {
  // A key already held is not pressed again, so repeated calls count once until KeyUp or a loss of
  // focus.
  if (Contains(keysHeld_, name)) return;
  keysHeld_.emplace_back(name);
  keysPressed_.emplace_back(name);
}

void Input::KeyUp(std::string_view name) {
  // The key stays in keysPressed_, so a tap within one frame is still seen as pressed.
  std::erase_if(keysHeld_, [&](const std::string& n) { return SameName(n, name); });
}

void Input::SetFocus(bool focused) {
  if (focused == focused_) return;
  focused_ = focused;
  events_.push_back({AppEvent::Kind::Focus, focused});
  if (!focused) {
    if (held_) {
      // PointerUp needs held_ still set, and marks the release that cancelled_ then qualifies.
      PointerUp();
      cancelled_ = true;
    }
    keysHeld_.clear();
  }
}

void Input::SetPaused(bool paused) {
  if (paused == paused_) return;
  paused_ = paused;
  events_.push_back({AppEvent::Kind::Pause, paused});
}

void Input::RequestQuit() {
  if (quit_) return;
  quit_ = true;
  events_.push_back({AppEvent::Kind::Quit, true});
}

Vec2 Input::PointerPosition() const {
  // Flips y, then takes off the area's origin. In a 1000 by 800 window with the area starting at x
  // 200, (0.5, 0.25) becomes (500, 600) in the window and (300, 600) in the area.
  return area_.FromWindow({uv_.x * static_cast<float>(window_.x), (1.0f - uv_.y) * static_cast<float>(window_.y)});
}

Vec2 Input::UvOf(Vec2 screen) const {
  const Vec2 window = screen + Vec2(area_.origin);
  return {window.x / static_cast<float>(window_.x), 1.0f - window.y / static_cast<float>(window_.y)};
}

Vec2 Input::PointerDelta() const {
  Vec2 d = uv_ - frameStartUv_;
  // A difference needs no origin, only the scale and the flip of y.
  return {d.x * static_cast<float>(window_.x), -d.y * static_cast<float>(window_.y)};
}

bool Input::KeyPressed(std::string_view name) const { return Contains(keysPressed_, name); }
bool Input::KeyHeld(std::string_view name) const { return Contains(keysHeld_, name); }

void Input::BindButton(std::string_view button, std::string_view key) {
  for (auto& [name, bound] : buttons_) {
    if (SameName(name, button)) {
      bound = key;
      return;
    }
  }
  buttons_.emplace_back(button, key);
}

// The pointer is into buttons_, so it must not be kept across a BindButton call.
const std::string* Input::BoundKey(std::string_view button) const {
  for (const auto& [name, key] : buttons_)
    if (SameName(name, button)) return &key;
  return nullptr;
}

bool Input::ButtonPressed(std::string_view button) const {
  const std::string* key = BoundKey(button);
  return key && KeyPressed(*key);
}

bool Input::ButtonHeld(std::string_view button) const {
  const std::string* key = BoundKey(button);
  return key && KeyHeld(*key);
}

float Input::Axis(std::string_view) const { return 0.0f; }

}  // namespace dusk
