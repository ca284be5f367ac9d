// The pose of all layers and the IK pass over it.

#include "engine/animation/AnimatorRuntime.h"
#include "engine/animation/TwoBoneIK.h"

namespace dusk {

// Layers the pose from the bottom up: it starts at the rest pose and blends each layer over the
// result so far, so a later layer covers an earlier one by its weight. Layer 0 counts as weight 1
// whatever its own weight says.
void AnimatorRuntime::EvaluatePose() {
  pose_ = skeleton_->RestPose();
  for (int i = 0; i < LayerCount(); ++i) {
    const Layer& layer = layers_[i];
    float weight = i == 0 ? 1.0f : layer.poseWeight;
    // Until StepLayer starts a layer its current state is -1, which SamplePlaying would use as an
    // index.
    if (!layer.started || weight <= 0.0f) continue;
    // A masked layer moves only its own bones: the rest of the skeleton is not sampled for it.
    const std::vector<uint8_t>* mask = layer.mask.empty() ? nullptr : &layer.mask;
    SamplePlaying(i, layer.current, layerPose_, mask);
    if (layer.fading) {
      SamplePlaying(i, layer.next, fadePose_, mask);
      // Begin fades only for a positive time, so the division holds: 0.1 s into a 0.4 s fade gives
      // 0.25 of the next state.
      BlendPose(layerPose_, fadePose_, layer.fadeElapsed / layer.fadeSeconds, mask);
    }
    BlendPose(pose_, layerPose_, weight, mask);
  }
}

void AnimatorRuntime::SamplePlaying(int index, const Playing& p, Pose& out, const std::vector<uint8_t>* mask) {
  const StateDef& state = controller_->layers[index].states[p.state];
  // A mirrored pose takes each bone from its mirror image, which the mask may not let through.
  sampler_.SamplePose(state.motion, p.time, poseValues_, out, state.mirror ? nullptr : mask);
  if (state.mirror) {
    MirrorPose(*skeleton_, out, mirrorPose_);
    out.swap(mirrorPose_);
  }
}

void AnimatorRuntime::SolveIK() {
  if (onIK_) {
    for (int i = 0; i < LayerCount(); ++i)
      if (controller_->layers[i].ik) onIK_(i);
  }
  bool any = false;
  for (const IKGoal& g : goals_) any = any || g.positionWeight > 0.0f || g.rotationWeight > 0.0f;
  if (!any) return;
  struct Limb {
    HumanBone upper, middle, end;
    Vec3 bendHint;
  };
  // One index walks this table and goals_, so the rows must keep the order of AvatarGoal.
  static const Limb kLimbs[4] = {{HumanBone::LeftUpperLeg, HumanBone::LeftLowerLeg, HumanBone::LeftFoot, kForward},
                                 {HumanBone::RightUpperLeg, HumanBone::RightLowerLeg, HumanBone::RightFoot, kForward},
                                 {HumanBone::LeftUpperArm, HumanBone::LeftLowerArm, HumanBone::LeftHand, kBack},
                                 {HumanBone::RightUpperArm, HumanBone::RightLowerArm, HumanBone::RightHand, kBack}};
  ToModelSpace(*skeleton_, pose_, model_);
  Quat toModel = Inverse(rootRotation_);
  // An axis scaled to zero has no inverse; 0 keeps the goal finite there.
  Vec3 inverseScale(rootScale_.x != 0.0f ? 1.0f / rootScale_.x : 0.0f,
                    rootScale_.y != 0.0f ? 1.0f / rootScale_.y : 0.0f,
                    rootScale_.z != 0.0f ? 1.0f / rootScale_.z : 0.0f);
  for (int g = 0; g < 4; ++g) {
    IKGoal& goal = goals_[g];
    if (goal.positionWeight > 0.0f || goal.rotationWeight > 0.0f) {
      const Limb& limb = kLimbs[g];
      // Undoes the root's translation, rotation and scale in that order. With the root at x = 10,
      // unrotated and scaled by 2, a goal at x = 14 becomes (14 - 10) * 0.5 = 2.
      TwoBoneGoal local{(toModel * (goal.position - rootPosition_)) * inverseScale, toModel * goal.rotation,
                        goal.positionWeight, goal.rotationWeight, limb.bendHint};
      SolveTwoBone(*skeleton_, pose_, model_, skeleton_->HumanBoneIndex(limb.upper),
                   skeleton_->HumanBoneIndex(limb.middle), skeleton_->HumanBoneIndex(limb.end), local);
    }
    goal = {};
  }
}

}  // namespace dusk
