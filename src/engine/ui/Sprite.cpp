/*
 * Turns SVG text into sprites and makes their pixels at a chosen width. The loader reads a file
 * and hands its text to FromSvg, which takes the size and borders from the root element and keeps
 * the text. Pixels are made on demand from that text: RasterWidth picks a stepped width, Rasterize
 * draws at it on the CPU, and TextureAt keeps one texture for each width asked for.
 */
#include "engine/ui/Sprite.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <sstream>

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/platform/Images.h"
#include "engine/render/Texture.h"
#include "engine/scene/Asset.h"

namespace dusk {

namespace {

/// The value of an attribute of the root element, or empty.
std::string RootAttribute(const std::string& svg, const std::string& name) {
  // Only the opening svg tag is searched, so the width of a shape inside the drawing is not taken
  // for the drawing's own.
  const size_t open = svg.find("<svg");
  if (open == std::string::npos) return {};
  const size_t close = svg.find('>', open);
  const std::string tag = svg.substr(open, close == std::string::npos ? std::string::npos : close - open);
  size_t at = 0;
  const std::string key = name + "=\"";
  // Looking for width, the match inside stroke-width is passed over, as a hyphen stands before it,
  // and the search goes on behind it.
  while ((at = tag.find(key, at)) != std::string::npos) {
    // A whole attribute name: preceded by white space.
    if (at > 0 && std::isspace(static_cast<unsigned char>(tag[at - 1]))) {
      const size_t begin = at + key.size();
      const size_t end = tag.find('"', begin);
      return end == std::string::npos ? std::string() : tag.substr(begin, end - begin);
    }
    at += key.size();
  }
  return {};
}

}  // namespace

std::shared_ptr<Sprite> Sprite::FromSvg(std::string path, std::string name, std::string svg, std::string& error) {
  if (svg.find("<svg") == std::string::npos) {
    error = "not an SVG drawing";
    return nullptr;
  }
  auto sprite = std::make_shared<Sprite>();
  // strtof reads the leading number and ignores the rest, so "64px" gives 64. A missing attribute
  // gives 0, which the test below turns down.
  const float width = std::strtof(RootAttribute(svg, "width").c_str(), nullptr);
  const float height = std::strtof(RootAttribute(svg, "height").c_str(), nullptr);
  if (!(width > 0) || !(height > 0)) {
    error = "the svg element needs a width and a height";
    return nullptr;
  }
  sprite->size_ = {width, height};
  const std::string slice = RootAttribute(svg, "data-slice");
  if (!slice.empty()) {
    std::istringstream in(slice);
    float top = 0, right = 0, bottom = 0, left = 0;
    if (!(in >> top >> right >> bottom >> left) || top < 0 || right < 0 || bottom < 0 || left < 0 ||
        left + right > width || top + bottom > height) {
      error = "data-slice needs four borders, top right bottom left, that fit the drawing";
      return nullptr;
    }
    // The attribute runs top, right, bottom, left, but the field holds left, bottom, right, top:
    // "1 2 3 4" becomes {4, 3, 2, 1}.
    sprite->border_ = {left, bottom, right, top};
  }
  sprite->path_ = std::move(path);
  sprite->name_ = std::move(name);
  sprite->svg_ = std::move(svg);
  return sprite;
}

void Sprite::RegisterLoader() {
  AssetCache::SetLoader(typeid(Sprite), [](const std::string& path, std::string& error) -> std::shared_ptr<void> {
    const std::string file = AssetFile(path, ".svg");
    std::optional<std::string> text = ReadFile(file);
    if (!text) {
      error = "no such sprite: " + file;
      return nullptr;
    }
    const size_t slash = path.find_last_of('/');
    return FromSvg(path, slash == std::string::npos ? path : path.substr(slash + 1), std::move(*text), error);
  });
}

std::vector<Asset<Sprite>> Sprite::LoadFolder(std::string_view folder) {
  std::vector<Asset<Sprite>> sprites;
  const std::string prefix = std::string(folder) + "/";
  for (const std::string& name : ListFiles(AssetRoot() + "/" + std::string(folder), ".svg")) {
    std::string error;
    Asset<Sprite> sprite = Asset<Sprite>::Load(prefix + name, &error);
    // A drawing that fails to load is logged and left out; the others still load.
    if (sprite) {
      sprites.push_back(std::move(sprite));
    } else {
      log::Error("{}", error);
    }
  }
  return sprites;
}

int Sprite::RasterWidth(float pixels) {
  // The negated test also sends NaN to 4, before the cast to int.
  if (!(pixels > 4)) return 4;
  const int wanted = static_cast<int>(std::ceil(std::min(pixels, 2048.0f)));
  // Steps of an eighth of the power of two below: at most 12.5 % more texels than wished for.
  int power = 4;
  while (power * 2 <= wanted) power *= 2;
  // For 100 pixels the power is 64 and the step 8, which gives 104; nearby sizes thus share a
  // raster. Below 8 the division gives 0, so the step is held at 1.
  const int step = std::max(1, power / 8);
  return std::min(2048, (wanted + step - 1) / step * step);
}

int Sprite::RasterHeight(int width) const {
  // A 64 by 48 drawing at width 256 gets 192 rows; a very flat one still gets one.
  return std::max(1, static_cast<int>(std::lround(static_cast<float>(width) * size_.y / size_.x)));
}

bool Sprite::Rasterize(int width, std::vector<uint8_t>& rgba) const {
  const int height = RasterHeight(width);
  platform::Image image;
  std::string error;
  if (!platform::RasteriseSvg(svg_, {width, height}, true, image, &error)) {
    // The flag only silences repeated messages: later calls try again. On failure rgba is left as
    // it was.
    if (!failed_) log::Error("sprite {}: cannot rasterise it at {}x{}: {}", path_, width, height, error);
    failed_ = true;
    return false;
  }
  rgba = std::move(image.rgba);
  return true;
}

const Texture* Sprite::TextureAt(int width) const {
  auto found = textures_.find(width);
  if (found != textures_.end()) return found->second.get();
  std::vector<uint8_t> rgba;
  // A failure is not stored, so the next call rasterises again. The pointer returned on success
  // belongs to textures_ and must not outlive the sprite.
  if (!Rasterize(width, rgba)) return nullptr;
  return (textures_[width] = Texture::FromPixels(rgba, {width, RasterHeight(width)})).get();
}

}  // namespace dusk
