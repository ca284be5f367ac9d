/*
 * Builds a Material from parsed JSON and registers a loader that does this for the asset cache.
 * ReadMaterial settles shader and blend first, because they determine the defaults, then applies
 * the other members over them in the order Members() gives. Failure travels upward as text: the
 * readers name the member and the loader puts the file in front.
 */
#include "engine/render/MaterialFile.h"

#include "engine/base/Files.h"
#include "engine/scene/Asset.h"

namespace dusk {
namespace {

// The JSON type alone decides the property's type; the name is not checked against the shader's
// declared ones. Of strings, "#88CCFFAA" is parsed as a colour and "Sprites/Frost" is kept as a
// path.
bool ReadProperty(const std::string& name, const Json& value, Material& out, std::string& error) {
  if (value.IsNumber()) {
    out.SetFloat(name, value.AsFloat());
    return true;
  }
  if (value.IsString()) {
    const std::string& text = value.AsString();
    Color color;
    if (!text.empty() && text[0] == '#') {
      if (!ParseHtmlColor(text.c_str(), color)) {
        error = "Properties: " + name + ": bad colour \"" + text + "\"";
        return false;
      }
      out.SetColor(name, color);
    } else {
      out.SetTexturePath(name, text);
    }
    return true;
  }
  if (value.IsArray() && value.Size() >= 2 && value.Size() <= 4) {
    // Components not listed stay zero: [2, 2] becomes (2, 2, 0, 0).
    Vec4 v{0.0f};
    for (size_t i = 0; i < value.Size(); ++i) {
      // Leaves for the shared error below. The vector is stored only after its last element proved
      // to be a number, so no partial value gets in.
      if (!value[i].IsNumber()) break;
      v[static_cast<int>(i)] = value[i].AsFloat();
      if (i + 1 == value.Size()) {
        out.SetVector(name, v);
        return true;
      }
    }
  }
  error = "Properties: " + name + ": expected a number, a colour, a vector or a texture path";
  return false;
}

}  // namespace

bool ReadMaterial(const Json& json, Material& out, std::string& error) {
  const Json* shaderName = json.Find("Shader");
  const std::optional<ShaderId> shader = shaderName != nullptr ? ParseShaderId(shaderName->AsString()) : std::nullopt;
  if (!shader) {
    error = shaderName == nullptr ? "Shader: missing" : "Shader: unknown \"" + shaderName->AsString() + "\"";
    return false;
  }
  BlendMode blend = BlendMode::Opaque;
  if (const Json* b = json.Find("Blend")) {
    const std::string& text = b->AsString();
    if (text == "Alpha") {
      blend = BlendMode::Alpha;
    } else if (text == "Additive") {
      blend = BlendMode::Additive;
    } else if (text != "Opaque") {
      error = "Blend: expected Opaque, Alpha or Additive";
      return false;
    }
  }
  // Replaces everything in out, its name included. Shader and blend errors return before this and
  // leave out untouched; later errors leave it partly filled.
  out = Material(*shader, blend);
  for (const Json::Member& member : json.Members()) {
    const std::string& key = member.first;
    const Json& value = member.second;
    if (key == "Shader" || key == "Blend") continue;
    // The type test belongs to the condition, so a known key with the wrong type falls through to
    // the final error like an unknown key.
    if (key == "Queue" && value.IsInt()) {
      out.renderQueue = static_cast<int>(value.AsInt());
    } else if (key == "DepthWrite" && value.IsBool()) {
      out.depthWrite = value.AsBool();
    } else if (key == "DepthTest" && value.IsBool()) {
      out.depthTest = value.AsBool();
    } else if (key == "Cull" && value.IsString()) {
      const std::string& text = value.AsString();
      if (text == "Back") {
        out.cull = CullMode::Back;
      } else if (text == "Front") {
        out.cull = CullMode::Front;
      } else if (text == "None") {
        out.cull = CullMode::None;
      } else {
        error = "Cull: expected Back, Front or None";
        return false;
      }
    } else if (key == "Properties" && value.IsObject()) {
      for (const Json::Member& property : value.Members()) {
        if (!ReadProperty(property.first, property.second, out, error)) return false;
      }
    } else {
      error = key + ": unknown member or wrong type";
      return false;
    }
  }
  return true;
}

void RegisterMaterialLoader() {
  // The cache entry is keyed by type, and the shared_ptr<void> still destroys a Material, because
  // it shares ownership with the pointer that make_shared created.
  AssetCache::SetLoader(typeid(Material), [](const std::string& path, std::string& error) -> std::shared_ptr<void> {
    const std::string file = AssetFile(path, ".json");
    const std::optional<std::string> text = ReadFile(file);
    if (!text) {
      error = file + ": missing";
      return nullptr;
    }
    Json json;
    std::string reason;
    if (!Json::Parse(*text, json, &reason)) {
      error = file + ": " + reason;
      return nullptr;
    }
    auto material = std::make_shared<Material>();
    // Read into a fresh object that is dropped on failure, so a half-read material is not handed
    // out.
    if (!ReadMaterial(json, *material, reason)) {
      error = file + ": " + reason;
      return nullptr;
    }
    // Set last, since ReadMaterial assigns over the whole object and would erase it.
    material->name = path;
    return material;
  });
}

}  // namespace dusk
