#pragma once
// A shader with named properties (floats, vectors, colours, textures) and its blend and depth state. Renderers share
// materials; one that must change for one actor alone takes a copy (Clone) and owns it.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Math.h"

namespace dusk {

class Texture;

/// The built-in shaders.
enum class ShaderId : uint8_t {
  Lit,      ///< Vertex colour x "_Color" x "_MainTex" under the sun, sky light, shadows and fog; "_Glow", "_Dissolve".
  Unlit,    ///< "_Color" x "_MainTex" x vertex colour, as it is: sprites, flashes, the lens.
  Overlay,  ///< A rim glow and tint drawn over a mesh again (frozen, glowing).
  SeeThrough,  ///< Lit, its alpha rising toward the silhouette.
  Billboard,   ///< Particles, lines and trails: camera-facing, vertex colour x "_Color" x "_MainTex".
  Outline,     ///< The mesh grown by "_Width" metres along its normals, inside out, in "_Color".
};

/// Parses a shader's name ("Lit", "Unlit", ...); nothing for an unknown one.
std::optional<ShaderId> ParseShaderId(std::string_view name);

enum class BlendMode : uint8_t { Opaque, Alpha, Additive };
enum class CullMode : uint8_t { Back, Front, None };

/// Queues in drawing order; below kTransparentQueue sorts front to back, from it on back to front.
inline constexpr int kOpaqueQueue = 2000;
inline constexpr int kTransparentQueue = 3000;
inline constexpr int kOverlayQueue = 4000;

struct MaterialProperty {
  enum class Type : uint8_t { Float, Vector, Texture };
  std::string name;
  Type type = Type::Float;
  Vec4 value{0.0f};  ///< A float in x; a colour as r, g, b, a.
  std::shared_ptr<Texture> texture;
  std::string texturePath;  ///< Resource path of a texture loaded when first drawn, when `texture` is none.
};

class Material {
 public:
  explicit Material(ShaderId shader = ShaderId::Lit, BlendMode blend = BlendMode::Opaque);

  /// A copy with its own properties, for one renderer alone.
  std::shared_ptr<Material> Clone() const { return std::make_shared<Material>(*this); }

  ShaderId Shader() const { return shader_; }
  BlendMode Blend() const { return blend_; }
  /// Also sets the depth writing and queue that go with the mode.
  void SetBlend(BlendMode blend);
  bool IsTransparent() const { return renderQueue >= kTransparentQueue; }

  /// True when the shader reads a property of that name.
  bool HasProperty(std::string_view name) const;
  void SetFloat(std::string_view name, float value);
  void SetVector(std::string_view name, Vec4 value);
  void SetColor(std::string_view name, Color value) { SetVector(name, value.ToVec4()); }
  void SetTexture(std::string_view name, std::shared_ptr<Texture> texture);
  /// A texture by resource path ("Sprites/Frost"), loaded by the renderer when first drawn.
  void SetTexturePath(std::string_view name, std::string path);
  /// Offset and scale of a texture's coordinates, kept in "<name>_ST" as (scale x, scale y, offset x, offset y).
  void SetTextureOffset(std::string_view name, Vec2 offset);
  void SetTextureScale(std::string_view name, Vec2 scale);
  /// Values of an unset or unknown property: 0, a zero vector, white, none.
  float GetFloat(std::string_view name) const;
  Vec4 GetVector(std::string_view name) const;
  Color GetColor(std::string_view name) const;
  const std::vector<MaterialProperty>& Properties() const { return properties_; }

  std::string name;
  int renderQueue = kOpaqueQueue;
  CullMode cull = CullMode::Back;
  bool depthWrite = true;
  bool depthTest = true;

 private:
  MaterialProperty* Find(std::string_view name);
  const MaterialProperty* Find(std::string_view name) const;
  MaterialProperty& Slot(std::string_view name, MaterialProperty::Type type);

  ShaderId shader_ = ShaderId::Lit;
  BlendMode blend_ = BlendMode::Opaque;
  std::vector<MaterialProperty> properties_;  // The shader's own first, with their defaults.
  uint8_t declared_ = 0;                      // How many of properties_ the shader declares.
};

}  // namespace dusk
