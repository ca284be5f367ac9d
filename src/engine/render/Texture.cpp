/*
 * Creates, updates and reads back 8-bit textures, and sets up the framebuffers that are drawn
 * into. RGBA images arrive and leave with the top row first, so they pass through FlipRows on the
 * way to and from GL, whose row 0 is the bottom; single-channel data is uploaded as it comes. The
 * loaders decode a file and hand the pixels to FromPixels, which RenderTexture also uses, with no
 * pixels, for its colour. All of it needs a current GL context, destructors included.
 */
#include "engine/render/Texture.h"

#include <GLES3/gl3.h>

#include <cstring>
#include <optional>

#include "engine/base/Files.h"
#include "engine/platform/Images.h"
#include "engine/platform/Window.h"

namespace dusk {
namespace {

/// RGBA rows in the other order: GL's first row is the bottom one, images' the top one.
void FlipRows(const uint8_t* in, IVec2 size, std::vector<uint8_t>& out) {
  // Four bytes a pixel with no padding between rows. In an image 4 rows high, output row 0 is
  // input row 3 and output row 3 is input row 0.
  const size_t row = static_cast<size_t>(size.x) * 4;
  out.resize(row * static_cast<size_t>(size.y));
  for (int y = 0; y < size.y; ++y) {
    std::memcpy(&out[row * static_cast<size_t>(y)], &in[row * static_cast<size_t>(size.y - 1 - y)], row);
  }
}

/// Reads rows back from the bound read framebuffer, flipped to top row first.
void ReadRows(IVec2 size, std::vector<uint8_t>& rgba) {
  // GL writes into a separate buffer because FlipRows copies between two blocks and cannot work in
  // place.
  std::vector<uint8_t> bottomUp(static_cast<size_t>(size.x) * 4 * static_cast<size_t>(size.y));
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
  FlipRows(bottomUp.data(), size, rgba);
}

}  // namespace

std::shared_ptr<Texture> Texture::FromPixels(const std::vector<uint8_t>& rgba, IVec2 size, Filter filter, Wrap wrap) {
  // The constructor is private, so std::make_shared could not reach it.
  std::shared_ptr<Texture> texture(new Texture());
  texture->size_ = size;
  glGenTextures(1, &texture->handle_);
  glBindTexture(GL_TEXTURE_2D, texture->handle_);
  std::vector<uint8_t> bottomUp;
  if (!rgba.empty()) FlipRows(rgba.data(), size, bottomUp);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  // A null pointer allocates the storage without filling it, which is enough for a texture that
  // will be drawn into.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               bottomUp.empty() ? nullptr : bottomUp.data());
  const GLint magnify = filter == Filter::Nearest ? GL_NEAREST : GL_LINEAR;
  // Magnification has no mipmap modes, so a Mipmapped texture magnifies linearly and only its
  // minification filter changes. The smaller levels are generated from level 0, hence after the
  // upload.
  GLint minify = magnify;
  if (filter == Filter::Mipmapped) {
    glGenerateMipmap(GL_TEXTURE_2D);
    minify = GL_LINEAR_MIPMAP_LINEAR;
  }
  const GLint wrapMode = wrap == Wrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minify);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magnify);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrapMode);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrapMode);
  return texture;
}

std::shared_ptr<Texture> Texture::Load(const std::string& path, std::string* error) {
  platform::Image image;
  if (!platform::LoadImage(path, image, error)) return nullptr;
  return FromPixels(image.rgba, image.size, Filter::Mipmapped);
}

std::shared_ptr<Texture> Texture::LoadSvg(const std::string& path, IVec2 size, std::string* error) {
  const std::optional<std::string> svg = ReadFile(path);
  if (!svg) {
    if (error != nullptr) *error = "cannot open " + path;
    return nullptr;
  }
  platform::Image image;
  // The reason is collected locally so that the path can be put in front of it, and so that a null
  // `error` needs no special case in the call.
  std::string why;
  if (!platform::RasteriseSvg(*svg, size, false, image, &why)) {
    if (error != nullptr) *error = "cannot read " + path + ": " + why;
    return nullptr;
  }
  return FromPixels(image.rgba, image.size, Filter::Mipmapped);
}

std::shared_ptr<Texture> Texture::SingleChannel(IVec2 size, const uint8_t* values) {
  std::shared_ptr<Texture> texture(new Texture());
  texture->size_ = size;
  glGenTextures(1, &texture->handle_);
  glBindTexture(GL_TEXTURE_2D, texture->handle_);
  // Rows are packed one byte a texel. Under GL's default alignment of 4, a row 5 texels wide would
  // be read as 8 bytes and the following rows would slant.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, size.x, size.y, 0, GL_RED, GL_UNSIGNED_BYTE, values);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return texture;
}

void Texture::Bind(int unit) const {
  // The unit is selected first because glBindTexture acts on the active unit; unit 2 means
  // GL_TEXTURE0 + 2.
  glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + unit));
  glBindTexture(GL_TEXTURE_2D, handle_);
}

void Texture::ReplaceRgba(IVec2 at, IVec2 size, const std::vector<uint8_t>& rgba) {
  std::vector<uint8_t> bottomUp;
  FlipRows(rgba.data(), size, bottomUp);
  glBindTexture(GL_TEXTURE_2D, handle_);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  // GL wants the rectangle's bottom edge counted from the bottom. In a texture 256 high, a
  // rectangle 20 high at y 10 from the top starts at 256 - 10 - 20 = 226.
  glTexSubImage2D(GL_TEXTURE_2D, 0, at.x, size_.y - at.y - size.y, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE,
                  bottomUp.data());
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
}

void Texture::ReplaceSingleChannel(IVec2 at, IVec2 size, const uint8_t* values, int rowLength) {
  glBindTexture(GL_TEXTURE_2D, handle_);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  // Lets GL step through a wider source image: with rowLength 512 and a rectangle 16 wide, it
  // reads 16 values and skips 496. It is global state, so it goes back to 0 (rows as wide as the
  // rectangle) or later uploads would skip too.
  glPixelStorei(GL_UNPACK_ROW_LENGTH, rowLength);
  glTexSubImage2D(GL_TEXTURE_2D, 0, at.x, at.y, size.x, size.y, GL_RED, GL_UNSIGNED_BYTE, values);
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
}

Texture::~Texture() {
  if (handle_ != 0) glDeleteTextures(1, &handle_);
}

// Depth and stencil share one renderbuffer of the colour's size. Renderbuffers cannot be sampled,
// so only the colour is available to materials. The window's framebuffer is bound again at the
// end, whatever was bound before.
RenderTexture::RenderTexture(IVec2 size) : color_(Texture::FromPixels({}, size)) {
  glGenRenderbuffers(1, &depth_);
  glBindRenderbuffer(GL_RENDERBUFFER, depth_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, size.x, size.y);
  glGenFramebuffers(1, &framebuffer_);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_->Handle(), 0);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth_);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

RenderTexture::~RenderTexture() {
  glDeleteFramebuffers(1, &framebuffer_);
  glDeleteRenderbuffers(1, &depth_);
}

void RenderTexture::Bind() const { glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_); }

bool RenderTexture::ReadPixels(std::vector<uint8_t>& rgba) const {
  // Only the read binding is touched, so the framebuffer being drawn into stays as it was.
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
  ReadRows(Size(), rgba);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  return glGetError() == GL_NO_ERROR;
}

namespace WindowTarget {

bool CheckContext(std::string* error) {
  const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
  // Compares the first 11 characters, the length of "OpenGL ES 3", so any 3.x version passes.
  // glGetString returns null when no context is current.
  if (version != nullptr && std::strncmp(version, "OpenGL ES 3", 11) == 0) return true;
  if (error != nullptr) *error = std::string("no OpenGL ES 3: the context is ") + (version ? version : "unknown");
  return false;
}

void BeginOverlay(IVec2 origin, IVec2 size) {
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(origin.x, origin.y, size.x, size.y);
  glDisable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);  // mirrored rectangles face away and must still show
  glEnable(GL_BLEND);
  // Alpha has its own factors so that layers build up coverage: alpha 0.5 over an opaque 1.0 gives
  // 0.5 + 1.0 * 0.5 = 1.0. With the colour factors it would drop to 0.75.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void EndOverlay() {
  // glClear obeys the depth mask too, so while it is off a depth clear has no effect.
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
}

bool ReadPixels(const platform::Window& window, std::vector<uint8_t>& rgba, IVec2& size) {
  size = window.DrawableSize();
  // A surface without area has no rows to read; `size` has been written even then.
  if (size.x <= 0 || size.y <= 0) return false;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  ReadRows(size, rgba);
  return glGetError() == GL_NO_ERROR;
}

}  // namespace WindowTarget

}  // namespace dusk
