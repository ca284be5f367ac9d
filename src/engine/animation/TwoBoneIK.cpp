/*
 * Bends a three-joint chain by rotation alone. The law of cosines gives the angles at the upper
 * and middle joints, the bent chain is swung toward the target, and the new model rotations are
 * turned back into local ones. It expects `middle` to be a direct child of `upper` and `end` of
 * `middle`, with model transforms current on entry. Other bones hanging from these three keep
 * their old model transforms.
 */
#include "engine/animation/TwoBoneIK.h"

#include "engine/animation/Skeleton.h"

namespace dusk {

namespace {
float AngleBetween(Vec3 a, Vec3 b) { return AcosDeg(Dot(Normalize(a), Normalize(b))); }
}  // namespace

void SolveTwoBone(const Skeleton& skeleton, Pose& local, Pose& model, int upper, int middle, int end,
                  const TwoBoneGoal& goal) {
  if (upper < 0 || middle < 0 || end < 0) return;
  float wp = Clamp01(goal.positionWeight), wr = Clamp01(goal.rotationWeight);
  if (wp <= 0.0f && wr <= 0.0f) return;
  Vec3 a = model[upper].position, b = model[middle].position, c = model[end].position;
  Vec3 target = Lerp(c, goal.position, wp);
  float lab = Length(b - a), lcb = Length(c - b);
  if (lab < 1e-5f || lcb < 1e-5f) return;
  // Keep the reach a hair inside full extension so that the knee keeps a plane to bend in.
  float lat = Clamp(Length(target - a), 1e-4f, (lab + lcb) * 0.9999f);

  float abNow = AngleBetween(c - a, b - a), bNow = AngleBetween(a - b, c - b);
  // With both bones 1 long and the target 1 away, this gives acos(0.5) = 60 degrees, and the
  // middle joint's inner angle is 60 as well.
  float abWant = AcosDeg((lcb * lcb - lab * lab - lat * lat) / (-2.0f * lab * lat));
  float bWant = AcosDeg((lat * lat - lab * lab - lcb * lcb) / (-2.0f * lab * lcb));
  Vec3 axis = Normalize(Cross(c - a, b - a));
  // A straight limb has no bend plane of its own, so the hint supplies one, then the right axis. A
  // usable axis has length 1, which the 0.5 test relies on; with none, the pose stays untouched.
  if (LengthSq(axis) < 0.5f) axis = Normalize(Cross(c - a, goal.bendHint));
  if (LengthSq(axis) < 0.5f) axis = Normalize(Cross(c - a, kRight));
  if (LengthSq(axis) < 0.5f) return;

  Quat bendUpper = AngleAxis(abWant - abNow, axis);
  Quat bendMiddle = AngleAxis(bWant - bNow, axis);
  Vec3 b1 = a + bendUpper * (b - a);
  Vec3 c1 = b1 + bendMiddle * (a + bendUpper * (c - a) - b1);
  Quat aim = FromToRotation(c1 - a, target - a);

  Quat upperRot = Normalize(aim * bendUpper * model[upper].rotation);
  Quat middleRot = Normalize(aim * bendMiddle * bendUpper * model[middle].rotation);
  Quat endRot = Normalize(aim * bendMiddle * bendUpper * model[end].rotation);
  if (wr > 0.0f) endRot = Slerp(endRot, goal.rotation, wr);

  int parent = skeleton.Parent(upper);
  Quat parentRot = parent >= 0 ? model[parent].rotation : kIdentity;
  // From parent to child: each local rotation is relative to its parent's new model rotation, and
  // each Combine below needs the parent's updated transform.
  local[upper].rotation = Normalize(Inverse(parentRot) * upperRot);
  local[middle].rotation = Normalize(Inverse(upperRot) * middleRot);
  local[end].rotation = Normalize(Inverse(middleRot) * endRot);
  model[upper] = parent >= 0 ? Combine(model[parent], local[upper]) : local[upper];
  model[middle] = Combine(model[upper], local[middle]);
  model[end] = Combine(model[middle], local[end]);
}

}  // namespace dusk
