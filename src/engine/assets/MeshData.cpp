#include "engine/assets/MeshData.h"

namespace dusk {

void MeshData::RecomputeBounds() {
  if (vertices.empty()) {
    bounds = {};
    return;
  }
  Vec3 lo = vertices[0].position, hi = lo;
  for (const MeshVertex& v : vertices) {
    lo = glm::min(lo, v.position);
    hi = glm::max(hi, v.position);
  }
  bounds = Bounds::FromMinMax(lo, hi);
}

}  // namespace dusk
