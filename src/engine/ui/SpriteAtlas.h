#pragma once
// Sprites rasterised on the CPU at the size they are drawn and packed into a few RGBA pages, so that a canvas of
// many sprites draws in one or few calls. A drawing too large for a page's share (a backdrop) is not packed: it
// draws from a texture of its own. Pages never drop what they hold; when all are full, new sprites go unpacked.
//
// The renderer's side: upload each Dirty() page's Pixels() (kPageSize squared, rows from the top) and MarkUploaded().

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/math/Math.h"

namespace dusk {

class Sprite;

class SpriteAtlas {
 public:
  static constexpr int kPageSize = 2048;  ///< Texels.
  static constexpr int kMaxPages = 4;
  /// Larger drawings are not packed, texels.
  static constexpr int kMaxPacked = 512;

  /// Where a rasterised sprite lies: a page and texture coordinates with v up (0 at the bottom row).
  struct Entry {
    int page = -1;  ///< -1: not packed; draw it from its own texture.
    Vec2 uvMin{0, 0}, uvMax{1, 1};
  };

  /// The sprite rasterised `width` texels across (see Sprite::RasterWidth), packed on first use.
  const Entry& Get(const Sprite& sprite, int width);

  int PageCount() const { return static_cast<int>(pages_.size()); }
  const std::vector<uint8_t>& Pixels(int page) const { return pages_[page].pixels; }
  bool Dirty(int page) const { return pages_[page].dirty; }
  void MarkUploaded(int page) { pages_[page].dirty = false; }

 private:
  struct Shelf {
    int y = 0, height = 0, x = 0;
  };
  struct Page {
    std::vector<uint8_t> pixels;
    std::vector<Shelf> shelves;
    bool dirty = true;
  };

  bool Place(IVec2 size, int& page, IVec2& texel);
  static bool PlaceOn(Page& page, IVec2 size, IVec2& texel);

  std::vector<Page> pages_;
  std::map<std::pair<std::string, int>, Entry> entries_;  ///< By sprite path and width.
};

}  // namespace dusk
