/*
 * Loads meshes into GL buffers, draws them, and keeps triangle planes on the CPU so that triangles
 * facing away can be left out. Upload fills static buffers and the planes; UploadBillboards
 * refills dynamic buffers and drops the planes. Both keep the index width, layout and counts in
 * step with the buffers, which the draw calls rely on. FrontIndices and PosedFrontCorners share
 * the walk in ForEachFront and return false when a run cannot be handled that way. The GL calls,
 * including those of the destructor, need the context current.
 */
#include "engine/render/Mesh.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <glm/gtc/packing.hpp>

namespace dusk {
namespace {

/// A vertex as the GPU keeps it, 44 bytes to a MeshVertex's 72: on a software rasteriser vertex buffers live in
/// the process's own memory, and each byte is read again by every pass that draws the mesh.
struct PackedVertex {
  Vec3 position{0.0f};
  uint32_t normal = 0;     // Signed 10:10:10:2, normalised.
  uint16_t color[4] = {};  // Half floats: linear colours keep their darks.
  Vec2 uv{0.0f};
  uint8_t bones[4] = {};
  uint8_t weights[4] = {};  // Normalised.
  uint8_t unlit[4] = {};    // The first, normalised.
};

// Clamping keeps the cast within a byte, and rounding goes to the nearest step: 0.5 becomes 128,
// which a normalised attribute reads back as about 0.502.
uint8_t UnitByte(float v) { return static_cast<uint8_t>(std::lround(Clamp01(v) * 255.0f)); }

std::vector<PackedVertex> Pack(const std::vector<MeshVertex>& vertices) {
  std::vector<PackedVertex> packed(vertices.size());
  for (size_t i = 0; i < vertices.size(); ++i) {
    const MeshVertex& v = vertices[i];
    PackedVertex& p = packed[i];
    p.position = v.position;
    // The packing puts x in the lowest ten bits, the order that GL_INT_2_10_10_10_REV expects in
    // Upload.
    p.normal = glm::packSnorm3x10_1x2(Vec4(v.normal, 0.0f));
    const uint64_t color = glm::packHalf4x16(v.color.ToVec4());
    // Red sits in the lowest 16 bits; shifting by 0, 16, 32 and 48 puts the channels in order
    // whatever the machine's byte order.
    for (int c = 0; c < 4; ++c) p.color[c] = static_cast<uint16_t>(color >> (16 * c));
    p.uv = v.uv;
    for (int b = 0; b < 4; ++b) {
      p.bones[b] = v.bones[b];
      p.weights[b] = UnitByte(v.weights[b]);
    }
    p.unlit[0] = UnitByte(v.unlit);
  }
  return packed;
}

constexpr float kFacingSlack = 0.01f;  // m (of a point eye) or cosine (of a light): edge-on triangles are kept.

Vec3 Unpack(const int16_t (&front)[3]) { return Vec3(front[0], front[1], front[2]) / 32767.0f; }

const void* Offset(size_t bytes) { return reinterpret_cast<const void*>(bytes); }

// Records into the bound vertex array and reads from the bound GL_ARRAY_BUFFER, so both must be
// bound beforehand.
void Attribute(GLuint location, GLint count, GLenum type, GLboolean normalised, GLsizei stride, size_t offset) {
  glEnableVertexAttribArray(location);
  glVertexAttribPointer(location, count, type, normalised, stride, Offset(offset));
}

void FloatAttribute(GLuint location, GLint count, GLsizei stride, size_t offset) {
  Attribute(location, count, GL_FLOAT, GL_FALSE, stride, offset);
}

/// Fills a buffer, growing it only when the data no longer fits.
void Fill(GLenum target, uint32_t& capacity, size_t bytes, const void* data, GLenum usage) {
  // Static data reallocates each time, so its buffer can also shrink. Dynamic data reuses the
  // room: 1000 bytes into a capacity of 4000 overwrite the first 1000 and leave the capacity
  // alone.
  if (bytes > capacity || usage == GL_STATIC_DRAW) {
    glBufferData(target, static_cast<GLsizeiptr>(bytes), data, usage);
    capacity = static_cast<uint32_t>(bytes);
  } else if (bytes > 0) {
    glBufferSubData(target, 0, static_cast<GLsizeiptr>(bytes), data);
  }
}

}  // namespace

Mesh::~Mesh() {
  if (vao_ != 0) glDeleteVertexArrays(1, &vao_);
  if (vbo_ != 0) glDeleteBuffers(1, &vbo_);
  if (ibo_ != 0) glDeleteBuffers(1, &ibo_);
}

void Mesh::EnsureBuffers() {
  // The three objects are created together, so the vertex array's name answers for all of them.
  if (vao_ != 0) return;
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &vbo_);
  glGenBuffers(1, &ibo_);
}

void Mesh::Upload(const MeshData& data) {
  EnsureBuffers();
  layout_ = Layout::Standard;
  billboardVertices_.clear();
  billboardIndices_.clear();
  // Bound before the index buffer, because the GL_ELEMENT_ARRAY_BUFFER binding is stored in the
  // vertex array; DrawRange relies on finding it there.
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  const std::vector<PackedVertex> packed = Pack(data.vertices);
  Fill(GL_ARRAY_BUFFER, vertexCapacity_, packed.size() * sizeof(PackedVertex), packed.data(), GL_STATIC_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
  // Most meshes have fewer vertices than 16 bits count: their indices take half the room.
  if (data.vertices.size() <= UINT16_MAX) {
    // At the limit of 65535 vertices the highest index is 65534, so narrowing loses nothing.
    const std::vector<uint16_t> shortIndices(data.indices.begin(), data.indices.end());
    Fill(GL_ELEMENT_ARRAY_BUFFER, indexCapacity_, shortIndices.size() * sizeof(uint16_t), shortIndices.data(),
         GL_STATIC_DRAW);
    shortIndices_ = true;
  } else {
    Fill(GL_ELEMENT_ARRAY_BUFFER, indexCapacity_, data.indices.size() * sizeof(uint32_t), data.indices.data(),
         GL_STATIC_DRAW);
    shortIndices_ = false;
  }
  constexpr GLsizei stride = sizeof(PackedVertex);
  // Locations 0 to 6 are all set up again, since a billboard upload gives 0 to 4 other formats and
  // switches 5 and 6 off.
  FloatAttribute(0, 3, stride, offsetof(PackedVertex, position));
  Attribute(1, 4, GL_INT_2_10_10_10_REV, GL_TRUE, stride, offsetof(PackedVertex, normal));
  Attribute(2, 4, GL_HALF_FLOAT, GL_FALSE, stride, offsetof(PackedVertex, color));
  FloatAttribute(3, 2, stride, offsetof(PackedVertex, uv));
  glEnableVertexAttribArray(4);
  // The integer variant hands bone indices to the shader as whole numbers; Attribute would convert
  // them to floats.
  glVertexAttribIPointer(4, 4, GL_UNSIGNED_BYTE, stride, Offset(offsetof(PackedVertex, bones)));
  Attribute(5, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, offsetof(PackedVertex, weights));
  Attribute(6, 1, GL_UNSIGNED_BYTE, GL_TRUE, stride, offsetof(PackedVertex, unlit));
  glBindVertexArray(0);

  bounds_ = data.bounds;
  subMeshes_ = data.subMeshes;
  parts_ = data.parts;
  facing_ = data.facing;
  indexCount_ = static_cast<uint32_t>(data.indices.size());
  vertexCount_ = static_cast<uint32_t>(data.vertices.size());
  // A mesh without sub-meshes gets one that spans all its indices.
  if (subMeshes_.empty()) subMeshes_.push_back({0, indexCount_});
  boneCount_ = static_cast<uint32_t>(data.boneNames.size());
  // Merged scenery's sun run, at the end, faces the sun already and is drawn as it is: its planes are not kept.
  size_t tested = data.indices.size();
  // The run is left out only if it ends exactly at the last index. With 300 indices and a run of
  // 60 from 240, tested becomes 240 and 80 planes are kept.
  if (data.facing != nullptr && data.facing->sun.indexCount > 0 &&
      data.facing->sun.firstIndex + data.facing->sun.indexCount == tested)
    tested = data.facing->sun.firstIndex;
  faces_.assign(tested / 3, BoneFace{});
  positions_.clear();
  // Only PosedFrontCorners needs positions on the CPU, and it declines meshes that have none.
  if (boneCount_ > 0) {
    for (const MeshVertex& v : data.vertices) positions_.push_back(v.position);
  }
  faceIndices_.clear();
  shortFaceIndices_.clear();
  // Only one of the two lists is filled, in the width of the GPU's indices; FaceIndex picks it by
  // the same flag.
  if (shortIndices_) {
    shortFaceIndices_.assign(data.indices.begin(), data.indices.begin() + static_cast<std::ptrdiff_t>(tested));
  } else {
    faceIndices_.assign(data.indices.begin(), data.indices.begin() + static_cast<std::ptrdiff_t>(tested));
  }
  for (size_t t = 0; t < faces_.size(); ++t) {
    const MeshVertex* corners[3];
    for (size_t k = 0; k < 3; ++k) corners[k] = &data.vertices[data.indices[t * 3 + k]];
    // Clockwise seen from the front in a left-handed space, as the rasteriser finds it.
    const Vec3 a = corners[0]->position, b = corners[1]->position, c = corners[2]->position;
    const Vec3 front = Normalize(glm::cross(b - a, c - a));
    // One plane can stand for the triangle only if a single bone moves all three corners at full
    // weight. kBlended is excluded because it serves as the mark for "no single bone".
    const bool rigid = std::all_of(corners, corners + 3, [&](const MeshVertex* v) {
      return v->weights[0] >= 1.0f && v->bones[0] == corners[0]->bones[0] && v->bones[0] != kBlended;
    });
    // The entry keeps its initial state: such a triangle has no usable plane fixed to one bone.
    if (!rigid || front == Vec3(0.0f)) continue;
    BoneFace& face = faces_[t];
    for (int k = 0; k < 3; ++k) face.front[k] = static_cast<int16_t>(std::lround(front[k] * 32767.0f));
    face.bone = corners[0]->bones[0];
    // Uses the rounded normal rather than front, so that the offset matches the normal
    // ForEachFront will unpack and the plane still passes through corner a.
    face.offset = Dot(Unpack(face.front), a);
  }
}

void Mesh::UploadBillboards(const std::vector<BillboardVertex>& vertices, const std::vector<uint32_t>& indices) {
  EnsureBuffers();
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  Fill(GL_ARRAY_BUFFER, vertexCapacity_, vertices.size() * sizeof(BillboardVertex), vertices.data(), GL_DYNAMIC_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
  if (shortIndices_) indexCapacity_ = 0;  // The buffer held short indices: filled anew.
  facing_ = nullptr;
  Fill(GL_ELEMENT_ARRAY_BUFFER, indexCapacity_, indices.size() * sizeof(uint32_t), indices.data(), GL_DYNAMIC_DRAW);
  shortIndices_ = false;
  // The attribute setup stays in the vertex array and refilling keeps the buffer's name, so it is
  // needed only on a change of layout or after holding no vertices. The test must come before both
  // members are updated below.
  if (layout_ != Layout::Billboard || vertexCount_ == 0) {
    constexpr GLsizei stride = sizeof(BillboardVertex);
    // Only the standard layout has these two; left enabled, they would read billboard data with
    // the old stride.
    for (GLuint unused : {5u, 6u}) glDisableVertexAttribArray(unused);
    FloatAttribute(0, 3, stride, offsetof(BillboardVertex, position));
    FloatAttribute(1, 3, stride, offsetof(BillboardVertex, axis));
    FloatAttribute(2, 2, stride, offsetof(BillboardVertex, corner));
    FloatAttribute(3, 4, stride, offsetof(BillboardVertex, color));
    FloatAttribute(4, 2, stride, offsetof(BillboardVertex, uv));
  }
  glBindVertexArray(0);
  layout_ = Layout::Billboard;
  faces_.clear();
  faceIndices_.clear();
  shortFaceIndices_.clear();
  positions_.clear();
  billboardVertices_ = vertices;
  billboardIndices_ = indices;

  Bounds b;
  if (!vertices.empty()) {
    Vec3 lo = vertices[0].position, hi = lo;
    float reach = 0.0f;  // The widest a quad or ribbon reaches from its centre line.
    for (const BillboardVertex& v : vertices) {
      lo = glm::min(lo, v.position);
      hi = glm::max(hi, v.position);
      reach = std::max(reach, std::max(std::fabs(v.corner.x), std::fabs(v.corner.y)));
    }
    // Grown on every axis because the way a quad turns depends on the camera. Centres from x 0 to
    // 2 with a reach of 0.5 give -0.5 to 2.5.
    b = Bounds::FromMinMax(lo - Vec3(reach), hi + Vec3(reach));
  }
  bounds_ = b;
  indexCount_ = static_cast<uint32_t>(indices.size());
  vertexCount_ = static_cast<uint32_t>(vertices.size());
  subMeshes_.assign(1, SubMesh{0, indexCount_});
  parts_.clear();
  boneCount_ = 0;
}

void Mesh::DrawRange(uint32_t firstIndex, uint32_t indexCount) const {
  glBindVertexArray(vao_);
  // The offset is in bytes: first index 300 lies at 600 with short indices and at 1200 with 32-bit
  // ones.
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), shortIndices_ ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT,
                 Offset(static_cast<size_t>(firstIndex) * (shortIndices_ ? 2u : 4u)));
}

// Calls kept with the first index of each triangle that may face the eye, and with its bone, or
// kBlended where no test was possible. eye has w 1 for a point and w 0 for a direction toward a
// light. False means the run was not completed: there are no planes for it, or kept stopped the
// walk.
template <typename Kept>
bool Mesh::ForEachFront(uint32_t firstIndex, uint32_t indexCount, std::span<const Mat4> bones, Vec4 eye,
                        Kept&& kept) const {
  // Added in 64 bits so that a large first index plus count cannot wrap past the check below.
  const uint64_t end = static_cast<uint64_t>(firstIndex) + indexCount;
  if (faces_.empty() || end > faces_.size() * 3) return false;
  // The eye in each bone's bind-pose space, worked out as its bones are met; w < 0: not yet, w 2: mirrored.
  Vec4 local[kBlended];
  // Capped to the size of local, which also makes a face marked kBlended fail the bone test below
  // and be kept.
  const size_t boneCount = std::min<size_t>(bones.size(), kBlended);
  for (size_t b = 0; b < boneCount; ++b) local[b].w = -1.0f;
  for (uint32_t i = firstIndex; i + 2 < end; i += 3) {
    const BoneFace& face = faces_[i / 3];
    if (face.bone >= boneCount) {
      if (!kept(i, kBlended)) return false;
      continue;
    }
    Vec4& seen = local[face.bone];
    if (seen.w < 0.0f) {
      const Mat4& pose = bones[face.bone];
      // Moving the eye into bind space once per bone saves posing every triangle. A pose with a
      // negative determinant mirrors and reverses the facing, and one with zero has no inverse, so
      // their triangles are kept untested.
      seen = glm::determinant(Mat3(pose)) <= 0.0f ? Vec4(0.0f, 0.0f, 0.0f, 2.0f) : glm::inverse(pose) * eye;
      // A scaled pose changes the direction's length, and the slack is a cosine only between unit
      // vectors.
      if (eye.w == 0.0f && seen.w != 2.0f) seen = Vec4(Normalize(Vec3(seen)), 0.0f);
    }
    if (seen.w == 2.0f) {
      if (!kept(i, kBlended)) return false;
      continue;
    }
    const float along = Dot(Unpack(face.front), Vec3(seen));
    // With an offset of 2, a point eye at 1.995 along the normal gives -0.005 and the triangle is
    // kept; at 1.98 it gives -0.02 and is dropped. A direction has no position, so the offset
    // plays no part.
    if ((eye.w == 0.0f ? along : along - face.offset) > -kFacingSlack && !kept(i, face.bone)) return false;
  }
  return true;
}

uint32_t Mesh::FaceIndex(uint32_t i) const { return shortIndices_ ? shortFaceIndices_[i] : faceIndices_[i]; }

// Appends to out without clearing it. The callback never stops the walk, so false can only come
// from the check at its start, with out unchanged.
bool Mesh::FrontIndices(uint32_t firstIndex, uint32_t indexCount, std::span<const Mat4> bones, Vec4 eye,
                        std::vector<uint32_t>& out) const {
  return ForEachFront(firstIndex, indexCount, bones, eye, [&](uint32_t i, uint8_t) {
    for (uint32_t k = i; k < i + 3; ++k) out.push_back(FaceIndex(k));
    return true;
  });
}

bool Mesh::PosedFrontCorners(uint32_t firstIndex, uint32_t indexCount, std::span<const Mat4> bones, Vec3 towardLight,
                             std::vector<Vec3>& out) const {
  if (positions_.empty()) return false;
  const size_t start = out.size();
  const bool whole =
      ForEachFront(firstIndex, indexCount, bones, Vec4(towardLight, 0.0f), [&](uint32_t i, uint8_t bone) {
        // Without a single bone matrix the corners cannot be posed here, so one such triangle ends
        // the whole run.
        if (bone == kBlended) return false;
        const Mat4& pose = bones[bone];
        for (uint32_t k = i; k < i + 3; ++k) out.push_back(Vec3(pose * Vec4(positions_[FaceIndex(k)], 1.0f)));
        return true;
      });
  // Takes back the corners of the unfinished run and leaves what the caller had in out before.
  if (!whole) out.resize(start);
  return whole;
}

// The given buffer must hold 32-bit indices, as FrontIndices produces them, even when the mesh's
// own are short.
void Mesh::DrawIndices(uint32_t indexBuffer, uint32_t indexCount) const {
  glBindVertexArray(vao_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT, Offset(0));
  // The array keeps its own indices for the other draws.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
}

void Mesh::DrawRangeInstanced(uint32_t firstIndex, uint32_t indexCount, uint32_t matrixBuffer, int instances) const {
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, matrixBuffer);
  for (GLuint column = 0; column < 4; ++column) {
    // A matrix attribute occupies four locations, here 7 to 10, one column of 16 bytes each. The
    // buffer must hold one tightly packed Mat4 per instance.
    Attribute(7 + column, 4, GL_FLOAT, GL_FALSE, sizeof(Mat4), column * sizeof(Vec4));
    // Advances the column once per instance instead of once per vertex.
    glVertexAttribDivisor(7 + column, 1);
  }
  glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(indexCount),
                          shortIndices_ ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT,
                          Offset(static_cast<size_t>(firstIndex) * (shortIndices_ ? 2u : 4u)), instances);
  // The other programs have no instance attributes: the mesh's array goes back to its own.
  for (GLuint column = 0; column < 4; ++column) glDisableVertexAttribArray(7 + column);
  glBindBuffer(GL_ARRAY_BUFFER, 0);
}

}  // namespace dusk
