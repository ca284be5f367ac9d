/*
 * Defines which properties each shader declares, with their defaults, and stores a material's
 * values by name. The constructor copies the declared list into properties_ and notes its length;
 * setters then go through Slot, which reuses an entry or appends one, so declared entries stay at
 * the front. Getters search the same list and fall back to a neutral value when the name is absent
 * or holds another type. SetBlend ties depth writing and queue to the blend mode.
 */
#include "engine/render/Material.h"

#include <array>

namespace dusk {
namespace {

using Type = MaterialProperty::Type;

struct Declaration {
  const char* name;
  Type type;
  // A float's default is read from x alone. For a texture row this value is only copied along: the
  // property starts with no texture and no path.
  Vec4 value;
};

const Vec4 kWhite{1.0f};
const Vec4 kIdentityST{1, 1, 0, 0};
const Vec4 kEmission{1.0f, 0.55f, 0.2f, 1.0f};  // Warm, like embers.
const Vec4 kIce{0.55f, 0.85f, 1.0f, 0.6f};

std::vector<Declaration> Declarations(ShaderId shader) {
  switch (shader) {
    case ShaderId::Lit:
      return {{"_Color", Type::Vector, kWhite},
              {"_MainTex", Type::Texture, kWhite},
              {"_MainTex_ST", Type::Vector, kIdentityST},
              {"_Glow", Type::Float, Vec4(0.0f)},
              {"_EmissionColor", Type::Vector, kEmission},
              {"_Dissolve", Type::Float, Vec4(0.0f)},
              {"_DissolveColor", Type::Vector, Vec4(0.4f, 1.0f, 0.3f, 1.0f)}};
    case ShaderId::Unlit:
    case ShaderId::Billboard:
      return {{"_Color", Type::Vector, kWhite},
              {"_MainTex", Type::Texture, kWhite},
              {"_MainTex_ST", Type::Vector, kIdentityST},
              {"_Dissolve", Type::Float, Vec4(0.0f)},
              {"_Alpha", Type::Float, Vec4(1.0f)}};
    case ShaderId::Overlay:
      return {
          {"_Color", Type::Vector, kIce}, {"_Glow", Type::Float, Vec4(1.0f)}, {"_RimPower", Type::Float, Vec4(2.0f)}};
    case ShaderId::Outline:
      return {{"_Color", Type::Vector, Vec4(0.05f, 0.05f, 0.06f, 1.0f)}, {"_Width", Type::Float, Vec4(0.02f)}};
    case ShaderId::SeeThrough:
      return {{"_Color", Type::Vector, Vec4(0.6f, 0.9f, 0.7f, 0.25f)},
              {"_RimColor", Type::Vector, Vec4(0.5f, 1.0f, 0.7f, 1.0f)},
              {"_Glow", Type::Float, Vec4(0.0f)}};
  }
  // Reached only by a value outside the enumerators, which leaves the material without declared
  // properties.
  return {};
}

}  // namespace

// The match is exact and case-sensitive, so "lit" yields nothing.
std::optional<ShaderId> ParseShaderId(std::string_view name) {
  static constexpr std::array<std::pair<std::string_view, ShaderId>, 6> kNames{{{"Lit", ShaderId::Lit},
                                                                                {"Outline", ShaderId::Outline},
                                                                                {"Unlit", ShaderId::Unlit},
                                                                                {"Overlay", ShaderId::Overlay},
                                                                                {"SeeThrough", ShaderId::SeeThrough},
                                                                                {"Billboard", ShaderId::Billboard}}};
  for (const auto& [text, id] : kNames) {
    if (text == name) return id;
  }
  return std::nullopt;
}

Material::Material(ShaderId shader, BlendMode blend) : shader_(shader) {
  for (const Declaration& d : Declarations(shader)) properties_.push_back({d.name, d.type, d.value, nullptr, {}});
  // Taken before any setter can append, so it marks where the shader's own properties end.
  declared_ = static_cast<uint8_t>(properties_.size());
  // Overlays and the see-through look are see-through by nature.
  if (shader == ShaderId::Overlay && blend == BlendMode::Opaque) blend = BlendMode::Additive;
  // Only Opaque is replaced, which covers an omitted argument too; an explicit Additive stays. A
  // later SetBlend(Opaque) is not adjusted like this.
  if (shader == ShaderId::SeeThrough && blend == BlendMode::Opaque) blend = BlendMode::Alpha;
  SetBlend(blend);
  // Camera-facing strips turn either face to the camera; an outline shows only its inside, behind the mesh.
  if (shader == ShaderId::Billboard) cull = CullMode::None;
  if (shader == ShaderId::Outline) cull = CullMode::Front;
}

// Overwrites renderQueue and depthWrite, so custom values for them must be set after this call.
void Material::SetBlend(BlendMode blend) {
  blend_ = blend;
  depthWrite = blend == BlendMode::Opaque;
  renderQueue = blend == BlendMode::Opaque ? kOpaqueQueue : kTransparentQueue;
}

// Stops at declared_: a name that a setter added is found by the getters but not reported here.
bool Material::HasProperty(std::string_view name) const {
  for (uint8_t i = 0; i < declared_; ++i) {
    if (properties_[i].name == name) return true;
  }
  return false;
}

// The pointer refers into properties_ and is invalid once Slot appends an entry.
MaterialProperty* Material::Find(std::string_view name) {
  for (MaterialProperty& p : properties_) {
    if (p.name == name) return &p;
  }
  return nullptr;
}

const MaterialProperty* Material::Find(std::string_view name) const { return const_cast<Material*>(this)->Find(name); }

// Reusing an entry changes only its type; the old value, texture and path remain until the caller
// overwrites them. A new entry may move the whole list, so the reference must be used before
// another property is added.
MaterialProperty& Material::Slot(std::string_view name, Type type) {
  if (MaterialProperty* p = Find(name)) {
    p->type = type;
    return *p;
  }
  properties_.push_back({std::string(name), type, Vec4(0.0f), nullptr, {}});
  return properties_.back();
}

void Material::SetFloat(std::string_view name, float value) { Slot(name, Type::Float).value = Vec4(value, 0, 0, 0); }
void Material::SetVector(std::string_view name, Vec4 value) { Slot(name, Type::Vector).value = value; }
void Material::SetTexture(std::string_view name, std::shared_ptr<Texture> texture) {
  MaterialProperty& slot = Slot(name, Type::Texture);
  slot.texture = std::move(texture);
  // A slot holds either a texture or a path, so setting one drops the other.
  slot.texturePath.clear();
}

void Material::SetTexturePath(std::string_view name, std::string path) {
  MaterialProperty& slot = Slot(name, Type::Texture);
  // The path counts only while there is no texture, so an old one must go for the new path to take
  // effect.
  slot.texture = nullptr;
  slot.texturePath = std::move(path);
}

void Material::SetTextureOffset(std::string_view name, Vec2 offset) {
  const std::string key = std::string(name) + "_ST";
  // The lookup comes first because GetVector returns zeros for a missing name, which would mean a
  // scale of zero. With (2, 2, 0, 0) stored, an offset of (0.5, 0) gives (2, 2, 0.5, 0).
  Vec4 st = Find(key) != nullptr ? GetVector(key) : kIdentityST;
  SetVector(key, {st.x, st.y, offset.x, offset.y});
}

void Material::SetTextureScale(std::string_view name, Vec2 scale) {
  const std::string key = std::string(name) + "_ST";
  Vec4 st = Find(key) != nullptr ? GetVector(key) : kIdentityST;
  SetVector(key, {scale.x, scale.y, st.z, st.w});
}

float Material::GetFloat(std::string_view name) const {
  const MaterialProperty* p = Find(name);
  // No conversion between types: asking for a vector property as a float gives 0, not its x.
  return p != nullptr && p->type == Type::Float ? p->value.x : 0.0f;
}

Vec4 Material::GetVector(std::string_view name) const {
  const MaterialProperty* p = Find(name);
  return p != nullptr && p->type == Type::Vector ? p->value : Vec4(0.0f);
}

Color Material::GetColor(std::string_view name) const {
  const MaterialProperty* p = Find(name);
  if (p == nullptr || p->type != Type::Vector) return {};
  return {p->value.x, p->value.y, p->value.z, p->value.w};
}

}  // namespace dusk
