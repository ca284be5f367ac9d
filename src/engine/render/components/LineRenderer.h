#pragma once
// A strip through a few points, facing the camera: laser sights, tracers, ropes.

#include <memory>
#include <vector>

#include "engine/render/Ribbon.h"
#include "engine/render/components/Renderer.h"

namespace dusk {

class Mesh;

class LineRenderer final : public Renderer {
 public:
  std::vector<Vec3> Points;
  bool UseWorldSpace = true;  ///< Else the points move with the object.
  float StartWidth = 0.05f;   ///< Metres.
  float EndWidth = 0.05f;
  Color StartColor{1, 1, 1, 1};  ///< Display colours.
  Color EndColor{1, 1, 1, 1};

  static void Describe(Schema<LineRenderer>& s) {
    s.Inherit<Renderer>().Field("Points", &LineRenderer::Points).Field("UseWorldSpace", &LineRenderer::UseWorldSpace);
    s.Field("StartWidth", &LineRenderer::StartWidth).Field("EndWidth", &LineRenderer::EndWidth);
    s.Field("StartColor", &LineRenderer::StartColor).Field("EndColor", &LineRenderer::EndColor);
  }

  LineRenderer();
  ~LineRenderer() override;

  void SetPosition(size_t index, Vec3 point);

  bool WorldBounds(Bounds& out) const override;
  void Submit(RenderWorld& world, RenderSystem& system) override;

 private:
  std::unique_ptr<Mesh> mesh_;
};

}  // namespace dusk
