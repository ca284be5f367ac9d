#pragma once
// What works on an active ragdoll beside the rig itself: the balancer that measures how far the physical body is
// from the animated pose and lets the character follow the body, the stabiliser that damps limbs overshooting their
// bones, and the get-up that turns a lying body into the get-up animation.

#include <string>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Ref.h"
#include "game/characters/ragdoll/TvRagdoll.h"
#include "game/core/BatchBehaviour.h"

namespace dusk {
class Animator;
class RigidBody;
class Transform;
}  // namespace dusk

namespace duskline {

class TvBalancerDefault final : public BatchBehaviour {
 public:
  static constexpr const char* TypeName = "TvBalancerDefault";

  /// Rig bones; the animator's hips, head and feet when not set.
  dusk::Ref<dusk::Transform> _hips, _head, _lFoot, _rFoot;
  float _balanceVelocityThreshold = 1;
  bool IsStanding = false;

  static void Describe(dusk::Schema<TvBalancerDefault>& s);

  /// Zero while the rig is not connected; metres of the rig's lean away from the animated pose.
  dusk::Vec3 BalanceVelocity() const;
  /// Metres: the hips' and head's distance from their animated bones.
  float PoseError() const;
  float BalanceVelocityThreshold() const { return _balanceVelocityThreshold; }
  void SetBalanceVelocityThreshold(float value) { _balanceVelocityThreshold = value; }

  void OnFixedUpdate() override;

 protected:
  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  /// Looks the bones up in the animator when the template left them unset.
  void FindBones();
  dusk::Transform* Animated(const dusk::Ref<dusk::Transform>& bone) const;

  dusk::Ref<TvRagdoll> _ragdoll;
  bool _bonesFound = false;
};

class JointBounceStabilizerBehaviour final : public BatchBehaviour, public IRagdollBehaviour {
 public:
  static constexpr const char* TypeName = "JointBounceStabilizerBehaviour";

  float _suppressForce = 40;   ///< Per second.
  float _distTreshold = 0.2f;  ///< m

  static void Describe(dusk::Schema<JointBounceStabilizerBehaviour>& s);

  void OnIsRagdolledChanged(bool) override {}
  void OnIsConnectedChanged(bool value) override;
  void OnFixedUpdate() override;

 protected:
  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  struct BounceJoint {
    dusk::Ref<dusk::Transform> skeleton;
    dusk::Ref<dusk::RigidBody> ragdollRigid;
  };
  dusk::Ref<TvRagdoll> _ragdoll;
  std::vector<BounceJoint> _joints;
  dusk::Ref<dusk::RigidBody> _velocityCenter;
};

class GetUpAnimationBehaviour final : public dusk::Component, public IRagdollBehaviour {
 public:
  static constexpr const char* TypeName = "GetUpAnimationBehaviour";

  std::string _animationGetUpFromBelly = "GetUp.GetUpFromBelly";
  std::string _animationGetUpFromBack = "GetUp.GetUpFromBack";
  float _transitionTime = 2;  ///< s

  static void Describe(dusk::Schema<GetUpAnimationBehaviour>& s);

  void OnIsRagdolledChanged(bool) override {}
  void OnIsConnectedChanged(bool value) override;
  /// Whether the rig lies on its back: the hips' right leg points backward once the left one is turned onto the
  /// world's right.
  bool IsOnBack() const;

 protected:
  void OnCreated() override;

 private:
  dusk::Routine GetUp(std::string state);

  dusk::Ref<TvRagdoll> _ragdoll;
  dusk::Ref<dusk::Animator> _animator;
  dusk::Ref<TvBalancerDefault> _balancer;
  dusk::RoutineHandle _routine;
};

}  // namespace duskline
