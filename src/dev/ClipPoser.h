#pragma once
// Poses objects named like the bones of a clip at a time into it, with no animator: what `view` and the benches
// play clips with.

#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Pose.h"

namespace dusk {
class SceneObject;
class Transform;
}  // namespace dusk

namespace dusk::dev {

class ClipPoser {
 public:
  /// The bones are looked for below `root` (nullptr: none); their present local poses are the rest.
  ClipPoser(const AnimationClip& clip, SceneObject* root);
  bool Empty() const { return targets_.empty(); }
  void Pose(float seconds) const;

 private:
  struct Target {
    int curves;
    Transform* bone;
    BoneTransform rest;
  };
  const AnimationClip& clip_;
  std::vector<Target> targets_;
};

}  // namespace dusk::dev
