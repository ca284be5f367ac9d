/*
 * Matches a clip's bones to scene objects by name once, on construction, and from then on samples
 * the clip, which must outlive the poser, into them.
 */
#include "dev/ClipPoser.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace dusk::dev {

ClipPoser::ClipPoser(const AnimationClip& clip, SceneObject* root) : clip_(clip) {
  for (int i = 0; i < static_cast<int>(clip.bones.size()); ++i) {
    Transform* bone = root ? root->GetTransform().FindDeep(clip.bones[static_cast<size_t>(i)].bone) : nullptr;
    // Each target keeps its bone's own index into the clip, so skipped bones do not shift the
    // others.
    if (!bone) continue;
    targets_.push_back({i, bone, {bone->LocalPosition(), bone->LocalRotation(), bone->LocalScale()}});
  }
}

void ClipPoser::Pose(float seconds) const {
  for (const Target& t : targets_) {
    const BoneTransform b = clip_.SampleBone(t.curves, clip_.LocalTime(seconds), t.rest);
    t.bone->SetLocalPose(b.position, b.rotation);
    t.bone->SetLocalScale(b.scale);
  }
}

}  // namespace dusk::dev
