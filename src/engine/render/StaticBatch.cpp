#include "engine/render/StaticBatch.h"

#include <algorithm>

namespace dusk {

StaticBatch BuildStaticBatch(std::span<const BatchPart> parts) {
  StaticBatch batch;
  std::vector<std::vector<uint32_t>> indicesByMaterial;
  for (const BatchPart& part : parts) {
    if (part.mesh == nullptr) continue;
    const MeshData& mesh = *part.mesh;
    const auto base = static_cast<uint32_t>(batch.mesh.vertices.size());
    const Mat3 normalMatrix = glm::transpose(glm::inverse(Mat3(part.matrix)));
    for (MeshVertex v : mesh.vertices) {
      v.position = Vec3(part.matrix * Vec4(v.position, 1.0f));
      v.normal = Normalize(normalMatrix * v.normal);
      batch.mesh.vertices.push_back(v);
    }
    // A mirrored placement turns the winding inside out; flip it back.
    const bool mirrored = glm::determinant(Mat3(part.matrix)) < 0.0f;
    const size_t slots = std::min(part.materials.size(), mesh.subMeshes.size());
    for (size_t slot = 0; slot < slots; ++slot) {
      const std::shared_ptr<const Material>& material = part.materials[slot];
      if (material == nullptr) continue;
      auto found = std::find(batch.materials.begin(), batch.materials.end(), material);
      const auto group = static_cast<size_t>(found - batch.materials.begin());
      if (found == batch.materials.end()) {
        batch.materials.push_back(material);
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
    batch.mesh.subMeshes.push_back(
        {static_cast<uint32_t>(batch.mesh.indices.size()), static_cast<uint32_t>(indices.size())});
    batch.mesh.indices.insert(batch.mesh.indices.end(), indices.begin(), indices.end());
  }
  batch.mesh.RecomputeBounds();
  return batch;
}

}  // namespace dusk
