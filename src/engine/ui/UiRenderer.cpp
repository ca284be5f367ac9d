/*
 * Sends a UI draw list to OpenGL, with the glyph atlas and the sprite pages as textures. Draw
 * first brings those textures up to date, then turns batches into parts, each a range of indices
 * with one shader, uploads the geometry once and draws the parts in order. Batches without a
 * material are split by kind of fill where possible, so that cheaper shaders can serve them; the
 * rest use one shader that chooses the fill for each pixel.
 */
#include "engine/ui/UiRenderer.h"

#include <cstddef>
#include <stdexcept>
#include <string>

#include "engine/base/Log.h"
#include "engine/render/ShaderProgram.h"
#include "engine/render/StreamGeometry.h"
#include "engine/render/Texture.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/text/GlyphAtlas.h"

namespace dusk {

namespace {

// The locations here have to match the attribute table in the constructor. Clip and fill are flat,
// taken from one vertex and not interpolated, so the vertices of a triangle should agree on them.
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
// FILL_SPRITE, FILL_GLYPH or FILL_SOLID makes a shader for triangles of that fill alone, which spares each pixel the
// reads and the tests of the others.
constexpr const char* kFragment = R"(#version 300 es
precision highp float;
uniform sampler2D u_sprite;
uniform sampler2D u_glyphs;
uniform vec2 u_glyphSize;
uniform float _Alpha;
uniform vec2 u_origin;  // Window pixels of the screen's corner: clips are in screen pixels.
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
  vec2 p = gl_FragCoord.xy - u_origin;
  if (p.x < v_clip.x || p.y < v_clip.y || p.x > v_clip.z || p.y > v_clip.w) discard;
  vec4 c = v_color;
#if defined(FILL_SPRITE)
  c *= texture(u_sprite, v_uv);
#elif defined(FILL_GLYPH)
  c.a *= texture(u_glyphs, v_uv / u_glyphSize).r;
#elif !defined(FILL_SOLID)
  if (v_fill < 0.5) {
    c *= texture(u_sprite, v_uv);
  } else if (v_fill < 1.5) {
    c.a *= texture(u_glyphs, v_uv / u_glyphSize).r;
  }
#endif
#ifdef SPOTLIGHT
  c.a *= smoothstep(_Silder - 4.0, _Silder + 4.0, length(v_local - _Center.xy));
#endif
  o_color = vec4(c.rgb, c.a * _Alpha);
}
)";

// Throws when the program is not valid, so a renderer is never constructed with a broken shader.
// The defines choose the variant: an empty string keeps the fill test for each pixel.
std::unique_ptr<ShaderProgram> Build(const char* defines) {
  std::string error;
  auto program = std::make_unique<ShaderProgram>(kVertex, kFragment, defines, &error);
  if (!program->Valid()) throw std::runtime_error("UI shader: " + error);
  return program;
}

}  // namespace

// The order in fills_ matters, because Draw indexes it with the fill's number: sprite, glyph,
// solid, as in the fragment shader's tests. The single white texel stands in where a batch has no
// texture, since multiplying by white leaves the vertex colour as it is. Colours are normalised
// bytes, so 255 reaches the shader as 1.0.
UiRenderer::UiRenderer()
    : default_(Build("")),
      spotlight_(Build("#define SPOTLIGHT\n")),
      fills_{Build("#define FILL_SPRITE\n"), Build("#define FILL_GLYPH\n"), Build("#define FILL_SOLID\n")},
      white_(Texture::FromPixels({255, 255, 255, 255}, {1, 1}, Texture::Filter::Nearest)),
      geometry_(std::make_unique<StreamGeometry>(
          std::vector<VertexAttribute>{
              {0, 3, VertexAttribute::Type::Float, offsetof(UiVertex, position)},
              {1, 2, VertexAttribute::Type::Float, offsetof(UiVertex, uv)},
              {2, 2, VertexAttribute::Type::Float, offsetof(UiVertex, local)},
              {3, 4, VertexAttribute::Type::NormalisedByte, offsetof(UiVertex, color)},
              {4, 4, VertexAttribute::Type::Float, offsetof(UiVertex, clip)},
              {5, 1, VertexAttribute::Type::Float, offsetof(UiVertex, fill)},
          },
          sizeof(UiVertex))) {}

// Defined here, where ShaderProgram and StreamGeometry are complete types; the header only
// declares them, and unique_ptr needs the full type to delete.
UiRenderer::~UiRenderer() = default;

void UiRenderer::UploadAtlas(GlyphAtlas& atlas) {
  // The texture test makes the first call upload even when the atlas reports no change; Draw and
  // DrawPart rely on the texture being there.
  if (!atlas.Dirty() && atlasTexture_) return;
  const IVec2 size{atlas.Width(), atlas.Height()};
  // A texture of another size cannot be patched, so it is made anew from all the pixels.
  if (!atlasTexture_ || atlas.Resized() || size != atlasTexture_->Size()) {
    atlasTexture_ = Texture::SingleChannel(size, atlas.Pixels().data());
  } else {
    // The source pointer is moved to the rectangle's first texel, at one byte a texel, and the
    // full atlas width is passed as the row length. In an atlas 512 wide, a rectangle at (10, 3)
    // starts at byte 3 * 512 + 10 = 1546.
    const TexelRect r = atlas.DirtyRect();
    atlasTexture_->ReplaceSingleChannel(
        {r.x, r.y}, {r.width, r.height},
        atlas.Pixels().data() + static_cast<size_t>(r.y) * static_cast<size_t>(size.x) + static_cast<size_t>(r.x),
        size.x);
  }
  // Comes last, after the size flag and the changed rectangle have been read.
  atlas.MarkUploaded();
}

void UiRenderer::UploadSprites(SpriteAtlas& sprites) {
  // Only the sprites packed since the last frame are written: a page is sixteen megabytes, too much to send whole
  // each time a sprite joins it (a bar or a ring drawn at a new width).
  constexpr int kSize = SpriteAtlas::kPageSize;
  // New slots start null and get a zeroed, fully transparent texture below; pages already made
  // keep their contents.
  pages_.resize(static_cast<size_t>(sprites.PageCount()));
  for (std::shared_ptr<Texture>& page : pages_)
    if (!page)
      page = Texture::FromPixels(std::vector<uint8_t>(static_cast<size_t>(kSize) * kSize * 4, 0), {kSize, kSize});
  for (const SpriteAtlas::Upload& upload : sprites.Uploads())
    pages_[static_cast<size_t>(upload.page)]->ReplaceRgba(upload.at, upload.size, upload.rgba);
  // Empties the list of uploads, which must wait until the loop has read it. Otherwise the same
  // pixels would be sent again at each Draw.
  sprites.MarkUploaded();
}

const ShaderProgram& UiRenderer::ProgramFor(const UiBatch& batch) const {
  // A material without a shader name still has its values set by DrawPart, on the default program.
  if (!batch.material || batch.material->Shader.empty()) return *default_;
  if (batch.material->Shader == "Spotlight") return *spotlight_;
  log::Warning("UI shader {} is unknown; drawing with the default", batch.material->Shader);
  return *default_;
}

void UiRenderer::Draw(const UiDrawList& list, GlyphAtlas& glyphs, SpriteAtlas& sprites, IVec2 screen, IVec2 origin) {
  drawCalls_ = 0;
  UploadAtlas(glyphs);
  UploadSprites(sprites);
  // Returns only after the uploads, so that pending sprite pixels do not pile up while nothing is
  // drawn.
  if (list.batches.empty()) return;
  WindowTarget::BeginOverlay(origin, screen);
  // Batches of the default shader draw by fill where their triangles can be regrouped so.
  indices_ = list.indices;
  // Parts point into the list given to this call, so those of the last call are dropped before
  // anything else is added.
  parts_.clear();
  for (const UiBatch& batch : list.batches) {
    if (batch.indexCount == 0) continue;
    fillRuns_.clear();
    // The fill shaders are built without the spotlight code, so batches with a material keep the
    // program chosen by name. Grouping works on indices_, a copy, as the list is const. Runs of 18
    // and 12 indices make two parts, and so two draw calls, from one batch.
    if (batch.material == nullptr && GroupByFill(list, batch, indices_, fillRuns_)) {
      for (const UiFillRun& run : fillRuns_)
        parts_.push_back({&batch, fills_[static_cast<size_t>(run.fill)].get(), run.firstIndex, run.indexCount});
    } else {
      parts_.push_back({&batch, &ProgramFor(batch), batch.firstIndex, batch.indexCount});
    }
  }
  // Uploaded after the loop, when no batch can reorder its indices any more. All parts then draw
  // from this one buffer.
  geometry_->Upload(list.vertices, indices_);
  for (const Part& part : parts_) DrawPart(part, origin);
  StreamGeometry::Unbind();
  WindowTarget::EndOverlay();
}

void UiRenderer::DrawPart(const Part& part, IVec2 origin) {
  const UiBatch& batch = *part.batch;
  const ShaderProgram& program = *part.program;
  program.Use();
  program.Set(program.Uniform("u_viewProjection"), batch.viewProjection);
  // Units 0 and 1 are the ones the textures are bound to at the end of this method.
  program.SetInt(program.Uniform("u_sprite"), 0);
  program.SetInt(program.Uniform("u_glyphs"), 1);
  // Glyph coordinates arrive in texels and the shader divides them by this size: texel 256 of 1024
  // becomes 0.25.
  program.Set(program.Uniform("u_glyphSize"), Vec2(atlasTexture_->Size()));
  // Set before the material's values, so that a material may override it. Uniforms stay with a
  // program between draws, so without this line an earlier batch's alpha would carry over.
  program.Set(program.Uniform("_Alpha"), 1.0f);
  program.Set(program.Uniform("u_origin"), Vec2(origin));
  if (batch.material) {
    for (const auto& [name, value] : batch.material->Floats) program.Set(program.Uniform(name), value);
    for (const auto& [name, value] : batch.material->Vectors) program.Set(program.Uniform(name), value);
  }
  // A packed sprite reads its atlas page and an unpacked one its own texture at the batch's raster
  // width. With no sprite, or one that cannot be rasterised, the white texel is bound and the
  // plain vertex colour shows.
  const Texture* texture = batch.page >= 0 ? pages_[static_cast<size_t>(batch.page)].get()
                           : batch.sprite  ? batch.sprite->TextureAt(batch.rasterWidth)
                                           : nullptr;
  (texture ? texture : white_.get())->Bind(0);
  atlasTexture_->Bind(1);
  geometry_->Draw(part.firstIndex, part.indexCount);
  ++drawCalls_;
}

}  // namespace dusk
