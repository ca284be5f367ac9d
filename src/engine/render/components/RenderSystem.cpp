#include "engine/render/components/RenderSystem.h"

#include <malloc.h>

#include <algorithm>

#include "engine/render/Mesh.h"
#include "engine/render/components/Camera.h"
#include "engine/render/components/Light.h"
#include "engine/render/components/Renderer.h"
#include "engine/scene/SceneObject.h"

namespace dusk {
namespace {

template <typename T>
void Erase(std::vector<T*>& list, T* item) {
  list.erase(std::remove(list.begin(), list.end(), item), list.end());
}

}  // namespace

RenderSystem& RenderSystem::Get() {
  static RenderSystem system;
  return system;
}

void RenderSystem::Add(Renderer& renderer) { renderers_.push_back(&renderer); }
void RenderSystem::Remove(Renderer& renderer) { Erase(renderers_, &renderer); }
void RenderSystem::Add(Camera& camera) { cameras_.push_back(&camera); }
void RenderSystem::Remove(Camera& camera) { Erase(cameras_, &camera); }
void RenderSystem::Add(Light& light) { lights_.push_back(&light); }
void RenderSystem::Remove(Light& light) { Erase(lights_, &light); }

std::vector<const CameraView*> RenderSystem::EnabledViews() {
  std::vector<const CameraView*> views;
  for (const Camera* camera : cameras_) views.push_back(&camera->View());
  return views;
}

void RenderSystem::Update(float deltaTime, float unscaledDeltaTime) {
  // Each step, drawn or not: a batch let go before it was ever drawn (a world stepped without drawing lets go of
  // every battle's) would otherwise stay listed for good, its memory kept by the weak pointer.
  std::erase_if(dropOnUpload_, [](const auto& entry) { return entry.second.expired(); });
  entries_.clear();
  // A copy: preparing may not add or remove renderers, but a notice below may.
  const std::vector<Renderer*> renderers = renderers_;
  for (Renderer* renderer : renderers) {
    renderer->Prepare(deltaTime, unscaledDeltaTime);
    Bounds bounds;
    if (renderer->Shadows != ShadowMode::ShadowsOnly && renderer->WorldBounds(bounds)) {
      entries_.push_back({renderer->InstanceId(), bounds, static_cast<uint32_t>(renderer->Owner().Layer())});
    }
  }
  const std::vector<const CameraView*> views = EnabledViews();
  const std::vector<VisibilityChange> changes = visibility_.Update(views, entries_);
  for (const VisibilityChange& change : changes) {
    auto* renderer = dynamic_cast<Renderer*>(
        detail::ResolveHandle(static_cast<uint32_t>(change.id), static_cast<uint32_t>(change.id >> 32)));
    if (renderer == nullptr) continue;  // Freed since: nobody to tell.
    renderer->visible_ = change.visible;
    renderer->Owner().SendMessage(change.visible ? "OnBecameVisible" : "OnBecameInvisible");
  }
}

void RenderSystem::ApplyLights() {
  Environment& env = world_->environment;
  env = environment;
  int points = 0;
  bool sunSet = false;
  for (const Light* light : lights_) {
    const Color linear{light->Tint.r * light->Intensity, light->Tint.g * light->Intensity,
                       light->Tint.b * light->Intensity, 1.0f};
    if (light->Type == Light::Kind::Directional) {
      if (sunSet) continue;
      sunSet = true;
      env.sunEnabled = light->IsActiveAndEnabled();
      env.sunDirection = -light->GetTransform().Forward();
      env.sunColor = linear;
      env.shadows = env.shadows && light->Shadows;
    } else if (light->IsActiveAndEnabled() && points < Environment::kMaxPointLights) {
      env.pointLights[points++] = {light->GetTransform().Position(), linear, light->Range};
    }
  }
  env.pointLightCount = points;
}

Vec3 RenderSystem::TowardSun() const {
  for (const Light* light : lights_) {
    if (light->Type == Light::Kind::Directional) return Normalize(-light->GetTransform().Forward());
  }
  return Normalize(environment.sunDirection);
}

void RenderSystem::Draw() {
  if (world_ == nullptr) world_ = std::make_unique<RenderWorld>();
  world_->antialiasing = antialiasing;
  ApplyLights();
  const std::vector<Renderer*> renderers = renderers_;
  for (Renderer* renderer : renderers) {
    if (renderer->visible_ && renderer->onWillRender) renderer->onWillRender();
    renderer->Submit(*world_, *this);
  }
  // The world orders and adjusts the views it is given: hand it copies, not the cameras' own.
  std::vector<CameraView> views;
  for (const Camera* camera : cameras_) views.push_back(camera->View());
  std::vector<CameraView*> ordered;
  for (CameraView& view : views) ordered.push_back(&view);
  world_->screenOrigin = area_.origin;
  world_->Render(ordered, area_.size);
  // Meshes no renderer holds any more are let go.
  std::erase_if(gpuMeshes_, [](const auto& entry) { return entry.second.data.expired(); });
  // Freed blocks amid the heap stay with the process until it is trimmed.
  if (droppedVertices_) malloc_trim(0);
  droppedVertices_ = false;
}

void RenderSystem::ReleaseGpu() {
  gpuMeshes_.clear();
  world_.reset();
}

const RenderStats& RenderSystem::Stats() const { return world_ != nullptr ? world_->Stats() : noStats_; }

const Mesh* RenderSystem::GpuMesh(const std::shared_ptr<const MeshData>& data, uint64_t version) {
  GpuEntry& entry = gpuMeshes_[data.get()];
  const bool stale = entry.mesh == nullptr || entry.data.expired() || entry.version < version;
  if (stale && data->onGpuOnly) {
    gpuMeshes_.erase(data.get());
    return nullptr;  // Its vertices are gone: what is left would draw out of range.
  }
  if (entry.mesh == nullptr || entry.data.expired()) {
    entry = {data, std::make_unique<Mesh>(*data), version};
  } else if (entry.version < version) {
    entry.mesh->Upload(*data);
    entry.version = version;
  }
  if (auto drop = dropOnUpload_.find(data.get()); drop != dropOnUpload_.end()) {
    if (std::shared_ptr<MeshData> owned = drop->second.lock()) {
      std::vector<MeshVertex>().swap(owned->vertices);
      std::vector<uint32_t>().swap(owned->indices);
      owned->onGpuOnly = true;
      droppedVertices_ = true;
    }
    dropOnUpload_.erase(drop);
  }
  return entry.mesh.get();
}

void RenderSystem::DropVerticesOnUpload(const std::shared_ptr<MeshData>& data) {
  if (data != nullptr) dropOnUpload_[data.get()] = data;
}

}  // namespace dusk
