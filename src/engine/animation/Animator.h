#pragma once
// The animator on a scene object: runs a controller and writes the pose onto the bone objects found by name below
// the object (or below another bone root after BindBones). It runs at the frame's Animate stage, after the frame
// hooks and before the after-frame hooks, drawn or not. Every bound bone gets its position and rotation every
// frame (bones that no clip keys go back to rest); scale only where a clip keys it, so code may scale the rest.
// The animator never moves its own object: root motion waits in Runtime() for the motor to apply.
//
// At the Animate stage each animator steps its states in turn, and its pose waits; the waiting poses are sampled
// side by side on the worker pool at the end of the stage, and then, in the order they stepped, each animator runs
// its IK pass and writes its bones. Before anything that may look at other characters runs (events, hooks that
// are not their own character's only, clip animations), the waiting animators finish first, so that everything sees
// the world as if each animator had updated whole in turn.

#include <string_view>
#include <vector>

#include "engine/animation/AnimatorRuntime.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace dusk {

/// Components on the animator's object that set IK goals: called for each layer with its IK pass on.
class AnimatorIKReceiver {
 public:
  virtual ~AnimatorIKReceiver() = default;
  virtual void OnAnimatorIK(Animator& animator, int layer) = 0;
};

class Animator final : public Component {
 public:
  Asset<AnimatorController> Controller;
  Asset<Skeleton> Avatar;       ///< None: the humanoid skeleton.
  float Speed = 1;              ///< Multiplies every state's speed.
  bool UnscaledTime = false;    ///< Runs on real time, also while the game is paused or slowed.
  bool ApplyRootMotion = true;  ///< For the motor: whether it moves the body by the root motion.

  static void Describe(Schema<Animator>& schema);

  /// Parameters, states, plays, root motion, IK goals, freeze.
  AnimatorRuntime& Runtime() { return runtime_; }
  const AnimatorRuntime& Runtime() const { return runtime_; }
  /// Replaces the controller at run time; the playing states exit.
  void SetController(Asset<AnimatorController> controller);
  /// Evaluates now with zero time and writes the bones; the root does not move.
  void EvaluateNow();

  const Skeleton* GetSkeleton() const { return runtime_.GetSkeleton(); }
  bool IsHumanoid() const { return GetSkeleton() && GetSkeleton()->IsHumanoid(); }
  /// The bound bone object of a slot or name; nullptr when the skeleton has none or no object was found.
  Transform* Bone(HumanBone slot) const;
  Transform* FindBone(std::string_view name) const;
  /// Binds the skeleton's bones to objects found by name below `root` (nullptr: this object), so that a cloned
  /// hierarchy can be driven instead of the original one, and back.
  void BindBones(Transform* root = nullptr);
  /// Finishes the animators whose poses wait (see above); what else writes transforms at the Animate stage calls it
  /// first.
  static void FinishWaiting();

 private:
  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override;
  void Tick();
  void Finish();
  void WriteBones();

  AnimatorRuntime runtime_;
  std::shared_ptr<const Skeleton> skeleton_;
  Ref<Transform> boneRoot_;
  std::vector<Ref<Transform>> bones_;             // By skeleton bone.
  std::vector<AnimatorIKReceiver*> ikReceivers_;  // Kept between IK passes for its storage only.
  int stage_ = 0;
};

}  // namespace dusk
