#pragma once
// A fading strip left behind the object as it moves: bullet and blade trails.

#include <memory>

#include "engine/render/Ribbon.h"
#include "engine/render/components/Renderer.h"

namespace dusk {

class Mesh;

class TrailRenderer final : public Renderer {
 public:
  float Time = 0.3f;               ///< Seconds each point lives.
  float MinVertexDistance = 0.1f;  ///< Metres.
  float WidthMultiplier = 1.0f;
  float StartWidth = 0.1f;  ///< Metres at the head.
  float EndWidth = 0.0f;
  Color StartColor{1, 1, 1, 1};  ///< Display colours, head to tail.
  Color EndColor{1, 1, 1, 0};

  static void Describe(Schema<TrailRenderer>& s) {
    s.Inherit<Renderer>()
        .Field("Time", &TrailRenderer::Time)
        .Field("MinVertexDistance", &TrailRenderer::MinVertexDistance);
    s.Field("WidthMultiplier", &TrailRenderer::WidthMultiplier).Field("StartWidth", &TrailRenderer::StartWidth);
    s.Field("EndWidth", &TrailRenderer::EndWidth).Field("StartColor", &TrailRenderer::StartColor);
    s.Field("EndColor", &TrailRenderer::EndColor);
  }

  TrailRenderer();
  ~TrailRenderer() override;

  /// Forgets the points left so far (a pooled bullet fired again).
  void Clear() { trail_.Clear(); }
  size_t PointCount() const { return trail_.PointCount(); }

  bool WorldBounds(Bounds& out) const override;
  void Prepare(float deltaTime, float unscaledDeltaTime) override;
  void Submit(RenderWorld& world, RenderSystem& system) override;

 private:
  Trail trail_;
  float clock_ = 0.0f;  // Seconds this renderer has lived, scaled.
  Bounds bounds_;
  std::unique_ptr<Mesh> mesh_;
};

}  // namespace dusk
