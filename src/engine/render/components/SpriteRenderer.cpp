/*
 * Draws a sprite on a quad that is built at the first Submit and again only when size or flips
 * change. Without shared materials it falls back on a material of its own, kept from frame to
 * frame.
 */
#include "engine/render/components/SpriteRenderer.h"

#include "engine/render/Mesh.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderWorld.h"
#include "engine/scene/Transform.h"

namespace dusk {

SpriteRenderer::SpriteRenderer() { Shadows = ShadowMode::Off; }
SpriteRenderer::~SpriteRenderer() = default;

bool SpriteRenderer::WorldBounds(Bounds& out) const {
  out = Bounds{kZero3, Vec3(Size * 0.5f, 0.01f)}.Transformed(GetTransform().LocalToWorld());
  return true;
}

void SpriteRenderer::Submit(RenderWorld& world, RenderSystem&) {
  // Size and flips packed for one comparison: 2 by 1 metres flipped in X gives (2, 1, 1, 0).
  const Vec4 shape{Size, FlipX ? 1.0f : 0.0f, FlipY ? 1.0f : 0.0f};
  if (mesh_ == nullptr || shape != built_) {
    MeshData quad = MakeQuad(Size);
    for (MeshVertex& v : quad.vertices) {
      // Mirrors the picture, not the quad: u = 0 becomes 1, while the corners stay put.
      if (FlipX) v.uv.x = 1.0f - v.uv.x;
      if (FlipY) v.uv.y = 1.0f - v.uv.y;
    }
    if (mesh_ == nullptr) mesh_ = std::make_unique<Mesh>();
    mesh_->Upload(quad);
    built_ = shape;
  }
  RenderItem item = BaseItem();
  std::vector<std::shared_ptr<const Material>> own;
  if (SharedMaterials().empty()) {
    if (own_ == nullptr) {
      own_ = std::make_shared<Material>(ShaderId::Unlit, BlendMode::Alpha);
      own_->cull = CullMode::None;
    }
    // The tint is set every frame, the texture path only when Sprite differs from the last one
    // set.
    own_->SetColor("_Color", Tint);
    if (sprite_ != Sprite) {
      own_->SetTexturePath("_MainTex", Sprite);
      sprite_ = Sprite;
    }
    own.push_back(own_);
    item.materials = own;
  }
  item.mesh = mesh_.get();
  item.matrix = GetTransform().LocalToWorld();
  world.Submit(item);
}

}  // namespace dusk
