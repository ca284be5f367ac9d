#pragma once
// The battle camera on the main camera's object. Its target is the player's motor, whose body is hidden, so it works
// as a first-person view: each frame it stands at the camera base of the equipped gun's first-person view and looks
// along the base angles plus a share of the player's aim angles. It also gives the aim point the input fires at,
// the aim limits the touch pads clamp to, the crosshair's place and opacity, the field of view and the shakes.
//
// Frame order: the per-frame step asks the target motor for a late update; the motor's after-frame step ends by
// calling the pose update (OnCharacterLateUpdate); the camera's own after-frame step then places the crosshair, and
// runs the pose update itself when the motor did not.

#include <string>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/characters/CharacterListeners.h"
#include "game/hud/CameraStates.h"

namespace dusk {
class Camera;
class Transform;
}  // namespace dusk

namespace duskline {

class CharacterMotor;
class ThirdPersonController;
struct ScopeInfo;

class ThirdPersonCamera : public dusk::Component, public ICharacterLateCamera {
 public:
  // ---- Settings
  bool ShakingAffectsAim = true;
  bool AskForSmoothRotations = true;
  CameraStates States = CameraStates::GetDefault();
  float changeDurationFrame = 10;  ///< Smoothing rate of alpha, offsets and the zone-entry turn.
  float changeZoomFrame = 10;      ///< Smoothing rate of pivot and offset while zooming.
  float changeDurationSpeed = 3;   ///< Per second: base-yaw easing and state blend.

  // ---- Links and angles (read and written by the battle world, the input and the pads)
  dusk::Ref<CharacterMotor> Target;  ///< The motor the camera follows.
  dusk::Ref<dusk::Transform> Viewer;
  float Horizontal = 0;        ///< Base yaw, degrees.
  float Vertical = 0;          ///< Base pitch, degrees; positive looks down.
  float HorizontalTarget = 0;  ///< The yaw the base eases toward.
  float HorizontalOffset = 0;  ///< The input's aim yaw.
  float VerticalOffset = 0;    ///< The input's aim pitch.
  dusk::Vec3 AimTargetPosition{0};
  dusk::Vec3 AimPosition{0};  ///< Where the crosshair is placed.
  dusk::Vec3 AimCameraPosition{0};
  bool IsZoomLocked = false;
  dusk::Vec2 MinAngle{-45, -65};  ///< Aim limits for the pads: x pitch, y yaw.
  dusk::Vec2 MaxAngle{45, 65};

  /// Metres the look target lies ahead of the orbit point: well beyond any gun's range.
  static constexpr float CurrentAimDistance = 1000;

  // ---- Operations
  /// The pose update (also reached through the motor's late update).
  void UpdateForCharacterMotor();
  void OnCharacterLateUpdate() override { UpdateForCharacterMotor(); }
  /// The world point the full aim angles point at.
  dusk::Vec3 CalculateAimTarget();
  /// Recentres the aim (the player entered a cover); only while the battle runs.
  void Reset();

  // ---- Shake (combat)
  void Shake(float intensity, float time);
  /// Shakes for `time` seconds with intensity × 100 / (10 × d)², d the camera's distance to `position` (at
  /// least 0.1); an effective intensity of 0.01 or less is ignored.
  static void Shake(dusk::Vec3 position, float intensity, float time);
  /// Only when the camera follows `motor`: unattenuated.
  static void Shake(const CharacterMotor* motor, float intensity, float time);
  /// The battle camera of the main camera, or none.
  static ThirdPersonCamera* Main();

  // ---- Read-only views
  float CurrentFOV() const;
  float StateFOV() const { return stateFOV_; }
  const std::string& State() const { return stateName_; }
  float CrosshairAlpha() const { return crosshairAlpha_; }
  float ShakeOffset() const;
  dusk::Camera* SceneCamera() const;
  float ShakeTime() const { return shakeTime_; }

  static void Describe(dusk::Schema<ThirdPersonCamera>& s);

 protected:
  void OnCreated() override;
  void OnFrame() override;
  void OnAfterFrame() override;

 private:
  void UpdatePosition();
  /// The orbit point and look target for these angles.
  void CalculatePositionAndTarget(float yaw, float pitch, dusk::Vec3& position, dusk::Vec3& target) const;
  ThirdPersonController* Controller();
  dusk::Vec3 ShoulderPivot(bool left) const;

  dusk::Ref<dusk::Camera> camera_;
  dusk::Ref<CharacterMotor> cachedTarget_;
  dusk::Ref<ThirdPersonController> controller_;
  dusk::Vec3 pivot_{0}, offset_{0}, currentPivot_{0}, currentOffset_{0};
  dusk::Vec2 cameraFollowVelocity_{0.3f, 0.35f};
  dusk::Vec3 orientation_{0};
  float crosshairAlpha_ = 0;
  dusk::Vec3 motorPosition_{0};
  dusk::Quat motorRotation_{1, 0, 0, 0};
  dusk::Vec3 motorOffset_{0};
  float motorOffsetIntensity_ = 0;
  bool hasAskedForLateUpdate_ = false;
  bool isMirrored_ = false;
  std::string stateName_ = "Default";
  CameraState lastState_;
  float shakeTime_ = 0, shakeDuration_ = 0, shakeIntensity_ = 0;
  dusk::Vec3 shake_{0}, shakeTarget_{0};  ///< Degrees in x and y.
  float currentFieldOfView = 45;          ///< Degrees; the Default state's once created.
  float stateFOV_ = 60, stateNearClip_ = 0.5f;
  bool exitZoom_ = false;
  const ScopeInfo* currentScopeInfo_ = nullptr;
  dusk::Vec3 cameraOffsetFromBody_{0};  ///< Camera minus body position when last placed at a view.
  bool hasCameraOffset_ = false;
};

}  // namespace duskline
