#pragma once
// Textures on the GPU (RGBA or one channel, 8 bits a channel), render targets that cameras draw into, and the
// window's own framebuffer.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Math.h"

namespace dusk {
namespace platform {
class Window;
}

class Texture {
 public:
  enum class Filter : uint8_t { Nearest, Linear, Mipmapped };
  enum class Wrap : uint8_t { Clamp, Repeat };

  /// RGBA rows, top row first; empty pixels leave the texture undefined (a render target's colour).
  static std::shared_ptr<Texture> FromPixels(const std::vector<uint8_t>& rgba, IVec2 size,
                                             Filter filter = Filter::Linear, Wrap wrap = Wrap::Clamp);
  /// A PNG (or any format the image library reads); nullptr and a reason when it cannot be read.
  static std::shared_ptr<Texture> Load(const std::string& path, std::string* error = nullptr);
  /// An SVG rasterised at a size in pixels; a zero component keeps the drawing's aspect.
  static std::shared_ptr<Texture> LoadSvg(const std::string& path, IVec2 size, std::string* error = nullptr);
  /// One channel (read as red), linear and clamped; rows as given, so texel row 0 is the first row of `values`.
  static std::shared_ptr<Texture> SingleChannel(IVec2 size, const uint8_t* values);

  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;
  ~Texture();

  IVec2 Size() const { return size_; }
  uint32_t Handle() const { return handle_; }
  /// Binds it to a texture unit, which stays the active one.
  void Bind(int unit) const;
  /// Replaces a rectangle of an RGBA texture from `rgba`, rows top first; `at` is its top-left texel counted from the
  /// top, as FromPixels lays rows out.
  void ReplaceRgba(IVec2 at, IVec2 size, const std::vector<uint8_t>& rgba);
  /// Replaces a rectangle of a single-channel texture from `values`, whose rows are `rowLength` values long and
  /// start at the rectangle's first value.
  void ReplaceSingleChannel(IVec2 at, IVec2 size, const uint8_t* values, int rowLength);

 private:
  friend class RenderTexture;
  Texture() = default;

  uint32_t handle_ = 0;
  IVec2 size_{0, 0};
};

/// A colour texture with a depth buffer that a camera draws into and a material samples.
class RenderTexture {
 public:
  explicit RenderTexture(IVec2 size);
  ~RenderTexture();
  RenderTexture(const RenderTexture&) = delete;
  RenderTexture& operator=(const RenderTexture&) = delete;

  IVec2 Size() const { return color_->Size(); }
  const std::shared_ptr<Texture>& Color() const { return color_; }
  /// Binds it for drawing.
  void Bind() const;
  /// RGBA rows of the colour, top row first.
  bool ReadPixels(std::vector<uint8_t>& rgba) const;

 private:
  std::shared_ptr<Texture> color_;
  uint32_t framebuffer_ = 0, depth_ = 0;
};

/// The window's framebuffer, which the frame ends in.
namespace WindowTarget {
/// Whether the current context is OpenGL ES 3; false and the version found otherwise.
bool CheckContext(std::string* error);
/// Binds it for drawing flat layers over what it holds: the viewport is the `size` pixels from `origin` (the
/// bottom-left corner), blended by alpha, with no depth and no face culling.
void BeginOverlay(IVec2 origin, IVec2 size);
/// Restores the depth writes and the blending that the world's passes expect.
void EndOverlay();
/// RGBA rows of the window's drawable surface, top row first, and its size in pixels.
bool ReadPixels(const platform::Window& window, std::vector<uint8_t>& rgba, IVec2& size);
}  // namespace WindowTarget

}  // namespace dusk
