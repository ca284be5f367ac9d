/*
 * Draws a text as glyph quads in its rectangle and keeps the layout between frames. Build works
 * out the screen scale and asks Layout for a mesh, which is laid out again only when one of its
 * inputs differs from those remembered with it. LinkAt reads that same mesh, so it answers for
 * what was last laid out, while PreferredSize measures on its own and leaves the mesh alone.
 */
#include "engine/ui/Text.h"

#include "engine/scene/Transform.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/UiSystem.h"

namespace dusk {

namespace {

// Compares exactly, field by field. A style field added to Style() has to be added here too, or
// changing it would leave the old layout in place.
bool SameStyle(const TextStyle& a, const TextStyle& b) {
  return a.size == b.size && a.color == b.color && a.outlineWidth == b.outlineWidth &&
         a.outlineColor == b.outlineColor && a.shadowOffset == b.shadowOffset && a.shadowColor == b.shadowColor &&
         a.horizontal == b.horizontal && a.vertical == b.vertical && a.lineSpacing == b.lineSpacing &&
         a.wrap == b.wrap && a.bestFit == b.bestFit && a.minSize == b.minSize && a.rich == b.rich &&
         a.balance == b.balance;
}

}  // namespace

void Text::Describe(Schema<Text>& schema) {
  schema.Inherit<Graphic>()
      .Field("Text", &Text::text_)
      .Field("FontSize", &Text::FontSize)
      .Field("Horizontal", &Text::Horizontal)
      .Field("Vertical", &Text::Vertical)
      .Field("Wrap", &Text::Wrap)
      .Field("BestFit", &Text::BestFit)
      .Field("MinSize", &Text::MinSize)
      .Field("OutlineWidth", &Text::OutlineWidth)
      .Field("OutlineColor", &Text::OutlineColor)
      .Field("ShadowOffset", &Text::ShadowOffset)
      .Field("ShadowColor", &Text::ShadowColor)
      .Field("LineSpacing", &Text::LineSpacing)
      .Field("Rich", &Text::Rich)
      .Field("Balance", &Text::Balance);
}

TextStyle Text::Style() const {
  TextStyle s;
  s.size = FontSize;
  s.color = GetColor();
  s.outlineWidth = OutlineWidth;
  s.outlineColor = OutlineColor;
  s.shadowOffset = ShadowOffset;
  s.shadowColor = ShadowColor;
  s.horizontal = Horizontal;
  s.vertical = Vertical;
  s.lineSpacing = LineSpacing;
  s.wrap = Wrap;
  s.bestFit = BestFit;
  s.minSize = MinSize;
  s.rich = Rich;
  s.balance = Balance;
  return s;
}

const TextMesh& Text::Layout(GlyphAtlas& atlas, float pixelsPerUnit) const {
  const TextStyle style = Style();
  const Vec2 box = Rect().Size();
  // The generation test drops a mesh whose glyph coordinates were made for an earlier state of the
  // atlas. The colour is part of the style because the quads carry it.
  if (laidAtlas_ != &atlas || mesh_.atlasGeneration != atlas.Generation() || laidText_ != text_ ||
      !SameStyle(laidStyle_, style) || laidBox_ != box || laidScale_ != pixelsPerUnit) {
    mesh_ = LayoutText(atlas, text_, style, box, pixelsPerUnit);
    laidText_ = text_;
    laidStyle_ = style;
    laidBox_ = box;
    laidScale_ = pixelsPerUnit;
    laidAtlas_ = &atlas;
  }
  return mesh_;
}

Vec2 Text::PreferredSize() const {
  // Without wrapping the width is unlimited, so only line breaks in the text itself end a line.
  return MeasureText(UiSystem::Get().Fonts(), text_, Style(), Wrap ? Rect().Size().x : kInfinity);
}

std::string Text::LinkAt(Vec2 screen, const CameraView& camera) const {
  Vec2 local;
  if (!Rect().ScreenToLocal(screen, camera, local)) return {};
  const UiRect r = Rect().Rect();
  // Local y runs up and layout y runs down from the top left. In a rectangle from (-50, -20) to
  // (50, 20), the local point (0, 10) becomes (50, 10).
  return std::string(mesh_.LinkAt({local.x - r.min.x, r.max.y - local.y}));
}

void Text::Build(DrawListBuilder& builder, float alpha) const {
  GlyphAtlas* atlas = builder.Atlas();
  if (!atlas || text_.empty()) return;
  const UiRect r = Rect().Rect();
  Vec3 corners[4];
  Rect().WorldCorners(corners);
  // World length of one edge over its canvas length, times pixels per world unit: 200 canvas units
  // spanning 2 world units at 100 pixels each give 1. The lower bound keeps a rectangle of no
  // width from dividing by zero.
  const float pixelsPerUnit =
      Length(corners[3] - corners[0]) / std::max(r.Size().x, 1e-6f) * builder.PixelsPerWorldUnit();
  const TextMesh& mesh = Layout(*atlas, std::max(pixelsPerUnit, 0.01f));
  // Tint and alpha are applied to the finished quads, so a change of state or a fade needs no new
  // layout.
  const Color tint = StateTint();
  for (const GlyphQuad& q : mesh.quads) {
    Color color = q.color * tint;
    color.a *= alpha;
    // Layout units run down from the top left; glyph coordinates stay in atlas texels (see the draw list).
    builder.Quad(GetTransform(), {r.min.x + q.min.x, r.max.y - q.max.y}, {r.min.x + q.max.x, r.max.y - q.min.y},
                 {q.uvMin.x, q.uvMax.y}, {q.uvMax.x, q.uvMin.y}, color, UiFill::Glyph);
  }
}

}  // namespace dusk
