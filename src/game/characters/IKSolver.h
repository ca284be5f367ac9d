#pragma once
// A two-bone limb (upper arm, forearm, hand; or thigh, shin, foot) bent so that its end reaches a position, with
// helper objects that remember the animated pose of the middle and end bones. Used to hold a character by one hand
// (the balloon carrier) and by the simple arm-aiming controller for the support hand.

#include <optional>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/math/Math.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace duskline {

class IKSolver {
 public:
  /// The four goals of a humanoid limb.
  enum Goal { LeftFoot = 0, RightFoot = 1, LeftHand = 2, RightHand = 3 };

  IKSolver(dusk::Transform* rootTransform, dusk::Transform* rootBone, dusk::Transform* middleBone,
           dusk::Transform* endBone);
  /// The limb of `goal` on a humanoid animator; without an animator or for another goal it has no bones.
  IKSolver(dusk::Animator* animator, int goal);
  virtual ~IKSolver() = default;

  dusk::Ref<dusk::Transform> rootTransform;
  dusk::Ref<dusk::Transform> rootBone;
  dusk::Ref<dusk::Transform> middleBone;
  dusk::Ref<dusk::Transform> endBone;
  dusk::Ref<dusk::Transform> endBoneRef;  ///< Helpers: the animated pose of the end and middle bones.
  dusk::Ref<dusk::Transform> middleBoneRef;
  dusk::Ref<dusk::Transform> endBoneOffset;
  dusk::Ref<dusk::Transform> middleBoneOffset;
  std::string middleTag;
  std::string endTag;

  virtual float ikWeight() const { return _weight; }
  virtual void SetIKWeight(float weight) { _weight = dusk::Clamp01(weight); }
  bool isValidBones() const;
  /// The four helpers, those missing, when the root and the three bones exist.
  void CreateBones();
  /// Copies the end and middle bones' world pose onto their helpers.
  void UpdateIK();
  /// The limb follows the animated pose remembered by the helpers.
  virtual void AnimationToIK();
  virtual void SetIKPosition(dusk::Vec3 target);
  virtual void SetIKRotation(dusk::Quat rotation);
  /// Where the middle joint bends toward for the next SetIKPosition.
  virtual void SetIKHintPosition(dusk::Vec3 position) { hintPosition = position; }
  /// The middle joint of a limb of lengths L1, L2 from `rootPos` to `endPos`, bent toward `direction`; an end out of
  /// reach (or too near) is brought within it first.
  virtual dusk::Vec3 GetHintPosition(dusk::Vec3 rootPos, dusk::Vec3 endPos, float rootBoneLength,
                                     float middleBoneLength, dusk::Vec3 middleBoneDirection) const;

  std::optional<dusk::Vec3> hintPosition;  ///< Cleared after each SetIKPosition.

 private:
  dusk::Transform* Helper(const std::string& name, dusk::Transform& parent);
  float _weight = 0;
};

}  // namespace duskline
