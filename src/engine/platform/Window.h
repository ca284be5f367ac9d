#pragma once
// The game's window and its OpenGL ES 3 context. With `offscreen` set it draws into a hidden surface (tests, the
// developers' tool), through SDL's offscreen video driver where there is no display. What is drawn into it, and
// reading it back, belongs to the render layer (`WindowTarget`).

#include <memory>
#include <string>
#include <vector>

#include "engine/math/Math.h"

namespace dusk::platform {

struct WindowOptions {
  std::string title = "Duskline";
  IVec2 size{0, 0};  ///< Pixels; zero fits a portrait window to the desktop.
  bool offscreen = false;
  bool vsync = true;
};

class Window {
 public:
  virtual ~Window() = default;
  /// Opens the window with a current context, asked for as GL ES 3; nullptr and a reason when there is no display or
  /// the driver makes no such context. `WindowTarget::CheckContext` checks the version it gave.
  static std::unique_ptr<Window> Create(const WindowOptions& options, std::string* error);

  /// Size of the drawable surface in pixels.
  virtual IVec2 DrawableSize() const = 0;
  /// Size in the desktop's logical units (pointer coordinates are scaled from these).
  virtual IVec2 LogicalSize() const = 0;
  virtual void Resize(IVec2 size) = 0;
  virtual void SwapBuffers() = 0;
  virtual bool IsOffscreen() const = 0;
};

/// Writes RGBA pixels (top row first) as a PNG file.
bool SavePng(const std::string& path, const std::vector<uint8_t>& rgba, IVec2 size, std::string* error = nullptr);

}  // namespace dusk::platform
