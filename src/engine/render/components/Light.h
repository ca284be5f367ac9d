#pragma once
// A light on a scene object. A directional light is the sun: it shines along the object's forward axis. A point
// light brightens what is within its range (a muzzle flash, a lamp). Switch it with the component's enabled flag:
// while a scene has a directional light, the sun shines only when that light is enabled.

#include "engine/scene/Component.h"

namespace dusk {

class Light final : public Component {
 public:
  enum class Kind : uint8_t { Directional, Point };

  Kind Type = Kind::Directional;
  Color Tint{1.0f, 0.75f, 0.5f, 1.0f};  ///< Linear colour.
  float Intensity = 2.0f;
  float Range = 6.0f;   ///< Metres, for a point light.
  bool Shadows = true;  ///< A directional light's shadows.

  static void Describe(Schema<Light>& s) {
    s.Field("Type", &Light::Type).Field("Color", &Light::Tint).Field("Intensity", &Light::Intensity);
    s.Field("Range", &Light::Range).Field("Shadows", &Light::Shadows);
  }

 private:
  void OnCreated() override;
  void OnDestroyed() override;
};

}  // namespace dusk
