#pragma once
// The iterative solver of the upper-body IK: turns a chain of bones so that an end point (a bone, or a point fixed
// to one, such as a muzzle) looks at a target or reaches it. It works on a private copy of the bones from the end
// up to the chain's top and writes the result back once, as a turn of each chain bone in its parent's frame, so
// that a solution kept between throttled recomputations moves with the body.

#include <array>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace duskline {

/// The working record of one bone of the copy.
struct IKTransform {
  dusk::Ref<dusk::Transform> Link;  ///< The bone it copies; none for the end record.
  int Parent = -1;                  ///< Record index; -1 at the top.
  int Child = -1;
  dusk::Vec3 Position{0.0f};  ///< Working, world.
  dusk::Quat Rotation = dusk::kIdentity;
  dusk::Vec3 SavedLocalPosition{0.0f};  ///< In the parent record's frame (world for the top, which never moves).
  dusk::Quat SavedLocalRotation = dusk::kIdentity;  ///< In the parent record's frame (the real parent's for the top).
  dusk::Quat LocalRotation = dusk::kIdentity;       ///< Working.
  /// The record's turn in its parent's frame: LocalRotation x inverse(SavedLocalRotation).
  dusk::Quat Change() const { return LocalRotation * dusk::Inverse(SavedLocalRotation); }
};

struct IKBone {
  float Weight = 0.5f;
  int Link = -1;  ///< Its record in the copy; -1 when it has none.
  dusk::Ref<dusk::Transform> Transform;
  dusk::Ref<dusk::Transform> Sibling;  ///< Receives the same turn (the other shoulder).
};

class IK {
 public:
  static constexpr int kMaxRecords = 16;

  dusk::Ref<dusk::Transform> TargetParentBone;
  dusk::Vec3 Offset{0.0f};  ///< In the frame of TargetParentBone x OffsetOrientation.
  dusk::Quat OffsetOrientation = dusk::kIdentity;
  std::vector<IKBone> Bones;  ///< From the top of the chain down.

  /// Where the end point is now (the target parent bone's position when it has no offset).
  dusk::Vec3 GetTargetPosition() const;
  /// Turns the chain so that the end's forward points at `target`; recomputed at most every `delay` real
  /// seconds, applied every call with `weight`.
  void UpdateAim(dusk::Vec3 target, float delay, float weight, int minIterations, int maxIterations);
  /// Turns the chain so that the end point reaches `target`; where the passes leave it short (at the edge of the
  /// chain's reach or beyond), the chain reaches as a limb does.
  void UpdateMove(dusk::Vec3 target, float delay, float weight, int minIterations, int maxIterations);

 private:
  bool Prepare();
  void Turn(int record, dusk::Quat worldTurn);
  void ComputeDown(int from);
  void AimPass(dusk::Vec3 target, int pass);
  void MovePass(dusk::Vec3 target, int pass);
  /// Places the chain's last two bones as a limb whose end meets `target`, bent as it is bent now; the bones above
  /// stretch straight at the target first when the limb cannot reach it from where it is.
  void Reach(dusk::Vec3 target);
  void Store();
  void Apply(float weight);
  bool Due(float delay);
  dusk::Vec3 EndPosition() const { return records_[count_ - 1].Position; }
  dusk::Vec3 EndForward() const { return records_[count_ - 1].Rotation * dusk::kForward; }

  std::array<IKTransform, kMaxRecords + 1> records_{};  ///< Top first; the end record last.
  int count_ = 0;
  dusk::Quat topParentRotation_ = dusk::kIdentity;  ///< World rotation of the top record's real parent.
  struct StoredChange {
    dusk::Ref<dusk::Transform> Bone;
    dusk::Quat Change = dusk::kIdentity;
  };
  std::vector<StoredChange> changes_;  ///< The last solution, by bone.
  float _updateTime = -1e9f;           ///< Real seconds of the last recomputation.
};

}  // namespace duskline
