/*
 * Turns an actor's weapon arm toward a world point after the animation has posed it. Each late
 * update first lets the owner refresh the aim point, then decides whether aiming is allowed,
 * updates the head tracking, turns the upper arm and the hand, and last pulls the left hand to the
 * gun's grip. The steps share the aim conditions and several weights that ease over frames, so
 * their order matters. The gun and the reload state are read through the actor's motor whenever
 * they are needed, and OnStart must have run before an update has any effect.
 */
#include "game/characters/ShooterManager.h"

#include <cmath>
#include <string>
#include <utility>

#include "engine/animation/Animator.h"
#include "engine/base/Log.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "game/characters/Actor.h"
#include "game/characters/CharacterMotor.h"
#include "game/core/Layers.h"
#include "game/weapons/BaseGun.h"

namespace duskline {

namespace {

float Dt() { return dusk::GameTime().deltaTime; }

bool HasNaN(dusk::Quat q) { return std::isnan(q.x) || std::isnan(q.y) || std::isnan(q.z) || std::isnan(q.w); }

constexpr float kWeightRate = 10;     // Aim and support-hand weights rise at this rate...
constexpr float kHandFallRate = 25;   // ...and the support hand lets go at this one.
constexpr float kBlockBeyond = 0.5f;  // Metres past the muzzle where a blocked aim ends.

}  // namespace

ShooterManager::ShooterManager(Actor& actor)
    : blockAimLayer(Layers::ObstacleLayerMasks), actor_(&actor), headTrack_(actor) {}

BaseGun* ShooterManager::Gun() const {
  const Actor* actor = actor_.Get();
  const CharacterMotor* motor = actor ? actor->Motor() : nullptr;
  return motor ? motor->EquippedWeapon().Gun() : nullptr;
}

bool ShooterManager::IsReloading() const {
  const Actor* actor = actor_.Get();
  const CharacterMotor* motor = actor ? actor->Motor() : nullptr;
  return motor && motor->IsReloading();
}

void ShooterManager::OnStart() {
  Actor* actor = actor_.Get();
  if (!actor) return;
  if (dusk::Animator* animator = actor->GetComponent<dusk::Animator>()) {
    leftHand_ = animator->Bone(dusk::HumanBone::LeftHand);
    rightHand_ = animator->Bone(dusk::HumanBone::RightHand);
    leftUpperArm_ = animator->Bone(dusk::HumanBone::LeftUpperArm);
    rightUpperArm_ = animator->Bone(dusk::HumanBone::RightUpperArm);
    // The reference is created once, even if OnStart runs again. It sits at the head but takes the
    // actor's rotation, so its forward starts as the body's forward, whatever the bone's own axes
    // are, and then turns with the head.
    if (dusk::Transform* head = animator->Bone(dusk::HumanBone::Head); head && !aimAngleReference_) {
      dusk::SceneObject& reference = dusk::World::Get().Create("aimAngleReference", head);
      reference.GetTransform().SetLocalPosition(dusk::Vec3(0.0f));
      reference.GetTransform().SetRotation(actor->GetTransform().Rotation());
      aimAngleReference_ = &reference.GetTransform();
    }
  }
  // A bone the rig lacks costs only the steps that turn it or hang something on it.
  std::string missing;
  // The aim reference stands for the head here, because it is created only when that bone is
  // found.
  for (const auto& [bone, name] :
       {std::pair{aimAngleReference_.Get(), "head"}, std::pair{rightUpperArm_.Get(), "right upper arm"},
        std::pair{rightHand_.Get(), "right hand"}})
    if (!bone) missing += missing.empty() ? name : std::string(", ") + name;
  if (!missing.empty())
    dusk::log::Warning("ShooterManager {}: missing bones ({}); the steps that need them are skipped",
                       actor->Owner().Name(), missing);
  headTrack_.OnStart();
  started_ = true;
}

void ShooterManager::OnLateUpdate() {
  if (!started_ || !actor_) return;
  if (OnUpdateAimPosition) OnUpdateAimPosition();
  UpdateAimBehaviour();
}

void ShooterManager::UpdateAimBehaviour() {
  // Conditions come first because the later steps read aimConditions and aimWeight in the same
  // frame. The arm goes before the hand, since turning it carries the hand along, and the support
  // hand then reads the grip where those turns left it.
  CheckAimConditions();
  UpdateHeadTrack();
  RotateAimArm();
  RotateAimHand();
  UpdateArmsIK();
}

void ShooterManager::AimInput() {
  // The last step may end slightly below 0, which the test for a positive value in RotateAim
  // treats as over.
  if (hipfireShot && aimTimming > 0) aimTimming -= Dt();
}

void ShooterManager::SwitchScopeViewInput() {
  IsScoping = false;
  IsZooming = !IsZooming;
}

bool ShooterManager::IsAimAlignWithForward() const {
  const dusk::Transform* reference = aimAngleReference_.Get();
  const dusk::Vec3 from = reference ? reference->Position() : actor_->GetTransform().Position();
  // Measured against the body's forward, not the head's: a point exactly 90 degrees to the side no
  // longer counts as in front.
  return dusk::Angle(AimPosition - from, actor_->GetTransform().Forward()) < 90;
}

void ShooterManager::CheckAimConditions() {
  IsAimBlocking = false;
  // Returning here skips the blend at the end, so aimWeight keeps its value through a reload and
  // goes on from it.
  if (IsReloading()) {
    aimConditions = false;
    return;
  }
  BaseGun* gun = Gun();
  const dusk::Transform* muzzle = gun ? gun->CurrentAim() : nullptr;
  float target = 0;
  if ((hipfireShot || IsAimAlignWithForward()) && muzzle) {
    aimConditions = true;
    const dusk::Transform* reference = aimAngleReference_.Get();
    const dusk::Vec3 from = reference ? reference->Position() : muzzle->Position();
    dusk::RaycastHit hit;
    // The sweep starts at the head reference and covers only minDistanceToAim, so just a close
    // obstacle counts. A hit leaves aimConditions true and reports itself through IsAimBlocking
    // and AimBlockPosition.
    if (dusk::PhysicsWorld::Get().SphereCast(dusk::Ray{from, dusk::Normalize(AimPosition - from)}, checkAimRadius,
                                             minDistanceToAim, &hit, static_cast<uint32_t>(blockAimLayer),
                                             dusk::QueryTriggers::Ignore)) {
      IsAimBlocking = true;
      // The direction runs from the gun's origin to its muzzle: with the muzzle 0.6 m ahead of the
      // origin, the aim ends 1.1 m ahead of it.
      AimBlockPosition =
          muzzle->Position() + dusk::Normalize(muzzle->Position() - gun->GetTransform().Position()) * kBlockBeyond;
    } else {
      AimBlockPosition = AimPosition;
    }
    target = 1;
  } else {
    aimConditions = false;
  }
  // Eases rather than steps: at 60 frames per second the factor is about 0.17, taking the weight
  // from 0 to 0.17 and then to 0.31.
  aimWeight = dusk::Lerp(aimWeight, target, kWeightRate * Dt());
}

void ShooterManager::RotateAim(dusk::Transform& bone, dusk::Quat& stored, bool isArm) {
  BaseGun* gun = Gun();
  if (!gun || !(IsAiming || aimTimming > 0) || !aimConditions) return;
  const dusk::Transform& g = gun->GetTransform();
  const dusk::Vec3 d = AimPosition - g.Position();
  const dusk::Vec3 d2 = dusk::AngleAxis(-1, g.Right()) * d;
  // Only the arm pass moves this weight; the hand pass later in the frame uses the same value, so
  // the two bones blend alike.
  if (isArm)
    rightRotationWeight =
        dusk::Lerp(rightRotationWeight, currentShotTime > 0 && gun->LoadedBulletsLeft() > 0 ? 0.0f : aimWeight, Dt());
  const dusk::Quat animated = bone.Rotation();
  // Each rotation that carries the gun's forward onto a direction is applied on the left, in world
  // space, to the animated pose. Weight 0 gives the slightly tilted d2, weight 1 the exact line to
  // the target.
  const dusk::Quat wanted = dusk::Slerp(dusk::FromToRotation(g.Forward(), d2) * animated,
                                        dusk::FromToRotation(g.Forward(), d) * animated, rightRotationWeight);
  const dusk::Transform* reference = aimAngleReference_.Get();
  const dusk::Vec3 forward = reference ? reference->Forward() : actor_->GetTransform().Forward();
  const dusk::Vec3 from = reference ? reference->Position() : actor_->GetTransform().Position();
  const bool outside = dusk::Angle(AimPosition - from, forward) > maxAimAngle && !IsScoping;
  const float f = smoothArmIKRotation * Dt();
  dusk::Quat result;
  if (outside) {
    if (isArm) {
      // Storing the pose lets the arm start from it, not from an old aim, when the target comes
      // back within the angle.
      stored = animated;  // the arm keeps its animated pose
      return;
    }
    result = dusk::Slerp(animated, wanted, f);
  } else {
    // Starting from the last stored rotation lets the turn build up over frames; at the default
    // rate and 60 frames per second each one covers half the remaining way.
    result = dusk::Slerp(stored, wanted, f);
  }
  // A NaN kept in stored would spoil every later blend that starts from it, so the previous
  // rotation stays.
  if (HasNaN(result)) return;
  stored = result;
  bone.SetRotation(result);
}

void ShooterManager::RotateAimArm() {
  if (dusk::Transform* arm = rightUpperArm_.Get()) RotateAim(*arm, upperArmRotation, true);
}

void ShooterManager::RotateAimHand() {
  if (dusk::Transform* hand = rightHand_.Get()) RotateAim(*hand, handRotation, false);
}

void ShooterManager::UpdateArmsIK() {
  BaseGun* gun = Gun();
  const dusk::Transform* grip = gun ? gun->LeftHandDefault.Get() : nullptr;
  if (!grip || !aimConditions) return;
  dusk::Animator* animator = actor_->GetComponent<dusk::Animator>();
  if (!leftIK_) leftIK_ = std::make_unique<IKSolver>(animator, IKSolver::LeftHand);
  if (!rightIK_) rightIK_ = std::make_unique<IKSolver>(animator, IKSolver::RightHand);
  const bool holding = dusk::GameTime().timeScale > 0 && !IsReloading() && IsAiming;
  lIKWeight = dusk::Lerp(lIKWeight, holding ? 1.0f : 0.0f, (holding ? kWeightRate : kHandFallRate) * Dt());
  if (lIKWeight <= 0) return;
  leftIK_->SetIKWeight(lIKWeight);
  // The offset is measured along the grip's own axes, x right, y up and z forward, so it turns
  // with the gun.
  leftIK_->SetIKPosition(grip->Position() + grip->Forward() * ikPositionOffsetL.z +
                         grip->Right() * ikPositionOffsetL.x + grip->Up() * ikPositionOffsetL.y);
  leftIK_->SetIKRotation(dusk::Normalize(grip->Rotation() * dusk::Euler(ikRotationOffsetL)));
}

void ShooterManager::UpdateHeadTrack() {
  headTrack_.currentLookPosition = AimPosition;
  headTrack_.offsetSpine = dusk::Vec2(dusk::Lerp(headTrack_.offsetSpine.x, 0.0f, headTrack_.smooth * Dt()),
                                      dusk::Lerp(headTrack_.offsetSpine.y, 0.0f, headTrack_.smooth * Dt()));
  headTrack_.UpdateHeadTrack();
}

}  // namespace duskline
