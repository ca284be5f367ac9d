/*
 * Draws a laser sight as an open tube along the object's forward axis. Setup poses it and sets
 * Length; OnFrame then fades the material towards Alpha and rebuilds the mesh when Length has
 * changed.
 */
#include "game/weapons/Laser.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/MeshData.h"
#include "engine/render/Material.h"
#include "engine/render/components/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace duskline {

namespace {
constexpr int kRing = 32;               // vertices around the tube
constexpr float kFadeInPerSecond = 3;   // visibility gained per second
constexpr float kFadeOutPerSecond = 8;  // visibility lost per second
}  // namespace

void Laser::OnCreated() {
  _renderer = GetComponent<dusk::Renderer>();
  // The renderer's own copy, so that fading one sight leaves the others alone.
  if (dusk::Renderer* r = _renderer.Get(); r && r->MaterialCount() > 0 && r->SharedMaterials()[0])
    materialSlot_ = r->MaterialInstance(0) != nullptr;
}

void Laser::Setup(dusk::Vec3 origin, dusk::Vec3 target) {
  dusk::Transform& t = GetTransform();
  t.SetPosition(origin);
  // Coinciding points give no direction, so the old rotation is kept.
  if (dusk::LengthSq(target - origin) > 0) t.LookAt(target);
  Length = std::min(dusk::Distance(origin, target), MaxLength);
}

void Laser::OnFrame() {
  const float dt = dusk::GameTime().deltaTime;
  // In a frame of 0.02 s the intensity climbs by 0.06 or falls by 0.16, and the clamp stops it at
  // Alpha instead of overshooting.
  if (_laserIntensity <= Alpha)
    _laserIntensity = std::clamp(_laserIntensity + kFadeInPerSecond * dt, 0.0f, std::max(0.0f, Alpha));
  else
    _laserIntensity = std::clamp(_laserIntensity - kFadeOutPerSecond * dt, std::min(Alpha, 1.0f), 1.0f);

  if (dusk::Renderer* r = _renderer.Get()) {
    dusk::Material* material = materialSlot_ ? r->MaterialInstance(0) : nullptr;
    if (material) {
      // The intensity is tracked even while the renderer is off, so a sight soon switched on again
      // resumes from what is left.
      r->SetEnabled(Alpha > 0);
      if (Alpha > 0) {
        dusk::Color c = material->GetColor("_Color");
        c.a = _laserIntensity;
        material->SetColor("_Color", c);
      }
    } else {
      // Without a material of its own it cannot fade, so it switches at half.
      r->SetEnabled(Alpha > 0.5f);
    }
  }

  if (Length != _generatedLength) {
    _generatedLength = Length;
    rebuildMesh();
  }
}

void Laser::rebuildMesh() {
  const dusk::Transform& t = GetTransform();
  const dusk::Vec3 farEnd = t.Position() + t.Forward() * Length;
  // Converted to local units so that the object's scale does not stretch the beam: with a forward
  // scale of 2, a Length of 10 gives 5.
  const float localLength = dusk::Length(t.InverseTransformPoint(farEnd));

  auto mesh = std::make_shared<dusk::MeshData>();
  mesh->vertices.resize(2 * kRing);
  for (int k = 0; k < kRing; ++k) {
    // Dividing by kRing - 1 puts the last vertex back on the first one's angle, which closes the
    // tube without wrapping indices.
    const float theta = static_cast<float>(k) / (kRing - 1) * 2.0f * dusk::kPi;
    const float c = std::cos(theta), s = std::sin(theta);
    dusk::MeshVertex& near = mesh->vertices[static_cast<size_t>(k)];
    dusk::MeshVertex& far = mesh->vertices[static_cast<size_t>(k + kRing)];
    near.position = {c, s, 0};
    far.position = {c, s, localLength};
    near.uv = {0.5f + 0.5f * c, 0};
    far.uv = {0.5f + 0.5f * c, MaxLength != 0 ? Length / MaxLength : 0};
    near.color = far.color = dusk::Color(0, 0, 0, 0);
  }
  mesh->indices.reserve(6 * (kRing - 1));
  for (uint32_t i = 0; i < kRing - 1; ++i) {
    // Two triangles per side; for i = 0 they are 0, 1, 32 and 1, 33, 32.
    mesh->indices.insert(mesh->indices.end(), {i, i + 1, i + kRing, i + 1, i + kRing + 1, i + kRing});
  }
  mesh->subMeshes = {{0, static_cast<uint32_t>(mesh->indices.size())}};
  mesh->RecomputeBounds();
  _mesh = mesh;
  if (auto* meshRenderer = GetComponent<dusk::MeshRenderer>()) meshRenderer->SetMesh(_mesh);
}

}  // namespace duskline
