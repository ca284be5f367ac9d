#pragma once
// A picture standing in the world: a quad facing the object's back (-Z), textured with a sprite by resource path.

#include <memory>
#include <string>

#include "engine/render/components/Renderer.h"

namespace dusk {

class Mesh;

class SpriteRenderer final : public Renderer {
 public:
  std::string Sprite;  ///< Resource path of a PNG or SVG ("Sprites/Blood").
  Color Tint{1, 1, 1, 1};
  Vec2 Size{1.0f, 1.0f};  ///< Metres.
  bool FlipX = false;
  bool FlipY = false;

  static void Describe(Schema<SpriteRenderer>& s) {
    s.Inherit<Renderer>().Field("Sprite", &SpriteRenderer::Sprite).Field("Color", &SpriteRenderer::Tint);
    s.Field("Size", &SpriteRenderer::Size)
        .Field("FlipX", &SpriteRenderer::FlipX)
        .Field("FlipY", &SpriteRenderer::FlipY);
  }

  SpriteRenderer();
  ~SpriteRenderer() override;

  bool WorldBounds(Bounds& out) const override;
  void Submit(RenderWorld& world, RenderSystem& system) override;

 private:
  std::unique_ptr<Mesh> mesh_;
  std::shared_ptr<Material> own_;  // Unlit and alpha blended, when no material is set.
  std::string sprite_;             // The sprite own_ shows.
  Vec4 built_{0.0f};               // Size and flips the mesh was built with.
};

}  // namespace dusk
