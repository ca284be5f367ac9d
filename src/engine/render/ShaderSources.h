#pragma once
// GLSL ES 3.00 sources of the built-in shaders. Mesh shaders share one vertex stage; "#define SKINNED" there
// blends each vertex by up to four bones of a palette of at most kMaxBones.

#include <string_view>

namespace dusk::shaders {

inline constexpr int kMaxBones = 96;
/// Metres off a surface, along its normal, at which it looks up its shadow ("SHADOW_OFFSET" in the vertex stage).
inline constexpr float kShadowOffset = 0.04f;

extern const std::string_view kMeshVertex;
/// Light, shadows, fog, tone mapping and dissolving, put where a fragment stage says "#pragma lighting".
extern const std::string_view kLighting;
extern const std::string_view kLitFragment;  ///< "#define SEE_THROUGH" makes the see-through look.
extern const std::string_view kUnlitFragment;
extern const std::string_view kOverlayFragment;
extern const std::string_view kOutlineFragment;  ///< With "#define OUTLINE" in the vertex stage.
extern const std::string_view kBillboardVertex;  ///< Pairs with kUnlitFragment.
extern const std::string_view kSkyVertex;        ///< One triangle over the screen; also carries the edge smoothing.
extern const std::string_view kSkyFragment;
extern const std::string_view kFxaaFragment;    ///< Smooths the edges of a finished picture.
extern const std::string_view kShadowFragment;  ///< Pairs with kMeshVertex.

}  // namespace dusk::shaders
