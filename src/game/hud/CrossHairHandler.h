#pragma once
// The battle crosshair: its parts spread with each shot and shrink back, it turns red over an enemy, a kill plays a
// short animation and a radial fill shows reload progress. The battle world places the group at the aim point.

#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace dusk {
class ClipAnimation;
class Image;
class RectTransform;
class Transform;
}  // namespace dusk

namespace duskline {

class CharacterMotor;

class CrossHairHandler : public dusk::Component {
 public:
  std::vector<dusk::Ref<dusk::Transform>> ChangeScaleTransforms;
  std::vector<dusk::Ref<dusk::RectTransform>> ChangePositionTransforms;  ///< Moved outward along their own up.
  std::vector<dusk::Ref<dusk::Image>> ImgsOnAim;
  dusk::Ref<dusk::Image> ImgLoadBullet;
  dusk::Ref<dusk::ClipAnimation> AnimationKill;
  float EnlargeSpeed = 0;  ///< Spread growth per shot, per second of frame time.
  float ShrinkSpeed = 0;   ///< Spread shrink per second.
  float MaxScale = 1;      ///< Largest spread factor.

  float CurrentScale() const { return currentScale_; }

  static void Describe(dusk::Schema<CrossHairHandler>& s);

 protected:
  void OnCreated() override;
  void OnStart() override;
  void OnDestroyed() override;
  void OnAfterFrame() override;

 private:
  void OnDoFire();
  void OnEnterAim(CharacterMotor* motor);
  void OnExitAim();
  void OnKill();
  void OnReticleReloadBullet(float fill);
  void Apply();
  void Tint(dusk::Color color);

  float currentScale_ = 1;
  std::vector<dusk::Vec2> startPositions_;
};

}  // namespace duskline
