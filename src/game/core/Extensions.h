#pragma once
// Approximate comparisons: two floats are approximately equal when their difference d satisfies -ε ≤ d < ε, ε being
// the smallest positive float, so in effect only equal values are. Translation of texts, UI texts and UI images into
// the current language.

#include <string>
#include <string_view>

#include "engine/math/Math.h"

namespace dusk {
class Image;
class Text;
}  // namespace dusk

namespace duskline::Extensions {

inline bool Approximately(float a, float b) {
  float d = a - b;
  return -dusk::kEpsilon <= d && d < dusk::kEpsilon;
}
inline bool Approximately(dusk::Vec3 a, dusk::Vec3 b) {
  return Approximately(a.x, b.x) && Approximately(a.y, b.y) && Approximately(a.z, b.z);
}
inline bool Approximately(dusk::Quat a, dusk::Quat b) {
  return Approximately(a.x, b.x) && Approximately(a.y, b.y) && Approximately(a.z, b.z) && Approximately(a.w, b.w);
}

/// The text in the current language; the text itself when the translation table lacks it.
std::string ToLocale(std::string_view text);
/// Replaces the label's content by its translation when the translation differs.
void ToLocale(dusk::Text& text);
/// Gives the image the sprite its sprite's name translates to: a name alone is looked for under "UIAssets/", a name
/// with a "/" is a path. An image without a sprite, or whose translated sprite does not load, stays as it is.
void ToLocale(dusk::Image& image);

}  // namespace duskline::Extensions
