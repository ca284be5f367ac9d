#include "engine/animation/Animator.h"

#include "engine/animation/EventMessage.h"
#include "engine/base/Log.h"
#include "engine/scene/World.h"

namespace dusk {

namespace {
constexpr std::string_view kDefaultSkeleton = "Skeletons/Humanoid";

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
  stage_ = World::Get().AddStage(Stage::Animate, [this] { Tick(); });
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
    Animate(UnscaledTime ? time.unscaledDeltaTime : time.deltaTime);
  } catch (const std::exception& e) {
    World::Get().ReportException(Owner().Name() + " Animator", &e);
  }
}

void Animator::Animate(float dt) {
  Transform& t = GetTransform();
  runtime_.speed = Speed;
  runtime_.SetRootTransform(t.Position(), t.Rotation(), t.LossyScale());
  runtime_.Update(dt);
  WriteBones();
}

void Animator::WriteBones() {
  const Pose& pose = runtime_.GetPose();
  const std::vector<uint8_t>& scaled = runtime_.ScaledBones();
  for (size_t i = 0; i < bones_.size() && i < pose.size(); ++i) {
    Transform* bone = bones_[i].Get();
    if (!bone) continue;
    bone->SetLocalPose(pose[i].position, pose[i].rotation);
    if (scaled[i]) bone->SetLocalScale(pose[i].scale);
  }
}

}  // namespace dusk
