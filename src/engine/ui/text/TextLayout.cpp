#include "engine/ui/text/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/ui/text/RichText.h"
#include "engine/ui/text/Unicode.h"

namespace dusk {
namespace {

constexpr float kSlack = 0.01f;  // layout units a line may exceed its box by, for rounding
constexpr int kTabSpaces = 4;

/// A parsed character with its glyph.
struct Item {
  char32_t code = 0;
  Color color;
  float size = 0;  ///< Before best fit.
  GlyphId glyph;
  float advance = 0;  ///< Per em.
  bool visible = true;
  int link = -1;
};

struct Breaking {
  std::vector<TextLine> lines;
  std::vector<float> pen;  ///< Pen position before each character, from the start of the text.
  Vec2 size{0, 0};
  bool overflow = false;
};

std::vector<Item> Resolve(const FontLibrary& fonts, std::string_view text, const TextStyle& style,
                          std::vector<std::string>* links = nullptr) {
  RichText parsed = ParseRichText(text, style.color, style.size, style.rich);
  std::vector<Item> items;
  items.reserve(parsed.chars.size());
  for (const StyledChar& c : parsed.chars) {
    Item item{c.code, c.color, c.size, {}, 0, false, c.link};
    if (c.code == U'\t') {
      item.glyph = fonts.Find(U' ');
      item.advance = fonts.Advance(item.glyph) * kTabSpaces;
    } else if (c.code >= 0x20 && c.code != 0x7F && c.code != 0x200B) {
      item.glyph = fonts.Find(c.code);
      item.advance = fonts.Advance(item.glyph);
      item.visible = !IsBreakingSpace(c.code);
    }
    items.push_back(item);
  }
  if (links) *links = std::move(parsed.links);
  return items;
}

/// Where to split a word that is wider than the line by itself: before character `at`, or as little earlier as
/// needed not to start a line with closing punctuation nor end one with opening punctuation; -1 when no place in the
/// line will do, and the line runs long.
int ForcedBreak(const std::vector<Item>& items, int start, int at) {
  for (int p = at; p > start; --p) {
    if (!IsClosingPunctuation(items[p].code) && !IsOpeningPunctuation(items[p - 1].code)) return p;
  }
  return -1;
}

void PlaceLine(const FontLibrary& fonts, const std::vector<Item>& items, Breaking& out, int begin, int end, float scale,
               float spacing) {
  TextLine line;
  line.begin = begin;
  int visibleEnd = end;
  while (visibleEnd > begin && IsBreakingSpace(items[visibleEnd - 1].code)) --visibleEnd;  // trailing spaces hang
  line.end = end;
  line.width = out.pen[visibleEnd] - out.pen[begin];
  // An empty line takes its height from the newline that ends it.
  int first = std::min(begin, static_cast<int>(items.size()) - 1);
  int last = std::max(end, first + 1);
  float ascent = 0, descent = 0, pitch = 0;
  for (int i = first; i < last; ++i) {
    const FaceMetrics& m = fonts.Metrics(items[i].glyph.face);
    float size = items[i].size * scale;
    ascent = std::max(ascent, m.ascender * size);
    descent = std::max(descent, m.descender * size);
    pitch = std::max(pitch, m.lineHeight * size);
  }
  line.baseline = out.lines.empty() ? ascent : out.lines.back().baseline + pitch * spacing;
  line.top = line.baseline - ascent;
  line.bottom = line.baseline + descent;
  out.size.x = std::max(out.size.x, line.width);
  out.size.y = line.bottom;
  out.lines.push_back(line);
}

/// Breaks the text into lines at a scale of its sizes; lines start at x 0 and the first line's top at y 0. Each
/// paragraph (the text between newlines) wraps at its own width from `widths` when it has one, else at `maxWidth`.
Breaking BreakLines(const FontLibrary& fonts, const std::vector<Item>& items, float scale, float maxWidth, bool wrap,
                    float spacing, const std::vector<float>& widths = {}) {
  Breaking out;
  int count = static_cast<int>(items.size());
  out.pen.resize(items.size() + 1, 0.0f);
  for (int i = 0; i < count; ++i) out.pen[i + 1] = out.pen[i] + items[i].advance * items[i].size * scale;
  if (count == 0) return out;
  size_t paragraph = 0;
  auto width = [&] { return paragraph < widths.size() ? widths[paragraph] : maxWidth; };
  auto place = [&](int begin, int end) {
    PlaceLine(fonts, items, out, begin, end, scale, spacing);
    out.overflow = out.overflow || out.lines.back().width > width() + kSlack;
  };
  int start = 0, lastBreak = -1;
  for (int i = 0; i < count; ++i) {
    char32_t code = items[i].code;
    if (code == U'\n') {
      place(start, i);
      ++paragraph;
      start = i + 1;
      lastBreak = -1;
      continue;
    }
    if (i > start && CanBreakBetween(items[i - 1].code, code)) lastBreak = i;
    bool tooWide = out.pen[i + 1] - out.pen[start] > width() + kSlack;
    if (wrap && tooWide && i > start && !IsBreakingSpace(code)) {
      int at = lastBreak > start ? lastBreak : ForcedBreak(items, start, i);
      if (at != lastBreak) out.overflow = true;
      if (at > start) {
        place(start, at);
        start = at;
        lastBreak = -1;
      }
    }
  }
  place(start, count);
  return out;
}

/// The number of lines of each paragraph.
std::vector<size_t> ParagraphLines(const std::vector<Item>& items, const Breaking& breaking) {
  std::vector<size_t> counts;
  for (const TextLine& line : breaking.lines) {
    if (counts.empty() || items[line.begin - 1].code == U'\n') counts.push_back(0);
    ++counts.back();
  }
  return counts;
}

bool Fits(const Breaking& breaking, Vec2 box) { return !breaking.overflow && breaking.size.y <= box.y + kSlack; }

/// The lines broken with each wrapped paragraph at the narrowest width that still gives it as many lines, without
/// splitting a word or letting a line run long; a text that already splits or runs long stays as it is.
Breaking BalanceLines(const FontLibrary& fonts, const std::vector<Item>& items, float scale, float maxWidth,
                      float spacing, Breaking greedy) {
  if (greedy.overflow || !std::isfinite(maxWidth)) return greedy;
  const std::vector<size_t> counts = ParagraphLines(items, greedy);
  std::vector<float> widths(counts.size(), maxWidth);
  Breaking best = std::move(greedy);
  for (size_t p = 0; p < counts.size(); ++p) {
    if (counts[p] < 2) continue;
    // A narrower width only gives a paragraph more lines: halve the range until it is under a layout unit.
    float low = 0, high = maxWidth;
    while (high - low > 0.5f) {
      widths[p] = (low + high) * 0.5f;
      Breaking trial = BreakLines(fonts, items, scale, maxWidth, true, spacing, widths);
      if (!trial.overflow && ParagraphLines(items, trial) == counts) {
        high = widths[p];
        best = std::move(trial);
      } else {
        low = widths[p];
      }
    }
    widths[p] = high;
  }
  return best;
}

/// The largest whole size from the style's down to its minimum at which the text fits; the minimum when none does.
float BestFitSize(const FontLibrary& fonts, const std::vector<Item>& items, const TextStyle& style, Vec2 box) {
  auto fitsAt = [&](float size) {
    return Fits(BreakLines(fonts, items, size / style.size, box.x, style.wrap, style.lineSpacing), box);
  };
  if (fitsAt(style.size)) return style.size;
  int low = static_cast<int>(std::ceil(std::max(style.minSize, 1.0f)));
  int high = static_cast<int>(std::ceil(style.size)) - 1;  // sizes known not to fit lie above high
  if (high < low) return std::min(style.size, std::max(style.minSize, 1.0f));
  if (!fitsAt(static_cast<float>(low))) return static_cast<float>(low);
  while (low < high) {
    int middle = (low + high + 1) / 2;
    if (fitsAt(static_cast<float>(middle))) {
      low = middle;
    } else {
      high = middle - 1;
    }
  }
  return static_cast<float>(low);
}

float Snap(float value, float pixelsPerUnit) { return std::round(value * pixelsPerUnit) / pixelsPerUnit; }

GlyphQuad MakeQuad(const AtlasGlyph& glyph, Vec2 pen, float unitsPerTexel, Color color, GlyphLayer layer) {
  GlyphQuad quad;
  quad.min = pen + glyph.offset * unitsPerTexel;
  quad.max = quad.min + Vec2(glyph.size) * unitsPerTexel;
  quad.uvMin = Vec2(glyph.texel);
  quad.uvMax = Vec2(glyph.texel + glyph.size);
  quad.color = color;
  quad.layer = layer;
  return quad;
}

/// The areas of each link, line by line, once the lines are in place.
std::vector<TextLink> LinkAreas(const std::vector<Item>& items, const Breaking& breaking,
                                const std::vector<TextLine>& lines, std::vector<std::string> ids) {
  std::vector<TextLink> links(ids.size());
  for (size_t i = 0; i < ids.size(); ++i) links[i].id = std::move(ids[i]);
  for (const TextLine& line : lines) {
    for (int i = line.begin; i < line.end;) {
      int link = items[i].link, end = i + 1;
      while (end < line.end && items[end].link == link) ++end;
      int visibleEnd = end;
      while (visibleEnd > i && IsBreakingSpace(items[visibleEnd - 1].code)) --visibleEnd;
      if (link >= 0 && visibleEnd > i) {
        float x = line.left - breaking.pen[line.begin];
        links[link].areas.push_back({{x + breaking.pen[i], line.top}, {x + breaking.pen[visibleEnd], line.bottom}});
      }
      i = end;
    }
  }
  return links;
}

void EmitQuads(GlyphAtlas& atlas, const std::vector<Item>& items, const Breaking& breaking, const TextStyle& style,
               float scale, float pixelsPerUnit, TextMesh& mesh) {
  std::vector<GlyphQuad> shadows, outlines, fills;
  bool shadow = style.shadowOffset != Vec2(0.0f);
  for (const TextLine& line : mesh.lines) {
    for (int i = line.begin; i < line.end; ++i) {
      const Item& item = items[i];
      if (!item.visible) continue;
      float size = item.size * scale;
      int raster = GlyphAtlas::RasterSize(size * pixelsPerUnit);
      float unitsPerTexel = size / static_cast<float>(raster);
      Vec2 pen(Snap(line.left + breaking.pen[i] - breaking.pen[line.begin], pixelsPerUnit),
               Snap(line.baseline, pixelsPerUnit));
      AtlasGlyph fill = atlas.Get(item.glyph, raster);
      fills.push_back(MakeQuad(fill, pen, unitsPerTexel, item.color, GlyphLayer::Fill));
      AtlasGlyph silhouette = fill;
      if (style.outlineWidth > 0) {
        float outline = style.outlineWidth * size / style.size / unitsPerTexel;
        silhouette = atlas.Get(item.glyph, raster, outline);
        Color color = style.outlineColor.WithAlpha(style.outlineColor.a * item.color.a);
        outlines.push_back(MakeQuad(silhouette, pen, unitsPerTexel, color, GlyphLayer::Outline));
      }
      if (shadow) {
        Color color = style.shadowColor.WithAlpha(style.shadowColor.a * item.color.a);
        Vec2 offset(Snap(style.shadowOffset.x, pixelsPerUnit), Snap(style.shadowOffset.y, pixelsPerUnit));
        shadows.push_back(MakeQuad(silhouette, pen + offset, unitsPerTexel, color, GlyphLayer::Shadow));
      }
    }
  }
  mesh.quads = std::move(shadows);
  mesh.quads.insert(mesh.quads.end(), outlines.begin(), outlines.end());
  mesh.quads.insert(mesh.quads.end(), fills.begin(), fills.end());
}

}  // namespace

TextMesh LayoutText(GlyphAtlas& atlas, std::string_view text, const TextStyle& style, Vec2 box, float pixelsPerUnit) {
  TextMesh mesh;
  const FontLibrary& fonts = atlas.Fonts();
  std::vector<std::string> linkIds;
  std::vector<Item> items = Resolve(fonts, text, style, &linkIds);
  if (style.size <= 0 || pixelsPerUnit <= 0) return mesh;
  mesh.fontSize = style.bestFit ? BestFitSize(fonts, items, style, box) : style.size;
  float scale = mesh.fontSize / style.size;
  Breaking breaking = BreakLines(fonts, items, scale, box.x, style.wrap, style.lineSpacing);
  if (style.balance && style.wrap) breaking = BalanceLines(fonts, items, scale, box.x, style.lineSpacing, breaking);
  mesh.size = breaking.size;
  mesh.overflow = !Fits(breaking, box);
  float width = std::isfinite(box.x) ? box.x : breaking.size.x;
  float height = std::isfinite(box.y) ? box.y : breaking.size.y;
  float top = style.vertical == VerticalAlign::Top      ? 0
              : style.vertical == VerticalAlign::Middle ? (height - breaking.size.y) * 0.5f
                                                        : height - breaking.size.y;
  mesh.lines = breaking.lines;
  for (TextLine& line : mesh.lines) {
    line.left = style.horizontal == HorizontalAlign::Left     ? 0
                : style.horizontal == HorizontalAlign::Center ? (width - line.width) * 0.5f
                                                              : width - line.width;
    line.top += top;
    line.baseline += top;
    line.bottom += top;
  }
  mesh.links = LinkAreas(items, breaking, mesh.lines, std::move(linkIds));
  // Rasterising may fill the atlas and start it again, which loses the glyphs placed before: place them all again.
  for (int attempt = 0; attempt < 2; ++attempt) {
    mesh.atlasGeneration = atlas.Generation();
    EmitQuads(atlas, items, breaking, style, scale, pixelsPerUnit, mesh);
    if (atlas.Generation() == mesh.atlasGeneration) return mesh;
  }
  log::Error("The glyph atlas cannot hold one text of {} characters", items.size());
  return mesh;
}

std::string_view TextMesh::LinkAt(Vec2 point) const {
  for (const TextLink& link : links) {
    for (const TextLink::Area& area : link.areas) {
      if (point.x >= area.min.x && point.x < area.max.x && point.y >= area.min.y && point.y < area.max.y)
        return link.id;
    }
  }
  return {};
}

Vec2 MeasureText(const FontLibrary& fonts, std::string_view text, const TextStyle& style, float maxWidth) {
  if (style.size <= 0) return Vec2(0.0f);
  std::vector<Item> items = Resolve(fonts, text, style);
  bool wrap = style.wrap && std::isfinite(maxWidth);
  Breaking breaking = BreakLines(fonts, items, 1.0f, maxWidth, wrap, style.lineSpacing);
  if (style.balance && wrap) breaking = BalanceLines(fonts, items, 1.0f, maxWidth, style.lineSpacing, breaking);
  return breaking.size;
}

}  // namespace dusk
