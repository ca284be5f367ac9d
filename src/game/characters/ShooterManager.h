#pragma once
// A simple arm-aiming controller an actor may own in place of the motor's own IK: after each frame it turns the
// weapon arm and hand toward AimPosition, pulls the support hand onto the gun's grip with a two-bone limb solver,
// refuses to aim while reloading, behind the body or into an obstacle, and drives a HeadTrack. The owner sets the
// aim each frame (OnUpdateAimPosition) and calls OnStart once and OnLateUpdate after every frame.

#include <functional>
#include <memory>

#include "engine/math/Math.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "game/characters/HeadTrack.h"
#include "game/characters/IKSolver.h"

namespace duskline {

class Actor;
class BaseGun;

class ShooterManager {
 public:
  explicit ShooterManager(Actor& actor);
  virtual ~ShooterManager() = default;

  dusk::Vec3 AimPosition{0.0f};
  dusk::Vec3 AimBlockPosition{0.0f};  ///< Where the aim ends when blocked.
  bool aimConditions = false;         ///< Aiming is allowed this frame.
  bool IsAimBlocking = false;
  bool IsAiming = false;
  bool IsZooming = false;
  bool IsScoping = false;
  bool hipfireShot = false;
  float aimTimming = 0;            ///< Seconds of hip-fire aim left.
  float maxAimAngle = 60;          ///< Degrees off the aim reference beyond which the arm keeps its pose.
  float smoothArmIKRotation = 30;  ///< Rate of the arm and hand blends.
  int blockAimLayer;               ///< What blocks aiming.
  float minDistanceToAim = 1;      ///< Metres of the blocking test.
  float checkAimRadius = 0.1f;
  dusk::Vec3 ikRotationOffsetL{0.0f}, ikPositionOffsetL{0.0f};  ///< Grip offsets of the support hand.
  dusk::Vec3 ikRotationOffsetR{0.0f}, ikPositionOffsetR{0.0f};
  float currentShotTime = 0;  ///< While positive (and the gun has bullets) the arm's aim weight falls.
  std::function<void()> OnUpdateAimPosition;
  std::function<void()> OnScopeCloseListener;

  void OnStart();
  void OnLateUpdate();
  virtual void AimInput();
  virtual void ReloadInput() { aimTimming = 0; }
  virtual void SwitchCameraSide() { isCameraRightSide_ = !isCameraRightSide_; }
  void SwitchScopeViewInput();
  void CloseScopeViewInput() { IsZooming = false; }

  HeadTrack& GetHeadTrack() { return headTrack_; }
  float AimWeight() const { return aimWeight; }
  bool IsCameraRightSide() const { return isCameraRightSide_; }

 protected:
  virtual void UpdateAimBehaviour();
  virtual void UpdateArmsIK();
  virtual void RotateAimArm();
  virtual void RotateAimHand();
  virtual void CheckAimConditions();
  virtual bool IsAimAlignWithForward() const;
  virtual void UpdateHeadTrack();

 private:
  BaseGun* Gun() const;
  bool IsReloading() const;
  /// One step of the arm (`isArm`) or hand rotation toward the aim.
  void RotateAim(dusk::Transform& bone, dusk::Quat& stored, bool isArm);

  dusk::Ref<Actor> actor_;
  HeadTrack headTrack_;
  dusk::Ref<dusk::Transform> leftHand_, rightHand_, leftUpperArm_, rightUpperArm_;
  dusk::Ref<dusk::Transform> aimAngleReference_;
  float aimWeight = 0, rightRotationWeight = 0, lIKWeight = 0;
  dusk::Quat upperArmRotation = dusk::kIdentity, handRotation = dusk::kIdentity;
  std::unique_ptr<IKSolver> leftIK_, rightIK_;
  bool started_ = false;
  bool isCameraRightSide_ = true;
};

}  // namespace duskline
