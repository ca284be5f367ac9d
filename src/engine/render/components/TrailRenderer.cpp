/*
 * Records where the object has been and draws a strip through those points. Prepare feeds the
 * trail and measures it, Submit uploads the strip each frame, and below two points there is
 * nothing to draw.
 */
#include "engine/render/components/TrailRenderer.h"

#include "engine/render/Mesh.h"
#include "engine/render/RenderWorld.h"
#include "engine/scene/Transform.h"

namespace dusk {

TrailRenderer::TrailRenderer() { Shadows = ShadowMode::Off; }
TrailRenderer::~TrailRenderer() = default;

void TrailRenderer::Prepare(float deltaTime, float) {
  // The trail ages by the sum of the deltaTime given, so it stands still while that is zero.
  clock_ += deltaTime;
  trail_.time = Time;
  trail_.minVertexDistance = MinVertexDistance;
  trail_.widthMultiplier = WidthMultiplier;
  trail_.style = {StartWidth, EndWidth, StartColor, EndColor};
  const Vec3 head = GetTransform().Position();
  trail_.Update(head, clock_);
  bounds_ = {head, Vec3(0.0f)};
  // The strip cannot reach farther than its points, which live only `Time` seconds.
  trail_.ForEachPoint([&](Vec3 p) { bounds_.Encapsulate(p); });
  // Half the widest width on every side: widths 0.2 and 0.1 with a multiplier of 2 add 0.2.
  bounds_.extents += Vec3(std::max(StartWidth, EndWidth) * WidthMultiplier * 0.5f);
}

bool TrailRenderer::WorldBounds(Bounds& out) const {
  if (trail_.PointCount() < 2) return false;
  out = bounds_;
  return true;
}

void TrailRenderer::Submit(RenderWorld& world, RenderSystem&) {
  if (trail_.PointCount() < 2) return;
  if (mesh_ == nullptr) mesh_ = std::make_unique<Mesh>();
  trail_.Upload(*mesh_);
  RenderItem item = BaseItem();
  // No matrix is set, as the points are already world positions.
  item.mesh = mesh_.get();
  world.Submit(item);
}

}  // namespace dusk
