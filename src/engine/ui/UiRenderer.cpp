#include "engine/ui/UiRenderer.h"

#include <GLES3/gl3.h>

#include <cstddef>
#include <stdexcept>
#include <string>

#include "engine/base/Log.h"
#include "engine/render/ShaderProgram.h"
#include "engine/render/Texture.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/text/GlyphAtlas.h"

namespace dusk {

namespace {

constexpr const char* kVertex = R"(#version 300 es
uniform mat4 u_viewProjection;
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec2 a_local;
layout(location = 3) in vec4 a_color;
layout(location = 4) in vec4 a_clip;
layout(location = 5) in float a_fill;
out vec2 v_uv;
out vec2 v_local;
out vec4 v_color;
flat out vec4 v_clip;
flat out float v_fill;
void main() {
  v_uv = a_uv;
  v_local = a_local;
  v_color = a_color;
  v_clip = a_clip;
  v_fill = a_fill;
  gl_Position = u_viewProjection * vec4(a_position, 1.0);
}
)";

// Sprites are read as they are; glyphs give coverage in the red channel at texel coordinates; solid fills read nothing.
constexpr const char* kFragment = R"(#version 300 es
precision highp float;
uniform sampler2D u_sprite;
uniform sampler2D u_glyphs;
uniform vec2 u_glyphSize;
uniform float _Alpha;
#ifdef SPOTLIGHT
uniform vec4 _Center;
uniform float _Silder;
#endif
in vec2 v_uv;
in vec2 v_local;
in vec4 v_color;
flat in vec4 v_clip;
flat in float v_fill;
out vec4 o_color;
void main() {
  vec2 p = gl_FragCoord.xy;
  if (p.x < v_clip.x || p.y < v_clip.y || p.x > v_clip.z || p.y > v_clip.w) discard;
  vec4 c = v_color;
  if (v_fill < 0.5) {
    c *= texture(u_sprite, v_uv);
  } else if (v_fill < 1.5) {
    c.a *= texture(u_glyphs, v_uv / u_glyphSize).r;
  }
#ifdef SPOTLIGHT
  c.a *= smoothstep(_Silder - 4.0, _Silder + 4.0, length(v_local - _Center.xy));
#endif
  o_color = vec4(c.rgb, c.a * _Alpha);
}
)";

std::unique_ptr<ShaderProgram> Build(const char* defines) {
  std::string error;
  auto program = std::make_unique<ShaderProgram>(kVertex, kFragment, defines, &error);
  if (!program->Valid()) throw std::runtime_error("UI shader: " + error);
  return program;
}

}  // namespace

UiRenderer::UiRenderer()
    : default_(Build("")),
      spotlight_(Build("#define SPOTLIGHT\n")),
      white_(Texture::FromPixels({255, 255, 255, 255}, {1, 1}, Texture::Filter::Nearest)) {
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &vertexBuffer_);
  glGenBuffers(1, &indexBuffer_);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
  const GLsizei stride = sizeof(UiVertex);
  auto at = [](size_t offset) { return reinterpret_cast<const void*>(offset); };
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, at(offsetof(UiVertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, at(offsetof(UiVertex, uv)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, at(offsetof(UiVertex, local)));
  glEnableVertexAttribArray(3);
  glVertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, at(offsetof(UiVertex, color)));
  glEnableVertexAttribArray(4);
  glVertexAttribPointer(4, 4, GL_FLOAT, GL_FALSE, stride, at(offsetof(UiVertex, clip)));
  glEnableVertexAttribArray(5);
  glVertexAttribPointer(5, 1, GL_FLOAT, GL_FALSE, stride, at(offsetof(UiVertex, fill)));
  glBindVertexArray(0);
}

UiRenderer::~UiRenderer() {
  glDeleteVertexArrays(1, &vao_);
  glDeleteBuffers(1, &vertexBuffer_);
  glDeleteBuffers(1, &indexBuffer_);
  if (atlasTexture_ != 0) glDeleteTextures(1, &atlasTexture_);
}

void UiRenderer::UploadAtlas(GlyphAtlas& atlas) {
  if (!atlas.Dirty() && atlasTexture_ != 0) return;
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  const IVec2 size{atlas.Width(), atlas.Height()};
  if (atlasTexture_ == 0 || atlas.Resized() || size != atlasSize_) {
    if (atlasTexture_ == 0) glGenTextures(1, &atlasTexture_);
    glBindTexture(GL_TEXTURE_2D, atlasTexture_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, size.x, size.y, 0, GL_RED, GL_UNSIGNED_BYTE, atlas.Pixels().data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    atlasSize_ = size;
  } else {
    const TexelRect r = atlas.DirtyRect();
    glBindTexture(GL_TEXTURE_2D, atlasTexture_);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, size.x);
    glTexSubImage2D(
        GL_TEXTURE_2D, 0, r.x, r.y, r.width, r.height, GL_RED, GL_UNSIGNED_BYTE,
        atlas.Pixels().data() + static_cast<size_t>(r.y) * static_cast<size_t>(size.x) + static_cast<size_t>(r.x));
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  }
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  atlas.MarkUploaded();
}

void UiRenderer::UploadSprites(SpriteAtlas& sprites) {
  pages_.resize(static_cast<size_t>(sprites.PageCount()));
  for (int page = 0; page < sprites.PageCount(); ++page) {
    if (!sprites.Dirty(page) && pages_[page]) continue;
    constexpr int kSize = SpriteAtlas::kPageSize;
    pages_[page] = Texture::FromPixels(sprites.Pixels(page), {kSize, kSize});
    sprites.MarkUploaded(page);
  }
}

const ShaderProgram& UiRenderer::ProgramFor(const UiBatch& batch) const {
  if (!batch.material || batch.material->Shader.empty()) return *default_;
  if (batch.material->Shader == "Spotlight") return *spotlight_;
  log::Warning("UI shader {} is unknown; drawing with the default", batch.material->Shader);
  return *default_;
}

void UiRenderer::Draw(const UiDrawList& list, GlyphAtlas& glyphs, SpriteAtlas& sprites, IVec2 screen) {
  drawCalls_ = 0;
  UploadAtlas(glyphs);
  UploadSprites(sprites);
  if (list.batches.empty()) return;
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, screen.x, screen.y);
  glDisable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);  // mirrored rectangles face away and must still show
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.vertices.size() * sizeof(UiVertex)), list.vertices.data(),
               GL_STREAM_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.indices.size() * sizeof(uint32_t)),
               list.indices.data(), GL_STREAM_DRAW);
  for (const UiBatch& batch : list.batches) {
    if (batch.indexCount == 0) continue;
    const ShaderProgram& program = ProgramFor(batch);
    program.Use();
    program.Set(program.Uniform("u_viewProjection"), batch.viewProjection);
    program.SetInt(program.Uniform("u_sprite"), 0);
    program.SetInt(program.Uniform("u_glyphs"), 1);
    program.Set(program.Uniform("u_glyphSize"),
                Vec2(static_cast<float>(atlasSize_.x), static_cast<float>(atlasSize_.y)));
    program.Set(program.Uniform("_Alpha"), 1.0f);
    if (batch.material) {
      for (const auto& [name, value] : batch.material->Floats) program.Set(program.Uniform(name), value);
      for (const auto& [name, value] : batch.material->Vectors) program.Set(program.Uniform(name), value);
    }
    // Made on first use, which binds it to the active unit: the sprite's unit.
    glActiveTexture(GL_TEXTURE0);
    const Texture* texture = batch.page >= 0 ? pages_[static_cast<size_t>(batch.page)].get()
                             : batch.sprite  ? batch.sprite->TextureAt(batch.rasterWidth)
                                             : nullptr;
    glBindTexture(GL_TEXTURE_2D, (texture ? texture : white_.get())->Handle());
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, atlasTexture_);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(static_cast<size_t>(batch.firstIndex) * sizeof(uint32_t)));
    ++drawCalls_;
  }
  glBindVertexArray(0);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
}

}  // namespace dusk
