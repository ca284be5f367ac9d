#pragma once
// Textures on the GPU (RGBA, 8 bits a channel) and render targets that cameras draw into.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Math.h"

namespace dusk {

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

  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;
  ~Texture();

  IVec2 Size() const { return size_; }
  uint32_t Handle() const { return handle_; }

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

}  // namespace dusk
