#include "game/characters/ragdoll/RagdollBehaviours.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "game/characters/Actor.h"
#include "game/core/Layers.h"

namespace duskline {

namespace {

constexpr float kMinDrift = 0.001f;         // m the hips may drift before the character follows
constexpr float kStandingPoseError = 0.3f;  // m: below it a reconnected body simply stands
constexpr float kFloorProbe = 50;           // m below the hips
constexpr float kFloorReach = 0.3f;         // m (at scale 1) above the lying body's lowest bone a floor may lie
constexpr size_t kRayHits = 256;
// s from the lying body's pose into the get-up animation. Over half a second the limbs swept toward the animation's
// pose at 3 to 5 m/s, a forearm's width and more every physics step, and drove through the ground where it met them.
constexpr float kLyingBlend = 1.0f;

/// Moves the character object while its rig's root keeps its world pose.
void MoveKeepingRig(dusk::Transform& character, dusk::Transform& hips, dusk::Vec3 position, dusk::Quat rotation) {
  const dusk::Vec3 hipsPosition = hips.Position();
  const dusk::Quat hipsRotation = hips.Rotation();
  character.SetPose(position, rotation);
  hips.SetPose(hipsPosition, hipsRotation);
}

}  // namespace

// ---- Balancer

void TvBalancerDefault::Describe(dusk::Schema<TvBalancerDefault>& s) {
  s.Field("_hips", &TvBalancerDefault::_hips)
      .Field("_head", &TvBalancerDefault::_head)
      .Field("_lFoot", &TvBalancerDefault::_lFoot)
      .Field("_rFoot", &TvBalancerDefault::_rFoot)
      .Field("_balanceVelocityThreshold", &TvBalancerDefault::_balanceVelocityThreshold);
}

void TvBalancerDefault::OnCreated() {
  _ragdoll = GetComponent<TvRagdoll>();
  FindBones();
}

void TvBalancerDefault::FindBones() {
  // The animator still drives the rig's own bones before the rig is ragdolled.
  if (const dusk::Animator* animator = GetComponent<dusk::Animator>();
      animator && !(_ragdoll && _ragdoll->IsRagdolled())) {
    if (!_hips) _hips = animator->Bone(dusk::HumanBone::Hips);
    if (!_head) _head = animator->Bone(dusk::HumanBone::Head);
    if (!_lFoot) _lFoot = animator->Bone(dusk::HumanBone::LeftFoot);
    if (!_rFoot) _rFoot = animator->Bone(dusk::HumanBone::RightFoot);
  }
  if (!_hips || !_head || !_lFoot || !_rFoot)
    throw std::logic_error("You need to explicitly specify properties for this type of model");
  _bonesFound = true;
}

void TvBalancerDefault::OnEnabled() {
  Register<TvBalancerDefault>();
  IsStanding = true;
}

void TvBalancerDefault::OnDisabled() { UnRegister<TvBalancerDefault>(); }

dusk::Transform* TvBalancerDefault::Animated(const dusk::Ref<dusk::Transform>& bone) const {
  const TvRagdoll* ragdoll = _ragdoll.Get();
  return ragdoll ? ragdoll->GetSkeletonTransform(bone.Get()) : nullptr;
}

dusk::Vec3 TvBalancerDefault::BalanceVelocity() const {
  const TvRagdoll* ragdoll = _ragdoll.Get();
  if (!ragdoll || !ragdoll->IsConnected() || !_bonesFound) return dusk::Vec3(0.0f);
  const dusk::Transform *hips = Animated(_hips), *head = Animated(_head), *lFoot = Animated(_lFoot),
                        *rFoot = Animated(_rFoot);
  if (!hips || !head || !lFoot || !rFoot) return dusk::Vec3(0.0f);
  const dusk::Vec3 feet = (_lFoot->Position() + _rFoot->Position()) - (lFoot->Position() + rFoot->Position());
  return (_hips->Position() - hips->Position()) + (_head->Position() - head->Position()) - feet / 2.0f;
}

float TvBalancerDefault::PoseError() const {
  const TvRagdoll* ragdoll = _ragdoll.Get();
  if (!ragdoll || !ragdoll->IsRagdolled() || !_bonesFound) return 0;
  const dusk::Transform *hips = Animated(_hips), *head = Animated(_head);
  if (!hips || !head) return 0;
  const float a = dusk::Distance(_hips->Position(), hips->Position());
  const float b = dusk::Distance(_head->Position(), head->Position());
  return std::sqrt(a * a + b * b) / 2;
}

void TvBalancerDefault::OnFixedUpdate() {
  TvRagdoll* ragdoll = _ragdoll.Get();
  // Only a body that follows the animation leads the character: one left standing still would hold it back.
  // A carried rig sits on the animated pose: there is nothing to follow.
  if (!ragdoll || !ragdoll->IsFollowing() || ragdoll->IsCarried() || !_bonesFound) return;
  dusk::Transform* hips = _hips.Get();
  const dusk::Transform* animated = Animated(_hips);
  if (!hips || !animated) return;
  dusk::Vec3 d = hips->Position() - animated->Position();
  d.y = 0;
  if (dusk::Length(d) <= kMinDrift) return;
  // The character follows its physical body across the ground.
  dusk::Transform& character = GetTransform();
  MoveKeepingRig(character, *hips, character.Position() + d, character.Rotation());
  ragdoll->AimRootAtSkeleton();
}

// ---- Bounce stabiliser

void JointBounceStabilizerBehaviour::Describe(dusk::Schema<JointBounceStabilizerBehaviour>& s) {
  s.Field("_suppressForce", &JointBounceStabilizerBehaviour::_suppressForce)
      .Field("_distTreshold", &JointBounceStabilizerBehaviour::_distTreshold);
}

void JointBounceStabilizerBehaviour::OnCreated() { _ragdoll = GetComponent<TvRagdoll>(); }

void JointBounceStabilizerBehaviour::OnEnabled() { Register<JointBounceStabilizerBehaviour>(); }

void JointBounceStabilizerBehaviour::OnDisabled() { UnRegister<JointBounceStabilizerBehaviour>(); }

void JointBounceStabilizerBehaviour::OnIsConnectedChanged(bool value) {
  if (!value) return;
  TvRagdoll* ragdoll = _ragdoll.Get();
  if (!ragdoll) return;
  _velocityCenter = ragdoll->RagdollRigid();
  _joints.clear();
  dusk::RigidBody* root = ragdoll->RagdollRigid();
  if (!root) return;
  std::vector<dusk::RigidBody*> bodies;
  root->Owner().GetComponentsInChildren(bodies, true);
  for (dusk::RigidBody* body : bodies) {
    dusk::Transform* animated = nullptr;
    try {
      animated = ragdoll->GetSkeletonTransform(&body->GetTransform());
    } catch (const std::out_of_range&) {
      continue;  // a body on something the hand holds, not on a bone
    }
    if (animated) _joints.push_back({animated, body});
  }
}

void JointBounceStabilizerBehaviour::OnFixedUpdate() {
  const TvRagdoll* ragdoll = _ragdoll.Get();
  const dusk::RigidBody* centre = _velocityCenter.Get();
  if (!IsActiveAndEnabled() || !ragdoll || !ragdoll->IsConnected() || ragdoll->IsCarried() || !centre) return;
  const float factor = _suppressForce * dusk::GameTime().deltaTime;
  const dusk::Vec3 c = centre->Velocity();
  const dusk::Vec3 cw = centre->AngularVelocity();
  for (const BounceJoint& joint : _joints) {
    dusk::RigidBody* body = joint.ragdollRigid.Get();
    const dusk::Transform* bone = joint.skeleton.Get();
    if (!body || !bone || body->IsKinematic()) continue;
    const dusk::Vec3 v = body->Velocity();
    const dusk::Vec3 t = bone->Position() - body->GetTransform().Position();
    if (dusk::Dot(t, v - c) > 0 && dusk::Length(t) < _distTreshold) {
      body->SetVelocity(dusk::Lerp(v, c, factor));
      body->SetAngularVelocity(dusk::Lerp(body->AngularVelocity(), cw, factor));
    }
  }
}

// ---- Get-up

void GetUpAnimationBehaviour::Describe(dusk::Schema<GetUpAnimationBehaviour>& s) {
  s.Field("_animationGetUpFromBelly", &GetUpAnimationBehaviour::_animationGetUpFromBelly)
      .Field("_animationGetUpFromBack", &GetUpAnimationBehaviour::_animationGetUpFromBack)
      .Field("_transitionTime", &GetUpAnimationBehaviour::_transitionTime);
}

void GetUpAnimationBehaviour::OnCreated() {
  _ragdoll = GetComponent<TvRagdoll>();
  _animator = GetComponent<dusk::Animator>();
  _balancer = GetComponent<TvBalancerDefault>();
  if (!_balancer) throw std::logic_error("No balancer defined on the character");
}

bool GetUpAnimationBehaviour::IsOnBack() const {
  const TvRagdoll* ragdoll = _ragdoll.Get();
  const dusk::Animator* animator = _animator.Get();
  const dusk::RigidBody* root = ragdoll ? ragdoll->RagdollRigid() : nullptr;
  if (!root || !animator) return false;
  const dusk::Transform& hips = root->GetTransform();
  const dusk::Transform* left = ragdoll->GetRagdollTransform(animator->Bone(dusk::HumanBone::LeftUpperLeg));
  const dusk::Transform* right = ragdoll->GetRagdollTransform(animator->Bone(dusk::HumanBone::RightUpperLeg));
  if (!left || !right) return false;
  dusk::Vec3 toLeft = left->Position() - hips.Position();
  dusk::Vec3 toRight = right->Position() - hips.Position();
  toLeft.y = toRight.y = 0;
  // With the left leg's direction turned about the vertical onto the world's right, a body on its back has the
  // right leg behind. The turn is worked in the ground plane: x right, z forward.
  const float angle = std::atan2(toLeft.z, toLeft.x);
  const float forward = -std::sin(angle) * toRight.x + std::cos(angle) * toRight.z;
  return forward < 0;
}

void GetUpAnimationBehaviour::OnIsConnectedChanged(bool value) {
  if (!value) {
    StopRoutine(_routine);
    return;
  }
  if (!IsActiveAndEnabled()) return;
  TvRagdoll* ragdoll = _ragdoll.Get();
  TvBalancerDefault* balancer = _balancer.Get();
  dusk::Animator* animator = _animator.Get();
  if (!ragdoll || !balancer || !animator) return;
  if (balancer->PoseError() < kStandingPoseError) {
    balancer->IsStanding = true;
    return;
  }
  dusk::RigidBody* root = ragdoll->RagdollRigid();
  dusk::Transform* animatedHips = ragdoll->GetSkeletonTransform(root ? &root->GetTransform() : nullptr);
  if (!root || !animatedHips) return;
  dusk::Transform& hips = root->GetTransform();
  dusk::Transform& character = GetTransform();

  dusk::Vec3 shift = hips.Position() - animatedHips->Position();
  std::array<dusk::RaycastHit, kRayHits> hits{};
  const size_t count = dusk::PhysicsWorld::Get().RaycastAll(dusk::Ray{hips.Position(), -dusk::kUp}, kFloorProbe, hits,
                                                            static_cast<uint32_t>(Layers::ObstacleLayerMasks),
                                                            dusk::QueryTriggers::Ignore);
  // The floor is the highest under the hips that the lying body reaches down to: one lying back over a crate's edge
  // with its feet on the street was stood up on the crate top, walked off its edge as it rose and dropped 0.8 m with
  // its drives at full strength.
  float lowest = dusk::kInfinity;
  std::vector<dusk::RigidBody*> limbs;
  root->Owner().GetComponentsInChildren(limbs, true);
  for (const dusk::RigidBody* limb : limbs) lowest = std::min(lowest, limb->GetTransform().Position().y);
  const float reach = lowest + kFloorReach * character.LossyScale().y;
  bool floor = false, under = false;
  float floorHeight = 0;
  for (size_t i = 0; i < count; ++i) {
    // Its own parts and a neighbour's are no floor: one lying on another's arm was stood up on it.
    if (!hits[i].collider || hits[i].collider->Owner().GetComponentInParent<Actor>()) continue;
    const bool reached = hits[i].point.y <= reach;
    if (!floor || (reached && !under) || (reached == under && hits[i].point.y > floorHeight))
      floorHeight = hits[i].point.y;
    floor = true;
    under = under || reached;
  }
  if (floor) shift.y = floorHeight - character.Position().y;

  const bool onBack = IsOnBack();
  dusk::Vec3 facing(0.0f);
  if (const dusk::Transform* head = ragdoll->GetRagdollTransform(animator->Bone(dusk::HumanBone::Head)))
    facing = head->Position() - hips.Position();
  facing.y = 0;
  if (onBack) facing = -facing;
  const dusk::Quat turn = dusk::Length(facing) > 0 ? dusk::LookRotation(facing) : character.Rotation();
  MoveKeepingRig(character, hips, character.Position() + shift, turn);
  ragdoll->LetCapsuleThrough();

  const std::string state = onBack ? _animationGetUpFromBack : _animationGetUpFromBelly;
  ragdoll->BlendFromRig(kLyingBlend);
  animator->Runtime().Play(state, 0, 0);
  ragdoll->ResetLimbs();
  _routine = StartRoutine(GetUp(state));
}

dusk::Routine GetUpAnimationBehaviour::GetUp(std::string state) {
  const float start = dusk::GameTime().time;
  float rate = 0;
  while (true) {
    TvRagdoll* ragdoll = _ragdoll.Get();
    if (!ragdoll || !ragdoll->IsConnected()) co_return;
    // The whole time so far is added at every step: the springs are back well before the transition time.
    rate += (dusk::GameTime().time - start) / _transitionTime;
    if (rate >= 1) break;
    ragdoll->SetSpringRate(rate);
    co_await dusk::PhysicsStep();
  }
  while (true) {
    const dusk::Animator* animator = _animator.Get();
    TvRagdoll* ragdoll = _ragdoll.Get();
    if (!animator || !ragdoll || !ragdoll->IsConnected()) co_return;
    const dusk::AnimatorRuntime& runtime = animator->Runtime();
    const bool playing = runtime.CurrentState(0).IsName(state) || runtime.NextState(0).IsName(state);
    if (!playing) break;
    co_await dusk::NextFrame();
  }
  if (TvRagdoll* ragdoll = _ragdoll.Get(); ragdoll && ragdoll->IsConnected()) {
    ragdoll->SetSpringRate(1);
    if (TvBalancerDefault* balancer = _balancer.Get()) balancer->IsStanding = true;
  }
}

}  // namespace duskline
