#pragma once
// Draws a frame: the renderers submitted since the last frame, seen through cameras in order of depth, lit by one
// environment. Culling and sorting happen on the CPU: opaque draws front to back grouped by shader and material,
// then the sky, then transparent draws back to front. Rigid copies of one mesh and material go in one instanced
// call, and camera-facing meshes of one material (the puffs of many effects) are joined into one. The sun's shadow map
// is fitted to one camera's view and draws only casters whose shadow can reach it. Screen cameras draw into a picture
// whose edges are smoothed on its way to the screen; cameras from the first one that is not antialiased (the interface)
// draw on the screen directly.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/assets/MeshData.h"
#include "engine/render/CameraView.h"
#include "engine/render/Environment.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderItem.h"

namespace dusk {

class Material;
struct MaterialProperty;
class ProgramCache;
class RenderTexture;
class ShaderProgram;
class ShadowMap;
class Texture;

struct RenderStats {
  int drawCalls = 0;  ///< All passes, the shadow pass included.
  int triangles = 0;
  int shadowDrawCalls = 0;
  int shadowTriangles = 0;
  int culled = 0;   ///< Renderer-camera pairs dropped by culling.
  int visible = 0;  ///< Renderers seen by at least one camera.
};

class RenderWorld {
 public:
  RenderWorld();
  ~RenderWorld();
  RenderWorld(const RenderWorld&) = delete;
  RenderWorld& operator=(const RenderWorld&) = delete;

  Environment environment;
  /// Smooths the edges of what cameras draw on the screen (see CameraView::antialiased).
  bool antialiasing = true;
  /// Window pixels of the screen's bottom-left corner; a screen that does not start at the window's corner has dark
  /// bars around it.
  IVec2 screenOrigin{0, 0};
  /// Metres from the centre to a corner of bounds small enough to leave out once wholly in the fog, where they
  /// would be drawn in the fog's colour alone.
  float smallPropSize = 2.0f;
  /// Metres from a perspective camera of a 60° view to the nearest point of its bounds beyond which a renderer with a
  /// coarse mesh draws that instead, bevels and rounded ends being a few pixels there; a narrower view (a scope)
  /// pushes it out by as much as it magnifies.
  float coarseDistance = 16.0f;

  /// Queues a renderer for the next Render; its materials and bones are copied.
  void Submit(const RenderItem& in);
  /// Draws every camera into its target (the screen is screenSize pixels) and forgets the submissions.
  void Render(std::span<CameraView* const> cameras, IVec2 screenSize);

  /// Waits until everything drawn so far is finished (for measurements).
  static void Finish();

  const RenderStats& Stats() const { return stats_; }

  /// A texture by resource path: "<path>.png", else "<path>.svg" at its own size; loaded once. None (logged once)
  /// when neither reads.
  std::shared_ptr<Texture> LoadTexture(const std::string& path);

 private:
  /// A submission with its copies and world bounds.
  struct Item {
    const Mesh* mesh = nullptr;
    const Mesh* coarseMesh = nullptr;
    uint32_t firstMaterial = 0, materialCount = 0;  // Into materials_.
    uint32_t firstBone = 0, boneCount = 0;          // Into bones_.
    Mat4 matrix{1.0f};
    Mat3 normalMatrix{1.0f};
    Bounds bounds;
    uint32_t layer = 0;
    ShadowMode shadows = ShadowMode::On;
    bool receiveShadows = true;
    int sortingOrder = 0;
    uint32_t hiddenParts = 0;
    bool outlined = false;  // Some slot draws an outline, which shows only outside the item's own silhouette.
    bool seen = false;      // By some camera this frame.
  };
  /// One draw call: a range of an item's mesh with one material.
  struct Draw {
    const Item* item = nullptr;
    const Mesh* mesh = nullptr;  // The item's own or its coarse one.
    const Material* material = nullptr;
    const ShaderProgram* program = nullptr;
    /// The program that draws it with others of the same mesh, range and material in one call; none: alone.
    const ShaderProgram* instanced = nullptr;
    uint32_t firstIndex = 0, indexCount = 0;
    float distance = 0.0f;       // Metres from the camera to the bounds' centre.
    uint32_t materialOrder = 0;  // Of the material's first use this frame: draws sort by it, never by address.
  };

  /// Joins camera-facing submissions of one material, layer and order (the puffs of many effects) into one mesh
  /// each, drawn in one call.
  void MergeBillboards();
  const CameraView* ShadowCamera(std::span<CameraView* const> ordered) const;
  void RenderShadows(const CameraView& fitted);
  /// `covering`: later cameras whose opaque draws go over this one's picture (see MarkCovered).
  void RenderCamera(const CameraView& camera, const RenderTexture* target,
                    std::span<const CameraView* const> covering = {});
  /// Writes the nearest depth where the covering cameras' opaque draws will land, so that the camera drawn next
  /// shades nothing there: those pixels are drawn over whatever it leaves. `origin`: pixels of the target's corner.
  void MarkCovered(std::span<const CameraView* const> covering, IVec2 origin);
  void ResolveAntialiasing(IVec2 screenSize);
  /// Clears the whole window dark, for the bars beside a screen that does not fill it.
  void ClearBars();
  bool HiddenByFog(const CameraView& camera, const Bounds& bounds) const;
  /// The mesh an item is drawn with through a camera.
  const Mesh* MeshFor(const CameraView& camera, const Item& item) const;
  /// The ranges of a mesh's triangles that face the camera's place or the sun, when they hold for this draw.
  static const FacingRanges* ViewFacing(const CameraView& camera, const Item& item, const Mesh& mesh);
  const FacingRanges* SunFacing(const Item& item, const Mesh& mesh) const;
  /// The part of a slot's view range that the frustum's planes hold, in one range (none when nothing is in view).
  static void ViewRange(const FacingRanges& facing, uint32_t slot, const Plane (&planes)[6], std::vector<SubMesh>& out);
  void Collect(const CameraView& camera, std::vector<Draw>& opaque, std::vector<Draw>& transparent);
  /// `shadowed`: the item may receive a shadow in this view (see ReachedByShadows).
  const ShaderProgram* ProgramFor(const Item& item, const Material& material, bool shadowed);
  /// Whether any fragment of the item could be darkened by the shadow map through this camera: it receives
  /// shadows, and some of it lies within the shadows' distance and inside the map. None beyond either is drawn
  /// without looking the map up at all.
  bool ReachedByShadows(const CameraView& camera, const Item& item) const;
  /// Switches to the program and the material unless the last draw left them so.
  void UseProgramAndMaterial(const CameraView& camera, const ShaderProgram& program, const Material& material);
  void SetShadowUniform(const ShaderProgram& program, const Item& item) const;
  void Execute(const CameraView& camera, const Draw& draw);
  /// Draws a run of draws that differ only in their item's matrix in one instanced call.
  void ExecuteInstanced(const CameraView& camera, std::span<const Draw> run);
  /// Draws a range of the item's mesh, sending only the triangles that can face `eye` (see Mesh::FrontIndices;
  /// none: all of them): those its material's culling would drop are left out. The triangles sent.
  uint32_t DrawFacing(const Mesh& mesh, const Item& item, uint32_t firstIndex, uint32_t indexCount, const Vec4* eye);
  /// Draws the corners gathered in posedCorners_ into the shadow map in one call, and forgets them.
  void DrawPosedCasters(const Mat4& lightViewProjection);
  /// Fills the instance buffer with the matrices gathered in instanceMatrices_ and draws that many of the range.
  void DrawInstances(const Mesh& mesh, uint32_t firstIndex, uint32_t indexCount);
  /// Marks where an outlined item's body draws, and keeps its outline off those pixels.
  void ApplyStencil(const Draw& draw);
  void BindMaterial(const ShaderProgram& program, const Material& material);
  const Texture* TextureOf(const MaterialProperty& property);
  void SetPassUniforms(const ShaderProgram& program, const CameraView& camera);
  void DrawSky(const CameraView& camera);

  std::vector<Item> items_;
  std::vector<std::shared_ptr<const Material>> materials_;
  std::vector<Mat4> bones_;
  std::unique_ptr<ProgramCache> programs_;
  std::unique_ptr<ShadowMap> shadowMap_;
  std::unique_ptr<RenderTexture> picture_;  // The screen's picture before its edges are smoothed.
  std::shared_ptr<Texture> white_;
  std::unordered_map<std::string, std::shared_ptr<Texture>> textures_;
  Mat4 shadowMatrix_{1.0f};  // World to shadow-map texture coordinates and depth.
  bool shadowsDrawn_ = false;
  uint32_t skyVao_ = 0;
  uint64_t pass_ = 0;                           // Counts camera passes, so programs get their pass uniforms once each.
  const ShaderProgram* lastProgram_ = nullptr;  // What the last draw of the pass left bound.
  const Material* lastMaterial_ = nullptr;
  int lastStencil_ = -1;  // What the last draw left the stencil doing: -1 unknown, 0 off, 1 marking, 2 masked.
  std::vector<Draw> opaque_, transparent_;
  std::vector<Draw> covered_, coveredTransparent_;  // Scratch: what a covering camera draws.
  std::vector<Draw> grouped_;  // Scratch: the opaque draws with those that go together side by side.
  std::vector<bool> taken_;
  std::unordered_map<const Material*, uint32_t> materialOrder_;  // Scratch: each material's first use in Collect.
  std::vector<SubMesh> ranges_;                                  // Scratch: the visible ranges of one slot.
  std::vector<std::unique_ptr<Mesh>> merged_;                    // The joined billboard meshes, kept for their buffers.
  uint32_t instanceBuffer_ = 0;
  uint32_t posedVao_ = 0, posedBuffer_ = 0;  // The posed casters' corners, world positions alone.
  std::vector<Vec3> posedCorners_;
  uint32_t frontBuffer_ = 0;            // The indices of one DrawFacing.
  std::vector<uint32_t> frontIndices_;  // Scratch: the same.
  std::vector<Mat4> instanceMatrices_;
  struct ShadowCaster {
    const Item* item = nullptr;
    const Mesh* mesh = nullptr;
    std::vector<SubMesh> runs;  // Ranges drawn in one call each.
  };
  std::vector<ShadowCaster> casters_;
  std::vector<BillboardVertex> mergedVertices_;
  std::vector<uint32_t> mergedIndices_;
  RenderStats stats_;
};

}  // namespace dusk
