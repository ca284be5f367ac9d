#include "engine/assets/ModelBuilder.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <span>

namespace dusk {
namespace {

/// A part as it lands in model space, with what the shading asks of it.
struct Placed {
  const ModelPart* part = nullptr;
  Mat4 toModel{1.0f};
  Mat4 toLocal{1.0f};
  Vec3 localMin{0.0f}, localMax{0.0f};
  float bottom = 0, top = 0;              ///< Model-space heights.
  float reach = 0;                        ///< Metres within which another part darkens this one.
  bool flip = false;                      ///< Mirrored: the winding turns over.
  Vec3 boxMin{0.0f}, boxMax{0.0f};        ///< Model-space bounds of its box (the local bounds turned into the model).
  Vec3 pointsMin{0.0f}, pointsMax{0.0f};  ///< Model-space bounds of its points, in either form.
};

Mat4 PlaceInModel(const ModelPart& part, const ModelSkeleton& skeleton, const std::vector<Vec3>& proportions) {
  if (part.bone < 0 || proportions.empty()) return part.transform;
  Vec3 pivot(skeleton.Bones()[static_cast<size_t>(part.bone)].rest[3]);
  Mat4 grow = glm::translate(Mat4(1.0f), pivot) * glm::scale(Mat4(1.0f), proportions[static_cast<size_t>(part.bone)]) *
              glm::translate(Mat4(1.0f), -pivot);
  return grow * part.transform;
}

Placed Place(const ModelPart& part, const ModelSkeleton& skeleton, const std::vector<Vec3>& proportions) {
  Placed placed;
  placed.part = &part;
  placed.toModel = PlaceInModel(part, skeleton, proportions);
  placed.toLocal = glm::inverse(placed.toModel);
  placed.flip = glm::determinant(Mat3(placed.toModel)) < 0.0f;
  if (part.faces.points.empty()) return placed;
  placed.localMin = placed.localMax = part.faces.points[0];
  placed.bottom = kInfinity, placed.top = -kInfinity;
  for (const Vec3& p : part.faces.points) {
    placed.localMin = glm::min(placed.localMin, p);
    placed.localMax = glm::max(placed.localMax, p);
    float y = (placed.toModel * Vec4(p, 1.0f)).y;
    placed.bottom = std::min(placed.bottom, y);
    placed.top = std::max(placed.top, y);
  }
  placed.boxMin = placed.pointsMin = Vec3(kInfinity);
  placed.boxMax = placed.pointsMax = Vec3(-kInfinity);
  for (int corner = 0; corner < 8; ++corner) {
    const Vec3 local((corner & 1) ? placed.localMax.x : placed.localMin.x,
                     (corner & 2) ? placed.localMax.y : placed.localMin.y,
                     (corner & 4) ? placed.localMax.z : placed.localMin.z);
    const Vec3 model(placed.toModel * Vec4(local, 1.0f));
    placed.boxMin = glm::min(placed.boxMin, model);
    placed.boxMax = glm::max(placed.boxMax, model);
  }
  for (const ShapeFaces* faces : {&part.faces, &part.coarse}) {
    for (const Vec3& p : faces->points) {
      const Vec3 model(placed.toModel * Vec4(p, 1.0f));
      placed.pointsMin = glm::min(placed.pointsMin, model);
      placed.pointsMax = glm::max(placed.pointsMax, model);
    }
  }
  // Creases reach about half the part's thinnest side, within reason.
  Vec3 size = Vec3(placed.toModel * Vec4(placed.localMax - placed.localMin, 0.0f));
  float thinnest = std::min({std::fabs(size.x), std::fabs(size.y), std::fabs(size.z)});
  placed.reach = Clamp(thinnest * 0.5f, 0.02f, 0.25f);
  return placed;
}

/// A plain box in its own space: six four-sided faces whose every point is a corner of the points' bounds.
bool IsPlainBox(const ShapeFaces& faces, Vec3& min, Vec3& max) {
  if (faces.counts.size() != 6 || faces.points.empty()) return false;
  for (uint32_t count : faces.counts) {
    if (count != 4) return false;
  }
  min = max = faces.points[0];
  for (const Vec3& p : faces.points) {
    min = glm::min(min, p);
    max = glm::max(max, p);
  }
  constexpr float kSame = 1e-5f;
  for (const Vec3& p : faces.points) {
    for (int axis = 0; axis < 3; ++axis) {
      if (std::fabs(p[axis] - min[axis]) > kSame && std::fabs(p[axis] - max[axis]) > kSame) return false;
    }
  }
  return true;
}

/// A solid box of the model that hides whatever lies within it: a plain, still part of the first slot, whose
/// material every model draws opaque, in model space through its own transform.
struct Solid {
  const Placed* placed = nullptr;
  Vec3 min{0.0f}, max{0.0f};  ///< In the part's own space.
};

/// The parts of one form (as modelled, or far) that may hide faces of others of their piece.
std::vector<Solid> Solids(const std::vector<Placed>& placed, bool far) {
  std::vector<Solid> solids;
  for (const Placed& p : placed) {
    const ModelPart& part = *p.part;
    if (part.bone >= 0 || part.material != 0 || part.picture || part.color.a < 1.0f) continue;
    const ShapeFaces& faces = far && !part.coarse.counts.empty() ? part.coarse : part.faces;
    Solid solid{&p};
    if (IsPlainBox(faces, solid.min, solid.max)) solids.push_back(solid);
  }
  return solids;
}

/// A face that no camera can see: wholly within a solid box of its piece, with the box's inside just in front of it
/// (a face flush with the box's surface and turned outward stays).
bool Buried(const Placed& self, const std::vector<Vec3>& face, Vec3 normal, const std::vector<Solid>& solids) {
  if (self.part->bone >= 0) return false;  // Parts on bones move apart.
  constexpr float kOnSurface = 1e-4f;      // m: points this close to a box's faces count as in it.
  constexpr float kInFront = 2e-3f;        // m in front of the face that must still be inside the box.
  Vec3 centre(0.0f);
  for (const Vec3& q : face) centre += q;
  centre /= static_cast<float>(face.size());
  const auto inside = [](const Solid& solid, Vec3 model, float margin) {
    const Vec3 local(solid.placed->toLocal * Vec4(model, 1.0f));
    return glm::all(glm::greaterThanEqual(local, solid.min - margin)) &&
           glm::all(glm::lessThanEqual(local, solid.max + margin));
  };
  for (const Solid& solid : solids) {
    if (solid.placed == &self || solid.placed->part->piece != self.part->piece) continue;
    if (!inside(solid, centre + normal * kInFront, 0.0f)) continue;
    if (std::all_of(face.begin(), face.end(), [&](const Vec3& q) { return inside(solid, q, kOnSurface); })) return true;
  }
  return false;
}

/// Distance from p to the part's box in model space (zero inside).
float DistanceToBox(const Placed& box, Vec3 p) {
  Vec3 local(box.toLocal * Vec4(p, 1.0f));
  Vec3 nearest = glm::clamp(local, box.localMin, box.localMax);
  return Distance(Vec3(box.toModel * Vec4(nearest, 1.0f)), p);
}

Color ToLinear(Color c) {
  auto f = [](float v) { return std::pow(Clamp01(v), 2.2f); };
  return {f(c.r), f(c.g), f(c.b), c.a};
}

/// The other parts whose box comes within `self`'s reach of its points: the only ones that can darken a point of it
/// (a part's box lies within the model-space bounds of its corners). The margin keeps rounding on the side of looking.
void Neighbours(const Placed& self, const std::vector<Placed>& all, std::vector<const Placed*>& out) {
  out.clear();
  if (!self.part->shade) return;
  constexpr float kMargin = 0.01f;  // m
  const Vec3 low = self.pointsMin - (self.reach + kMargin), high = self.pointsMax + (self.reach + kMargin);
  for (const Placed& other : all) {
    if (&other == &self || other.part->faces.points.empty()) continue;
    if (glm::all(glm::lessThanEqual(other.boxMin, high)) && glm::all(glm::greaterThanEqual(other.boxMax, low)))
      out.push_back(&other);
  }
}

/// `near`: the parts that may darken it (see Neighbours).
Color Shade(const Placed& self, std::span<const Placed* const> near, Vec3 p, Vec3 normal, const ModelShading& shading) {
  Color c = ToLinear(self.part->color);
  if (!self.part->shade) return c;
  float height = self.top - self.bottom;
  float up = height > 0.0f ? (p.y - self.bottom) / height : 1.0f;
  float light = 1.0f - shading.base * (1.0f - up);
  float occlusion = 0.0f;
  for (const Placed* other : near) {
    float d = DistanceToBox(*other, p);
    if (d < self.reach) occlusion = std::max(occlusion, 1.0f - d / self.reach);
  }
  light *= 1.0f - shading.crease * occlusion;
  light *= 1.0f + shading.top * std::max(normal.y, 0.0f) * std::max(normal.y, 0.0f);
  return Color(c.r * light, c.g * light, c.b * light, c.a).Clamped();
}

/// Triangles of one face by its own points, in its winding.
std::vector<uint32_t> FaceTriangles(const std::vector<Vec3>& face, Vec3 normal) {
  std::vector<uint32_t> tris;
  if (face.size() <= 4) {
    for (uint32_t i = 1; i + 1 < face.size(); ++i) tris.insert(tris.end(), {0, i, i + 1});
    return tris;
  }
  // Drop the normal's largest axis, keeping the winding as seen from the front.
  int axis = 0;
  for (int i = 1; i < 3; ++i) axis = std::fabs(normal[i]) > std::fabs(normal[axis]) ? i : axis;
  int u = (axis + 1) % 3, v = (axis + 2) % 3;
  std::vector<Vec2> flat;
  for (const Vec3& p : face) flat.emplace_back(p[u], p[v]);
  return TriangulatePolygon(flat);
}

struct PieceBuilder {
  ModelPiece piece;
  std::vector<std::vector<uint32_t>> slots;  ///< Indices by material slot.
  std::vector<int> boneSlot;                 ///< Skeleton bone to index in boneNames, or -1.
};

}  // namespace

const MeshData* Model::Find(std::string_view piece) const {
  for (const ModelPiece& p : pieces) {
    if (p.name == piece) return &p.mesh;
  }
  return nullptr;
}

size_t Model::TriangleCount() const {
  size_t n = 0;
  for (const ModelPiece& p : pieces) n += p.mesh.TriangleCount();
  return n;
}

Model BuildModel(const std::vector<ModelPart>& parts, std::vector<std::string> materials, const ModelSkeleton& skeleton,
                 const std::vector<Vec3>& proportions, const ModelShading& shading) {
  Model model;
  model.materials = std::move(materials);
  std::vector<Placed> placed;
  placed.reserve(parts.size());
  for (const ModelPart& part : parts) placed.push_back(Place(part, skeleton, proportions));

  // The main piece leads; the others follow in order of appearance.
  std::vector<PieceBuilder> builders;
  auto builderFor = [&](const std::string& name) -> PieceBuilder& {
    for (PieceBuilder& b : builders) {
      if (b.piece.name == name) return b;
    }
    PieceBuilder& b = builders.emplace_back();
    b.piece.name = name;
    b.boneSlot.assign(skeleton.Bones().size(), -1);
    return b;
  };
  builderFor("");
  for (const ModelPart& part : parts) builderFor(part.piece);
  // Bone names follow the skeleton's order.
  for (const ModelPart& part : parts) {
    if (part.bone >= 0) builderFor(part.piece).boneSlot[static_cast<size_t>(part.bone)] = 0;
  }
  for (PieceBuilder& b : builders) {
    for (size_t i = 0; i < b.boneSlot.size(); ++i) {
      if (b.boneSlot[i] < 0) continue;
      b.boneSlot[i] = static_cast<int>(b.piece.mesh.boneNames.size());
      b.piece.mesh.boneNames.push_back(skeleton.Bones()[i].name);
      b.piece.mesh.bindPoses.push_back(glm::inverse(skeleton.Bones()[i].rest));
    }
  }

  // Each piece is built twice over the same bones and slots: as modelled, and in its far form.
  std::vector<Vec3> face;
  std::vector<Vec2> faceUv;
  std::vector<const Placed*> near;
  auto emit = [&](const Placed& p, const ShapeFaces& faces, const std::vector<Solid>& solids, PieceBuilder& b,
                  MeshData& mesh, std::vector<std::vector<uint32_t>>& slots) {
    const ModelPart& part = *p.part;
    if (slots.size() <= static_cast<size_t>(part.material)) slots.resize(static_cast<size_t>(part.material) + 1);
    std::vector<uint32_t>& indices = slots[static_cast<size_t>(part.material)];
    Vec2 low(0.0f), span(1.0f);  // The shape's extent in its own x and z, for a picture part's texture.
    if (part.picture && !faces.points.empty()) {
      Vec2 high = low = Vec2(faces.points[0].x, faces.points[0].z);
      for (const Vec3& q : faces.points) {
        low = glm::min(low, Vec2(q.x, q.z));
        high = glm::max(high, Vec2(q.x, q.z));
      }
      span = glm::max(high - low, Vec2(1e-6f));
    }
    // A smooth part first gathers its faces' normals, area-weighted, at each corner's place in model space.
    std::vector<Vec3> corners, cornerNormals;
    if (part.smooth) {
      size_t at = 0;
      for (uint32_t count : faces.counts) {
        Vec3 n(0.0f);
        for (uint32_t i = 0; i < count; ++i) {
          n += Cross(Vec3(p.toModel * Vec4(faces.points[at + i], 1.0f)),
                     Vec3(p.toModel * Vec4(faces.points[at + (i + 1) % count], 1.0f)));
        }
        if (p.flip) n = -n;
        for (uint32_t i = 0; i < count; ++i) {
          corners.push_back(Vec3(p.toModel * Vec4(faces.points[at + i], 1.0f)));
          cornerNormals.push_back(n);
        }
        at += count;
      }
    }
    auto cornerNormal = [&](Vec3 q, Vec3 normal) {
      constexpr float kSamePlace = 1e-5f, kCrease = 0.5f;  // Faces meeting at more than 60 degrees keep an edge.
      Vec3 sum(0.0f);
      for (size_t i = 0; i < corners.size(); ++i) {
        if (Length(corners[i] - q) > kSamePlace) continue;
        float area2 = Length(cornerNormals[i]);
        if (area2 > 1e-10f && Dot(cornerNormals[i], normal) > kCrease * area2) sum += cornerNormals[i];
      }
      float length = Length(sum);
      return length > 1e-10f ? sum / length : normal;
    };
    // Its neighbours hold for every point of the part, in either form.
    Neighbours(p, placed, near);
    size_t first = 0;
    for (uint32_t count : faces.counts) {
      face.clear();
      faceUv.clear();
      for (uint32_t i = 0; i < count; ++i) {
        const Vec3& q = faces.points[first + i];
        faceUv.push_back((Vec2(q.x, q.z) - low) / span);
      }
      for (uint32_t i = 0; i < count; ++i) face.push_back(Vec3(p.toModel * Vec4(faces.points[first + i], 1.0f)));
      first += count;
      if (p.flip) {
        std::reverse(face.begin(), face.end());
        std::reverse(faceUv.begin(), faceUv.end());
      }
      Vec3 normal(0.0f);  // Twice the area, along the front.
      for (size_t i = 0; i < face.size(); ++i) normal += Cross(face[i], face[(i + 1) % face.size()]);
      float area2 = Length(normal);
      if (area2 < 1e-10f) continue;  // Degenerate: a bevel as wide as the box, a point of a cone.
      normal /= area2;
      if (Buried(p, face, normal, solids)) continue;
      uint32_t base = static_cast<uint32_t>(mesh.vertices.size());
      for (size_t i = 0; i < face.size(); ++i) {
        const Vec3& q = face[i];
        MeshVertex v;
        v.position = q;
        if (part.picture) v.uv = faceUv[i];
        v.normal = part.smooth ? cornerNormal(q, normal) : normal;
        v.color = Shade(p, near, q, v.normal, shading);
        v.unlit = part.unlit ? 1.0f : 0.0f;
        if (part.bone >= 0) v.bones[0] = static_cast<uint8_t>(b.boneSlot[static_cast<size_t>(part.bone)]);
        mesh.vertices.push_back(v);
      }
      for (uint32_t i : FaceTriangles(face, normal)) indices.push_back(base + i);
    }
  };
  auto finish = [](MeshData& mesh, std::vector<std::vector<uint32_t>>& slots, size_t slotCount) {
    slots.resize(std::max<size_t>(slotCount, 1));
    for (const std::vector<uint32_t>& slot : slots) {
      mesh.subMeshes.push_back({static_cast<uint32_t>(mesh.indices.size()), static_cast<uint32_t>(slot.size())});
      mesh.indices.insert(mesh.indices.end(), slot.begin(), slot.end());
    }
    // Grown a face at a time, the lists hold up to twice what they use, and a model's mesh lives as long as it does.
    mesh.vertices.shrink_to_fit();
    mesh.indices.shrink_to_fit();
    mesh.RecomputeBounds();
  };
  std::vector<MeshData> coarse(builders.size());
  std::vector<std::vector<std::vector<uint32_t>>> coarseSlots(builders.size());
  std::vector<bool> simpler(builders.size(), false);
  // Faces buried in a solid box of their piece (the back of a window frame set into its wall) are left out.
  const std::vector<Solid> solids = Solids(placed, false), farSolids = Solids(placed, true);
  for (const Placed& p : placed) {
    PieceBuilder& b = builderFor(p.part->piece);
    const size_t at = static_cast<size_t>(&b - builders.data());
    emit(p, p.part->faces, solids, b, b.piece.mesh, b.slots);
    const bool hasCoarse = !p.part->coarse.counts.empty();
    simpler[at] = simpler[at] || hasCoarse;
    emit(p, hasCoarse ? p.part->coarse : p.part->faces, farSolids, b, coarse[at], coarseSlots[at]);
  }

  for (size_t at = 0; at < builders.size(); ++at) {
    PieceBuilder& b = builders[at];
    MeshData& mesh = b.piece.mesh;
    finish(mesh, b.slots, b.slots.size());
    if (simpler[at]) {
      MeshData& far = coarse[at];
      finish(far, coarseSlots[at], b.slots.size());
      far.boneNames = mesh.boneNames;
      far.bindPoses = mesh.bindPoses;
      mesh.coarse = std::make_shared<const MeshData>(std::move(far));
    }
    bool isMain = b.piece.name.empty();
    if (!isMain || !mesh.indices.empty()) model.pieces.push_back(std::move(b.piece));
  }
  return model;
}

}  // namespace dusk
