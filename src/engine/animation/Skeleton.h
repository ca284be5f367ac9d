#pragma once
// A bone hierarchy with its rest pose, and the humanoid slots it fills.

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/HumanBone.h"
#include "engine/animation/Pose.h"
#include "engine/scene/Asset.h"

namespace dusk {

class Json;

struct Bone {
  std::string name;
  int parent = -1;  ///< Index of an earlier bone; -1 for the root.
  BoneTransform rest;
};

class Skeleton {
 public:
  /// Reads {"bones": [{"name", "parent", "position", "rotation" (Euler degrees), "scale"}]}; parents come first.
  /// False with a reason naming the bone on a duplicate, unknown or later parent, or an unknown member.
  static bool Parse(const Json& json, Skeleton& out, std::string* error);
  /// A skeleton by resource path ("Skeletons/Humanoid") through the asset cache; empty with a reason on failure.
  static Asset<Skeleton> Load(std::string_view path, std::string* error = nullptr);
  static void RegisterLoader();

  int BoneCount() const { return static_cast<int>(bones_.size()); }
  const Bone& GetBone(int index) const { return bones_[index]; }
  int Parent(int index) const { return bones_[index].parent; }
  /// Index of a bone by exact name; -1 when absent.
  int FindBone(std::string_view name) const;
  const Pose& RestPose() const { return rest_; }

  /// Bone index of a slot; -1 when the skeleton has no such bone.
  int HumanBoneIndex(HumanBone slot) const { return human_[static_cast<int>(slot)]; }
  /// True when the body slots (hips, spine, head, arms, legs) are all present.
  bool IsHumanoid() const { return humanoid_; }
  /// The bone's left-right counterpart ("LeftHand" for "RightHand"); itself for a centre bone.
  int MirrorOf(int index) const { return mirror_[index]; }

 private:
  void Finish();

  std::vector<Bone> bones_;
  Pose rest_;
  std::array<int, kHumanBoneCount> human_{};
  std::vector<int> mirror_;
  bool humanoid_ = false;
};

}  // namespace dusk
