#pragma once
// Image files decoded to RGBA pixels, top row first, for textures and sprites.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Math.h"

namespace dusk::platform {

struct Image {
  IVec2 size{0, 0};
  std::vector<uint8_t> rgba;  ///< size.x * size.y * 4 bytes.
};

/// Decodes a PNG, JPEG or SVG file (an SVG at its own size). False, with the reason in `error`, when it cannot.
bool LoadImage(const std::string& path, Image& image, std::string* error = nullptr);

/// Rasterises an SVG document. `size` zero in a dimension follows the drawing's proportions; with `exact` the result
/// is scaled to `size` itself, since the rasteriser keeps the proportions and may come out a pixel off.
bool RasteriseSvg(std::string_view svg, IVec2 size, bool exact, Image& image, std::string* error = nullptr);

}  // namespace dusk::platform
