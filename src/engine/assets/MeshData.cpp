/*
 * Merges meshes into one with named parts, and works out which index ranges remain when some parts
 * are hidden. Merge puts the vertices in one list, then writes each sub-mesh as the base's
 * triangles followed by each piece's, noting where each piece landed. VisibleRanges depends on
 * that ascending order, since it cuts the hidden ranges out in a single forward pass. MergePieces
 * applies the same merge to the near and the far form.
 */
#include "engine/assets/MeshData.h"

#include <algorithm>

namespace dusk {
namespace {

constexpr uint32_t kMostParts = 32;  // Bits of a hidden-parts mask.

MeshData Merge(const MeshData& base, std::span<const MeshData* const> pieces, std::span<const std::string> names) {
  MeshData merged;
  merged.boneNames = base.boneNames;
  merged.bindPoses = base.bindPoses;
  merged.vertices = base.vertices;
  size_t slots = base.subMeshes.size();
  std::vector<uint32_t> firstVertex;
  for (const MeshData* piece : pieces) {
    slots = std::max(slots, piece->subMeshes.size());
    // The piece's bone indices become those of the union.
    std::vector<uint8_t> bone;
    // Maps the piece's bone indices to merged ones by name. A base with Hips, Head and a piece
    // with Head, Jaw give the map 1, 2, with Jaw appended. A shared bone keeps the bind pose that
    // came first. Vertices store the index in a byte, so the union has to fit in 256 bones.
    for (size_t i = 0; i < piece->boneNames.size(); ++i) {
      auto found = std::find(merged.boneNames.begin(), merged.boneNames.end(), piece->boneNames[i]);
      if (found == merged.boneNames.end()) {
        merged.boneNames.push_back(piece->boneNames[i]);
        merged.bindPoses.push_back(i < piece->bindPoses.size() ? piece->bindPoses[i] : Mat4(1.0f));
        found = merged.boneNames.end() - 1;
      }
      bone.push_back(static_cast<uint8_t>(found - merged.boneNames.begin()));
    }
    firstVertex.push_back(static_cast<uint32_t>(merged.vertices.size()));
    for (MeshVertex v : piece->vertices) {
      // An index past the piece's bone list falls back to bone 0, as for a piece without bones of
      // its own.
      for (uint8_t& b : v.bones) b = b < bone.size() ? bone[b] : 0;
      merged.vertices.push_back(v);
    }
  }
  const auto appendSlot = [&merged](const MeshData& mesh, size_t slot, uint32_t offset) {
    if (slot >= mesh.subMeshes.size()) return;
    const SubMesh& range = mesh.subMeshes[slot];
    const size_t end = std::min<size_t>(range.firstIndex + range.indexCount, mesh.indices.size());
    for (size_t i = range.firstIndex; i < end; ++i) merged.indices.push_back(mesh.indices[i] + offset);
  };
  for (size_t p = 0; p < pieces.size(); ++p) merged.parts.push_back({p < names.size() ? names[p] : "", {}});
  for (size_t slot = 0; slot < slots; ++slot) {
    const auto first = static_cast<uint32_t>(merged.indices.size());
    appendSlot(base, slot, 0);
    for (size_t p = 0; p < pieces.size(); ++p) {
      // A piece without this slot still gets an empty range, so that `ranges` can be indexed by
      // slot. With 30 base indices and pieces of 12 and 6, the parts get {30, 12} and {42, 6} and
      // the sub-mesh {0, 48}.
      const auto start = static_cast<uint32_t>(merged.indices.size());
      appendSlot(*pieces[p], slot, firstVertex[p]);
      merged.parts[p].ranges.push_back({start, static_cast<uint32_t>(merged.indices.size()) - start});
    }
    merged.subMeshes.push_back({first, static_cast<uint32_t>(merged.indices.size()) - first});
  }
  merged.RecomputeBounds();
  return merged;
}

}  // namespace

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

int MeshData::FindPart(std::string_view name) const {
  for (size_t i = 0; i < parts.size(); ++i) {
    if (parts[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

MeshData MergePieces(const MeshData& base, std::span<const MeshData* const> pieces,
                     std::span<const std::string> names) {
  MeshData merged = Merge(base, pieces, names);
  const bool simpler = base.coarse != nullptr || std::any_of(pieces.begin(), pieces.end(), [](const MeshData* piece) {
                         return piece->coarse != nullptr;
                       });
  // Built only when at least one input has a far form. The pieces keep their order, so a part has
  // the same index in both forms and one hidden mask fits both.
  if (simpler) {
    std::vector<const MeshData*> far;
    for (const MeshData* piece : pieces) far.push_back(piece->coarse != nullptr ? piece->coarse.get() : piece);
    merged.coarse = std::make_shared<const MeshData>(Merge(base.coarse != nullptr ? *base.coarse : base, far, names));
  }
  return merged;
}

void VisibleRanges(std::span<const SubMesh> subMeshes, std::span<const MeshPart> parts, uint32_t hidden, size_t slot,
                   uint32_t indexCount, std::vector<SubMesh>& out) {
  out.clear();
  const auto add = [&out](uint32_t first, uint32_t end) {
    if (end <= first) return;
    // Ranges that touch become one, also across sub-meshes, which keeps the number of draws down.
    if (!out.empty() && out.back().firstIndex + out.back().indexCount == first) {
      out.back().indexCount += end - first;
    } else {
      out.push_back({first, end - first});
    }
  };
  const auto addSlot = [&](size_t s) {
    const SubMesh& range = subMeshes[s];
    uint32_t cursor = range.firstIndex;
    // The mask has 32 bits, so parts beyond that stay visible. Hiding part 0 of a sub-mesh {0, 48}
    // with parts {30, 12} and {42, 6} adds 0 to 30, moves the cursor to 42 and leaves {0, 30} and
    // {42, 6}.
    for (size_t p = 0; p < parts.size() && p < kMostParts; ++p) {
      if ((hidden >> p & 1u) == 0 || s >= parts[p].ranges.size()) continue;
      const SubMesh& cut = parts[p].ranges[s];
      add(cursor, cut.firstIndex);
      cursor = std::max(cursor, cut.firstIndex + cut.indexCount);
    }
    add(cursor, range.firstIndex + range.indexCount);
  };
  if (slot < subMeshes.size()) {
    addSlot(slot);
  } else if (hidden == 0 || parts.empty()) {
    add(0, indexCount);  // The whole mesh.
  } else {
    for (size_t s = 0; s < subMeshes.size(); ++s) addSlot(s);
  }
}

}  // namespace dusk
