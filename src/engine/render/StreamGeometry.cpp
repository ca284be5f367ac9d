/*
 * Keeps one vertex array object with a vertex and an index buffer, and refills both buffers for
 * geometry that changes all the time. The constructor records the vertex format once; after that
 * Upload binds the object and replaces the data, Draw issues ranges of it, and Unbind lets go.
 * Draw binds nothing itself, so it must follow an Upload with no other vertex array bound in
 * between.
 */
#include "engine/render/StreamGeometry.h"

#include <GLES3/gl3.h>

namespace dusk {

StreamGeometry::StreamGeometry(const std::vector<VertexAttribute>& attributes, size_t stride) {
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &vertexBuffer_);
  glGenBuffers(1, &indexBuffer_);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
  // glVertexAttribPointer stores the buffer bound to GL_ARRAY_BUFFER at the time of the call, so
  // vertexBuffer_ has to be bound before this loop.
  for (const VertexAttribute& a : attributes) {
    const bool normalised = a.type == VertexAttribute::Type::NormalisedByte;
    glEnableVertexAttribArray(a.location);
    glVertexAttribPointer(a.location, a.components, normalised ? GL_UNSIGNED_BYTE : GL_FLOAT,
                          normalised ? GL_TRUE : GL_FALSE, static_cast<GLsizei>(stride),
                          reinterpret_cast<const void*>(a.offset));
  }
  glBindVertexArray(0);
}

StreamGeometry::~StreamGeometry() {
  glDeleteVertexArrays(1, &vao_);
  glDeleteBuffers(1, &vertexBuffer_);
  glDeleteBuffers(1, &indexBuffer_);
}

void StreamGeometry::Upload(const void* vertices, size_t bytes, const std::vector<uint32_t>& indices) {
  // The index buffer binding belongs to the bound vertex array, so this comes first; otherwise the
  // bind below would change another object's indices.
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(bytes), vertices, GL_STREAM_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)), indices.data(),
               GL_STREAM_DRAW);
}

void StreamGeometry::Draw(uint32_t firstIndex, uint32_t indexCount) const {
  // With an index buffer bound, the last argument is a byte offset: firstIndex 6 becomes 24.
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                 reinterpret_cast<const void*>(static_cast<size_t>(firstIndex) * sizeof(uint32_t)));
}

void StreamGeometry::Unbind() { glBindVertexArray(0); }

}  // namespace dusk
