#include "game/characters/IK.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/World.h"

namespace duskline {

namespace {

constexpr float kAimDone = 0.9f;     // Dot of the end's forward and the direction to the target that ends aiming.
constexpr float kMoveDone = 0.01f;   // Metres from the target that end moving.
constexpr float kMinLength = 1e-5f;  // Metres: a bone no longer than this swings nothing.

int PassCount(int minIterations, int maxIterations) { return std::max(minIterations, maxIterations); }

}  // namespace

dusk::Vec3 IK::GetTargetPosition() const {
  const dusk::Transform* bone = TargetParentBone.Get();
  if (!bone) return dusk::Vec3(0.0f);
  return bone->Position() + (bone->Rotation() * OffsetOrientation) * Offset;
}

bool IK::Due(float delay) {
  const float now = dusk::GameTime().unscaledTime;
  if (now - _updateTime < delay) return false;
  _updateTime = now;
  return true;
}

bool IK::Prepare() {
  count_ = 0;
  dusk::Transform* end = TargetParentBone.Get();
  if (Bones.empty() || !end) return false;
  for (IKBone& bone : Bones) bone.Link = -1;

  // Up from the target parent bone (its own record too: it may be a chain bone, as the head of the sight chain).
  std::array<dusk::Transform*, kMaxRecords> up{};
  int n = 0;
  size_t linked = 0;
  for (dusk::Transform* t = end; t && n < kMaxRecords && linked < Bones.size(); t = t->Parent()) {
    up[n++] = t;
    for (const IKBone& bone : Bones)
      if (bone.Transform.Get() == t) ++linked;
  }
  // Records top first.
  for (int i = 0; i < n; ++i) {
    IKTransform& r = records_[i];
    r = IKTransform{};
    r.Link = up[n - 1 - i];
    r.Parent = i - 1;
    r.Child = i + 1;
    const dusk::Transform& t = *up[n - 1 - i];
    r.Position = t.Position();
    r.Rotation = t.Rotation();
    if (i == 0) {
      // The top record turns in its real parent's frame, as the bone's local rotation does.
      const dusk::Transform* parent = t.Parent();
      topParentRotation_ = parent ? parent->Rotation() : dusk::kIdentity;
      r.SavedLocalPosition = r.Position;
      r.SavedLocalRotation = dusk::Normalize(dusk::Inverse(topParentRotation_) * r.Rotation);
    } else {
      const IKTransform& p = records_[i - 1];
      const dusk::Quat inv = dusk::Inverse(p.Rotation);
      r.SavedLocalPosition = inv * (r.Position - p.Position);
      r.SavedLocalRotation = dusk::Normalize(inv * r.Rotation);
    }
    r.LocalRotation = r.SavedLocalRotation;
    for (IKBone& bone : Bones)
      if (bone.Transform.Get() == &t) bone.Link = i;
  }
  // The end point, fixed to the target parent bone.
  IKTransform& e = records_[n];
  e = IKTransform{};
  e.Parent = n - 1;
  e.SavedLocalPosition = OffsetOrientation * Offset;
  e.SavedLocalRotation = OffsetOrientation;
  e.LocalRotation = OffsetOrientation;
  count_ = n + 1;
  ComputeDown(0);
  return true;
}

void IK::ComputeDown(int from) {
  for (int i = std::max(from, 0); i < count_; ++i) {
    IKTransform& r = records_[i];
    if (r.Parent < 0) {
      r.Rotation = dusk::Normalize(topParentRotation_ * r.LocalRotation);
      continue;
    }
    const IKTransform& p = records_[r.Parent];
    r.Position = p.Position + p.Rotation * r.SavedLocalPosition;
    r.Rotation = dusk::Normalize(p.Rotation * r.LocalRotation);
  }
}

void IK::Turn(int record, dusk::Quat worldTurn) {
  IKTransform& r = records_[record];
  const dusk::Quat rotation = dusk::Normalize(worldTurn * r.Rotation);
  const dusk::Quat parent = r.Parent < 0 ? topParentRotation_ : records_[r.Parent].Rotation;
  r.LocalRotation = dusk::Normalize(dusk::Inverse(parent) * rotation);
  ComputeDown(record);
}

void IK::AimPass(dusk::Vec3 target, int pass) {
  const int n = static_cast<int>(Bones.size());
  for (int b = 0; b < n; ++b) {
    const IKBone& bone = Bones[b];
    if (bone.Link < 0) continue;
    const float factor = b < n - 1 ? bone.Weight * static_cast<float>(pass) / static_cast<float>(n) : bone.Weight;
    const dusk::Quat full = dusk::FromToRotation(EndForward(), target - EndPosition());
    Turn(bone.Link, dusk::Slerp(dusk::kIdentity, full, factor));
  }
}

void IK::MovePass(dusk::Vec3 target, int pass) {
  const int n = static_cast<int>(Bones.size());
  for (int b = 0; b < n; ++b) {
    const IKBone& bone = Bones[b];
    if (bone.Link < 0) continue;
    const float factor = b < n - 1 ? bone.Weight * static_cast<float>(pass) / static_cast<float>(n) : bone.Weight;
    const dusk::Vec3 pivot = records_[bone.Link].Position;
    const dusk::Quat full = dusk::FromToRotation(EndPosition() - pivot, target - pivot);
    Turn(bone.Link, dusk::Slerp(dusk::kIdentity, full, factor));
  }
}

void IK::Reach(dusk::Vec3 target) {
  // The chain's pivots, top first, leaving out a bone that swings nothing about a point of its own (the end bone
  // itself, when it is in the chain): each kept one swings the rest of the chain, down to the end, about its pivot.
  std::array<int, kMaxRecords> links{};
  int n = 0;
  for (const IKBone& bone : Bones)
    if (bone.Link >= 0 && n < kMaxRecords) links[n++] = bone.Link;
  const auto pivot = [&](int i) { return i < n ? records_[links[i]].Position : EndPosition(); };
  int kept = 0;
  for (int i = 0; i < n; ++i)
    if (dusk::Distance(pivot(i), pivot(i + 1)) > kMinLength) links[kept++] = links[i];
  n = kept;
  if (n == 0) return;
  // Turns bone i so that the rest of the chain from it points at `at`.
  const auto point = [&](int i, dusk::Vec3 at) {
    Turn(links[i], dusk::FromToRotation(pivot(i + 1) - pivot(i), at - pivot(i)));
  };
  if (n == 1) {
    point(0, target);
    return;
  }

  // The last two bones are the limb; the bones above it bring its root toward the target, straight, only when the
  // limb cannot reach the target from where it is.
  const int limb = n - 2;
  const float a = dusk::Distance(pivot(limb), pivot(limb + 1));
  const float b = dusk::Distance(pivot(limb + 1), EndPosition());
  if (dusk::Distance(pivot(limb), target) > a + b)
    for (int i = 0; i < limb; ++i) point(i, target);

  // The limb's middle goes where its two lengths meet the target (out of reach: straight at it), bent to the side
  // it bends to now.
  const dusk::Vec3 root = pivot(limb);
  const float d = dusk::Distance(root, target);
  if (d <= kMinLength) return;
  const dusk::Vec3 along = (target - root) / d;
  dusk::Vec3 bend = pivot(limb + 1) - root;
  bend -= along * dusk::Dot(bend, along);
  if (dusk::LengthSq(bend) <= kMinLength * kMinLength) bend = dusk::Cross(along, dusk::kRight);
  if (dusk::LengthSq(bend) <= kMinLength * kMinLength) bend = dusk::Cross(along, dusk::kUp);
  bend = dusk::Normalize(bend);
  const float reach = std::clamp(d, std::fabs(a - b), a + b);
  const float x = (a * a + reach * reach - b * b) / (2 * reach);
  const float h = std::sqrt(std::max(0.0f, a * a - x * x));
  point(limb, root + along * x + bend * h);
  point(limb + 1, target);
}

void IK::Store() {
  changes_.clear();
  for (const IKBone& bone : Bones)
    if (bone.Link >= 0 && bone.Transform) changes_.push_back({bone.Transform, records_[bone.Link].Change()});
}

void IK::Apply(float weight) {
  if (weight <= 0) return;
  // Each turn is in the bone's parent frame, so the order does not matter; a sibling shares that parent.
  for (auto it = Bones.rbegin(); it != Bones.rend(); ++it) {
    dusk::Transform* t = it->Transform.Get();
    if (!t) continue;
    const StoredChange* stored = nullptr;
    for (const StoredChange& c : changes_)
      if (c.Bone.Get() == t) stored = &c;
    if (!stored) continue;
    const dusk::Quat local = t->LocalRotation();
    t->SetLocalRotation(dusk::Slerp(local, dusk::Normalize(stored->Change * local), weight));
    if (dusk::Transform* sibling = it->Sibling.Get()) {
      const dusk::Quat s = sibling->LocalRotation();
      sibling->SetLocalRotation(dusk::Slerp(s, dusk::Normalize(stored->Change * s), weight));
    }
  }
}

void IK::UpdateAim(dusk::Vec3 target, float delay, float weight, int minIterations, int maxIterations) {
  if (Due(delay)) {
    if (Prepare()) {
      const int most = PassCount(minIterations, maxIterations);
      for (int done = 0; done < most; ++done) {
        if (done >= minIterations && dusk::Dot(dusk::Normalize(target - EndPosition()), EndForward()) >= kAimDone)
          break;
        AimPass(target, done + 1);
      }
      Store();
    } else {
      changes_.clear();
    }
  }
  Apply(weight);
}

void IK::UpdateMove(dusk::Vec3 target, float delay, float weight, int minIterations, int maxIterations) {
  if (Due(delay)) {
    if (Prepare()) {
      const int most = PassCount(minIterations, maxIterations);
      for (int done = 0; done < most; ++done) {
        if (done >= minIterations && dusk::Distance(EndPosition(), target) < kMoveDone) break;
        MovePass(target, done + 1);
      }
      // Near the edge of the chain's reach, or beyond it, the passes only creep toward the target and leave the end
      // well short of it (a support hand reaching across the chest to a gun aimed far to the side): the chain then
      // reaches it as a limb does, unless that comes out no nearer. A single pass (the recoil's push) stays as it is.
      const float left = dusk::Distance(EndPosition(), target);
      if (left >= kMoveDone && most > 1) {
        const auto passes = records_;
        Reach(target);
        if (dusk::Distance(EndPosition(), target) >= left) records_ = passes;
      }
      Store();
    } else {
      changes_.clear();
    }
  }
  Apply(weight);
}

}  // namespace duskline
