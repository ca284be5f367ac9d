#pragma once
// A text drawn in its rectangle, through the text module: rich tags, wrapping of Latin and Chinese, alignment, best
// fit, an outline and a shadow. Its graphic colour is the base colour that <color> tags override. The layout is kept
// until the text, the style, the rectangle, the pixel scale or the glyph atlas changes.

#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/text/TextLayout.h"

namespace dusk {

class Text final : public Graphic {
 public:
  static void Describe(Schema<Text>& schema);

  const std::string& GetText() const { return text_; }
  void SetText(std::string text) { text_ = std::move(text); }

  float FontSize = 36;  ///< Canvas units.
  HorizontalAlign Horizontal = HorizontalAlign::Center;
  VerticalAlign Vertical = VerticalAlign::Middle;
  bool Wrap = true;
  bool BestFit = false;
  float MinSize = 10;      ///< Canvas units: best fit goes no smaller.
  float OutlineWidth = 0;  ///< Canvas units at FontSize; 0: none.
  Color OutlineColor{0, 0, 0, 1};
  Vec2 ShadowOffset{0, 0};  ///< Canvas units, x right and y down; zero: none.
  Color ShadowColor{0, 0, 0, 0.5f};
  float LineSpacing = 1;
  bool Rich = true;
  bool Balance = false;  ///< Even wrapped lines: none ends with a word alone.

  TextStyle Style() const;
  /// Lays the text out for `pixelsPerUnit` screen pixels a canvas unit, or returns the kept layout.
  const TextMesh& Layout(GlyphAtlas& atlas, float pixelsPerUnit) const;
  /// The layout made by the last Layout or Build.
  const TextMesh& LastLayout() const { return mesh_; }
  /// The unwrapped size, or the wrapped one at the rectangle's width when it wraps.
  Vec2 PreferredSize() const override;
  void Build(DrawListBuilder& builder, float alpha) const override;
  /// The id of the <link> under a screen point seen by a camera, from the last layout; empty over none.
  std::string LinkAt(Vec2 screen, const CameraView& camera) const;

 private:
  std::string text_;
  mutable TextMesh mesh_;
  mutable std::string laidText_;
  mutable TextStyle laidStyle_;
  mutable Vec2 laidBox_{-1, -1};
  mutable float laidScale_ = 0;
  mutable const GlyphAtlas* laidAtlas_ = nullptr;
};

}  // namespace dusk
