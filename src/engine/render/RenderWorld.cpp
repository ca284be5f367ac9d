#include "engine/render/RenderWorld.h"

#include <GLES3/gl3.h>
#include <malloc.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/ProgramCache.h"
#include "engine/render/ShaderSources.h"
#include "engine/render/ShadowMap.h"
#include "engine/render/Texture.h"

namespace dusk {
namespace {

/// Bounds of a skinned mesh: its rest bounds carried by every bone, which holds any pose the bones can make.
Bounds SkinnedBounds(const Bounds& rest, std::span<const Mat4> bones) {
  Bounds b = rest.Transformed(bones[0]);
  for (size_t i = 1; i < bones.size(); ++i) b.Encapsulate(rest.Transformed(bones[i]));
  return b;
}

/// Neither textured nor dissolving.
bool Plain(const Material& material) {
  for (const MaterialProperty& property : material.Properties()) {
    if (property.type == MaterialProperty::Type::Texture && property.name == "_MainTex" &&
        (property.texture != nullptr || !property.texturePath.empty()))
      return false;
    if (property.type == MaterialProperty::Type::Float && property.name == "_Dissolve" && property.value.x > 0.0f)
      return false;
  }
  return true;
}

constexpr float kCoarseFieldOfView = 60.0f;  // Degrees of the view that coarseDistance is given for.
constexpr int kMmapThreshold = 1 << 20;  // Bytes: blocks this large come from the system and go back to it when freed.
constexpr int kTrimThreshold = 4 << 20;  // Bytes free at the top of the heap before it is trimmed.

}  // namespace

RenderWorld::RenderWorld() : programs_(std::make_unique<ProgramCache>()) {
  // Meshes, pictures and textures pass through blocks of megabytes on their way to the GPU. With fixed thresholds the
  // allocator hands such blocks back as they are freed, instead of raising its thresholds to keep tens of megabytes.
  mallopt(M_MMAP_THRESHOLD, kMmapThreshold);
  mallopt(M_TRIM_THRESHOLD, kTrimThreshold);
  white_ = Texture::FromPixels({255, 255, 255, 255}, {1, 1}, Texture::Filter::Nearest);
  glGenVertexArrays(1, &skyVao_);
  glGenBuffers(1, &instanceBuffer_);
  glGenBuffers(1, &frontBuffer_);
  glGenVertexArrays(1, &posedVao_);
  glGenBuffers(1, &posedBuffer_);
  glBindVertexArray(posedVao_);
  glBindBuffer(GL_ARRAY_BUFFER, posedBuffer_);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vec3), nullptr);
  glBindVertexArray(0);
  glBindBuffer(GL_ARRAY_BUFFER, 0);
}

RenderWorld::~RenderWorld() {
  glDeleteVertexArrays(1, &skyVao_);
  glDeleteBuffers(1, &instanceBuffer_);
  glDeleteBuffers(1, &frontBuffer_);
  glDeleteVertexArrays(1, &posedVao_);
  glDeleteBuffers(1, &posedBuffer_);
}

void RenderWorld::Submit(const RenderItem& in) {
  if (in.mesh == nullptr || in.mesh->Empty() || in.materials.empty()) return;
  Item item;
  item.mesh = in.mesh;
  item.coarseMesh = in.coarseMesh != nullptr && !in.coarseMesh->Empty() ? in.coarseMesh : nullptr;
  item.firstMaterial = static_cast<uint32_t>(materials_.size());
  item.materialCount = static_cast<uint32_t>(in.materials.size());
  materials_.insert(materials_.end(), in.materials.begin(), in.materials.end());
  const bool skinned = in.mesh->IsSkinned() && !in.bones.empty();
  if (skinned) {
    item.firstBone = static_cast<uint32_t>(bones_.size());
    item.boneCount = static_cast<uint32_t>(std::min<size_t>(in.bones.size(), shaders::kMaxBones));
    bones_.insert(bones_.end(), in.bones.begin(), in.bones.begin() + item.boneCount);
  }
  item.matrix = in.matrix;
  item.normalMatrix = glm::transpose(glm::inverse(Mat3(in.matrix)));
  if (in.worldBounds) {
    item.bounds = *in.worldBounds;
  } else if (skinned) {
    item.bounds = SkinnedBounds(in.mesh->LocalBounds(), in.bones);
  } else {
    item.bounds = in.mesh->LocalBounds().Transformed(in.matrix);
  }
  item.layer = in.layer;
  item.shadows = in.shadows;
  item.receiveShadows = in.receiveShadows;
  item.sortingOrder = in.sortingOrder;
  item.hiddenParts = in.hiddenParts;
  item.outlined = std::any_of(in.materials.begin(), in.materials.end(), [](const auto& material) {
    return material != nullptr && material->Shader() == ShaderId::Outline;
  });
  items_.push_back(item);
}

const CameraView* RenderWorld::ShadowCamera(std::span<CameraView* const> ordered) const {
  for (const CameraView* camera : ordered) {
    if (camera->fitsShadows) return camera;
  }
  for (const CameraView* camera : ordered) {
    if (!camera->orthographic) return camera;
  }
  return nullptr;
}

void RenderWorld::MergeBillboards() {
  const auto joinable = [&](const Item& item) {
    return item.mesh->GetLayout() == Mesh::Layout::Billboard && item.materialCount == 1 &&
           materials_[item.firstMaterial] != nullptr && !item.mesh->BillboardIndices().empty();
  };
  const auto sameGroup = [&](const Item& a, const Item& b) {
    return materials_[a.firstMaterial] == materials_[b.firstMaterial] && a.layer == b.layer &&
           a.sortingOrder == b.sortingOrder;
  };
  size_t used = 0;
  std::vector<bool> taken(items_.size(), false);
  for (size_t first = 0; first < items_.size(); ++first) {
    if (taken[first] || !joinable(items_[first])) continue;
    mergedVertices_.clear();
    mergedIndices_.clear();
    Bounds bounds = items_[first].bounds;
    int joined = 0;
    for (size_t i = first; i < items_.size(); ++i) {
      const Item& item = items_[i];
      if (taken[i] || !joinable(item) || !sameGroup(item, items_[first])) continue;
      taken[i] = true;
      ++joined;
      bounds.Encapsulate(item.bounds);
      const auto base = static_cast<uint32_t>(mergedVertices_.size());
      const Mat3 axes(item.matrix);
      for (BillboardVertex v : item.mesh->BillboardVertices()) {
        // Corners are along the camera's axes, which the model's matrix leaves alone.
        v.position = Vec3(item.matrix * Vec4(v.position, 1.0f));
        v.axis = axes * v.axis;
        mergedVertices_.push_back(v);
      }
      for (uint32_t index : item.mesh->BillboardIndices()) mergedIndices_.push_back(base + index);
    }
    if (joined < 2) {
      taken[first] = false;  // Alone: drawn as it came.
      continue;
    }
    if (used == merged_.size()) merged_.push_back(std::make_unique<Mesh>());
    Mesh& mesh = *merged_[used++];
    mesh.UploadBillboards(mergedVertices_, mergedIndices_);
    Item& kept = items_[first];
    kept.mesh = &mesh;
    kept.coarseMesh = nullptr;
    kept.matrix = Mat4(1.0f);
    kept.normalMatrix = Mat3(1.0f);
    kept.bounds = bounds;
    taken[first] = false;
  }
  size_t out = 0;
  for (size_t i = 0; i < items_.size(); ++i) {
    if (!taken[i]) items_[out++] = items_[i];
  }
  items_.resize(out);
}

void RenderWorld::Render(std::span<CameraView* const> cameras, IVec2 screenSize) {
  stats_ = {};
  MergeBillboards();
  std::vector<CameraView*> ordered(cameras.begin(), cameras.end());
  std::stable_sort(ordered.begin(), ordered.end(),
                   [](const CameraView* a, const CameraView* b) { return a->depth < b->depth; });
  for (CameraView* camera : ordered)
    camera->targetSize = camera->target != nullptr ? camera->target->Size() : screenSize;

  if (shadowMap_ == nullptr || shadowMap_->Size() != environment.shadowMapSize) {
    shadowMap_ = std::make_unique<ShadowMap>(std::max(environment.shadowMapSize, 1));
  }
  shadowsDrawn_ = false;
  const CameraView* fitted = ShadowCamera(ordered);
  if (environment.shadows && environment.sunEnabled && fitted != nullptr) RenderShadows(*fitted);
  // Screen cameras draw into the picture until the first that wants no smoothing; the picture goes to the screen then.
  bool smoothing = antialiasing && screenSize.x > 0 && screenSize.y > 0;
  if (smoothing && (picture_ == nullptr || picture_->Size() != screenSize)) {
    picture_ = std::make_unique<RenderTexture>(screenSize);
  }
  if (screenOrigin != IVec2(0)) ClearBars();
  bool pictureUsed = false;
  for (size_t i = 0; i < ordered.size(); ++i) {
    const CameraView* camera = ordered[i];
    if (camera->target != nullptr) {
      RenderCamera(*camera, camera->target);
      continue;
    }
    if (smoothing && !camera->antialiased) {
      if (pictureUsed) ResolveAntialiasing(screenSize);
      smoothing = false;
    }
    pictureUsed = pictureUsed || smoothing;
    // The screen cameras that follow and only clear depth (the weapon camera) draw their opaque pixels over this
    // one's, into the same picture before it is smoothed.
    size_t end = i + 1;
    while (end < ordered.size() && ordered[end]->target == nullptr && ordered[end]->clear == ClearFlags::Depth &&
           (!smoothing || ordered[end]->antialiased))
      ++end;
    RenderCamera(*camera, smoothing ? picture_.get() : nullptr,
                 std::span<const CameraView* const>(ordered.data() + i + 1, end - i - 1));
  }
  if (smoothing && pictureUsed) ResolveAntialiasing(screenSize);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  items_.clear();
  materials_.clear();
  bones_.clear();
}

std::shared_ptr<Texture> RenderWorld::LoadTexture(const std::string& path) {
  auto found = textures_.find(path);
  if (found != textures_.end()) return found->second;
  std::string error;
  std::shared_ptr<Texture> texture;
  if (std::filesystem::exists(AssetFile(path, ".png"))) {
    texture = Texture::Load(AssetFile(path, ".png"), &error);
  } else {
    texture = Texture::LoadSvg(AssetFile(path, ".svg"), {0, 0}, &error);
  }
  if (texture == nullptr) log::Error("texture {}: {}", path, error);
  textures_.emplace(path, texture);
  return texture;
}

void RenderWorld::Finish() { glFinish(); }

bool RenderWorld::HiddenByFog(const CameraView& camera, const Bounds& bounds) const {
  // Only over the sky, whose horizon the fog melts into, does leaving such a prop out change nothing.
  if (!camera.fog || camera.clear != ClearFlags::Sky || glm::length(bounds.extents) > smallPropSize) return false;
  const Vec3 nearest = glm::clamp(camera.position, bounds.Min(), bounds.Max());
  return glm::distance(nearest, camera.position) >= environment.fogEnd;
}

const Mesh* RenderWorld::MeshFor(const CameraView& camera, const Item& item) const {
  if (item.coarseMesh == nullptr || camera.orthographic) return item.mesh;
  // A narrower view magnifies: through a scope the far form starts as much farther off.
  const float halfView = glm::radians(Clamp(camera.fieldOfView, 1.0f, 179.0f) * 0.5f);
  const float reach = coarseDistance * std::tan(glm::radians(kCoarseFieldOfView * 0.5f)) / std::tan(halfView);
  const Vec3 nearest = glm::clamp(camera.position, item.bounds.Min(), item.bounds.Max());
  return glm::distance(nearest, camera.position) >= reach ? item.coarseMesh : item.mesh;
}

const FacingRanges* RenderWorld::ViewFacing(const CameraView& camera, const Item& item, const Mesh& mesh) {
  const FacingRanges* facing = mesh.Facing();
  // The ranges are in the mesh's space, which merged scenery shares with the world.
  if (facing == nullptr || facing->view.empty() || camera.orthographic || item.hiddenParts != 0 ||
      item.matrix != Mat4(1.0f) || !facing->viewArea.Contains(camera.position))
    return nullptr;
  return facing;
}

void RenderWorld::ViewRange(const FacingRanges& facing, uint32_t slot, const Plane (&planes)[6],
                            std::vector<SubMesh>& out) {
  out.clear();
  const SubMesh& range = facing.view[slot];
  const std::vector<MeshChunk>& chunks = facing.chunks[slot];
  // One draw from the first piece in view to the last: the pieces between cost less than another call.
  uint32_t begin = range.firstIndex + range.indexCount, end = range.firstIndex;
  uint32_t start = range.firstIndex;
  for (const MeshChunk& chunk : chunks) {
    if (TestPlanesAABB(planes, chunk.bounds)) {
      begin = std::min(begin, start);
      end = chunk.end;
    }
    start = chunk.end;
  }
  if (end > begin) out.push_back({begin, end - begin});
}

const FacingRanges* RenderWorld::SunFacing(const Item& item, const Mesh& mesh) const {
  const FacingRanges* facing = mesh.Facing();
  constexpr float kSameSun = 0.99999f;  // Cosine: the sun the ranges were made for.
  if (facing == nullptr || facing->towardSun == Vec3(0.0f) || item.hiddenParts != 0 || item.matrix != Mat4(1.0f) ||
      Dot(facing->towardSun, Normalize(environment.sunDirection)) < kSameSun)
    return nullptr;
  return facing;
}

void RenderWorld::Collect(const CameraView& camera, std::vector<Draw>& opaque, std::vector<Draw>& transparent) {
  opaque.clear();
  transparent.clear();
  materialOrder_.clear();
  Plane planes[6];
  camera.FrustumPlanes(planes);
  const Vec3 forward = camera.Forward();
  for (Item& item : items_) {
    if (item.shadows == ShadowMode::ShadowsOnly || (camera.cullingMask & (1u << (item.layer & 31u))) == 0) continue;
    if (!TestPlanesAABB(planes, item.bounds) || HiddenByFog(camera, item.bounds)) {
      ++stats_.culled;
      continue;
    }
    const float distance = Dot(item.bounds.center - camera.position, forward);
    const Mesh* mesh = MeshFor(camera, item);
    const std::vector<SubMesh>& subMeshes = mesh->SubMeshes();
    const FacingRanges* facing = ViewFacing(camera, item, *mesh);
    const bool shadowed = ReachedByShadows(camera, item);
    bool drawn = false;
    for (uint32_t slot = 0; slot < item.materialCount; ++slot) {
      const Material* material = materials_[item.firstMaterial + slot].get();
      if (material == nullptr) continue;
      const ShaderProgram* program = ProgramFor(item, *material, shadowed);
      if (program == nullptr) continue;
      // A slot past the sub-meshes draws the whole mesh once more, over itself.
      if (facing != nullptr && slot < facing->view.size()) {
        ViewRange(*facing, slot, planes, ranges_);
      } else {
        VisibleRanges(subMeshes, mesh->Parts(), item.hiddenParts, slot, mesh->IndexCount(), ranges_);
      }
      // Rigid, opaque, lit and plain, it may go with others of its mesh and material (a kit's props, held weapons).
      const ShaderProgram* instanced = nullptr;
      if (item.boneCount == 0 && !item.outlined && !material->IsTransparent() && material->Shader() == ShaderId::Lit &&
          item.mesh->GetLayout() == Mesh::Layout::Standard && Plain(*material)) {
        instanced =
            programs_->Get(ProgramCache::Vertex::Instanced,
                           shadowed ? ProgramCache::Fragment::LitPlain : ProgramCache::Fragment::LitPlainUnshadowed);
      }
      for (const SubMesh& range : ranges_) {
        const uint32_t order =
            materialOrder_.try_emplace(material, static_cast<uint32_t>(materialOrder_.size())).first->second;
        Draw draw{&item, mesh, material, program, instanced, range.firstIndex, range.indexCount, distance, order};
        (material->IsTransparent() ? transparent : opaque).push_back(draw);
        drawn = true;
      }
    }
    if (drawn && !item.seen) {
      item.seen = true;
      ++stats_.visible;
    }
  }
  std::sort(opaque.begin(), opaque.end(), [](const Draw& a, const Draw& b) {
    if (a.material->renderQueue != b.material->renderQueue) return a.material->renderQueue < b.material->renderQueue;
    // Outlines go after the bodies of their queue, which mark where they may not show.
    const bool aOutline = a.material->Shader() == ShaderId::Outline,
               bOutline = b.material->Shader() == ShaderId::Outline;
    if (aOutline != bOutline) return bOutline;
    // By the order programs were made and materials first met, not by where they lie in memory: coplanar faces
    // (a box's bottom on the ground) then show the same every run, whatever ran in the process before.
    if (a.program != b.program) return a.program->Id() < b.program->Id();
    if (a.materialOrder != b.materialOrder) return a.materialOrder < b.materialOrder;
    return a.distance < b.distance;
  });
  // Draws that can go together join the nearest of them, which keeps its place front to back.
  const auto together = [](const Draw& a, const Draw& b) {
    return a.instanced != nullptr && a.instanced == b.instanced && a.mesh == b.mesh && a.firstIndex == b.firstIndex &&
           a.indexCount == b.indexCount && a.material == b.material && a.program == b.program &&
           a.item->receiveShadows == b.item->receiveShadows;
  };
  grouped_.clear();
  taken_.assign(opaque.size(), false);
  for (size_t i = 0; i < opaque.size(); ++i) {
    if (taken_[i]) continue;
    grouped_.push_back(opaque[i]);
    if (opaque[i].instanced == nullptr) continue;
    // Candidates share the material, so they lie in its block of the sorted list.
    for (size_t j = i + 1; j < opaque.size() && opaque[j].material == opaque[i].material; ++j) {
      if (!taken_[j] && together(opaque[i], opaque[j])) {
        grouped_.push_back(opaque[j]);
        taken_[j] = true;
      }
    }
  }
  opaque.swap(grouped_);
  std::stable_sort(transparent.begin(), transparent.end(), [](const Draw& a, const Draw& b) {
    if (a.material->renderQueue != b.material->renderQueue) return a.material->renderQueue < b.material->renderQueue;
    if (a.item->sortingOrder != b.item->sortingOrder) return a.item->sortingOrder < b.item->sortingOrder;
    return a.distance > b.distance;
  });
}

const ShaderProgram* RenderWorld::ProgramFor(const Item& item, const Material& material, bool shadowed) {
  ProgramCache::Vertex vertex = ProgramCache::Vertex::Mesh;
  if (item.mesh->GetLayout() == Mesh::Layout::Billboard) {
    vertex = ProgramCache::Vertex::Billboard;
  } else if (item.boneCount > 0) {
    vertex = ProgramCache::Vertex::Skinned;
  }
  const ProgramCache::Fragment fragment = ProgramCache::FragmentFor(material.Shader(), vertex, Plain(material));
  return programs_->Get(vertex, shadowed ? fragment : ProgramCache::Unshadowed(fragment));
}

bool RenderWorld::ReachedByShadows(const CameraView& camera, const Item& item) const {
  if (!shadowsDrawn_ || !item.receiveShadows || environment.shadowStrength <= 0.0f) return false;
  // Every fragment lies in the item's bounds, and looks its shadow up from within shadowOffset of there. The
  // margins keep the rounding of the rasteriser's own tests on the side of looking up.
  constexpr float kMargin = 1e-3f;
  const Vec3 nearest = glm::clamp(camera.position, item.bounds.Min(), item.bounds.Max());
  if (glm::distance(nearest, camera.position) >= std::max(environment.shadowDistance, 1e-3f) * (1.0f + kMargin))
    return false;
  Bounds lookups = item.bounds;
  lookups.extents += Vec3(shaders::kShadowOffset);
  // The shadow matrix is orthographic: the box it makes of the bounds holds every look-up.
  const Bounds inMap = lookups.Transformed(shadowMatrix_);
  const Vec3 lo = inMap.Min(), hi = inMap.Max();
  return hi.x > -kMargin && lo.x < 1.0f + kMargin && hi.y > -kMargin && lo.y < 1.0f + kMargin && lo.z < 1.0f + kMargin;
}

}  // namespace dusk
