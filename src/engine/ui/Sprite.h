#pragma once
// A sprite: an SVG drawing loaded by resource path ("Sprites/UI/Panel" is assets/Sprites/UI/Panel.svg) and
// rasterised on the GPU at the size it is shown, in a few steps of size. Its width and height attributes are its
// native size in canvas units. A `data-slice="top right bottom left"` attribute on the root element gives its
// nine-slice borders, in the same units: those edges keep their size while the middle stretches.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Math.h"

namespace dusk {

class Texture;

class Sprite {
 public:
  /// Reads the drawing's size and borders; nullptr with a reason when it is not an SVG with a size.
  static std::shared_ptr<Sprite> FromSvg(std::string path, std::string name, std::string svg, std::string& error);
  /// Registers the loader with the asset cache.
  static void RegisterLoader();

  /// The resource path.
  const std::string& Path() const { return path_; }
  /// The file name without folder or extension ("Panel").
  const std::string& Name() const { return name_; }
  /// Canvas units.
  Vec2 Size() const { return size_; }
  /// Nine-slice borders: left, bottom, right, top, canvas units; zero when it does not slice.
  Vec4 Border() const { return border_; }
  bool HasBorder() const { return border_ != Vec4(0.0f); }

  /// The raster size used for a wish of `pixels` across: rounded up to a step, at least 4, at most 2048.
  static int RasterWidth(float pixels);
  /// The height in pixels that goes with a width, keeping the drawing's shape.
  int RasterHeight(int width) const;
  /// Rasterises the drawing `width` pixels across into RGBA rows, top row first; false (logged) when it cannot.
  bool Rasterize(int width, std::vector<uint8_t>& rgba) const;
  /// The texture rasterised `width` pixels across (see RasterWidth), made on first use; needs a GL context.
  /// nullptr when the drawing cannot be rasterised.
  const Texture* TextureAt(int width) const;

 private:
  std::string path_, name_, svg_;
  Vec2 size_{0, 0};
  Vec4 border_{0.0f};
  mutable std::map<int, std::shared_ptr<Texture>> textures_;
  mutable bool failed_ = false;
};

}  // namespace dusk
