#pragma once
// Two-bone limbs (thigh, shin, foot; upper arm, forearm, hand) turned so that the end reaches a goal.

#include "engine/animation/Pose.h"

namespace dusk {

class Skeleton;

struct TwoBoneGoal {
  Vec3 position{0.0f};        ///< Model space.
  Quat rotation = kIdentity;  ///< Model space, of the end bone.
  float positionWeight = 0;   ///< 0..1.
  float rotationWeight = 0;   ///< 0..1.
  Vec3 bendHint{0, 0, 1};     ///< Where the middle joint goes when the limb is straight (knees forward).
};

/// Solves the chain upper -> middle -> end toward the goal; a goal out of reach stretches the limb straight at it.
/// `local` and `model` describe the same pose; both are updated for the three bones.
void SolveTwoBone(const Skeleton& skeleton, Pose& local, Pose& model, int upper, int middle, int end,
                  const TwoBoneGoal& goal);

}  // namespace dusk
