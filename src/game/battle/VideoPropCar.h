#pragma once
// A destructible car with a turret: the turret turns toward its target and fires physical bullets; ten hits wreck
// the car.

#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Asset.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace dusk {
class SceneObject;
class Template;
class Transform;
}  // namespace dusk

namespace duskline {

class FireEffect;

/// Fires `BulletPrefab` from every spawn point each `Interval` seconds.
class FireBullet final : public dusk::Component {
 public:
  float Interval = 1;  ///< s
  dusk::Asset<dusk::Template> BulletPrefab;
  std::vector<dusk::Ref<dusk::Transform>> SpawnPoints;
  float Force = 20;  ///< m/s of a bullet along its spawn point's forward
  float lastTime = 0;

  static void Describe(dusk::Schema<FireBullet>& s);

 protected:
  void OnFrame() override;
};

/// Turns `FireBase` toward `Target`.
class RotateToTarget final : public dusk::Component {
 public:
  dusk::Ref<dusk::Transform> FireBase;
  dusk::Ref<dusk::Transform> Target;
  float RotateSpeed = 8;  ///< Slerp factor per frame; 1 and above reach the target direction at once.
  dusk::Vec3 currentAim{0};

  static void Describe(dusk::Schema<RotateToTarget>& s);

 protected:
  void OnFrame() override;
};

class VideoPropCarHandler final : public dusk::Component {
 public:
  int Hp = 10;                                            ///< Hits it takes.
  std::vector<dusk::Ref<dusk::SceneObject>> DeadEffects;  ///< Shown when it dies.
  bool DestroyOnDead = true;
  dusk::Ref<duskline::FireEffect> FireEffectScript;  ///< Its muzzle fire, stopped when the wreck stays.
  dusk::Ref<duskline::RotateToTarget> RotateToTargetScript;
  dusk::Ref<duskline::FireBullet> FireBulletScript;
  bool isAlive = true;

  static void Describe(dusk::Schema<VideoPropCarHandler>& s);
  /// Named message "OnHit": one hit takes one point.
  void OnHit();

 private:
  void Die();
};

}  // namespace duskline
