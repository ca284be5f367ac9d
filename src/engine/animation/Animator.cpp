#include "engine/animation/Animator.h"

#include <exception>
#include <limits>

#include "engine/animation/EventMessage.h"
#include "engine/base/Log.h"
#include "engine/base/WorkerPool.h"
#include "engine/scene/World.h"

namespace dusk {

namespace {
constexpr std::string_view kDefaultSkeleton = "Skeletons/Humanoid";
/// After the stage's other work, and before whatever asks to come last.
constexpr int kPoseOrder = std::numeric_limits<int>::max() - 1;
/// Animators a worker takes at a time: a pose is some tens of microseconds.
constexpr size_t kPoseGrain = 2;

/// The animators that stepped in this frame's Animate stage, in the order they did, waiting for their poses.
struct SteppedAnimators {
  uint64_t world = 0;  // Serial of the world whose Animate stage samples them.
  std::vector<Ref<Animator>> animators;
};

SteppedAnimators& Stepped() {
  static SteppedAnimators stepped;
  return stepped;
}

}  // namespace

void Animator::Describe(Schema<Animator>& schema) {
  schema.Field("Controller", &Animator::Controller)
      .Field("Avatar", &Animator::Avatar)
      .Field("Speed", &Animator::Speed)
      .Field("UnscaledTime", &Animator::UnscaledTime)
      .Field("ApplyRootMotion", &Animator::ApplyRootMotion);
}

void Animator::OnCreated() {
  skeleton_ = Avatar.Shared();
  if (!skeleton_) {
    std::string error;
    skeleton_ = Skeleton::Load(kDefaultSkeleton, &error).Shared();
    if (!skeleton_) log::Error("{}: {}", Owner().Name(), error);
  }
  runtime_.owner = this;
  runtime_.SetSkeleton(skeleton_);
  runtime_.SetController(Controller.Shared());
  runtime_.SetEventCallback([this](const AnimationEvent& e) { SendAnimationEvent(Owner(), e); });
  runtime_.SetOutsideCallback([] { FinishWaiting(); });
  runtime_.SetIKCallback([this](int layer) {
    // Taken out while the receivers run, so that a pass they start afresh has a list of its own.
    std::vector<AnimatorIKReceiver*> receivers = std::move(ikReceivers_);
    Owner().GetComponents(receivers);
    for (AnimatorIKReceiver* r : receivers) r->OnAnimatorIK(*this, layer);
    receivers.clear();
    ikReceivers_ = std::move(receivers);
  });
  BindBones(nullptr);
}

void Animator::OnEnabled() {
  World& world = World::Get();
  stage_ = world.AddStage(Stage::Animate, [this] { Tick(); });
  SteppedAnimators& stepped = Stepped();
  if (stepped.world != world.Serial()) {
    stepped.world = world.Serial();
    stepped.animators.clear();
    world.AddStage(
        Stage::Animate, [] { FinishWaiting(); }, kPoseOrder);
  }
}

void Animator::OnDisabled() {
  World::Get().RemoveStage(stage_);
  stage_ = 0;
}

void Animator::SetController(Asset<AnimatorController> controller) {
  Controller = std::move(controller);
  runtime_.SetController(Controller.Shared());
}

void Animator::EvaluateNow() {
  FinishWaiting();  // This one may be among them, halfway through its update.
  Transform& t = GetTransform();
  runtime_.SetRootTransform(t.Position(), t.Rotation(), t.LossyScale());
  runtime_.Update(0);
  WriteBones();
}

Transform* Animator::Bone(HumanBone slot) const {
  int index = skeleton_ ? skeleton_->HumanBoneIndex(slot) : -1;
  return index >= 0 ? bones_[index].Get() : nullptr;
}

Transform* Animator::FindBone(std::string_view name) const {
  int index = skeleton_ ? skeleton_->FindBone(name) : -1;
  return index >= 0 ? bones_[index].Get() : nullptr;
}

void Animator::BindBones(Transform* root) {
  Transform& from = root ? *root : GetTransform();
  boneRoot_ = &from;
  bones_.assign(skeleton_ ? skeleton_->BoneCount() : 0, nullptr);
  for (size_t i = 0; i < bones_.size(); ++i) {
    const std::string& name = skeleton_->GetBone(static_cast<int>(i)).name;
    bones_[i] = from.Owner().Name() == name ? &from : from.FindDeep(name);
  }
}

void Animator::Tick() {
  if (!IsActiveAndEnabled()) return;
  const Time& time = World::Get().GetTime();
  try {
    Transform& t = GetTransform();
    runtime_.speed = Speed;
    runtime_.SetRootTransform(t.Position(), t.Rotation(), t.LossyScale());
    if (runtime_.BeginUpdate(UnscaledTime ? time.unscaledDeltaTime : time.deltaTime))
      Stepped().animators.push_back(this);
  } catch (const std::exception& e) {
    World::Get().ReportException(Owner().Name() + " Animator", &e);
  }
}

void Animator::FinishWaiting() {
  SteppedAnimators& stepped = Stepped();
  if (stepped.animators.empty()) return;
  // Taken out first: what a finish runs may step and finish animators of its own.
  std::vector<Animator*> live;
  live.reserve(stepped.animators.size());
  for (const Ref<Animator>& a : stepped.animators) live.push_back(a.Get());
  stepped.animators.clear();
  std::vector<std::exception_ptr> errors(live.size());
  // Destruction waits for the end of the frame, so every animator that stepped is still there.
  ParallelFor(live.size(), kPoseGrain, [&](size_t begin, size_t end) {
    for (size_t i = begin; i < end; ++i) {
      if (!live[i]) continue;
      try {
        live[i]->runtime_.SamplePose();
      } catch (...) {
        errors[i] = std::current_exception();
      }
    }
  });
  for (size_t i = 0; i < live.size(); ++i) {
    Animator* animator = live[i];
    if (!animator) continue;
    try {
      if (errors[i]) std::rethrow_exception(errors[i]);
      animator->Finish();
    } catch (const std::exception& e) {
      World::Get().ReportException(animator->Owner().Name() + " Animator", &e);
    }
  }
}

void Animator::Finish() {
  runtime_.FinishUpdate();
  WriteBones();
}

void Animator::WriteBones() {
  const Pose& pose = runtime_.GetPose();
  const std::vector<uint8_t>& scaled = runtime_.ScaledBones();
  // Parents come first: a bone below one that moved is not walked again for its own move.
  LocalPoseWriter writer;
  for (size_t i = 0; i < bones_.size() && i < pose.size(); ++i) {
    Transform* bone = bones_[i].Get();
    if (!bone) continue;
    if (scaled[i])
      writer.Write(*bone, pose[i].position, pose[i].rotation, pose[i].scale);
    else
      writer.Write(*bone, pose[i].position, pose[i].rotation);
  }
}

}  // namespace dusk
