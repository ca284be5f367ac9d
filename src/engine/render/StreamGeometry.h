#pragma once
// Interleaved vertices and 32-bit indices written anew for each draw, for geometry built on the CPU every frame
// (the interface's batches). The vertex format is the caller's: it describes each attribute once.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace dusk {

struct VertexAttribute {
  enum class Type : uint8_t { Float, NormalisedByte };
  uint32_t location = 0;
  int components = 1;
  Type type = Type::Float;
  size_t offset = 0;  ///< Bytes from the start of a vertex.
};

class StreamGeometry {
 public:
  /// `stride` is the size of one vertex in bytes.
  StreamGeometry(const std::vector<VertexAttribute>& attributes, size_t stride);
  ~StreamGeometry();
  StreamGeometry(const StreamGeometry&) = delete;
  StreamGeometry& operator=(const StreamGeometry&) = delete;

  /// Replaces the vertices and indices, and leaves the geometry bound for Draw.
  template <typename Vertex>
  void Upload(const std::vector<Vertex>& vertices, const std::vector<uint32_t>& indices) {
    Upload(vertices.data(), vertices.size() * sizeof(Vertex), indices);
  }
  void Upload(const void* vertices, size_t bytes, const std::vector<uint32_t>& indices);
  /// Draws triangles from a range of the indices of the last Upload.
  void Draw(uint32_t firstIndex, uint32_t indexCount) const;
  /// Leaves the geometry unbound, so that later state changes cannot reach it.
  static void Unbind();

 private:
  uint32_t vao_ = 0, vertexBuffer_ = 0, indexBuffer_ = 0;
};

}  // namespace dusk
