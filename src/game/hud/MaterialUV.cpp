/*
 * Sets the "_MainTex" offset and scale on a renderer's material 0 to show one cell of a sprite
 * sheet, or slides the texture with time. RandomMaterialUV picks its view when enabled, and while
 * Roll is on OnFrame replaces it with the cell RollCell derives from game time. ScrollUV is
 * independent and writes only the offset.
 */
#include "game/hud/MaterialUV.h"

#include <cmath>

#include "engine/render/Material.h"
#include "engine/render/components/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "game/core/GameHelper.h"
#include "game/hud/VisualRandom.h"

namespace duskline {

namespace {
constexpr const char* kMainTex = "_MainTex";

// Floors to whole tiles but gives at least 1, so the divisions in Show and RollCell can't meet a
// zero: 24.9 counts as 24, 0.5 as 1.
int Count(float tiles) { return std::max(1, dusk::FloorToInt(tiles)); }
}  // namespace

void RandomMaterialUV::Describe(dusk::Schema<RandomMaterialUV>& s) {
  s.Field("tileX", &RandomMaterialUV::tileX).Field("tileY", &RandomMaterialUV::tileY);
  s.Field("AssignOffsetAndSize", &RandomMaterialUV::AssignOffsetAndSize).Field("Offset", &RandomMaterialUV::Offset);
  s.Field("Scale", &RandomMaterialUV::Scale)
      .Field("Roll", &RandomMaterialUV::Roll)
      .Field("fps", &RandomMaterialUV::fps);
}

void RandomMaterialUV::OnCreated() { renderer_ = Owner().GetComponent<dusk::Renderer>(); }

dusk::Material* RandomMaterialUV::OwnMaterial() const {
  dusk::Renderer* renderer = renderer_.Get();
  return renderer ? renderer->MaterialInstance(0) : nullptr;
}

void RandomMaterialUV::Show(int column, int row) {
  dusk::Material* material = OwnMaterial();
  if (!material) return;
  const dusk::Vec2 size(1.0f / static_cast<float>(Count(tileX)), 1.0f / static_cast<float>(Count(tileY)));
  // On a 4 by 2 sheet, cell (1, 1) gets offset (0.25, 0.5) and scale (0.25, 0.5).
  material->SetTextureOffset(kMainTex,
                             dusk::Vec2(size.x * static_cast<float>(column), size.y * static_cast<float>(row)));
  material->SetTextureScale(kMainTex, size);
}

void RandomMaterialUV::OnEnabled() {
  dusk::Material* material = OwnMaterial();
  if (!material) return;
  if (AssignOffsetAndSize) {
    material->SetTextureOffset(kMainTex, Offset);
    material->SetTextureScale(kMainTex, Scale);
    return;
  }
  Show(VisualRandom().Range(0, Count(tileX)), VisualRandom().Range(0, Count(tileY)));
}

// Cells run along a row before the next row starts, then wrap. With 4 by 2 tiles at 10 fps, time
// 1.35 gives 13 % 8 = 5, which is column 1, row 1.
dusk::IVec2 RandomMaterialUV::RollCell(float gameTime) const {
  const int columns = Count(tileX), cells = columns * Count(tileY);
  const int index = dusk::FloorToInt(gameTime * fps) % cells;
  return {index % columns, index / columns};
}

void RandomMaterialUV::OnFrame() {
  if (!Roll) return;
  const dusk::IVec2 cell = RollCell(GameHelper::GameTime());
  Show(cell.x, cell.y);
}

void ScrollUV::OnFrame() {
  auto* renderer = Owner().GetComponent<dusk::Renderer>();
  dusk::Material* material = renderer ? renderer->MaterialInstance(0) : nullptr;
  if (!material) return;
  const float t = GameHelper::GameTime();
  material->SetTextureOffset(kMainTex, dusk::Vec2(t * scrollSpeed_X, t * scrollSpeed_Y));
}

}  // namespace duskline
