#pragma once
// The renderers, cameras and lights of the scene, and the render world that draws them. Each frame at the layout
// stage it samples trails, advances particles, poses skinned meshes and sends the visibility notices
// ("OnBecameVisible", "OnBecameInvisible" to the renderer's object), drawn or not; Draw, called by whoever owns the
// window, then draws every enabled camera.

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/assets/MeshData.h"
#include "engine/platform/ScreenArea.h"
#include "engine/render/Environment.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/VisibilityTracker.h"

namespace dusk {

class Camera;
class Light;
class Mesh;
class Renderer;

class RenderSystem {
 public:
  static RenderSystem& Get();

  /// The scene's light; enabled Light components override the sun and add point lights each frame.
  Environment environment;
  bool antialiasing = true;

  /// Pixels of the screen the cameras draw on, the whole window; set by the window's owner when it changes.
  void SetScreenSize(IVec2 size) { area_ = ScreenArea::Whole(size); }
  /// The part of the window the cameras draw on; the rest is cleared dark.
  void SetScreenArea(ScreenArea area) { area_ = area; }
  const ScreenArea& Area() const { return area_; }
  IVec2 ScreenSize() const { return area_.size; }

  /// The CPU side of a frame; run by the layout stage that RegisterRender installs.
  void Update(float deltaTime, float unscaledDeltaTime);
  /// Unit, toward the sun as the next frame will light it: the first directional light's, else the environment's.
  Vec3 TowardSun() const;
  /// Draws every enabled camera into its target; needs a current GL ES 3 context.
  void Draw();
  const RenderStats& Stats() const;
  /// Lets go of everything on the GPU, before its context goes (renderers keep their own strips).
  void ReleaseGpu();
  /// The world that draws, made at the first Draw (nullptr before).
  RenderWorld* World() { return world_.get(); }

  /// The GPU copy of a mesh, uploaded again when a renderer's version of it is newer; none for a mesh whose vertices
  /// went at an earlier upload.
  const Mesh* GpuMesh(const std::shared_ptr<const MeshData>& data, uint64_t version);
  /// Frees the vertices and indices of a mesh made to be drawn alone (a static batch) once it is on the GPU, whose
  /// copy is then the only one; its bounds and ranges stay. It is not uploaded again after ReleaseGpu.
  void DropVerticesOnUpload(const std::shared_ptr<MeshData>& data);
  /// The meshes given to DropVerticesOnUpload and not uploaded yet; one let go unuploaded leaves at the next step.
  size_t MeshesAwaitingUpload() const { return dropOnUpload_.size(); }
  /// A counter for mesh versions: every change of a mesh takes the next one.
  static uint64_t NextMeshVersion() { return ++meshVersions_; }

  const std::vector<Camera*>& Cameras() const { return cameras_; }
  const std::vector<Renderer*>& Renderers() const { return renderers_; }

  // Enabled components join and leave.
  void Add(Renderer& renderer);
  void Remove(Renderer& renderer);
  void Add(Camera& camera);
  void Remove(Camera& camera);
  void Add(Light& light);
  void Remove(Light& light);

 private:
  struct GpuEntry {
    std::weak_ptr<const MeshData> data;
    std::unique_ptr<Mesh> mesh;
    uint64_t version = 0;
  };

  void ApplyLights();
  std::vector<const CameraView*> EnabledViews();

  std::vector<Renderer*> renderers_;
  std::vector<Camera*> cameras_;
  std::vector<Light*> lights_;
  std::unique_ptr<RenderWorld> world_;
  std::unordered_map<const MeshData*, GpuEntry> gpuMeshes_;
  std::unordered_map<const MeshData*, std::weak_ptr<MeshData>> dropOnUpload_;
  bool droppedVertices_ = false;  // This frame.
  VisibilityTracker visibility_;
  std::vector<VisibilityTracker::Entry> entries_;
  ScreenArea area_ = ScreenArea::Whole({720, 1280});
  RenderStats noStats_;
  static inline uint64_t meshVersions_ = 0;
};

}  // namespace dusk
