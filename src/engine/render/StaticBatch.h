#pragma once
// Static scenery merged ahead of time: many placed meshes become one mesh in world space with a sub-mesh per
// material, so a street of a hundred pieces costs a few draw calls.

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/assets/MeshData.h"

namespace dusk {

class Material;

struct BatchPart {
  const MeshData* mesh = nullptr;
  Mat4 matrix{1.0f};  ///< Model to world.
  /// By sub-mesh; slots past the sub-meshes (overlays) are not batched.
  std::vector<std::shared_ptr<const Material>> materials = {};
};

struct StaticBatch {
  MeshData mesh;  ///< World space; sub-mesh i draws with materials[i].
  /// The parts' far forms merged alike, slot for slot (for mesh.coarse); none when no part has one.
  std::shared_ptr<MeshData> coarse;
  std::vector<std::shared_ptr<const Material>> materials;
};

/// What the scenery is known to be seen from, so that triangles turned away from it all are left out of the draws.
struct BatchViewers {
  std::optional<Bounds> viewArea;  ///< Where every camera that draws the batch stands, when that is known.
  Vec3 towardSun{0.0f};            ///< Unit; zero when the sun is not known.
};

/// Merges the parts' sub-meshes by material, in order of each material's first use; their far forms likewise. With
/// viewers known, both meshes also get facing ranges (see FacingRanges).
StaticBatch BuildStaticBatch(std::span<const BatchPart> parts, const BatchViewers& viewers = {});

}  // namespace dusk
