#pragma once
// Texture-coordinate helpers on a renderer's own material ("_MainTex"): one cell of a sprite sheet, picked at random
// or rolled through at a frame rate, and a steady scroll.

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace dusk {
class Material;
class Renderer;
}  // namespace dusk

namespace duskline {

class RandomMaterialUV final : public dusk::Component {
 public:
  float tileX = 24;                  ///< Columns of the sheet.
  float tileY = 1;                   ///< Rows of the sheet.
  bool AssignOffsetAndSize = false;  ///< Use `Offset` and `Scale` as they stand instead of a random cell.
  dusk::Vec2 Offset{0.0f, 0.0f};
  dusk::Vec2 Scale{1.0f, 1.0f};
  bool Roll = false;  ///< Step through the cells at `fps`.
  float fps = 10;     ///< Cells per game second.

  static void Describe(dusk::Schema<RandomMaterialUV>& s);

  /// The cell shown at a game time while rolling: (column, row).
  dusk::IVec2 RollCell(float gameTime) const;

 protected:
  void OnCreated() override;
  void OnEnabled() override;
  void OnFrame() override;

 private:
  /// The renderer's own copy of its material; none without a renderer.
  dusk::Material* OwnMaterial() const;
  void Show(int column, int row);
  dusk::Ref<dusk::Renderer> renderer_;
};

class ScrollUV final : public dusk::Component {
 public:
  float scrollSpeed_X = 0.5f;  ///< Texture widths per game second.
  float scrollSpeed_Y = 0.5f;

  static void Describe(dusk::Schema<ScrollUV>& s) {
    s.Field("scrollSpeed_X", &ScrollUV::scrollSpeed_X).Field("scrollSpeed_Y", &ScrollUV::scrollSpeed_Y);
  }

 protected:
  void OnFrame() override;
};

}  // namespace duskline
