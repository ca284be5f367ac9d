#pragma once
// The light of a scene: a low sun with its shadows, the light of the sky and the ground, the sky's own colours and
// the fog. Light colours are linear and may exceed 1; sky and fog colours are display colours, so that distant
// things melt into the horizon exactly.

#include <cstdint>

#include "engine/math/Math.h"

namespace dusk {

struct PointLight {
  Vec3 position{0.0f};
  Color color{1.0f, 0.8f, 0.5f, 1.0f};  ///< Linear, intensity included.
  float range = 6.0f;                   ///< Metres where its light ends.
};

struct Environment {
  static constexpr int kMaxPointLights = 4;

  /// Toward the sun; a warm, low evening sun by default.
  Vec3 sunDirection = Normalize(Vec3(0.45f, 0.42f, -0.79f));
  Color sunColor{1.6f, 1.0f, 0.56f, 1.0f};
  bool sunEnabled = true;
  Color skyLight{0.2f, 0.25f, 0.4f, 1.0f};      ///< Linear light from straight above.
  Color groundLight{0.15f, 0.1f, 0.09f, 1.0f};  ///< Linear light bounced from below.
  Color rimColor{0.16f, 0.2f, 0.34f, 1.0f};     ///< Linear sky light on silhouettes.
  float exposure = 0.9f;

  /// Darkening where walls meet the ground, up to baseHeight metres above groundHeight.
  float groundHeight = 0.0f;
  float baseHeight = 0.7f;
  float baseShade = 0.55f;  ///< Share of the light left at the very base.

  Color skyZenith{0.13f, 0.17f, 0.38f, 1.0f};
  Color skyHorizon{0.93f, 0.62f, 0.45f, 1.0f};
  Color skyGround{0.32f, 0.25f, 0.27f, 1.0f};
  Color sunGlow{1.0f, 0.7f, 0.4f, 1.0f};
  Color skyline{0.27f, 0.22f, 0.33f, 1.0f};  ///< The far city's silhouette.
  float skylineHeight = 5.0f;                ///< Degrees above the horizon of its tallest towers.

  Color fog{0.86f, 0.6f, 0.48f, 1.0f};
  float fogStart = 15.0f;  ///< Metres where fog begins.
  float fogEnd = 120.0f;   ///< Metres where it hides everything.

  bool shadows = true;
  int shadowMapSize = 2048;      ///< Texels on a side.
  float shadowDistance = 40.0f;  ///< Metres from the fitted camera that receive shadows.
  float shadowStrength = 0.78f;  ///< Share of the sun's light a shadow takes away.

  PointLight pointLights[kMaxPointLights];
  int pointLightCount = 0;
};

}  // namespace dusk
