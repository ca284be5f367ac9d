/*
 * Builds a ribbon mesh through Points on each Submit and hands it to the render world. With fewer
 * than two points there is nothing to span, so it has no bounds and submits nothing.
 */
#include "engine/render/components/LineRenderer.h"

#include "engine/render/Mesh.h"
#include "engine/render/RenderWorld.h"
#include "engine/scene/Transform.h"

namespace dusk {

LineRenderer::LineRenderer() { Shadows = ShadowMode::Off; }
// Defined here, where Mesh is complete, as the unique_ptr needs to delete it.
LineRenderer::~LineRenderer() = default;

void LineRenderer::SetPosition(size_t index, Vec3 point) {
  if (index >= Points.size()) Points.resize(index + 1);
  Points[index] = point;
}

bool LineRenderer::WorldBounds(Bounds& out) const {
  if (Points.size() < 2) return false;
  const Mat4 m = UseWorldSpace ? Mat4(1.0f) : GetTransform().LocalToWorld();
  Bounds b{Vec3(m * Vec4(Points[0], 1.0f)), Vec3(0.0f)};
  for (Vec3 p : Points) b.Encapsulate(Vec3(m * Vec4(p, 1.0f)));
  // Extents are half sizes, so half the larger width is added on each axis: widths 0.05 and 0.1
  // add 0.05.
  b.extents += Vec3(std::max(StartWidth, EndWidth) * 0.5f);
  out = b;
  return true;
}

void LineRenderer::Submit(RenderWorld& world, RenderSystem&) {
  if (Points.size() < 2) return;
  if (mesh_ == nullptr) mesh_ = std::make_unique<Mesh>();
  UploadRibbon(*mesh_, Points, {StartWidth, EndWidth, StartColor, EndColor});
  RenderItem item = BaseItem();
  item.mesh = mesh_.get();
  item.matrix = UseWorldSpace ? Mat4(1.0f) : GetTransform().LocalToWorld();
  world.Submit(item);
}

}  // namespace dusk
