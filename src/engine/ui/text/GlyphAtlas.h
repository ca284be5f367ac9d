#pragma once
// One single-channel texture holding every glyph the UI has drawn, rasterised on first use at a few pixel sizes and
// packed in shelves. It grows by doubling up to a limit; past that it starts again empty and bumps its generation,
// so that layouts made before know to lay out again.
//
// The renderer's side: after layout, when Dirty(), upload Pixels() (Width() × Height(), one byte a texel, rows from
// the top, no row padding) — all of it when the size changed, else the DirtyRect() — and call MarkUploaded().

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/math/Math.h"
#include "engine/ui/text/FontLibrary.h"

namespace dusk {

/// A glyph's place in the atlas, and where its image sits relative to the pen, in pixels at its raster size.
struct AtlasGlyph {
  IVec2 texel{0, 0};  ///< Top-left texel of the image.
  IVec2 size{0, 0};   ///< Texels; zero for a blank glyph (a space).
  Vec2 offset{0, 0};  ///< From the pen on the baseline to the image's top-left corner, y down.
};

/// A rectangle of texels.
struct TexelRect {
  int x = 0, y = 0, width = 0, height = 0;
  bool Empty() const { return width <= 0 || height <= 0; }
};

class GlyphAtlas {
 public:
  /// Sizes in texels; both are rounded up to powers of two.
  explicit GlyphAtlas(const FontLibrary& fonts, int initialSize = 512, int maxSize = 4096);

  /// The raster size for a glyph wanted at `pixels`: itself up to 48, then in steps that keep the scale within 8 %,
  /// up to 256. Glyphs drawn larger than that are scaled up from 256.
  static int RasterSize(float pixels);

  /// The glyph at a raster size, filled (`outline` 0) or grown by `outline` pixels (quantised to a quarter),
  /// rasterised and packed on first use.
  const AtlasGlyph& Get(GlyphId glyph, int rasterSize, float outline = 0);

  const FontLibrary& Fonts() const { return fonts_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  const std::vector<uint8_t>& Pixels() const { return pixels_; }
  /// Bumped whenever the atlas starts again empty: texels handed out before are gone.
  int Generation() const { return generation_; }
  /// The number of glyph images packed.
  int GlyphCount() const { return static_cast<int>(glyphs_.size()); }

  bool Dirty() const { return !dirty_.Empty() || resized_; }
  /// Texels changed since the last upload.
  TexelRect DirtyRect() const { return dirty_; }
  /// Whether the size changed since the last upload (the texture must be made again).
  bool Resized() const { return resized_; }
  void MarkUploaded();

 private:
  struct Shelf {
    int y = 0, height = 0, x = 0;
  };

  bool Place(IVec2 size, IVec2& texel);
  bool Grow();
  void Clear();
  void Touch(TexelRect rect);

  const FontLibrary& fonts_;
  int width_ = 0, height_ = 0;
  int maxSize_ = 4096;
  std::vector<uint8_t> pixels_;
  std::vector<Shelf> shelves_;
  std::unordered_map<uint64_t, AtlasGlyph> glyphs_;
  TexelRect dirty_;
  bool resized_ = true;
  int generation_ = 0;
};

}  // namespace dusk
