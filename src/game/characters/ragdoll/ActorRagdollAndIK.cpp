#include "game/characters/ragdoll/ActorRagdollAndIK.h"

#include <cmath>
#include <stdexcept>

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "game/battle/GameWorld.h"
#include "game/characters/Actor.h"
#include "game/characters/CharacterHealth.h"
#include "game/characters/CharacterMotor.h"
#include "game/characters/ragdoll/RagdollBehaviours.h"
#include "game/characters/ragdoll/TvRagdoll.h"
#include "game/core/Layers.h"

namespace duskline {

namespace {

constexpr float kGroundProbeAbove = 0.5f;  // m above the character's feet
constexpr float kGroundProbeLength = 0.75f;
constexpr float kFootProbeAbove = 1;  // m above the character's feet
constexpr float kCrawlingFaintFactor = 2;
constexpr float kStruckLeastSimulated = 0.25f;  // s a struck rig stays in the physics, however little it moved
// Settled: the hips and the head back on their animated bones, and no limb still flung out. A limb on its weak
// drive lags its swinging bone by up to 7 cm (measured on the walker's arm), which the animation then takes up.
constexpr float kSettledPoseError = 0.03f;  // m
constexpr float kSettledOffset = 0.1f;      // m, of any body from its animated bone
// Jostled in a crowd a struck rig never settles, and would stay in the physics until it dies: after this long it is
// carried again if it stands as the get-up counts standing, its hips and head within this of their bones.
constexpr float kStruckLongestSimulated = 1;  // s
constexpr float kStandingPoseError = 0.3f;    // m

bool Finite(dusk::Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

}  // namespace

void ActorRagdollAndIK::Describe(dusk::Schema<ActorRagdollAndIK>& s) {
  s.Field("_footOffset", &ActorRagdollAndIK::_footOffset)
      .Field("_footUpperLimit", &ActorRagdollAndIK::_footUpperLimit)
      .Field("_footLowerLimit", &ActorRagdollAndIK::_footLowerLimit)
      .Field("_footWeightDistance", &ActorRagdollAndIK::_footWeightDistance)
      .Field("GetUpDelay", &ActorRagdollAndIK::GetUpDelay)
      .Field("IkDelay", &ActorRagdollAndIK::IkDelay)
      .Field("_upDownVelocity", &ActorRagdollAndIK::_upDownVelocity)
      .Field("IsCheckGround", &ActorRagdollAndIK::IsCheckGround);
}

void ActorRagdollAndIK::OnCreated() {
  _leftFootHit = _rightFootHit = {};
  _animator = GetComponent<dusk::Animator>();
  _ragdoll = GetComponent<TvRagdoll>();
  _balancer = GetComponent<TvBalancerDefault>();
  if (!_balancer) throw std::logic_error("No balancer defined on the actor");
  actor = GetComponent<Actor>();
  _startupTime = dusk::GameTime().time;
  if (Actor* a = actor.Get(); a && a->IsCrawling)
    if (TvRagdoll* ragdoll = _ragdoll.Get()) ragdoll->SetIsCrawling(true);
  _lastGroundHeight = GetTransform().Position().y;
}

void ActorRagdollAndIK::OnEnabled() { Register<ActorRagdollAndIK>(); }

void ActorRagdollAndIK::OnDisabled() { UnRegister<ActorRagdollAndIK>(); }

bool ActorRagdollAndIK::Suspended() const {
  const GameWorld* world = GameWorld::Instance();
  return world && world->IsSuspended;
}

void ActorRagdollAndIK::CapsuleStands(bool value) {
  if (CharacterHealth* health = GetComponent<CharacterHealth>()) health->IsRegisteringHits = value;
  // Placed by its character with no give, a capsule that still shoved would hold a neighbour's limb against the
  // drives raising it, or sweep into one as it followed its own rising hips, and tear the limb from its joint.
  if (auto* body = GetComponent<dusk::RigidBody>()) dusk::PhysicsWorld::Get().SetKinematicPushes(*body, value);
}

void ActorRagdollAndIK::ToPuppet() {
  // The capsule stands where the body stood: shots at the lying body strike the bodies on its bones alone.
  CapsuleStands(false);
  TvRagdoll* ragdoll = _ragdoll.Get();
  // Simulated first: letting go hands each limb the speed it had, and a kinematic body takes none, so a body
  // knocked down while it walked would drop where it stood.
  if (ragdoll && ragdoll->IsKinematic()) ragdoll->SetKinematik(false);
  if (ragdoll && ragdoll->IsConnected()) ragdoll->SetIsConnected(false);
  if (TvBalancerDefault* balancer = _balancer.Get()) balancer->IsStanding = false;
  // Where its feet stood is no ground for the body lying: it may slide on from there.
  _leftFootHit.Success = _rightFootHit.Success = false;
}

void ActorRagdollAndIK::OnLateUpdate() {
  // A body put away in this pass is still called by it: connecting or letting go of its rig would be refused, and
  // the refusal would end the pass for every other body.
  if (Suspended() || !IsActiveAndEnabled()) return;
  Actor* a = actor.Get();
  TvRagdoll* ragdoll = _ragdoll.Get();
  TvBalancerDefault* balancer = _balancer.Get();
  if (!a || !ragdoll || !balancer) return;
  const CharacterMotor* motor = a->Motor();
  const bool alive = a->IsAlive();
  if (ragdoll->IsConnected()) {
    // A carried rig is placed on its animated pose every frame: it leans by nothing (measured under 0.01 mm), and
    // only a blow, a blast or death lets it fall.
    const float m = ragdoll->IsCarried() ? 0.0f : dusk::Length(balancer->BalanceVelocity());
    const float threshold =
        balancer->BalanceVelocityThreshold() * (ragdoll->IsCrawling() ? kCrawlingFaintFactor : 1.0f);
    if (alive && !(motor && motor->IsSpawning())) {
      if (balancer->IsStanding && ragdoll->IsRagdolled() && m > threshold)
        a->ToFaint();
      else if (a->state == ActorState::GetUp && balancer->IsStanding) {
        a->ToState(ActorState::Walk);
        CapsuleStands(true);
        // On its feet again, the animation carries it until the next blow.
        ragdoll->Carry();
      } else if (ragdoll->IsStruck() && balancer->IsStanding && a->state != ActorState::GetUp &&
                 ragdoll->SinceStruck() >= kStruckLeastSimulated &&
                 ((balancer->PoseError() < kSettledPoseError && ragdoll->LargestOffset() < kSettledOffset) ||
                  (ragdoll->SinceStruck() >= kStruckLongestSimulated && balancer->PoseError() < kStandingPoseError))) {
        // A shot that did not knock it down: back on its animated pose, the animation carries it again.
        ragdoll->Carry();
      }
    } else if (!alive) {
      ragdoll->SetIsConnected(false);
    }
  } else if (alive && a->state == ActorState::Faint && _groundTime >= GetUpDelay && ragdoll->IsRagdolled()) {
    // Only the living get up: a body killed while lying stays down.
    a->ToState(ActorState::GetUp);
    ragdoll->SetIsConnected(true);
  }
}

bool ActorRagdollAndIK::CastDown(dusk::Vec3 from, float distance, dusk::RaycastHit& hit) const {
  return dusk::PhysicsWorld::Get().Raycast(dusk::Ray{from, -dusk::kUp}, distance, &hit,
                                           static_cast<uint32_t>(Layers::SceneLayerMasks), dusk::QueryTriggers::Ignore);
}

void ActorRagdollAndIK::OnFixedUpdate() {
  if (Suspended() || !IsActiveAndEnabled()) return;
  TvRagdoll* ragdoll = _ragdoll.Get();
  if (!ragdoll || !ragdoll->IsRagdolled()) return;
  Actor* a = actor.Get();
  dusk::Transform& transform = GetTransform();
  dusk::Vec3 position = transform.Position();
  const dusk::RigidBody* hips = ragdoll->RagdollRigid();
  const dusk::Vec3 body = hips ? hips->GetTransform().Position() : position;
  const bool lost = !Finite(position) || !Finite(body) ||
                    (_hasGround && std::min(position.y, body.y) < _lastGroundHeight - kOutOfWorldFall);
  if (lost) {
    // Removed at once and counted as dead, so that its wave can end; nothing more of this step uses it.
    if (a && a->IsAlive()) a->ForceDestroy();
    return;
  }
  // A standing body's rig follows its animation kinematically: it is on all the same, and walks over the ground.
  if (!IsCheckGround || (ragdoll->IsKinematic() && !ragdoll->IsConnected())) return;
  // A character the physics moves itself, dropping through the floor as its body is removed, is left to fall: held
  // on the ground, it lifted its loose rig back up each step by as much as the rig fell, so the body never sank,
  // and the lift woke and shook every limb of it.
  if (const dusk::RigidBody* own = GetComponent<dusk::RigidBody>(); own && !own->IsKinematic()) return;

  const float dt = dusk::GameTime().deltaTime;
  dusk::RaycastHit hit;
  const bool ground = CastDown(position + dusk::kUp * kGroundProbeAbove, kGroundProbeLength, hit);
  if (ground || _leftFootHit.Success || _rightFootHit.Success) {
    _velocity = dusk::Vec3(0.0f);
    float lowest = dusk::kInfinity, highest = -dusk::kInfinity;
    auto take = [&](float y) {
      lowest = std::min(lowest, y);
      highest = std::max(highest, y);
    };
    if (ground) take(hit.point.y);
    if (_leftFootHit.Success) take(_leftFootHit.Position.y);
    if (_rightFootHit.Success) take(_rightFootHit.Position.y);
    const float target = std::max(lowest, highest - _footUpperLimit);
    position.y = dusk::MoveTowards(position.y, target, _upDownVelocity * dt);
    _groundTime = ragdoll->IsConnected() ? 0 : _groundTime + dt;
    _lastGroundHeight = target;
    _hasGround = true;
  } else {
    _velocity += dusk::PhysicsWorld::Get().Gravity() * dt;
    position += _velocity * dt;
    _groundTime = 0;
  }
  if (Finite(position) && position != transform.Position()) transform.SetPosition(position);
}

void ActorRagdollAndIK::Foot(dusk::Animator& animator, dusk::AvatarGoal goal, dusk::HumanBone bone, dusk::Vec3 s,
                             FootHitResult& result) {
  const dusk::Transform* foot = animator.Bone(bone);
  if (!foot) {
    result.Success = false;
    return;
  }
  const dusk::Vec3 p = foot->Position() - s;
  const dusk::Vec3 character = GetTransform().Position();
  dusk::RaycastHit hit;
  result.Success =
      CastDown(dusk::Vec3(p.x, character.y + kFootProbeAbove, p.z), kFootProbeAbove - _footLowerLimit, hit);
  if (!result.Success) return;
  result.Position = hit.point;
  animator.Runtime().SetIKGoal(goal, FootGoal(hit.point, hit.normal, p, s));
}

dusk::IKGoal ActorRagdollAndIK::FootGoal(dusk::Vec3 point, dusk::Vec3 normal, dusk::Vec3 p, dusk::Vec3 s) const {
  const dusk::Quat r = dusk::FromToRotation(dusk::kUp, normal);
  const dusk::Vec3 o = r * dusk::Vec3(0, _footOffset, 0);
  const float d = point.y - (p.y + _footOffset);
  const float weight = d > 0 ? 1.0f : dusk::Clamp01((d + _footWeightDistance) / _footWeightDistance);
  dusk::IKGoal ik;
  ik.position = point - o + s;
  // The ground's tilt is a world rotation: it goes on top of the character's own.
  ik.rotation = r * GetTransform().Rotation();
  ik.positionWeight = ik.rotationWeight = weight;
  return ik;
}

void ActorRagdollAndIK::OnAnimatorIK(dusk::Animator& animator, int layer) {
  if (layer != 0) return;
  const TvRagdoll* ragdoll = _ragdoll.Get();
  // A rig switched off places no feet, unless the animation carries it standing.
  if (!ragdoll || !ragdoll->IsRagdolled() || !animator.Enabled() || (ragdoll->IsKinematic() && !ragdoll->IsCarried()))
    return;
  if (dusk::GameTime().time - _startupTime < IkDelay) return;
  // Only a body on its feet is placed by them: getting up, its feet lie behind it where the animation has them,
  // and a crate or a barricade there lifted the whole body onto it.
  const TvBalancerDefault* balancer = _balancer.Get();
  if (!balancer || !balancer->IsStanding) {
    _leftFootHit.Success = _rightFootHit.Success = false;
    return;
  }
  const dusk::RigidBody* root = ragdoll->RagdollRigid();
  const dusk::Transform* animatedRoot = ragdoll->SkeletonRoot();
  if (!root || !animatedRoot) return;
  const dusk::Vec3 s = animatedRoot->Position() - root->GetTransform().Position();
  Foot(animator, dusk::AvatarGoal::LeftFoot, dusk::HumanBone::LeftFoot, s, _leftFootHit);
  Foot(animator, dusk::AvatarGoal::RightFoot, dusk::HumanBone::RightFoot, s, _rightFootHit);
}

}  // namespace duskline
