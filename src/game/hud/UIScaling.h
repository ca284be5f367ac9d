#pragma once
// Keeps the 1080 x 1920 portrait design readable on other screens: a canvas matches the screen's width, or its
// height when the screen is wider than the design; UI particle effects shrink on screens narrower than 9:16.

#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace dusk {
class Canvas;
class Transform;
}  // namespace dusk

namespace duskline {

class UIScaler final : public dusk::Component {
 public:
  dusk::Ref<dusk::Canvas> scaler;                       ///< The canvas of this object.
  float standard_width = 1080, standard_height = 1920;  ///< The canvas's reference resolution.
  float device_width = 0, device_height = 0;            ///< The screen size last applied, pixels.

  static void Describe(dusk::Schema<UIScaler>&) {}

  /// Matches the height (1) on a screen wider than the reference, else the width (0).
  static float MatchFor(dusk::Vec2 screen, dusk::Vec2 reference);

 protected:
  void OnCreated() override;
  void OnFrame() override;

 private:
  void Apply();
};

class UIParticleScale final : public dusk::Component {
 public:
  struct ScaleData {
    dusk::Ref<dusk::Transform> transform;
    dusk::Vec3 beginScale{1.0f};
  };
  float designWidth = 1080, designHeight = 1920;
  std::vector<ScaleData> scaleDatas;

  static void Describe(dusk::Schema<UIParticleScale>& s) {
    s.Field("designWidth", &UIParticleScale::designWidth).Field("designHeight", &UIParticleScale::designHeight);
  }

  /// The factor on the particle effects' own scale for a screen: below 1 only on screens narrower than the design.
  static float FactorFor(dusk::Vec2 screen, dusk::Vec2 design);

 protected:
  void OnCreated() override;
  void OnStart() override;
};

}  // namespace duskline
