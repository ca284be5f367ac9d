/*
 * Blends, chains and mirrors poses bone by bone, matching bones by index alone, so the poses
 * passed together must belong to the same skeleton.
 */
#include "engine/animation/Pose.h"

#include "engine/animation/Skeleton.h"

namespace dusk {

namespace {
Quat BlendRotation(Quat a, Quat b, float t) {
  float dot = a.w * b.w + a.x * b.x + a.y * b.y + a.z * b.z;
  // A quaternion and its negative are the same rotation; flipping the sign when the dot product is
  // negative takes the shorter way round.
  if (dot < 0.0f) b = Quat(-b.w, -b.x, -b.y, -b.z);
  // Mixing the components shortens the quaternion, so it is brought back to unit length.
  return Normalize(Quat(a.w + (b.w - a.w) * t, a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t));
}
}  // namespace

BoneTransform Combine(const BoneTransform& parent, const BoneTransform& child) {
  // Scale comes first, then rotation, then the offset: an unrotated parent at (1, 0, 0) with scale
  // 2 puts a child at (0, 1, 0) to (1, 2, 0).
  return {parent.position + parent.rotation * (parent.scale * child.position), parent.rotation * child.rotation,
          parent.scale * child.scale};
}

void BlendPose(Pose& into, const Pose& from, float weight, const std::vector<uint8_t>* mask) {
  float t = Clamp01(weight);
  if (t <= 0.0f) return;
  // Bones beyond the shorter pose keep what they had.
  for (size_t i = 0; i < into.size() && i < from.size(); ++i) {
    if (!MaskLets(mask, i)) continue;
    BoneTransform& a = into[i];
    const BoneTransform& b = from[i];
    a.position += (b.position - a.position) * t;
    a.rotation = BlendRotation(a.rotation, b.rotation, t);
    a.scale += (b.scale - a.scale) * t;
  }
}

void ToModelSpace(const Skeleton& skeleton, const Pose& local, Pose& model) {
  model.resize(local.size());
  for (size_t i = 0; i < local.size(); ++i) {
    int parent = skeleton.Parent(static_cast<int>(i));
    // Relies on parents standing before children: the parent's entry is already in model space
    // when the child reads it.
    model[i] = parent < 0 ? local[i] : Combine(model[parent], local[i]);
  }
}

void MirrorPose(const Skeleton& skeleton, const Pose& in, Pose& out) {
  out.resize(in.size());
  for (size_t i = 0; i < in.size(); ++i) {
    // Reads the opposite bone, which may have been passed already, so the output must not be the
    // input pose.
    const BoneTransform& src = in[skeleton.MirrorOf(static_cast<int>(i))];
    // Reflecting across x = 0 negates x of positions and the y and z parts of rotations.
    out[i] = {{-src.position.x, src.position.y, src.position.z},
              Quat(src.rotation.w, src.rotation.x, -src.rotation.y, -src.rotation.z),
              src.scale};
  }
}

}  // namespace dusk
