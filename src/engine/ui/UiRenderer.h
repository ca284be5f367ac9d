#pragma once
// Draws a UI draw list over whatever the frame holds: after the world, into the window's framebuffer, with
// blending and no depth. One draw call per batch. It keeps the glyph atlas's texture in step with the atlas.
// Needs a current GL context for its whole life.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Math.h"

namespace dusk {

class GlyphAtlas;
class SpriteAtlas;
class ShaderProgram;
class StreamGeometry;
class Texture;
struct UiBatch;
struct UiDrawList;
struct UiFillRun;

class UiRenderer {
 public:
  UiRenderer();
  ~UiRenderer();
  UiRenderer(const UiRenderer&) = delete;
  UiRenderer& operator=(const UiRenderer&) = delete;

  /// Uploads what changed in the atlases, then draws every batch on a screen of `screen` pixels whose bottom-left
  /// corner is at `origin` in the window.
  void Draw(const UiDrawList& list, GlyphAtlas& glyphs, SpriteAtlas& sprites, IVec2 screen, IVec2 origin = {0, 0});
  /// Draw calls of the last Draw.
  int DrawCalls() const { return drawCalls_; }

 private:
  void UploadAtlas(GlyphAtlas& atlas);
  void UploadSprites(SpriteAtlas& sprites);
  const ShaderProgram& ProgramFor(const UiBatch& batch) const;
  /// One draw call: a range of a batch's triangles with one shader.
  struct Part {
    const UiBatch* batch = nullptr;
    const ShaderProgram* program = nullptr;
    uint32_t firstIndex = 0, indexCount = 0;
  };
  void DrawPart(const Part& part, IVec2 origin);

  std::unique_ptr<ShaderProgram> default_, spotlight_;
  std::unique_ptr<ShaderProgram> fills_[3];  ///< By UiFill: a shader for triangles of that fill alone.
  std::shared_ptr<Texture> white_;
  std::vector<std::shared_ptr<Texture>> pages_;
  std::unique_ptr<StreamGeometry> geometry_;
  std::shared_ptr<Texture> atlasTexture_;  ///< The glyph atlas, one channel.
  std::vector<uint32_t> indices_;          ///< Scratch: the list's indices, batches regrouped by fill.
  std::vector<UiFillRun> fillRuns_;        ///< Scratch: one batch's groups.
  std::vector<Part> parts_;                ///< Scratch: the draw calls, in order.
  int drawCalls_ = 0;
};

}  // namespace dusk
