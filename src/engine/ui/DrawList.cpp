/*
 * Collects the quads and triangle meshes of the UI's canvases into one shared vertex and index
 * list, cut into batches, and can later regroup a batch's triangles by fill. BeginCanvas sets the
 * matrices and clip used by what follows; Quad feeds Triangles, which resolves the sprite, lets
 * BatchFor extend the last batch or open another, then appends its geometry. Only the last batch
 * grows, so a batch's indices stay contiguous and drawing order is call order. Batches hold bare
 * pointers to canvas, sprite and material, which must stay alive and in place while the list is
 * used.
 */
#include "engine/ui/DrawList.h"

#include "engine/scene/Transform.h"
#include "engine/ui/SpriteAtlas.h"

namespace dusk {

void UiMaterial::Describe(Schema<UiMaterial>& schema) {
  schema.Field("Shader", &UiMaterial::Shader)
      .Field("Floats", &UiMaterial::Floats)
      .Field("Vectors", &UiMaterial::Vectors);
}

bool UiMaterial::operator==(const UiMaterial& o) const {
  return Shader == o.Shader && Floats == o.Floats && Vectors == o.Vectors;
}

// Clearing keeps the vectors' capacity, so refilling the same list needs no new memory until it
// outgrows its largest size so far.
void UiDrawList::Clear() {
  vertices.clear();
  indices.clear();
  batches.clear();
}

namespace {

constexpr size_t kMostFillRuns = 64;  ///< Beyond this many changes of fill, a batch is drawn as it stands.

struct ScreenBox {
  // Starts inside out, so the first point taken in by min and max sets both corners.
  Vec2 min{1e30f}, max{-1e30f};
  bool Overlaps(const ScreenBox& o) const {
    // Boxes that only touch share no pixel: a pixel on a shared edge goes to one side alone.
    return min.x < o.max.x && o.min.x < max.x && min.y < o.max.y && o.min.y < max.y;
  }
};

}  // namespace

// Reads first and writes last: cuts the batch into runs of equal fill with their screen boxes,
// tests the runs that would change places, and only then rewrites the indices. That order is what
// leaves the outputs untouched on failure. With runs sprite A, solid B, sprite C, the result is A,
// C, B, so only B and C must not overlap.
bool GroupByFill(const UiDrawList& list, const UiBatch& batch, std::vector<uint32_t>& indices,
                 std::vector<UiFillRun>& runs) {
  const uint32_t first = batch.firstIndex, end = batch.firstIndex + batch.indexCount;
  // The caller must fill `indices` as a full copy of the list's indices beforehand, because
  // positions in both are the same.
  if (batch.indexCount % 3 != 0 || end > list.indices.size() || indices.size() != list.indices.size()) return false;
  struct Run {
    int fill = -1;
    size_t firstTriangle = 0, endTriangle = 0;
    ScreenBox box;  // Of all its triangles.
  };
  std::vector<Run> seen;
  std::vector<ScreenBox> boxes;  // Of each triangle.
  boxes.reserve(batch.indexCount / 3);
  for (uint32_t i = first; i < end; i += 3) {
    // The first vertex speaks for the triangle: Triangles gives one fill to all the vertices it
    // adds.
    const auto fill = static_cast<int>(list.vertices[list.indices[i]].fill);
    if (fill < 0 || fill > static_cast<int>(UiFill::Solid)) return false;
    if (seen.empty() || seen.back().fill != fill) {
      if (seen.size() == kMostFillRuns) return false;
      seen.push_back({fill, boxes.size(), boxes.size(), {}});
    }
    ScreenBox& box = boxes.emplace_back();
    for (uint32_t k = i; k < i + 3; ++k) {
      const Vec4 clip = batch.viewProjection * Vec4(list.vertices[list.indices[k]].position, 1.0f);
      // A point level with or behind the camera has no usable screen position after the divide.
      // The negated test also turns away NaN.
      if (!(clip.w > 0.0f)) return false;
      const Vec2 ndc = Vec2(clip) / clip.w;
      box.min = glm::min(box.min, ndc);
      box.max = glm::max(box.max, ndc);
    }
    Run& run = seen.back();
    run.endTriangle = boxes.size();
    run.box.min = glm::min(run.box.min, box.min);
    run.box.max = glm::max(run.box.max, box.max);
  }
  // A run that ends up drawn after a later one of an earlier group must not share a pixel with it: boxes of whole
  // runs first, then of their triangles.
  const auto apart = [&](const Run& a, const Run& b) {
    if (!a.box.Overlaps(b.box)) return true;
    for (size_t i = a.firstTriangle; i < a.endTriangle; ++i) {
      if (!boxes[i].Overlaps(b.box)) continue;
      for (size_t j = b.firstTriangle; j < b.endTriangle; ++j)
        if (boxes[i].Overlaps(boxes[j])) return false;
    }
    return true;
  };
  // Grouping sorts by fill and keeps order within a fill, so two runs swap only when the earlier
  // one has the higher fill.
  for (size_t a = 0; a < seen.size(); ++a)
    for (size_t b = a + 1; b < seen.size(); ++b)
      if (seen[a].fill > seen[b].fill && !apart(seen[a], seen[b])) return false;
  // Reads from the list and writes to the copy, so no triangle is overwritten before it is read.
  // Each triangle matches exactly one fill, so `at` finishes at `end`.
  uint32_t at = first;
  for (int fill = 0; fill <= static_cast<int>(UiFill::Solid); ++fill) {
    const uint32_t start = at;
    for (uint32_t i = first; i < end; i += 3) {
      if (static_cast<int>(list.vertices[list.indices[i]].fill) != fill) continue;
      for (uint32_t k = i; k < i + 3; ++k) indices[at++] = list.indices[k];
    }
    if (at > start) runs.push_back({static_cast<UiFill>(fill), start, at - start});
  }
  return true;
}

// Channels are clamped, then rounded to the nearest step: 0.5 becomes 128, and opaque red packs to
// 0xff0000ff.
uint32_t DrawListBuilder::PackColor(Color c) {
  auto byte = [](float v) { return static_cast<uint32_t>(std::lround(Clamp01(v) * 255.0f)); };
  return byte(c.r) | byte(c.g) << 8 | byte(c.b) << 16 | byte(c.a) << 24;
}

// Call it before adding a canvas's graphics. It also opens the clip wide again, so a clip set for
// the previous canvas does not carry over; SetClip must come after it.
void DrawListBuilder::BeginCanvas(const Canvas& canvas, const Mat4& viewProjection, const Mat4& worldToCanvas,
                                  float pixelsPerWorldUnit) {
  canvas_ = &canvas;
  viewProjection_ = viewProjection;
  worldToCanvas_ = worldToCanvas;
  pixelsPerWorld_ = pixelsPerWorldUnit;
  clip_ = {{-1e9f, -1e9f}, {1e9f, 1e9f}};
}

// Joins the last batch when canvas and material agree and the two do not need different sprite
// textures. A text, a sprite on page 0, a solid and a sprite on page 1, all with the default
// material, give two batches: the first three share one.
UiBatch& DrawListBuilder::BatchFor(const Source& source, const UiMaterial* material) {
  // A default material counts as none, so images that merely own an empty one still batch with
  // graphics that pass nullptr.
  if (material && material->IsDefault()) material = nullptr;
  if (!list_.batches.empty()) {
    UiBatch& last = list_.batches.back();
    const Source lastSource{last.page, last.sprite, last.rasterWidth};
    const bool sameMaterial = last.material == material || (last.material && material && *last.material == *material);
    const bool sourceFits = !source.Any() || !lastSource.Any() || source == lastSource;
    if (last.canvas == canvas_ && sameMaterial && sourceFits) {
      // A batch opened by glyphs or solids has no texture yet and takes that of the first sprite
      // to join.
      if (source.Any()) {
        last.page = source.page;
        last.sprite = source.sprite;
        last.rasterWidth = source.width;
      }
      return last;
    }
  }
  UiBatch& batch = list_.batches.emplace_back();
  batch.canvas = canvas_;
  batch.viewProjection = viewProjection_;
  batch.page = source.page;
  batch.sprite = source.sprite;
  batch.rasterWidth = source.width;
  batch.material = material;
  batch.firstIndex = static_cast<uint32_t>(list_.indices.size());
  return batch;
}

void DrawListBuilder::Quad(const Transform& transform, Vec2 min, Vec2 max, Vec2 uvMin, Vec2 uvMax, Color color,
                           UiFill fill, const Sprite* sprite, int rasterWidth, const UiMaterial* material) {
  // Corners run bottom left, top left, top right, bottom right; the two triangles share the
  // diagonal from the first to the third.
  static const std::vector<uint32_t> kQuad{0, 1, 2, 0, 2, 3};
  Triangles(transform, {min, {min.x, max.y}, max, {max.x, min.y}},
            {uvMin, {uvMin.x, uvMax.y}, uvMax, {uvMax.x, uvMin.y}}, kQuad, color, fill, sprite, rasterWidth, material);
}

void DrawListBuilder::Triangles(const Transform& transform, const std::vector<Vec2>& points,
                                const std::vector<Vec2>& uvs, const std::vector<uint32_t>& indices, Color color,
                                UiFill fill, const Sprite* sprite, int rasterWidth, const UiMaterial* material) {
  // Leaves before BatchFor, so an invisible graphic neither opens an empty batch nor splits a
  // running one.
  if (points.empty() || indices.empty() || color.a <= 0) return;
  Source source;
  Vec2 uvMin{0, 0}, uvMax{1, 1};
  if (sprite) {
    const SpriteAtlas::Entry* entry = sprites_ ? &sprites_->Get(*sprite, rasterWidth) : nullptr;
    // A negative page means the atlas does not hold the sprite; it then draws from its own
    // texture, with coordinates left at 0..1.
    if (entry && entry->page >= 0) {
      source.page = entry->page;
      uvMin = entry->uvMin;
      uvMax = entry->uvMax;
    } else {
      source.sprite = sprite;
      source.width = rasterWidth;
    }
  }
  UiBatch& batch = BatchFor(source, material);
  const Mat4& toWorld = transform.LocalToWorld();
  // Taken before the vertices are added: the caller's indices count from 0 within its own points.
  const uint32_t base = static_cast<uint32_t>(list_.vertices.size());
  const uint32_t packed = PackColor(color);
  const Vec4 clip{clip_.min.x, clip_.min.y, clip_.max.x, clip_.max.y};
  for (size_t i = 0; i < points.size(); ++i) {
    UiVertex& v = list_.vertices.emplace_back();
    v.position = Vec3(toWorld * Vec4(points[i], 0.0f, 1.0f));
    const Vec3 local = Vec3(worldToCanvas_ * Vec4(v.position, 1.0f));
    v.local = {local.x, local.y};
    // Sprite coordinates are squeezed into the sprite's part of the page: with a part from 0.25 to
    // 0.5, u 0.5 becomes 0.375. Other fills keep theirs as given.
    v.uv = fill == UiFill::Sprite ? uvMin + uvs[i] * (uvMax - uvMin) : uvs[i];
    v.color = packed;
    v.clip = clip;
    v.fill = static_cast<float>(fill);
  }
  for (uint32_t index : indices) list_.indices.push_back(base + index);
  batch.indexCount += static_cast<uint32_t>(indices.size());
}

}  // namespace dusk
