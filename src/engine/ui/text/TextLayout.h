#pragma once
// Lays a rich text out in a box and turns it into quads over the glyph atlas. No drawing happens here.
//
// Coordinates are layout units (canvas pixels of the 1080 × 1920 reference), from the box's top-left corner with y
// growing downward. Texture coordinates are atlas texels: divide by the atlas size when drawing, so that quads stay
// valid when the atlas grows. Quads come in drawing order: shadows, then outlines, then fills.

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Math.h"
#include "engine/ui/text/FontLibrary.h"
#include "engine/ui/text/GlyphAtlas.h"

namespace dusk {

enum class HorizontalAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

struct TextStyle {
  float size = 36;                   ///< Layout units; <size=N> tags override it.
  Color color{1, 1, 1, 1};           ///< <color> tags override it.
  float outlineWidth = 0;            ///< Layout units at `size`; follows each glyph's size. 0: none.
  Color outlineColor{0, 0, 0, 1};    ///< Its alpha is multiplied by each glyph's.
  Vec2 shadowOffset{0, 0};           ///< Layout units, y down. Zero: no shadow.
  Color shadowColor{0, 0, 0, 0.5f};  ///< Its alpha is multiplied by each glyph's.
  HorizontalAlign horizontal = HorizontalAlign::Left;
  VerticalAlign vertical = VerticalAlign::Top;
  float lineSpacing = 1;  ///< Times the natural distance between baselines.
  bool wrap = true;       ///< Break lines at the box's width.
  bool bestFit = false;   ///< Shrink, in whole units, until the text fits the box.
  float minSize = 10;     ///< The smallest size best fit goes to.
  bool rich = true;       ///< Read tags; false shows them as text.
  bool balance = false;   ///< Wrapped lines as even as their count allows, so no word is left alone on the last.
};

enum class GlyphLayer : uint8_t { Shadow, Outline, Fill };

/// One textured rectangle: the atlas's coverage times `color`.
struct GlyphQuad {
  Vec2 min{0, 0}, max{0, 0};      ///< Layout units, top-left and bottom-right.
  Vec2 uvMin{0, 0}, uvMax{0, 0};  ///< Atlas texels.
  Color color;
  GlyphLayer layer = GlyphLayer::Fill;
};

/// A line of the laid-out text, for hit tests and carets.
struct TextLine {
  int begin = 0, end = 0;  ///< Indices of its characters in the parsed text, end excluded.
  float left = 0, width = 0;
  float top = 0, baseline = 0, bottom = 0;
};

/// A part of the text that can be tapped (<link=ID>), by the area it covers on each of its lines.
struct TextLink {
  struct Area {
    Vec2 min{0, 0}, max{0, 0};  ///< Layout units.
  };
  std::string id;
  std::vector<Area> areas;
};

struct TextMesh {
  std::vector<GlyphQuad> quads;
  std::vector<TextLine> lines;
  std::vector<TextLink> links;
  Vec2 size{0, 0};     ///< The extent of the lines: the widest line, by the top of the first to the bottom of the last.
  float fontSize = 0;  ///< The size used, after best fit.
  bool overflow = false;    ///< A word had to be split, a line is wider than the box, or the lines are taller.
  int atlasGeneration = 0;  ///< Lay out again when the atlas's generation differs.

  /// The id of the link under a point in layout units; empty when there is none.
  std::string_view LinkAt(Vec2 point) const;
};

/// Lays the text out in a box of `box` layout units and makes its quads, rasterising glyphs `pixelsPerUnit` screen
/// pixels to a layout unit (the canvas scale). An infinite width never wraps.
TextMesh LayoutText(GlyphAtlas& atlas, std::string_view text, const TextStyle& style, Vec2 box,
                    float pixelsPerUnit = 1);

/// The size the text takes at its style's size, wrapped at `maxWidth` (infinite: no wrapping), without making quads.
Vec2 MeasureText(const FontLibrary& fonts, std::string_view text, const TextStyle& style, float maxWidth = kInfinity);

}  // namespace dusk
