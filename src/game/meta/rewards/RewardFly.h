#pragma once
// Reward fly effects: one EasyDiamondMove in the menu canvas hears every request and plays a burst of icons, each a
// copy of its icon template that rises, drops aside, hangs a moment and flies into the counter, then destroys itself.

#include <string>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"
#include "game/meta/rewards/EasyDiamondParameter.h"

namespace dusk {
class Image;
class SceneObject;
}  // namespace dusk

namespace duskline {

/// The drawn timing and way points of one flying icon, shared by both icon kinds.
struct FlyTimings {
  float UpTimeMin = 0.2f, UpTimeMax = 0.3f;      ///< Seconds.
  float DownTimeMin = 0.2f, DownTimeMax = 0.3f;  ///< Seconds.
  float StayTimeMin = 0.2f, StayTimeMax = 0.3f;  ///< Seconds.
  float FlyTimeMin = 0.6f, FlyTimeMax = 0.8f;    ///< Seconds.
  float upTime = 0, downTime = 0, stayTime = 0, flyTime = 0;
  dusk::Vec3 positionTemp1{0}, positionTemp2{0};  ///< Local space.
};

/// One coin, diamond or experience icon of a burst.
class DiamondSpawner final : public dusk::Component, public FlyTimings {
 public:
  dusk::Ref<dusk::Image> ImgIcon;
  std::string SpriteDiamond, SpriteCoin, SpriteExp;  ///< Sprite paths.
  bool isLevelFly = false;

  static void Describe(dusk::Schema<DiamondSpawner>& schema);
  /// Sets the icon and starts its flight, on real time: it flies while the game is paused.
  void Init(dusk::Vec3 targetPosition, DiamondSpawnerType type, bool levelFly);
};

/// An experience value flying to its counter; nothing raises its event yet, so it keeps the template's look.
class ExpSpawer final : public dusk::Component, public FlyTimings {
 public:
  dusk::Ref<dusk::SceneObject> TextCoin;  ///< Not written.

  static void Describe(dusk::Schema<ExpSpawer>& schema);
  /// Starts its flight on scaled time; the type is not used.
  void Init(dusk::Vec3 targetPosition, DiamondSpawnerType type);
};

class EasyDiamondMove final : public dusk::Component {
 public:
  dusk::Ref<dusk::SceneObject> DiamondSpawnerPrefab;  ///< Holds a DiamondSpawner; copied per icon.
  dusk::Ref<dusk::SceneObject> ExpSpawerPrefab;       ///< Holds an ExpSpawer.

  static void Describe(dusk::Schema<EasyDiamondMove>& schema);
  void Play(const EasyDiamondParameter& parameter);
  void PlayExp(const EasyDiamondParameter& parameter);

 protected:
  void OnStart() override;
  void OnDestroyed() override;

 private:
  dusk::Routine Burst(EasyDiamondParameter parameter, bool exp);
  bool subscribed_ = false;
};

/// Draws the four times and the two way points from `start` (local), and runs the flight on `object`'s transform:
/// up, down aside, stay, then into `target` (world); the object is destroyed at the end if it still exists.
void RunFlight(dusk::SceneObject& object, FlyTimings& timings, dusk::Vec3 target, bool unscaled);

}  // namespace duskline
