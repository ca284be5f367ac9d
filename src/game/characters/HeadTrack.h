#pragma once
// Turns a character's spine and head toward a look position within angle limits, relaxing back to neutral when the
// position leaves them. Owned by the simple arm-aiming controller (ShooterManager); no battle body uses it.

#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace duskline {

class Actor;

class HeadTrack {
 public:
  explicit HeadTrack(Actor& actor);
  virtual ~HeadTrack() = default;

  dusk::Vec3 upDownAxis{1, 0, 0};  ///< In each bone's frame: the axis of the vertical turn.
  float freeHeadWeight = 0.6f;
  float freeBodyWeight = 0.6f;
  float strafeHeadWeight = 0.6f;  ///< While IsStrafing.
  float strafeBodyWeight = 0.6f;
  float smooth = 10;  ///< Smoothing rate of the weights and angles.
  bool cancelTrackOutOfAngle = true;
  dusk::Vec2 horizontalAngleLimit{-100, 100};  ///< Degrees.
  dusk::Vec2 verticalAngleLimit{-80, 80};
  bool considerHeadAnimationForward = false;
  dusk::Vec2 defaultOffsetSpine{0.0f};  ///< Degrees; x vertical, y horizontal.
  dusk::Vec2 defaultOffsetHead{0.0f};
  dusk::Vec2 offsetSpine{0.0f};
  dusk::Vec2 offsetHead{0.0f};
  bool autoFindBones = true;
  bool IsStrafing = false;

  dusk::Ref<dusk::Transform> head;
  std::vector<dusk::Ref<dusk::Transform>> spines;  ///< From the head's parent down toward the hips, at most 4.
  dusk::Ref<dusk::Transform> forwardReference;     ///< "FWRF" under the head.
  float headHeight = 1;                            ///< Metres from the actor to the head.
  dusk::Vec3 currentLookPosition{0.0f};

  void OnStart();
  void UpdateHeadTrack();
  void SetLookTarget(dusk::Transform* target) { lookTarget_ = target; }
  /// Looks at `point` for `time` seconds, then back at the look position.
  void SetTemporaryLookPoint(dusk::Vec3 point, float time);
  virtual void RemoveLookTarget(dusk::Transform* target);
  void ResetValues();

  float HeadWeight() const { return headWeight_; }
  float BodyWeight() const { return bodyWeight_; }

 protected:
  virtual void SetLookAtPosition(dusk::Vec3 point, float headWeight, float bodyWeight);
  virtual bool IgnoreHeadTrack() const { return false; }

 private:
  dusk::Vec3 HeadPoint() const;
  /// Vertical (x, positive downward) and horizontal (y) degrees of a direction in the actor's frame.
  dusk::Vec2 AnglesOf(dusk::Vec3 direction) const;

  dusk::Ref<Actor> actor_;
  dusk::Ref<dusk::Transform> lookTarget_;
  dusk::Vec3 temporaryPoint_{0.0f};
  float temporaryTime_ = 0;  ///< Seconds.
  float xRotation = 0, yRotation = 0;
  float headWeight_ = 0, bodyWeight_ = 0;
  float xAngle = 0, yAngle = 0;
};

}  // namespace duskline
