#pragma once
// The bonus flyer: while the player idles in the menu, a tappable flyer crosses the screen along a placed path once a
// minute, out and back mirrored. A tap opens the bonus panel, which pays a whole level's kills ten times over for a
// rewarded video.

#include <functional>
#include <utility>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Tween.h"

namespace dusk {
class Image;
class SceneObject;
class Text;
}  // namespace dusk

namespace duskline {

struct QuollixError;
struct QuollixPlacement;

/// The flyer's path: a spline through the waypoints, rebuilt when the layout moves them.
class UFORunPathManager final : public dusk::Component {
 public:
  static UFORunPathManager* Instance() { return instance_.Get(); }

  std::vector<dusk::Ref<dusk::SceneObject>> Points;  ///< Waypoints, at least one.
  std::vector<dusk::Vec3> pointPositions;            ///< First and last doubled as the spline's end controls.
  /// Each flying object with its running tween.
  std::vector<std::pair<dusk::Ref<dusk::SceneObject>, dusk::TweenRef>> MoveObjects;

  static void Describe(dusk::Schema<UFORunPathManager>& schema);
  /// Flies `go` along the path and back (mirrored on the way back) in `duration` seconds each way; `onComplete`
  /// runs once it is back. False, flying nothing, without waypoints.
  bool MoveTarget(dusk::SceneObject& go, float duration, std::function<void()> onComplete);
  /// Pauses the object's tween and forgets it.
  void StopMoveTarget(const dusk::SceneObject& go);

 protected:
  void OnCreated() override { instance_ = this; }
  void OnStart() override { RebuildPath(); }
  void OnFrame() override;
  void OnDestroyed() override;

 private:
  void RebuildPath();
  static inline dusk::Ref<UFORunPathManager> instance_;
};

class GroupUFO final : public dusk::Component {
 public:
  dusk::Ref<dusk::SceneObject> UFOPrefab;  ///< The flyer's button, copied per flight.
  float lastUFOSpawnTime = 0;              ///< Scaled game seconds of the last spawn.
  dusk::Ref<dusk::SceneObject> UFO;        ///< The flyer on screen, or none.

  static void Describe(dusk::Schema<GroupUFO>& schema);
  void SpawnUFO();
  void DestroyUFO();
  void OnClickUFO();

 protected:
  void OnStart() override;
  void OnFrame() override;
};

class UFOBonusPanel final : public dusk::Component {
 public:
  dusk::Ref<dusk::Image> ImgIcon;  ///< Where the reward's coins fly from.
  dusk::Ref<dusk::Text> TextDesc;
  dusk::Ref<dusk::Text> TextGetReward;
  dusk::Ref<dusk::Image> ImgVideo;
  int cacheRewardCoinCount = 0;  ///< Fixed when the panel opens.

  static void Describe(dusk::Schema<UFOBonusPanel>& schema);
  /// Fixes and shows the reward: a kill's base coins × RandomRewardEnemyMultiple × the last level's enemies.
  void Init();
  void OnClickGet();
  void OnClickClose();
  void OnVideoReward(const QuollixPlacement* placement);
  void OnVideoEnd();
  void OnVideoFailed(const QuollixError& error);

  /// The reward for a level of `enemies` enemies at a kill's `baseCoins`, saturated.
  static int RewardCoins(int baseCoins, int enemies);

 protected:
  void OnCreated() override;

 private:
  bool paid_ = false;  ///< This opening's reward was paid.
};

}  // namespace duskline
