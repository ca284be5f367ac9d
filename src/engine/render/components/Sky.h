#pragma once
// A scene's own sky, fog and ambient light. While enabled it sets them on the render system's environment, which the
// frames light everything by; disabled or destroyed, it puts back what it found, so that a map's dusk leaves with
// the map. Light colours are linear; sky and fog colours are display colours (see Environment).

#include "engine/render/Environment.h"
#include "engine/scene/Component.h"

namespace dusk {

class Sky final : public Component {
 public:
  Color Zenith{0.13f, 0.17f, 0.38f, 1.0f};
  Color Horizon{0.93f, 0.62f, 0.45f, 1.0f};
  Color Below{0.32f, 0.25f, 0.27f, 1.0f};  ///< The sky under the horizon.
  Color SunGlow{1.0f, 0.7f, 0.4f, 1.0f};
  Color Skyline{0.27f, 0.22f, 0.33f, 1.0f};
  float SkylineHeight = 5.0f;  ///< Degrees above the horizon.
  Color Fog{0.86f, 0.6f, 0.48f, 1.0f};
  float FogStart = 15.0f;                       ///< Metres.
  float FogEnd = 120.0f;                        ///< Metres.
  Color SkyLight{0.2f, 0.25f, 0.4f, 1.0f};      ///< Linear.
  Color GroundLight{0.15f, 0.1f, 0.09f, 1.0f};  ///< Linear.

  static void Describe(Schema<Sky>& s) {
    s.Field("Zenith", &Sky::Zenith).Field("Horizon", &Sky::Horizon).Field("Below", &Sky::Below);
    s.Field("SunGlow", &Sky::SunGlow).Field("Skyline", &Sky::Skyline).Field("SkylineHeight", &Sky::SkylineHeight);
    s.Field("Fog", &Sky::Fog).Field("FogStart", &Sky::FogStart).Field("FogEnd", &Sky::FogEnd);
    s.Field("SkyLight", &Sky::SkyLight).Field("GroundLight", &Sky::GroundLight);
  }

 private:
  void OnEnabled() override;
  void OnDisabled() override;

  Environment found_;  ///< The environment before this sky was applied.
  bool applied_ = false;
};

}  // namespace dusk
