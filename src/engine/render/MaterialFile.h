#pragma once
// Materials as files: "Materials/Frozen" is assets/Materials/Frozen.json.
//
//   { "Shader": "Overlay", "Blend": "Additive", "Queue": 3100, "Cull": "None", "DepthWrite": false,
//     "Properties": { "_Color": "#88CCFFAA", "_Glow": 1.5, "_MainTex": "Sprites/Frost", "_MainTex_ST": [2, 2, 0, 0] } }
//
// A property is a number (float), a "#RRGGBB[AA]" colour, a list of two to four numbers (vector) or a texture's
// resource path. Only "Shader" is required.

#include <string>

#include "engine/base/Json.h"
#include "engine/render/Material.h"

namespace dusk {

/// Reads a material; false with the reason (naming the member) on an unknown member or a bad value.
bool ReadMaterial(const Json& json, Material& out, std::string& error);
/// Lets Asset<Material> load material files.
void RegisterMaterialLoader();

}  // namespace dusk
