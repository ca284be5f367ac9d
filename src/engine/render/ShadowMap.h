#pragma once
// The sun's depth map: fitted to the part of one camera's view that receives shadows, steady as the camera turns.

#include <cstdint>

#include "engine/math/Math.h"

namespace dusk {

struct CameraView;

class ShadowMap {
 public:
  explicit ShadowMap(int size);
  ~ShadowMap();
  ShadowMap(const ShadowMap&) = delete;
  ShadowMap& operator=(const ShadowMap&) = delete;

  int Size() const { return size_; }
  uint32_t DepthTexture() const { return depth_; }
  /// Binds its framebuffer and viewport and clears the depth.
  void Begin() const;

  /// The light's view-projection covering the camera's first `distance` metres: a sphere around that slice of the
  /// view, snapped to whole texels so edges do not crawl, reaching `casterReach` metres toward the sun for casters.
  static Mat4 Fit(const CameraView& camera, Vec3 towardSun, float distance, int texels, float casterReach);

 private:
  int size_ = 0;
  uint32_t depth_ = 0, framebuffer_ = 0;
};

}  // namespace dusk
