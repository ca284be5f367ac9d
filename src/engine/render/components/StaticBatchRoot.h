#pragma once
// Merges the static scenery below it when the scene starts: mesh renderers are gathered into square cells of the
// ground, and each cell becomes one mesh per material, drawn by a new child; the originals stop drawing but stay (with
// their colliders). Cells keep culling useful. A renderer with an overlay slot is left as it is. The root itself should
// be unscaled. Once on the GPU, a batch keeps no vertices or indices of its own on the CPU. Each batch also lists the
// triangles that face the sun, for its shadow, and those that face the cameras' box when it is given.

#include <cstddef>

#include "engine/scene/Component.h"

namespace dusk {

class StaticBatchRoot final : public Component {
 public:
  float CellSize = 12.0f;  ///< Metres on a side: each side of a street apart, a few buildings long.
  /// The box, in world space, that the cameras of the map stand in; a size of zero: anywhere. From inside it, the
  /// batches leave out faces turned away from all of it (the backs of façades, roofs above the cameras).
  Vec3 ViewCentre{0.0f};
  Vec3 ViewSize{0.0f};

  static void Describe(Schema<StaticBatchRoot>& s) {
    s.Field("CellSize", &StaticBatchRoot::CellSize);
    s.Field("ViewCentre", &StaticBatchRoot::ViewCentre).Field("ViewSize", &StaticBatchRoot::ViewSize);
  }

  /// Renderers merged and batches made at the start.
  size_t MergedCount() const { return merged_; }
  size_t BatchCount() const { return batches_; }

 private:
  void OnStart() override;

  size_t merged_ = 0, batches_ = 0;
};

}  // namespace dusk
