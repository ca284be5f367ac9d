#pragma once
// One renderer's submission for a frame: what to draw, where, with which materials.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>

#include "engine/math/Math.h"

namespace dusk {

class Mesh;
class Material;

enum class ShadowMode : uint8_t {
  Off,          ///< Drawn, casting no shadow.
  On,           ///< Drawn and casting.
  ShadowsOnly,  ///< Casting alone, never seen (the player's own body).
};

struct RenderItem {
  const Mesh* mesh = nullptr;
  /// Drawn instead of mesh far from the camera, and by the shadow pass at every distance (same sub-meshes, parts and
  /// bones); none: mesh everywhere.
  const Mesh* coarseMesh = nullptr;
  /// Slot i draws sub-mesh i; a slot past the last sub-mesh draws the whole mesh again over it.
  std::span<const std::shared_ptr<const Material>> materials = {};
  Mat4 matrix{1.0f};  ///< Model to world.
  /// Skinned meshes: per bone, bind-pose model space to world (matrix is then unused).
  std::span<const Mat4> bones = {};
  uint32_t layer = 0;  ///< 0..31, against each camera's culling mask.
  ShadowMode shadows = ShadowMode::On;
  bool receiveShadows = true;
  int sortingOrder = 0;      ///< Among transparent draws of one queue, higher draws later.
  uint32_t hiddenParts = 0;  ///< Bit i leaves out part i of the mesh (and of its far form).
  /// World bounds for culling; by default the mesh's bounds through the matrix (a skinned mesh should give its own).
  std::optional<Bounds> worldBounds = std::nullopt;
};

}  // namespace dusk
