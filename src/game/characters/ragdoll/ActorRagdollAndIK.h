#pragma once
// The game's driver of an active ragdoll: faints the actor when its body is pushed off balance, raises it again
// after a while on the ground, keeps the character on the ground under its body and places the feet on it.
// A body whose position stops being a number, or that falls out of the world, is removed as dead.

#include "engine/animation/Animator.h"
#include "engine/math/Math.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/scene/Ref.h"
#include "game/core/BatchBehaviour.h"

namespace duskline {

class Actor;
class TvBalancerDefault;
class TvRagdoll;

struct FootHitResult {
  bool Success = false;
  dusk::Vec3 Position{0.0f};
};

class ActorRagdollAndIK final : public BatchBehaviour, public dusk::AnimatorIKReceiver {
 public:
  static constexpr const char* TypeName = "ActorRagdollAndIK";

  float _footOffset = -0.11f;  ///< m of the foot above its IK target, along the ground normal.
  float _footUpperLimit = 0.4f;
  float _footLowerLimit = -0.4f;
  float _footWeightDistance = 0.05f;
  float GetUpDelay = 4;       ///< s on the ground before a fainted actor gets up.
  float IkDelay = 0.1f;       ///< s after creation before the feet are placed.
  float _upDownVelocity = 4;  ///< m/s toward the ground height.
  bool IsCheckGround = true;
  /// m a body may fall below where it last stood before it counts as out of the world.
  static constexpr float kOutOfWorldFall = 50;

  static void Describe(dusk::Schema<ActorRagdollAndIK>& s);

  /// Called by the actor's faint: the rig hangs loose and the body no longer stands.
  void ToPuppet();
  float GroundTime() const { return _groundTime; }
  const FootHitResult& LeftFoot() const { return _leftFootHit; }
  const FootHitResult& RightFoot() const { return _rightFootHit; }

  /// The goal of a foot whose probe struck the ground at `point` with `normal`: p is the animated foot less s, the
  /// animated root's offset from the rig's.
  dusk::IKGoal FootGoal(dusk::Vec3 point, dusk::Vec3 normal, dusk::Vec3 p, dusk::Vec3 s) const;

  void OnFixedUpdate() override;
  void OnLateUpdate() override;
  void OnAnimatorIK(dusk::Animator& animator, int layer) override;

 protected:
  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  bool Suspended() const;
  /// Standing, the character's capsule is the body: shots strike it and it shoves what the physics moves. Lying or
  /// getting up, the body is its rig: shots pass the capsule for the bodies on the bones, and the capsule, upright
  /// where the body stood or carried along over where it rises, passes through what the physics moves.
  void CapsuleStands(bool value);
  bool CastDown(dusk::Vec3 from, float distance, dusk::RaycastHit& hit) const;
  void Foot(dusk::Animator& animator, dusk::AvatarGoal goal, dusk::HumanBone bone, dusk::Vec3 s, FootHitResult& result);

  dusk::Ref<Actor> actor;
  dusk::Ref<dusk::Animator> _animator;
  dusk::Ref<TvRagdoll> _ragdoll;
  dusk::Ref<TvBalancerDefault> _balancer;
  dusk::Vec3 _velocity{0.0f};
  FootHitResult _leftFootHit, _rightFootHit;
  float _groundTime = 0;
  float _startupTime = 0;
  float _lastGroundHeight = 0;
  bool _hasGround = false;
};

}  // namespace duskline
