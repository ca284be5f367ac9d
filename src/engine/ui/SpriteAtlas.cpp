#include "engine/ui/SpriteAtlas.h"

#include <algorithm>
#include <cstring>

#include "engine/ui/Sprite.h"

namespace dusk {

namespace {
/// Texels between packed sprites; the edge texels are repeated into it so that filtering never reads a neighbour.
constexpr int kGap = 2;
}  // namespace

bool SpriteAtlas::PlaceOn(Page& page, IVec2 size, IVec2& texel) {
  const IVec2 padded = size + IVec2(kGap * 2);
  for (Shelf& shelf : page.shelves)
    if (padded.y <= shelf.height && shelf.x + padded.x <= kPageSize) {
      texel = {shelf.x + kGap, shelf.y + kGap};
      shelf.x += padded.x;
      return true;
    }
  const int bottom = page.shelves.empty() ? 0 : page.shelves.back().y + page.shelves.back().height;
  if (bottom + padded.y > kPageSize) return false;
  page.shelves.push_back({bottom, padded.y, padded.x});
  texel = {kGap, bottom + kGap};
  return true;
}

bool SpriteAtlas::Place(IVec2 size, int& page, IVec2& texel) {
  for (page = 0; page < PageCount(); ++page)
    if (PlaceOn(pages_[page], size, texel)) return true;
  if (PageCount() >= kMaxPages) return false;
  pages_.emplace_back();
  page = PageCount() - 1;
  return PlaceOn(pages_.back(), size, texel);
}

const SpriteAtlas::Entry& SpriteAtlas::Get(const Sprite& sprite, int width) {
  const auto key = std::make_pair(sprite.Path(), width);
  if (auto found = entries_.find(key); found != entries_.end()) return found->second;
  Entry& entry = entries_[key];
  const IVec2 size{width, sprite.RasterHeight(width)};
  std::vector<uint8_t> rgba;
  int page = -1;
  IVec2 at{0, 0};
  if (size.x > kMaxPacked || size.y > kMaxPacked || !Place(size, page, at) || !sprite.Rasterize(width, rgba))
    return entry;
  // The sprite with its edge texels repeated once on each side, and its first and last rows above and below.
  Upload& upload = uploads_.emplace_back();
  upload.page = page;
  upload.at = at - IVec2(1);
  upload.size = size + IVec2(2);
  upload.rgba.resize(static_cast<size_t>(upload.size.x) * upload.size.y * 4);
  const auto row = [&](int y) { return &rgba[static_cast<size_t>(std::clamp(y, 0, size.y - 1)) * size.x * 4]; };
  for (int y = -1; y <= size.y; ++y) {
    uint8_t* out = &upload.rgba[(static_cast<size_t>(y + 1) * upload.size.x + 1) * 4];
    const uint8_t* in = row(y);
    std::memcpy(out, in, static_cast<size_t>(size.x) * 4);
    std::memcpy(out - 4, in, 4);
    std::memcpy(out + static_cast<size_t>(size.x) * 4, in + static_cast<size_t>(size.x - 1) * 4, 4);
  }
  const float s = static_cast<float>(kPageSize);
  // Pages are uploaded top row first into textures whose v runs up.
  entry.page = page;
  entry.uvMin = {static_cast<float>(at.x) / s, 1.0f - static_cast<float>(at.y + size.y) / s};
  entry.uvMax = {static_cast<float>(at.x + size.x) / s, 1.0f - static_cast<float>(at.y) / s};
  return entry;
}

}  // namespace dusk
