/*
 * Opens an SDL window with an OpenGL ES context, visible or offscreen, and writes RGBA pixels to
 * PNG files. Window::Create builds an SdlWindow and hands it out only when Open succeeds, so the
 * other methods can rely on a window and a context being there. Open goes from video subsystem to
 * attributes to window to context, and the destructor undoes whatever part of that was reached.
 * The context outlives an offscreen resize, while the SDL window beneath it may be replaced.
 */
#include "engine/platform/Window.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstdlib>

namespace dusk::platform {
namespace {

constexpr IVec2 kOffscreenSize{720, 1280};  // Pixels, when an offscreen window is given no size.
constexpr float kDesktopShare = 0.9f;       // Of the usable desktop height that a fitted window takes.

// A variable that is set but empty counts as no display.
bool HasDisplay() {
  const char* x11 = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  return (x11 != nullptr && *x11 != '\0') || (wayland != nullptr && *wayland != '\0');
}

// No multisampling: the renderer smooths edges itself, far cheaper on a software rasteriser.
void SetContextAttributes() {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, 0);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, 0);
}

/// A portrait 9:16 window that fits the usable desktop.
IVec2 FittedSize() {
  SDL_Rect usable{0, 0, 0, 0};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.h <= 0) return kOffscreenSize;
  // With 1000 usable units of height this gives 900 by 506. If the desktop is only 450 wide, the
  // width is cut to 450 and the height follows as 800, which keeps 9:16.
  int height = static_cast<int>(static_cast<float>(usable.h) * kDesktopShare);
  int width = height * 9 / 16;
  if (width > usable.w) {
    width = usable.w;
    height = width * 16 / 9;
  }
  return {width, height};
}

class SdlWindow final : public Window {
 public:
  // Also runs after a failed Open, hence the checks. The context goes before its window, and the
  // video subsystem last, since both depend on it.
  ~SdlWindow() override {
    if (context_ != nullptr) SDL_GL_DeleteContext(context_);
    if (window_ != nullptr) SDL_DestroyWindow(window_);
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }

  bool Open(const WindowOptions& options, std::string* error) {
    offscreen_ = options.offscreen;
    if (!offscreen_ && !HasDisplay()) return Fail(error, "no display");
    // SDL picks its video driver during initialisation, so the hint has to be set before it.
    if (offscreen_) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return Fail(error, std::string("no display: ") + SDL_GetError());
    videoStarted_ = true;
    IVec2 size = options.size;
    // One missing dimension replaces both: an offscreen request for 800 by 0 becomes 720 by 1280.
    if (size.x <= 0 || size.y <= 0) size = offscreen_ ? kOffscreenSize : FittedSize();
    title_ = options.title;
    // SDL applies these attributes when it creates the window and context, so they must be set
    // before either.
    SetContextAttributes();
    window_ = NewWindow(size);
    if (window_ == nullptr) return Fail(error, std::string("no window: ") + SDL_GetError());
    context_ = SDL_GL_CreateContext(window_);
    if (context_ == nullptr) return Fail(error, std::string("no OpenGL ES 3: ") + SDL_GetError());
    SDL_GL_SetSwapInterval(options.vsync ? 1 : 0);
    return true;
  }

  IVec2 DrawableSize() const override {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return {w, h};
  }

  IVec2 LogicalSize() const override {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return {w, h};
  }

  void Resize(IVec2 size) override {
    if (size.x <= 0 || size.y <= 0 || size == LogicalSize()) return;
    if (!offscreen_) {
      SDL_SetWindowSize(window_, size.x, size.y);
      return;
    }
    // An offscreen surface keeps the size it was made with, so a new one takes over the same context.
    SDL_Window* replacement = NewWindow(size);
    // The old window is destroyed only once the context is current on the new one. On failure the
    // context is bound back to the old window, which stays in use at its old size.
    if (replacement == nullptr || SDL_GL_MakeCurrent(replacement, context_) != 0) {
      if (replacement != nullptr) SDL_DestroyWindow(replacement);
      SDL_GL_MakeCurrent(window_, context_);
      return;
    }
    SDL_DestroyWindow(window_);
    window_ = replacement;
  }

  void SwapBuffers() override { SDL_GL_SwapWindow(window_); }

  bool IsOffscreen() const override { return offscreen_; }

 private:
  SDL_Window* NewWindow(IVec2 size) const {
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (offscreen_) flags |= SDL_WINDOW_HIDDEN;
    return SDL_CreateWindow(title_.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, flags);
  }

  static bool Fail(std::string* error, const std::string& reason) {
    if (error != nullptr) *error = reason;
    return false;
  }

  SDL_Window* window_ = nullptr;
  SDL_GLContext context_ = nullptr;
  std::string title_;
  bool offscreen_ = false;
  bool videoStarted_ = false;
};

}  // namespace

std::unique_ptr<Window> Window::Create(const WindowOptions& options, std::string* error) {
  auto window = std::make_unique<SdlWindow>();
  if (!window->Open(options, error)) return nullptr;
  return window;
}

bool SavePng(const std::string& path, const std::vector<uint8_t>& rgba, IVec2 size, std::string* error) {
  // Widening before multiplying keeps large sizes from overflowing int. A 720 by 1280 image needs
  // exactly 3,686,400 bytes.
  if (size.x <= 0 || size.y <= 0 || rgba.size() != static_cast<size_t>(size.x) * static_cast<size_t>(size.y) * 4) {
    if (error != nullptr) *error = "the pixels do not match the size";
    return false;
  }
  // The surface borrows the caller's pixels without copying them, so rgba must outlive it; saving
  // only reads them, which makes the const_cast acceptable. Rows are tightly packed, four bytes
  // per pixel.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(rgba.data()), size.x, size.y, 32,
                                                            size.x * 4, SDL_PIXELFORMAT_RGBA32);
  if (surface == nullptr) {
    if (error != nullptr) *error = SDL_GetError();
    return false;
  }
  const bool saved = IMG_SavePNG(surface, path.c_str()) == 0;
  if (!saved && error != nullptr) *error = std::string("cannot write ") + path + ": " + SDL_GetError();
  SDL_FreeSurface(surface);
  return saved;
}

}  // namespace dusk::platform
