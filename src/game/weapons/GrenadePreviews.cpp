/*
 * Draws the two aiming aids of a throw: a ribbon along the predicted path and a circle where the
 * grenade will burst. The ribbon keeps its points in world space and turns them into a mesh in its
 * own object's space on each rebuild, sharing that mesh with its renderer. The circle does its
 * work in a callback set at creation, which copies the object's current position, scale and
 * opacity into the material just before drawing.
 */
#include "game/weapons/GrenadePreviews.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/MeshData.h"
#include "engine/render/Material.h"
#include "engine/render/components/Camera.h"
#include "engine/render/components/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace duskline {

using dusk::Vec3;

void PathPreview::Describe(dusk::Schema<PathPreview>& s) {
  s.Field("Width", &PathPreview::Width)
      .Field("Fade", &PathPreview::Fade)
      .Field("Points", &PathPreview::Points)
      .Field("PointCount", &PathPreview::PointCount);
}

void PathPreview::OnCreated() {
  renderer_ = GetComponent<dusk::MeshRenderer>();
  mesh_ = std::make_shared<dusk::MeshData>();
  mesh_->subMeshes.push_back({});
}

void PathPreview::SetPath(const Vec3* points, int count) {
  count = std::max(count, 0);
  Points.assign(points, points + count);
  PointCount = count;
}

void PathPreview::Rebuild() {
  // Rebuild is public, so it may run before the creation hook; the mesh is then made here.
  if (!mesh_) OnCreated();
  // Both fields can be set from outside and disagree, so the count is held within the stored
  // points.
  int count = std::clamp(PointCount, 0, static_cast<int>(Points.size()));
  dusk::MeshData& mesh = *mesh_;
  mesh.vertices.clear();
  mesh.indices.clear();
  // Cleared even when nothing is drawn, so a path that shrinks below two points leaves no old
  // triangles.
  mesh.subMeshes[0] = {};
  // A ribbon needs a segment: one point or none draws nothing.
  if (count >= 2) {
    dusk::Camera* camera = dusk::Camera::Main();
    Vec3 right = camera ? camera->GetTransform().Right() : dusk::kRight;
    Vec3 half = right * (Width * 0.5f);
    const dusk::Transform& own = GetTransform();
    mesh.vertices.resize(static_cast<size_t>(2 * count));
    float walked = 0;
    for (int i = 0; i < count; ++i) {
      if (i > 0) walked += dusk::Distance(Points[i], Points[i - 1]);
      // With Fade 2, a point 0.5 m along gets alpha 0.25. A Fade of 0 takes the other branch, so
      // nothing is divided by zero.
      float alpha = walked < Fade ? walked / Fade : 1.0f;
      float v = static_cast<float>(i) / static_cast<float>(count - 1);
      dusk::MeshVertex& a = mesh.vertices[2 * i];
      dusk::MeshVertex& b = mesh.vertices[2 * i + 1];
      a.position = own.InverseTransformPoint(Points[i] - half);
      b.position = own.InverseTransformPoint(Points[i] + half);
      a.uv = {0, v};
      b.uv = {1, v};
      a.color = b.color = dusk::Color(1, 1, 1, alpha);
    }
    size_t indexCount = static_cast<size_t>(6 * count - 6);
    // The indices depend on the point count alone, so equal length means equal content. Three
    // points give 6 vertices, two quads and 12 indices.
    if (indices_.size() != indexCount) {
      indices_.clear();
      for (uint32_t k = 0; k + 1 < static_cast<uint32_t>(count); ++k) {
        uint32_t base = 2 * k;
        indices_.insert(indices_.end(), {base, base + 1, base + 3, base + 3, base + 2, base});
      }
    }
    mesh.indices = indices_;
    mesh.subMeshes[0].indexCount = static_cast<uint32_t>(indexCount);
  }
  mesh.RecomputeBounds();
  if (renderer_) renderer_->SetMesh(mesh_);
}

float ExplosionPreview::Opacity(const Vec3& eye, const Vec3& centre, float radius) {
  if (radius <= 0) return 1.0f;
  // Height is ignored. At exactly one radius `along` is 1, k is 0.5 before and after smoothing,
  // and the result is 0.8.
  float dx = eye.x - centre.x;
  float dz = eye.z - centre.z;
  float along = std::sqrt(dx * dx + dz * dz) / radius;
  // Seen from inside it covers the floor: keep a faint trace there, full strength from just outside the rim on.
  float k = std::clamp((along - 0.5f) / (1.5f - 0.5f), 0.0f, 1.0f);
  k = k * k * (3 - 2 * k);
  return kInsideOpacity + (1.0f - kInsideOpacity) * k;
}

void ExplosionPreview::OnCreated() {
  auto* renderer = GetComponent<dusk::Renderer>();
  if (!renderer) return;
  // Its own copy, so that each circle shows its own centre and size.
  renderer->MaterialInstance(0);
  // The callback holds references instead of raw pointers, since it may be called after either
  // component is gone.
  dusk::Ref<ExplosionPreview> self(this);
  dusk::Ref<dusk::Renderer> drawn(renderer);
  renderer->onWillRender = [self, drawn]() {
    ExplosionPreview* preview = self.Get();
    dusk::Renderer* r = drawn.Get();
    if (!preview || !r) return;
    dusk::Material* material = r->MaterialInstance(0);
    if (!material) return;
    const dusk::Transform& t = preview->GetTransform();
    material->SetVector("_Center", dusk::Vec4(t.Position(), 1));
    material->SetFloat("_Radius", t.LocalScale().x);
    const dusk::Camera* camera = dusk::Camera::Main();
    float alpha =
        camera ? ExplosionPreview::Opacity(camera->GetTransform().Position(), t.Position(), t.LocalScale().x * 0.5f)
               : 1.0f;
    material->SetVector("_Color", dusk::Vec4(1, 1, 1, alpha));
  };
}

}  // namespace duskline
