#pragma once
// The aim path ribbon of a throw: a strip facing the camera along the predicted points, fading in over its first
// `Fade` metres. The mesh of its own object is rebuilt every frame; fewer than two points draw nothing.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace dusk {
class MeshRenderer;
struct MeshData;
}  // namespace dusk

namespace duskline {

class PathPreview final : public dusk::Component {
 public:
  float Width = 0.1f;              ///< m.
  float Fade = 2;                  ///< m of path over which the ribbon fades in.
  std::vector<dusk::Vec3> Points;  ///< World points; the first PointCount are drawn.
  int PointCount = 0;

  static void Describe(dusk::Schema<PathPreview>& s);

  /// Copies the first `count` points of a predicted path.
  void SetPath(const dusk::Vec3* points, int count);
  /// The mesh of the last rebuild; none before the first frame.
  const dusk::MeshData* GetMeshData() const { return mesh_.get(); }
  /// Rebuilds the ribbon for the current points and camera.
  void Rebuild();

 protected:
  void OnCreated() override;
  void OnFrame() override { Rebuild(); }

 private:
  dusk::Ref<dusk::MeshRenderer> renderer_;
  std::shared_ptr<dusk::MeshData> mesh_;
  std::vector<uint32_t> indices_;  ///< Rebuilt only when its length changes.
};

/// The danger circle of a grenade: it hands its own material copy its centre and radius (local scale x) whenever it
/// is drawn, and fades it while the camera stands over it, where it would otherwise cover the floor.
class ExplosionPreview final : public dusk::Component {
 public:
  static constexpr float kInsideOpacity = 0.6f;  ///< Opacity seen from the centre of the circle.

  static void Describe(dusk::Schema<ExplosionPreview>&) {}

  /// Opacity of a circle of `radius` m around `centre` seen from `eye`, by their distance on the ground: the inside
  /// opacity out to half the radius, rising smoothly to full at one and a half radii.
  static float Opacity(const dusk::Vec3& eye, const dusk::Vec3& centre, float radius);

 protected:
  void OnCreated() override;
};

}  // namespace duskline
