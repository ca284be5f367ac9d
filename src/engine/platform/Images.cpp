/*
 * Turns image files and SVG text into packed RGBA bytes by way of SDL surfaces. Both entry points
 * decode to a surface, convert it, and copy the pixels into the caller's image. Each helper frees
 * the surface it is given, so a surface must not be touched once handed on. The image is written
 * only after the last check that can fail, so a false result leaves it as it was.
 */
#include "engine/platform/Images.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstring>

namespace dusk::platform {
namespace {

bool Fail(std::string* error, const std::string& reason) {
  if (error != nullptr) *error = reason;
  return false;
}

/// The surface (freed here) in RGBA byte order, or null.
SDL_Surface* ToRgba(SDL_Surface* surface) {
  if (surface == nullptr) return nullptr;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(surface);
  return rgba;
}

/// Copies an RGBA surface's rows into the image and frees the surface.
void TakeRgba(SDL_Surface* rgba, Image& image) {
  // The image's rows are packed with no gap, while the surface's pitch may include padding, so
  // rows are copied one by one.
  const size_t row = static_cast<size_t>(rgba->w) * 4;
  image.size = {rgba->w, rgba->h};
  image.rgba.resize(row * static_cast<size_t>(rgba->h));
  SDL_LockSurface(rgba);
  for (int y = 0; y < rgba->h; ++y)
    std::memcpy(&image.rgba[row * static_cast<size_t>(y)],
                static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * static_cast<size_t>(rgba->pitch),
                row);
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
}

}  // namespace

bool LoadImage(const std::string& path, Image& image, std::string* error) {
  SDL_Surface* loaded = IMG_Load(path.c_str());
  if (loaded == nullptr) return Fail(error, "cannot read " + path + ": " + IMG_GetError());
  SDL_Surface* rgba = ToRgba(loaded);
  if (rgba == nullptr) return Fail(error, "cannot convert " + path + ": " + SDL_GetError());
  TakeRgba(rgba, image);
  return true;
}

bool RasteriseSvg(std::string_view svg, IVec2 size, bool exact, Image& image, std::string* error) {
  // Wraps the text without copying it, so `svg` must stay alive until the source is closed below.
  SDL_RWops* source = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
  SDL_Surface* drawn = source ? IMG_LoadSizedSVG_RW(source, size.x, size.y) : nullptr;
  if (source) SDL_RWclose(source);
  if (drawn == nullptr) return Fail(error, IMG_GetError());
  SDL_Surface* rgba = ToRgba(drawn);
  if (exact && rgba && (rgba->w != size.x || rgba->h != size.y) && rgba->w > 0 && rgba->h > 0) {
    SDL_Surface* fitted = SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_RGBA32);
    if (fitted) {
      // Copies alpha as it is. Blending onto the new, all-zero surface would darken see-through
      // pixels: red 200 at alpha 128 would become about 100.
      SDL_SetSurfaceBlendMode(rgba, SDL_BLENDMODE_NONE);
      SDL_BlitScaled(rgba, nullptr, fitted, nullptr);
    }
    SDL_FreeSurface(rgba);
    rgba = fitted;
  }
  if (rgba == nullptr || (exact && (rgba->w != size.x || rgba->h != size.y))) {
    if (rgba) SDL_FreeSurface(rgba);
    return Fail(error, SDL_GetError());
  }
  TakeRgba(rgba, image);
  return true;
}

}  // namespace dusk::platform
