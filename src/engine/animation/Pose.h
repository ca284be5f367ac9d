#pragma once
// A pose: one local transform per skeleton bone, in the skeleton's bone order (parents before children).

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/math/Math.h"

namespace dusk {

class Skeleton;

struct BoneTransform {
  Vec3 position{0.0f};  ///< Metres, in the parent's space.
  Quat rotation = kIdentity;
  Vec3 scale{1.0f};
};

using Pose = std::vector<BoneTransform>;

/// Parent transform applied to a child's: the child's transform in the parent's parent space.
BoneTransform Combine(const BoneTransform& parent, const BoneTransform& child);
/// Whether a bone mask lets a bone through: no mask lets every bone; a mask shorter than the pose stops the rest.
inline bool MaskLets(const std::vector<uint8_t>* mask, size_t bone) {
  return !mask || (bone < mask->size() && (*mask)[bone]);
}
/// Blends `from` into `into` by weight 0..1 (rotations along the shorter arc); a mask of 0 keeps a bone untouched.
void BlendPose(Pose& into, const Pose& from, float weight, const std::vector<uint8_t>* mask = nullptr);
/// Bone transforms relative to the skeleton's root space.
void ToModelSpace(const Skeleton& skeleton, const Pose& local, Pose& model);
/// The pose reflected across the x = 0 plane, left and right bones swapped.
void MirrorPose(const Skeleton& skeleton, const Pose& in, Pose& out);

}  // namespace dusk
