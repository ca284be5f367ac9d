#pragma once
// What the UI draws in a frame, with no GPU work: vertices, triangles and batches in drawing order (canvases by
// sorting order, then the hierarchy depth first). A batch is one draw call: one canvas, one sprite texture (a page
// of the sprite atlas, or an unpacked sprite's own), one material. Glyphs come from the glyph atlas through a second
// texture and solid fills need none, so texts and flat shapes join whatever batch runs. Each vertex carries its clip
// rectangle in screen pixels.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/OrderedMap.h"
#include "engine/math/Math.h"
#include "engine/ui/RectTransform.h"

namespace dusk {

class Canvas;
class GlyphAtlas;
class Sprite;
class SpriteAtlas;
class Transform;

/// A UI shader and its properties. The default shader reads "_Alpha"; "Spotlight" darkens all but a round hole at
/// "_Center" (canvas units, x and y) of radius "_Silder" (canvas units).
struct UiMaterial {
  std::string Shader;  ///< Empty: the default.
  OrderedMap<std::string, float> Floats;
  OrderedMap<std::string, Vec4> Vectors;

  static void Describe(Schema<UiMaterial>& schema);
  bool IsDefault() const { return Shader.empty() && Floats.empty() && Vectors.empty(); }
  bool operator==(const UiMaterial& o) const;
};

enum class UiFill : uint8_t { Sprite, Glyph, Solid };

struct UiVertex {
  Vec3 position{0.0f};                  ///< World units (screen pixels on a screen-space canvas).
  Vec2 uv{0, 0};                        ///< 0..1 over a sprite texture; atlas texels for a glyph (the atlas may grow).
  Vec2 local{0, 0};                     ///< Canvas units from the canvas's centre, for custom shaders.
  uint32_t color = 0xffffffffu;         ///< RGBA, 8 bits each, red in the lowest byte.
  Vec4 clip{-1e9f, -1e9f, 1e9f, 1e9f};  ///< Screen pixels: min x, min y, max x, max y.
  float fill = 0;                       ///< A UiFill.
};

struct UiBatch {
  const Canvas* canvas = nullptr;
  Mat4 viewProjection{1.0f};
  int page = -1;                         ///< The sprite atlas page read; -1 for none.
  const Sprite* sprite = nullptr;        ///< An unpacked sprite read from its own texture; none when page is set.
  int rasterWidth = 0;                   ///< Pixels across of that sprite's texture.
  const UiMaterial* material = nullptr;  ///< None: the default.
  uint32_t firstIndex = 0, indexCount = 0;
};

struct UiDrawList {
  std::vector<UiVertex> vertices;
  std::vector<uint32_t> indices;
  std::vector<UiBatch> batches;
  void Clear();
};

/// A run of one batch's triangles that all have one fill.
struct UiFillRun {
  UiFill fill = UiFill::Sprite;
  uint32_t firstIndex = 0, indexCount = 0;
};

/// Regroups a batch's triangles by fill (sprites, then glyphs, then solid fills, each in its own order), so that
/// each group can be drawn by a shader that reads only what its fill needs. Only where that changes nothing on the
/// screen: no triangle may pass one of another fill that it overlaps there. `indices` holds the list's indices; the
/// batch's range is rewritten in it and the groups appended to `runs`. False, with neither touched, when the
/// triangles cannot be regrouped.
bool GroupByFill(const UiDrawList& list, const UiBatch& batch, std::vector<uint32_t>& indices,
                 std::vector<UiFillRun>& runs);

/// Turns graphics into the draw list; graphics call it from Build.
class DrawListBuilder {
 public:
  /// Without a sprite atlas, every sprite draws from its own texture.
  DrawListBuilder(UiDrawList& list, GlyphAtlas* atlas, SpriteAtlas* sprites)
      : list_(list), atlas_(atlas), sprites_(sprites) {}

  /// Starts a canvas's vertices; `pixelsPerWorldUnit` is 1 on a screen-space canvas.
  void BeginCanvas(const Canvas& canvas, const Mat4& viewProjection, const Mat4& worldToCanvas,
                   float pixelsPerWorldUnit);
  /// Screen pixels; vertices added from now on are clipped to it.
  void SetClip(const UiRect& clip) { clip_ = clip; }
  const UiRect& Clip() const { return clip_; }
  /// Screen pixels per world unit on the present canvas, about (exact on a screen-space one).
  float PixelsPerWorldUnit() const { return pixelsPerWorld_; }
  /// The atlas glyphs are drawn from; nullptr where texts are not drawn.
  GlyphAtlas* Atlas() const { return atlas_; }

  /// A rectangle of `transform`'s local space with texture coordinates over it (over the whole sprite, v up).
  void Quad(const Transform& transform, Vec2 min, Vec2 max, Vec2 uvMin, Vec2 uvMax, Color color, UiFill fill,
            const Sprite* sprite = nullptr, int rasterWidth = 0, const UiMaterial* material = nullptr);
  /// Triangles over local points, each with its texture coordinates.
  void Triangles(const Transform& transform, const std::vector<Vec2>& points, const std::vector<Vec2>& uvs,
                 const std::vector<uint32_t>& indices, Color color, UiFill fill, const Sprite* sprite = nullptr,
                 int rasterWidth = 0, const UiMaterial* material = nullptr);

  static uint32_t PackColor(Color c);

 private:
  struct Source {
    int page = -1;
    const Sprite* sprite = nullptr;
    int width = 0;
    bool Any() const { return page >= 0 || sprite; }
    bool operator==(const Source&) const = default;
  };
  UiBatch& BatchFor(const Source& source, const UiMaterial* material);

  UiDrawList& list_;
  GlyphAtlas* atlas_ = nullptr;
  SpriteAtlas* sprites_ = nullptr;
  const Canvas* canvas_ = nullptr;
  Mat4 viewProjection_{1.0f};
  Mat4 worldToCanvas_{1.0f};
  float pixelsPerWorld_ = 1;
  UiRect clip_{{-1e9f, -1e9f}, {1e9f, 1e9f}};
};

}  // namespace dusk
