#pragma once
// A mesh on the CPU side: what model files build and what the renderer uploads.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Math.h"

namespace dusk {

struct MeshVertex {
  Vec3 position{0.0f};
  Vec3 normal{0, 1, 0};
  Color color;  ///< Linear vertex colour; the material's colour multiplies it.
  Vec2 uv{0.0f};
  uint8_t bones[4] = {0, 0, 0, 0};  ///< Indices into MeshData::boneNames.
  float weights[4] = {1, 0, 0, 0};  ///< Sum to 1; a rigid part has one weight of 1.
};

/// A range of indices drawn with one material slot.
struct SubMesh {
  uint32_t firstIndex = 0;
  uint32_t indexCount = 0;
};

struct MeshData {
  std::vector<MeshVertex> vertices;
  std::vector<uint32_t> indices;   ///< Triangles, clockwise seen from the front (left-handed).
  std::vector<SubMesh> subMeshes;  ///< At least one; slot i draws with material i.
  /// Bones the vertices refer to, by skeleton bone name; empty for a static mesh.
  std::vector<std::string> boneNames;
  /// Inverse bind matrices, by the index of boneNames (model space to bone space at rest).
  std::vector<Mat4> bindPoses;
  Bounds bounds;
  /// The same mesh for the distance: bevels, rounded ends and half the sides left out, with the same sub-meshes and
  /// bones; none when nothing in it has a simpler form.
  std::shared_ptr<const MeshData> coarse;

  bool IsSkinned() const { return !boneNames.empty(); }
  size_t TriangleCount() const { return indices.size() / 3; }
  void RecomputeBounds();
};

}  // namespace dusk
