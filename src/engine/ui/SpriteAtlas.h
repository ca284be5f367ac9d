#pragma once
// Sprites rasterised on the CPU at the size they are drawn and packed into a few RGBA pages, so that a canvas of
// many sprites draws in one or few calls. A drawing too large for a page's share (a backdrop) is not packed: it
// draws from a texture of its own. Pages never drop what they hold; when all are full, new sprites go unpacked.
//
// The pages' texels live on the GPU alone. The renderer's side: keep PageCount() textures of kPageSize squared,
// clear when made, write each of Uploads() into its page and MarkUploaded(), which lets their pixels go.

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

  /// A sprite packed since the last upload, with the gap around it that repeats its edges.
  struct Upload {
    int page = 0;
    IVec2 at{0, 0};             ///< Top-left texel, counted from the page's top row.
    IVec2 size{0, 0};           ///< Texels.
    std::vector<uint8_t> rgba;  ///< Rows from the top.
  };

  int PageCount() const { return static_cast<int>(pages_.size()); }
  const std::vector<Upload>& Uploads() const { return uploads_; }
  void MarkUploaded() { uploads_.clear(); }

 private:
  struct Shelf {
    int y = 0, height = 0, x = 0;
  };
  struct Page {
    std::vector<Shelf> shelves;
  };

  bool Place(IVec2 size, int& page, IVec2& texel);
  static bool PlaceOn(Page& page, IVec2 size, IVec2& texel);

  std::vector<Page> pages_;
  std::vector<Upload> uploads_;
  std::map<std::pair<std::string, int>, Entry> entries_;  ///< By sprite path and width.
};

}  // namespace dusk
