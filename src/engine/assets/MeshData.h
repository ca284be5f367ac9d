#pragma once
// A mesh on the CPU side: what model files build and what the renderer uploads.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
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
  /// 1: the lit shader shows the colour unlit, as authored (eyes, lamps); in between, a blend.
  float unlit = 0.0f;
};

/// A range of indices drawn with one material slot.
struct SubMesh {
  uint32_t firstIndex = 0;
  uint32_t indexCount = 0;
};

/// A piece merged into a mesh that can be left out on its own ("Head"): by sub-mesh, the range its triangles take.
/// Parts close each sub-mesh's range, in the order of MeshData::parts.
struct MeshPart {
  std::string name;
  std::vector<SubMesh> ranges;
};

/// A piece of ground of a view range: its triangles end before `end`, where the next piece's begin.
struct MeshChunk {
  Bounds bounds;
  uint32_t end = 0;
};

/// Ranges of the triangles that can face a camera or the sun when both stay put: a camera in `viewArea` never sees
/// the front of the others, nor does the sun. In the mesh's own space.
struct FacingRanges {
  Bounds viewArea;
  /// By sub-mesh: the start of its range, which holds first its triangles whose front faces some point of viewArea.
  std::vector<SubMesh> view;
  /// By sub-mesh: the view range in pieces of ground, in order, so that a draw can leave out the pieces at either
  /// end that a camera does not see.
  std::vector<std::vector<MeshChunk>> chunks;
  Vec3 towardSun{0.0f};  ///< Unit; zero when there is no sun run.
  SubMesh sun;           ///< After the sub-meshes: the triangles of the opaque slots that face the sun.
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
  std::vector<MeshPart> parts;
  /// None for a mesh that may be seen from anywhere (all but merged scenery).
  std::shared_ptr<const FacingRanges> facing;
  /// Its vertices and indices went to the GPU and were let go here; bounds, sub-meshes and ranges stay.
  bool onGpuOnly = false;

  bool IsSkinned() const { return !boneNames.empty(); }
  size_t TriangleCount() const { return indices.size() / 3; }
  void RecomputeBounds();
  /// The part's index in parts, or -1.
  int FindPart(std::string_view name) const;
};

/// `base` with `pieces` merged in, one draw for each sub-mesh: every sub-mesh is the base's followed by the pieces'
/// in turn, each piece a part named by `names`, and the bones are the union of theirs. Far forms are merged alike,
/// a mesh with none lending its own. The pieces must be of the base's skeleton.
MeshData MergePieces(const MeshData& base, std::span<const MeshData* const> pieces, std::span<const std::string> names);

/// The ranges of a sub-mesh (of the whole mesh for a slot past them) that remain with the parts of `hidden` (bit i:
/// part i) left out, merged where they meet.
void VisibleRanges(std::span<const SubMesh> subMeshes, std::span<const MeshPart> parts, uint32_t hidden, size_t slot,
                   uint32_t indexCount, std::vector<SubMesh>& out);

}  // namespace dusk
