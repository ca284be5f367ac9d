/*
 * Bends a two-bone limb directly, without iterating: the middle joint is placed by triangle
 * geometry, then the root bone is turned toward that joint and the middle bone toward the target.
 * Helper objects under the root transform carry the animated pose, with the offset pair as
 * children of the reference pair, so moving an offset shifts the goal relative to the animation.
 * The end rotation comes last, because turning the upper bones carries the end along.
 */
#include "game/characters/IKSolver.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace duskline {

namespace {

bool HasNaN(dusk::Quat q) { return std::isnan(q.x) || std::isnan(q.y) || std::isnan(q.z) || std::isnan(q.w); }

}  // namespace

IKSolver::IKSolver(dusk::Transform* root, dusk::Transform* upper, dusk::Transform* middle, dusk::Transform* end)
    : rootTransform(root), rootBone(upper), middleBone(middle), endBone(end) {
  CreateBones();
}

IKSolver::IKSolver(dusk::Animator* animator, int goal) {
  if (!animator) return;
  rootTransform = &animator->GetTransform();
  const bool left = goal == LeftFoot || goal == LeftHand;
  middleTag = left ? "LeftHint" : "RightHint";
  using dusk::HumanBone;
  switch (goal) {
    case LeftFoot:
      rootBone = animator->Bone(HumanBone::LeftUpperLeg);
      middleBone = animator->Bone(HumanBone::LeftLowerLeg);
      endBone = animator->Bone(HumanBone::LeftFoot);
      endTag = "LeftFoot";
      break;
    case RightFoot:
      rootBone = animator->Bone(HumanBone::RightUpperLeg);
      middleBone = animator->Bone(HumanBone::RightLowerLeg);
      endBone = animator->Bone(HumanBone::RightFoot);
      endTag = "RightFoot";
      break;
    case LeftHand:
      rootBone = animator->Bone(HumanBone::LeftUpperArm);
      middleBone = animator->Bone(HumanBone::LeftLowerArm);
      endBone = animator->Bone(HumanBone::LeftHand);
      endTag = "LeftHand";
      break;
    case RightHand:
      rootBone = animator->Bone(HumanBone::RightUpperArm);
      middleBone = animator->Bone(HumanBone::RightLowerArm);
      endBone = animator->Bone(HumanBone::RightHand);
      endTag = "RightHand";
      break;
    // An unknown goal leaves before any helper is created, so isValidBones stays false.
    default: middleTag.clear(); return;
  }
  if (!animator->IsHumanoid()) rootBone = middleBone = endBone = nullptr;
  CreateBones();
}

bool IKSolver::isValidBones() const {
  return rootBone && middleBone && endBone && endBoneRef && middleBoneRef && endBoneOffset && middleBoneOffset;
}

dusk::Transform* IKSolver::Helper(const std::string& name, dusk::Transform& parent) {
  dusk::SceneObject& object = dusk::World::Get().Create(name, &parent);
  object.GetTransform().SetLocalPose(dusk::Vec3(0.0f), dusk::kIdentity);
  return &object.GetTransform();
}

void IKSolver::CreateBones() {
  dusk::Transform* root = rootTransform.Get();
  if (!root || !rootBone || !middleBone || !endBone) return;
  const std::string end = endTag.empty() ? "End" : endTag;
  const std::string middle = middleTag.empty() ? "Middle" : middleTag;
  // Only missing helpers are created, so repeated calls don't pile up objects. Each offset needs
  // its reference first, as its parent.
  if (!endBoneRef) endBoneRef = Helper(end + "Ref", *root);
  if (!middleBoneRef) middleBoneRef = Helper(middle + "Ref", *root);
  if (!endBoneOffset) endBoneOffset = Helper(end + "Offset", *endBoneRef);
  if (!middleBoneOffset) middleBoneOffset = Helper(middle + "Offset", *middleBoneRef);
}

void IKSolver::UpdateIK() {
  if (!isValidBones()) return;
  endBoneRef->SetPose(endBone->Position(), endBone->Rotation());
  middleBoneRef->SetPose(middleBone->Position(), middleBone->Rotation());
}

void IKSolver::AnimationToIK() {
  if (!isValidBones()) {
    // This call only creates what is missing; the limb is driven from the next call at the
    // earliest.
    CreateBones();
    return;
  }
  UpdateIK();
  // The hint goes first because SetIKPosition uses and clears it.
  SetIKHintPosition(middleBoneOffset->Position());
  SetIKPosition(endBoneOffset->Position());
  SetIKRotation(endBoneOffset->Rotation());
}

dusk::Vec3 IKSolver::GetHintPosition(dusk::Vec3 rootPos, dusk::Vec3 endPos, float l1, float l2,
                                     dusk::Vec3 direction) const {
  dusk::Vec3 v = endPos - rootPos;
  float b = dusk::Length(v);
  // Staying just inside the limits keeps the triangle from flattening: lengths 0.3 and 0.3 reach
  // at most 0.5994.
  const float longest = (l1 + l2) * 0.999f;
  const float shortest = std::fabs(l1 - l2) * 1.001f;
  if (b > longest) {
    v = dusk::Normalize(v) * longest;
    b = longest;
  } else if (b < shortest && b > 0) {
    v = dusk::Normalize(v) * shortest;
    b = shortest;
  }
  // An end exactly on the root gives no line to bend away from, so the joint goes straight along
  // the bend direction.
  if (b <= 0) return rootPos + dusk::Normalize(direction) * l1;
  // By the law of cosines, a is the joint's distance along the root-to-end line and h its distance
  // off it. Lengths 5 and 5 with b 6 give a 3 and h 4.
  const float a = (l1 * l1 + b * b - l2 * l2) * 0.5f / b;
  const float h = std::sqrt(std::max(0.0f, l1 * l1 - a * a));
  return rootPos + dusk::Normalize(v) * a + dusk::Normalize(dusk::Cross(v, dusk::Cross(direction, v))) * h;
}

void IKSolver::SetIKPosition(dusk::Vec3 target) {
  // At zero weight, the initial value, nothing moves, yet the hint is still dropped so it can't
  // carry over into a later call.
  if (ikWeight() <= 0 || !rootBone || !middleBone || !endBone) {
    hintPosition.reset();
    return;
  }
  dusk::Transform& root = *rootBone;
  dusk::Transform& middle = *middleBone;
  dusk::Transform& end = *endBone;
  const dusk::Vec3 r = root.Position(), m = middle.Position(), e = end.Position();
  // Without a hint the bend points from the root-to-end line toward the present middle joint, so
  // the limb keeps bending the same way.
  const dusk::Vec3 bend = hintPosition ? *hintPosition - r : dusk::Cross(e - r, dusk::Cross(e - r, e - m));
  const float l1 = dusk::Distance(m, r), l2 = dusk::Distance(e, m);
  const dusk::Vec3 elbow = GetHintPosition(r, target, l1, l2, bend);
  const dusk::Quat turnRoot = dusk::FromToRotation(m - r, elbow - r);
  if (!HasNaN(turnRoot)) {
    root.SetRotation(dusk::Slerp(root.Rotation(), dusk::Normalize(turnRoot * root.Rotation()), ikWeight()));
    // Turning the root bone has moved the bones below it, so both positions are read again.
    const dusk::Vec3 m1 = middle.Position(), e1 = end.Position();
    const dusk::Quat turnMiddle = dusk::FromToRotation(e1 - m1, target - elbow);
    if (!HasNaN(turnMiddle))
      middle.SetRotation(dusk::Slerp(middle.Rotation(), dusk::Normalize(turnMiddle * middle.Rotation()), ikWeight()));
  }
  hintPosition.reset();
}

void IKSolver::SetIKRotation(dusk::Quat rotation) {
  if (!rootBone || !middleBone || !endBone || ikWeight() <= 0) return;
  endBone->SetRotation(dusk::Slerp(endBone->Rotation(), rotation, ikWeight()));
}

}  // namespace duskline
