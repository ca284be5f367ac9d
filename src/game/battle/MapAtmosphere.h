#pragma once
// A map's own sky and fog. While it is enabled the scene is drawn under these values instead of the default evening;
// when it is disabled or its map is unloaded the light that stood before it comes back. Only one map is loaded at a
// time, so only one of these is ever enabled.

#include "engine/render/Environment.h"
#include "engine/scene/Component.h"

namespace duskline {

class MapAtmosphere final : public dusk::Component {
 public:
  float FogStart = 15.0f;  ///< Metres where the fog begins.
  float FogEnd = 120.0f;   ///< Metres where it hides everything.
  dusk::Color Fog{0.86f, 0.6f, 0.48f, 1.0f};
  dusk::Color SkyZenith{0.13f, 0.17f, 0.38f, 1.0f};
  dusk::Color SkyHorizon{0.93f, 0.62f, 0.45f, 1.0f};
  dusk::Color Skyline{0.27f, 0.22f, 0.33f, 1.0f};  ///< The far city's silhouette.
  float SkylineHeight = 5.0f;                      ///< Degrees above the horizon of its tallest towers.

  static void Describe(dusk::Schema<MapAtmosphere>& s) {
    s.Field("FogStart", &MapAtmosphere::FogStart)
        .Field("FogEnd", &MapAtmosphere::FogEnd)
        .Field("Fog", &MapAtmosphere::Fog);
    s.Field("SkyZenith", &MapAtmosphere::SkyZenith).Field("SkyHorizon", &MapAtmosphere::SkyHorizon);
    s.Field("Skyline", &MapAtmosphere::Skyline).Field("SkylineHeight", &MapAtmosphere::SkylineHeight);
  }

 private:
  void OnEnabled() override;
  void OnDisabled() override;

  dusk::Environment before_;
  bool applied_ = false;
};

}  // namespace duskline
