#include "engine/render/StaticBatch.h"

#include <algorithm>

namespace dusk {

namespace {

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

StaticBatch BuildStaticBatch(std::span<const BatchPart> parts) {
  StaticBatch batch;
  batch.mesh = Merge(parts, false, batch.materials);
  const bool simpler = std::any_of(parts.begin(), parts.end(),
                                   [](const BatchPart& p) { return p.mesh != nullptr && p.mesh->coarse != nullptr; });
  if (simpler) batch.coarse = std::make_shared<MeshData>(Merge(parts, true, batch.materials));
  return batch;
}

}  // namespace dusk
