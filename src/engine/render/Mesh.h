#pragma once
// A mesh on the GPU: vertex and index buffers with their sub-mesh ranges. Upload again to rebuild it at run time.

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/assets/MeshData.h"
#include "engine/math/Math.h"

namespace dusk {

/// A vertex of camera-facing geometry (particles, lines, trails), expanded in the vertex shader so that one buffer
/// serves every camera.
struct BillboardVertex {
  Vec3 position{0.0f};  ///< Centre of the particle, or a point on the line.
  /// Along the line for a ribbon, which then widens across it toward the camera; zero for a camera-facing quad.
  Vec3 axis{0.0f};
  /// Metres along the camera's right and up for a quad; x alone is the signed half width for a ribbon.
  Vec2 corner{0.0f};
  Color color;  ///< Display colour.
  Vec2 uv{0.0f};
};

class Mesh {
 public:
  enum class Layout : uint8_t { Standard, Billboard };

  Mesh() = default;
  explicit Mesh(const MeshData& data) { Upload(data); }
  ~Mesh();
  Mesh(const Mesh&) = delete;
  Mesh& operator=(const Mesh&) = delete;

  void Upload(const MeshData& data);
  /// Dynamic geometry rebuilt every frame; one sub-mesh. A copy stays on the CPU, so that the renderer can draw
  /// many such meshes of one material in one call.
  void UploadBillboards(const std::vector<BillboardVertex>& vertices, const std::vector<uint32_t>& indices);
  const std::vector<BillboardVertex>& BillboardVertices() const { return billboardVertices_; }
  const std::vector<uint32_t>& BillboardIndices() const { return billboardIndices_; }

  Layout GetLayout() const { return layout_; }
  const Bounds& LocalBounds() const { return bounds_; }
  const std::vector<SubMesh>& SubMeshes() const { return subMeshes_; }
  const std::vector<MeshPart>& Parts() const { return parts_; }
  /// Triangles that can face a camera in an area or the sun; none for a mesh seen from anywhere.
  const FacingRanges* Facing() const { return facing_.get(); }
  uint32_t IndexCount() const { return indexCount_; }
  size_t TriangleCount() const { return indexCount_ / 3; }
  /// Bones of the palette a skinned mesh expects; zero for a rigid one.
  uint32_t BoneCount() const { return boneCount_; }
  bool IsSkinned() const { return boneCount_ > 0; }
  bool Empty() const { return indexCount_ == 0; }

  /// Draws a range of indices with the mesh's vertex array bound.
  void DrawRange(uint32_t firstIndex, uint32_t indexCount) const;
  /// Draws the range once for each model matrix in the buffer (attributes 7 to 10, one matrix an instance).
  void DrawRangeInstanced(uint32_t firstIndex, uint32_t indexCount, uint32_t matrixBuffer, int instances) const;

  /// Appends the indices of the range's triangles that can face `eye` once `bones` have placed them (a rigid mesh has
  /// one, its model matrix), `eye` in world space being a point (w 1) or the direction toward a light (w 0). A
  /// triangle that is not carried by one bone alone, or whose bone mirrors it, is always kept. False, appending
  /// nothing, for camera-facing geometry and for a range that reaches merged scenery's sun run.
  bool FrontIndices(uint32_t firstIndex, uint32_t indexCount, std::span<const Mat4> bones, Vec4 eye,
                    std::vector<uint32_t>& out) const;
  /// A skinned mesh: appends the world corners of the range's triangles that face the light, as FrontIndices finds
  /// them, posed by `bones`. False, appending nothing, when a triangle among them is not carried by one bone alone or
  /// is mirrored by it, or for a rigid mesh.
  bool PosedFrontCorners(uint32_t firstIndex, uint32_t indexCount, std::span<const Mat4> bones, Vec3 towardLight,
                         std::vector<Vec3>& out) const;
  /// Draws triangles of the mesh's vertices by 32-bit indices from the caller's buffer.
  void DrawIndices(uint32_t indexBuffer, uint32_t indexCount) const;

 private:
  void EnsureBuffers();
  /// Calls kept(first index, bone) for each triangle of the range that FrontIndices keeps, the bone kBlended for one
  /// kept whatever its facing; stops, false, when kept does. False for camera-facing geometry.
  template <typename Kept>
  bool ForEachFront(uint32_t firstIndex, uint32_t indexCount, std::span<const Mat4> bones, Vec4 eye, Kept&& kept) const;
  uint32_t FaceIndex(uint32_t i) const;

  uint32_t vao_ = 0, vbo_ = 0, ibo_ = 0;
  uint32_t vertexCapacity_ = 0, indexCapacity_ = 0;  // Bytes allocated in the buffers.
  bool shortIndices_ = false;                        // 16-bit indices, for a mesh of fewer vertices than they count.
  Layout layout_ = Layout::Standard;
  Bounds bounds_;
  std::vector<SubMesh> subMeshes_;
  std::vector<MeshPart> parts_;
  std::shared_ptr<const FacingRanges> facing_;
  std::vector<BillboardVertex> billboardVertices_;
  std::vector<uint32_t> billboardIndices_;
  /// The triangles, for FrontIndices: the plane of each in (bind-pose) model space and the one bone that carries it,
  /// packed (12 bytes a triangle), with their indices (16-bit ones for a mesh of few vertices).
  struct BoneFace {
    int16_t front[3] = {};  // Unit, normalised to 16 bits.
    uint8_t bone = kBlended;
    float offset = 0;  // Of the plane along the unpacked front.
  };
  static constexpr uint8_t kBlended = 255;  // Carried by more than one bone, or degenerate.
  std::vector<BoneFace> faces_;
  std::vector<uint16_t> shortFaceIndices_;
  std::vector<uint32_t> faceIndices_;
  std::vector<Vec3> positions_;  // A skinned mesh's, in bind-pose model space, for PosedFrontCorners.
  uint32_t indexCount_ = 0, vertexCount_ = 0, boneCount_ = 0;
};

}  // namespace dusk
