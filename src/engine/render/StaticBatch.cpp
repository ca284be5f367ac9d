#include "engine/render/StaticBatch.h"

#include <algorithm>

#include "engine/render/Material.h"

namespace dusk {

namespace {

// Metres: a triangle is kept while a viewer is less than this behind its plane, so that rounding never drops one
// that could show edge-on.
constexpr float kFacingSlack = 0.01f;
constexpr float kSunSlack = 1e-3f;  // Of the cosine between a triangle's front and the sun.
constexpr float kChunkSize = 4.0f;  // Metres across the ground that a piece of a view range may span.

/// The front of a triangle, as the rasteriser finds it: indices wind clockwise seen from the front in a left-handed
/// space. Unit, or zero for a degenerate triangle.
Vec3 Front(Vec3 a, Vec3 b, Vec3 c) { return Normalize(glm::cross(b - a, c - a)); }

/// Whether some point of the box is in front of the plane through `a` with unit normal `front`: the largest of the
/// corners' distances, taken at once from the box's centre and half-size.
bool FacesSomeOf(const Bounds& area, Vec3 a, Vec3 front) {
  const float farthest = Dot(front, area.center - a) + Dot(glm::abs(front), area.extents);
  return farthest > -kFacingSlack;
}

/// Gives `merged` its facing ranges, its sub-meshes drawn with `materials` slot for slot. Each sub-mesh is put in
/// two, the triangles that face the view area first, each in its own order: triangles in one plane facing one way go
/// alike, so overlapping ones still draw in the order they came. The sun's run is appended.
void AddFacing(MeshData& merged, std::span<const std::shared_ptr<const Material>> materials,
               const BatchViewers& viewers) {
  if (!viewers.viewArea && viewers.towardSun == Vec3(0.0f)) return;
  auto facing = std::make_shared<FacingRanges>();
  const auto corner = [&](const std::vector<uint32_t>& indices, size_t i) {
    return merged.vertices[indices[i]].position;
  };
  const auto front = [&](const std::vector<uint32_t>& indices, size_t i) {
    return Front(corner(indices, i), corner(indices, i + 1), corner(indices, i + 2));
  };
  if (viewers.viewArea) {
    facing->viewArea = *viewers.viewArea;
    const std::vector<uint32_t> original = merged.indices;
    for (size_t slot = 0; slot < merged.subMeshes.size(); ++slot) {
      const SubMesh& range = merged.subMeshes[slot];
      // Only a material that culls back faces leaves the rest unseen.
      const bool culls =
          slot < materials.size() && materials[slot] != nullptr && materials[slot]->cull == CullMode::Back;
      std::vector<size_t> unseen;
      uint32_t out = range.firstIndex;
      // The kept triangles in their own order, which follows the scenery's pieces, cut into runs of nearby ones.
      std::vector<MeshChunk>& chunks = facing->chunks.emplace_back();
      Bounds piece;
      bool open = false;
      for (size_t i = range.firstIndex; i + 2 < range.firstIndex + range.indexCount; i += 3) {
        const Vec3 f = front(original, i);
        if (culls && f != Vec3(0.0f) && !FacesSomeOf(*viewers.viewArea, corner(original, i), f)) {
          unseen.push_back(i);
          continue;
        }
        Bounds with = open ? piece : Bounds{corner(original, i), Vec3(0.0f)};
        for (size_t k = 0; k < 3; ++k) with.Encapsulate({corner(original, i + k), Vec3(0.0f)});
        if (open && std::max(with.extents.x, with.extents.z) * 2.0f > kChunkSize) {
          chunks.push_back({piece, out});
          with = {corner(original, i), Vec3(0.0f)};
          for (size_t k = 0; k < 3; ++k) with.Encapsulate({corner(original, i + k), Vec3(0.0f)});
        }
        piece = with;
        open = true;
        for (size_t k = 0; k < 3; ++k) merged.indices[out++] = original[i + k];
      }
      if (open) chunks.push_back({piece, out});
      facing->view.push_back({range.firstIndex, out - range.firstIndex});
      for (size_t i : unseen)
        for (size_t k = 0; k < 3; ++k) merged.indices[out++] = original[i + k];
    }
  }
  if (viewers.towardSun != Vec3(0.0f)) {
    // The shadow pass culls back faces whatever the material; depth alone does not care for their order.
    facing->towardSun = viewers.towardSun;
    std::vector<uint32_t> sun;
    for (size_t slot = 0; slot < merged.subMeshes.size() && slot < materials.size(); ++slot) {
      if (materials[slot] == nullptr || materials[slot]->IsTransparent()) continue;
      const SubMesh& range = merged.subMeshes[slot];
      for (size_t i = range.firstIndex; i + 2 < range.firstIndex + range.indexCount; i += 3) {
        if (Dot(front(merged.indices, i), viewers.towardSun) > -kSunSlack)
          sun.insert(sun.end(), merged.indices.begin() + static_cast<std::ptrdiff_t>(i),
                     merged.indices.begin() + static_cast<std::ptrdiff_t>(i + 3));
      }
    }
    facing->sun = {static_cast<uint32_t>(merged.indices.size()), static_cast<uint32_t>(sun.size())};
    merged.indices.insert(merged.indices.end(), sun.begin(), sun.end());
  }
  merged.facing = std::move(facing);
}

/// The parts' own meshes or their far forms merged, with a sub-mesh for each material of `materials`, to which
/// materials met first are added.
MeshData Merge(std::span<const BatchPart> parts, bool coarse, std::vector<std::shared_ptr<const Material>>& materials) {
  MeshData merged;
  std::vector<std::vector<uint32_t>> indicesByMaterial(materials.size());
  for (const BatchPart& part : parts) {
    if (part.mesh == nullptr) continue;
    const MeshData& mesh = coarse && part.mesh->coarse != nullptr ? *part.mesh->coarse : *part.mesh;
    const auto base = static_cast<uint32_t>(merged.vertices.size());
    const Mat3 normalMatrix = glm::transpose(glm::inverse(Mat3(part.matrix)));
    for (MeshVertex v : mesh.vertices) {
      v.position = Vec3(part.matrix * Vec4(v.position, 1.0f));
      v.normal = Normalize(normalMatrix * v.normal);
      merged.vertices.push_back(v);
    }
    // A mirrored placement turns the winding inside out; flip it back.
    const bool mirrored = glm::determinant(Mat3(part.matrix)) < 0.0f;
    const size_t slots = std::min(part.materials.size(), mesh.subMeshes.size());
    for (size_t slot = 0; slot < slots; ++slot) {
      const std::shared_ptr<const Material>& material = part.materials[slot];
      if (material == nullptr) continue;
      auto found = std::find(materials.begin(), materials.end(), material);
      const auto group = static_cast<size_t>(found - materials.begin());
      if (found == materials.end()) {
        materials.push_back(material);
        indicesByMaterial.emplace_back();
      }
      std::vector<uint32_t>& out = indicesByMaterial[group];
      const SubMesh& range = mesh.subMeshes[slot];
      const size_t end = std::min<size_t>(range.firstIndex + range.indexCount, mesh.indices.size());
      for (size_t i = range.firstIndex; i + 2 < end; i += 3) {
        const uint32_t a = mesh.indices[i], b = mesh.indices[i + 1], c = mesh.indices[i + 2];
        out.insert(out.end(), {base + a, base + (mirrored ? c : b), base + (mirrored ? b : c)});
      }
    }
  }
  for (const std::vector<uint32_t>& indices : indicesByMaterial) {
    merged.subMeshes.push_back({static_cast<uint32_t>(merged.indices.size()), static_cast<uint32_t>(indices.size())});
    merged.indices.insert(merged.indices.end(), indices.begin(), indices.end());
  }
  merged.RecomputeBounds();
  return merged;
}

}  // namespace

StaticBatch BuildStaticBatch(std::span<const BatchPart> parts, const BatchViewers& viewers) {
  StaticBatch batch;
  batch.mesh = Merge(parts, false, batch.materials);
  const bool simpler = std::any_of(parts.begin(), parts.end(),
                                   [](const BatchPart& p) { return p.mesh != nullptr && p.mesh->coarse != nullptr; });
  if (simpler) batch.coarse = std::make_shared<MeshData>(Merge(parts, true, batch.materials));
  AddFacing(batch.mesh, batch.materials, viewers);
  if (batch.coarse != nullptr) AddFacing(*batch.coarse, batch.materials, viewers);
  return batch;
}

}  // namespace dusk
