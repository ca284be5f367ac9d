#pragma once
// The balloon that lifts an enemy of type Fly. The actor hangs by its left hand under the balloon and is placed
// at the balloon after each frame; shooting the balloon kills the actor at once, whatever its health. When the
// actor dies some other way, the balloon lets go and floats up for a second before it is removed.

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorRuntime.h"
#include "game/battle/CarrierHandler.h"
#include "game/weapons/IHitable.h"

namespace duskline {

struct Hit;

/// Holds one hand of a body on a goal: set on the body's animator object, it hands the goal to every IK pass.
class CarrierHandIK final : public dusk::Component, public dusk::AnimatorIKReceiver {
 public:
  dusk::AvatarGoal Goal = dusk::AvatarGoal::LeftHand;
  dusk::IKGoal Target;  ///< World position and rotation; the weights say how firmly the hand is held.

  void SetIKPosition(dusk::Vec3 position) { Target.position = position; }
  void SetIKRotation(dusk::Quat rotation) { Target.rotation = rotation; }
  void SetIKWeight(float weight) { Target.positionWeight = Target.rotationWeight = weight; }

  void OnAnimatorIK(dusk::Animator& animator, int layer) override;

  static void Describe(dusk::Schema<CarrierHandIK>&) {}
};

class BalloonHandler final : public CarrierHandler, public IHitable {
 public:
  dusk::Ref<CarrierHandIK> CarrierIKSolver;  ///< The carried actor's left hand on the string.
  dusk::Vec3 randomAngle{0.0f};              ///< Euler degrees: the local rotation of the first child.
  bool isDied = false;                       ///< The balloon was hit once already.
  float currentHP = 0;                       ///< The carried actor's health at binding.

  /// A shot or explosion on the balloon.
  void OnHit(const Hit& hit) override;

  static void Describe(dusk::Schema<BalloonHandler>& s);

 protected:
  void OnAfterFrame() override;
  std::string_view AnimatorPath() const override;
  void Bind(Actor& actor) override;
  void AfterRaise() override;
  void OnActorDied() override;
};

}  // namespace duskline
