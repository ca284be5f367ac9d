/*
 * Caches rasterised glyphs in one growing byte image. Get looks a glyph up by key and on a miss
 * rasterises it, has Place find a spot on a shelf, copies the pixels and records the entry. Place
 * calls Grow when nothing fits, and when growth is exhausted Get clears the atlas and tries once
 * more. Changes gather in one dirty rectangle until MarkUploaded.
 */
#include "engine/ui/text/GlyphAtlas.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "engine/base/Log.h"

namespace dusk {
namespace {

constexpr int kPadding = 1;  // empty texels around each image, so that filtering never reads a neighbour
constexpr int kLargestRaster = 256;

// Packs 8 bits of face, 24 of index, 16 of raster size and 16 of outline quarters. Values must fit
// their fields, or different glyphs would share a key.
uint64_t KeyOf(GlyphId glyph, int rasterSize, int outlineQuarters) {
  return (static_cast<uint64_t>(glyph.face) << 56) | (static_cast<uint64_t>(glyph.index & 0xFFFFFF) << 32) |
         (static_cast<uint64_t>(rasterSize & 0xFFFF) << 16) | static_cast<uint64_t>(outlineQuarters & 0xFFFF);
}

// At least 64: 10 gives 64, 500 gives 512, and 512 stays.
int PowerOfTwo(int value) { return static_cast<int>(std::bit_ceil(static_cast<unsigned>(std::max(value, 64)))); }

}  // namespace

// height_ and maxSize_ read width_, so width_ must stay declared before them.
GlyphAtlas::GlyphAtlas(const FontLibrary& fonts, int initialSize, int maxSize)
    : fonts_(fonts), width_(PowerOfTwo(initialSize)), height_(width_), maxSize_(std::max(PowerOfTwo(maxSize), width_)) {
  pixels_.assign(static_cast<size_t>(width_) * static_cast<size_t>(height_), 0);
}

int GlyphAtlas::RasterSize(float pixels) {
  // The small subtraction absorbs rounding noise: 24.005 stays 24 instead of becoming 25.
  int size = static_cast<int>(std::ceil(std::max(pixels, 1.0f) - 0.01f));
  if (size <= 48) return size;
  int step = size <= 96 ? 4 : size <= 192 ? 8 : 16;
  // Rounds up to the step: 50 gives 52, 100 gives 104, 200 gives 208, and 300 is capped at 256.
  return std::min((size + step - 1) / step * step, kLargestRaster);
}

// The returned reference survives later insertions but not a Clear, which a later Get can trigger;
// compare Generation() before reusing it.
const AtlasGlyph& GlyphAtlas::Get(GlyphId glyph, int rasterSize, float outline) {
  int quarters = std::max(0, static_cast<int>(std::lround(outline * 4.0f)));
  uint64_t key = KeyOf(glyph, rasterSize, quarters);
  auto it = glyphs_.find(key);
  if (it != glyphs_.end()) return it->second;

  // Rasterises at the rounded outline, not the requested one, so that image and key agree: 1.3
  // becomes 5 quarters, or 1.25.
  GlyphBitmap bitmap = fonts_.Rasterize(glyph, rasterSize, static_cast<float>(quarters) / 4.0f);
  AtlasGlyph entry;
  entry.offset = Vec2(static_cast<float>(bitmap.left), -static_cast<float>(bitmap.top));
  if (bitmap.width > 0 && bitmap.height > 0) {
    IVec2 size(bitmap.width, bitmap.height);
    IVec2 texel;
    if (!Place(size, texel)) {
      log::Warning("Glyph atlas full at {}x{}: starting again", width_, height_);
      Clear();
      if (!Place(size, texel)) {
        log::Error("A glyph of {}x{} pixels does not fit the glyph atlas", size.x, size.y);
        // Cached with size zero, so the same glyph does not fail and log again until the next
        // Clear.
        return glyphs_.emplace(key, entry).first->second;
      }
    }
    // Runs after Place, which may have changed width_, the distance between atlas rows.
    for (int y = 0; y < size.y; ++y) {
      std::copy_n(bitmap.pixels.begin() + static_cast<ptrdiff_t>(y) * size.x, size.x,
                  pixels_.begin() + static_cast<ptrdiff_t>(texel.y + y) * width_ + texel.x);
    }
    entry.texel = texel;
    entry.size = size;
    Touch({texel.x, texel.y, size.x, size.y});
  }
  return glyphs_.emplace(key, entry).first->second;
}

bool GlyphAtlas::Place(IVec2 size, IVec2& texel) {
  IVec2 padded = size + 2 * kPadding;
  // Refused before the loop, so an impossible size does not first grow the atlas to its limit.
  if (padded.x > maxSize_ || padded.y > maxSize_) return false;
  // Shelves are made in heights of 4 texels, so that glyphs of nearly the same size share them.
  int shelfHeight = (padded.y + 3) / 4 * 4;
  for (;;) {
    // The lowest shelf with room, if it wastes less than half its height; else a new shelf; else any with room.
    Shelf* lowest = nullptr;
    for (Shelf& shelf : shelves_) {
      if (shelf.height >= padded.y && shelf.x + padded.x <= width_ && (!lowest || shelf.height < lowest->height)) {
        lowest = &shelf;
      }
    }
    int bottom = shelves_.empty() ? 0 : shelves_.back().y + shelves_.back().height;
    bool roomBelow = bottom + shelfHeight <= height_ && padded.x <= width_;
    // For a 16-texel shelf height, shelves up to 24 are accepted; a taller one is used only when
    // no new shelf fits below.
    Shelf* chosen = lowest && (lowest->height <= shelfHeight + shelfHeight / 2 || !roomBelow) ? lowest : nullptr;
    if (!chosen && roomBelow) {
      shelves_.push_back({bottom, shelfHeight, 0});
      chosen = &shelves_.back();
    }
    if (chosen) {
      texel = IVec2(chosen->x + kPadding, chosen->y + kPadding);
      chosen->x += padded.x;
      return true;
    }
    // Each retry has a larger image, and Grow fails at the limit, so the loop ends.
    if (!Grow()) return false;
  }
}

// Alternates sides: 512 × 512, 1024 × 512, 1024 × 1024. Packed glyphs keep their texel positions,
// so the generation stays the same.
bool GlyphAtlas::Grow() {
  if (width_ >= maxSize_ && height_ >= maxSize_) return false;
  if (height_ < width_ || width_ >= maxSize_) {
    height_ *= 2;
    pixels_.resize(static_cast<size_t>(width_) * static_cast<size_t>(height_), 0);
  } else {
    int newWidth = width_ * 2;
    // A new width changes where each row starts, so rows are copied one by one; added height only
    // appends zeros.
    std::vector<uint8_t> wider(static_cast<size_t>(newWidth) * static_cast<size_t>(height_), 0);
    for (int y = 0; y < height_; ++y) {
      std::copy_n(pixels_.begin() + static_cast<ptrdiff_t>(y) * width_, width_,
                  wider.begin() + static_cast<ptrdiff_t>(y) * newWidth);
    }
    pixels_ = std::move(wider);
    width_ = newWidth;
  }
  resized_ = true;
  return true;
}

// Shelves and entries must go together, or old entries would point at texels given to new glyphs.
// The size is kept.
void GlyphAtlas::Clear() {
  std::fill(pixels_.begin(), pixels_.end(), 0);
  shelves_.clear();
  glyphs_.clear();
  ++generation_;
  Touch({0, 0, width_, height_});
}

void GlyphAtlas::Touch(TexelRect rect) {
  if (dirty_.Empty()) {
    dirty_ = rect;
    return;
  }
  // Takes the box around both, unchanged texels included: (0, 0, 10, 10) and (20, 5, 10, 10) give
  // (0, 0, 30, 15).
  int x0 = std::min(dirty_.x, rect.x), y0 = std::min(dirty_.y, rect.y);
  int x1 = std::max(dirty_.x + dirty_.width, rect.x + rect.width);
  int y1 = std::max(dirty_.y + dirty_.height, rect.y + rect.height);
  dirty_ = {x0, y0, x1 - x0, y1 - y0};
}

// Call only after the upload, since it forgets which texels are pending.
void GlyphAtlas::MarkUploaded() {
  dirty_ = {};
  resized_ = false;
}

}  // namespace dusk
