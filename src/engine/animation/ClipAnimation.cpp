/*
 * Plays clips on an object and writes their curve values to the transforms and components below
 * it. While the component is enabled, Tick runs at the Animate stage: it advances the player,
 * which may fire events, and then Sample evaluates the curves into a reused buffer and applies
 * them one by one. Each value finds its target by name through a cache, and the property's name
 * decides who takes it. A value that nobody takes is logged once per curve.
 */
#include "engine/animation/ClipAnimation.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/animation/EventMessage.h"
#include "engine/base/Log.h"
#include "engine/scene/World.h"

namespace dusk {

namespace {

constexpr std::string_view kEnabledSuffix = ".enabled";

/// "position.y" -> ("position", 1); "scale" -> ("scale", -1).
std::pair<std::string_view, int> SplitAxis(std::string_view property) {
  size_t dot = property.find('.');
  // Only a single letter after the first dot can be an axis, so "Image.enabled" stays whole, and
  // so does "color.r", whose letter is no axis.
  if (dot == std::string_view::npos || dot + 2 != property.size()) return {property, -1};
  char axis = property[dot + 1];
  int index = axis == 'x' ? 0 : axis == 'y' ? 1 : axis == 'z' ? 2 : -1;
  return index < 0 ? std::pair{property, -1} : std::pair{property.substr(0, dot), index};
}

// A curve for one axis carries its number in x, and the other axes keep their present values: (1,
// 2, 3) with 5 on axis 1 gives (1, 5, 3).
Vec3 WithAxis(Vec3 current, const PropertyValue& v, int axis) {
  if (axis < 0) return Vec3(v.value);
  current[axis] = v.value.x;
  return current;
}

}  // namespace

void ClipAnimation::Describe(Schema<ClipAnimation>& schema) {
  schema.Field("Clips", &ClipAnimation::Clips)
      .Field("PlayAutomatically", &ClipAnimation::PlayAutomatically)
      .Field("UnscaledTime", &ClipAnimation::UnscaledTime);
}

void ClipAnimation::OnCreated() {
  for (const Asset<AnimationClip>& clip : Clips) player_.AddClip(clip.Shared());
  player_.SetEventCallback([this](const AnimationEvent& e) { SendAnimationEvent(Owner(), e); });
}

void ClipAnimation::OnEnabled() {
  stage_ = World::Get().AddStage(Stage::Animate, [this] { Tick(); });
  if (PlayAutomatically) player_.Play();
}

void ClipAnimation::OnDisabled() {
  World::Get().RemoveStage(stage_);
  stage_ = 0;
}

void ClipAnimation::Tick() {
  // An idle player changes nothing and fires nothing: the animators that stepped before it need not finish yet,
  // and their poses are sampled together with the rest.
  if (!IsActiveAndEnabled() || player_.IsIdle()) return;
  Animator::FinishWaiting();
  const Time& time = World::Get().GetTime();
  // An exception thrown while updating or applying is reported under the owner's name and ends
  // only this tick.
  try {
    player_.Update(UnscaledTime ? time.unscaledDeltaTime : time.deltaTime);
    if (IsActiveAndEnabled()) Sample();  // An event may have hidden it.
  } catch (const std::exception& e) {
    World::Get().ReportException(Owner().Name() + " ClipAnimation", &e);
  }
}

void ClipAnimation::Sample() {
  player_.Evaluate(values_);
  for (const PropertyValue& v : values_) Apply(v);
}

Transform* ClipAnimation::Target(const std::string& name) {
  if (name.empty()) return &GetTransform();
  auto it = targets_.find(name);
  // A name that was not found is stored as null, so it is searched for again at the next call and
  // an object added later is picked up.
  if (it == targets_.end() || !it->second) it = targets_.insert_or_assign(name, GetTransform().FindDeep(name)).first;
  return it->second.Get();
}

void ClipAnimation::Apply(const PropertyValue& v) {
  const PropertyCurve& curve = *v.curve;
  Transform* target = Target(curve.target);
  if (target && Drive(*target, v)) return;
  // A missing target and a refused property both end here; the key keeps a curve that fails every
  // frame from filling the log.
  std::string key = curve.target + ":" + curve.property;
  if (std::find(reported_.begin(), reported_.end(), key) != reported_.end()) return;
  reported_.push_back(key);
  log::Error("{}: nothing takes the animated property {}", Owner().Name(), key);
}

bool ClipAnimation::Drive(Transform& target, const PropertyValue& v) {
  const PropertyCurve& curve = *v.curve;
  auto [property, axis] = SplitAxis(curve.property);
  if (property == "position") {
    target.SetLocalPosition(WithAxis(target.LocalPosition(), v, axis));
  } else if (property == "rotation") {
    target.SetLocalEulerAngles(WithAxis(target.LocalEulerAngles(), v, axis));
  } else if (property == "scale") {
    target.SetLocalScale(WithAxis(target.LocalScale(), v, axis));
  } else if (property == "active") {
    target.Owner().SetActive(v.value.x >= 0.5f);
  } else if (property.ends_with(kEnabledSuffix)) {
    std::string_view type = property.substr(0, property.size() - kEnabledSuffix.size());
    std::vector<Component*> components;
    target.Owner().GetComponents(components);
    bool taken = false;
    for (Component* c : components) {
      if (c->Type().name != type) continue;
      c->SetEnabled(v.value.x >= 0.5f);
      taken = true;
    }
    return taken;
  } else {
    std::vector<AnimatedProperties*> receivers;
    target.Owner().GetComponents(receivers);
    bool taken = false;
    // Receivers get the full property name, with any axis suffix still on it. The call stands
    // before `|| taken` so that each receiver is offered the value even after another has accepted
    // it.
    for (AnimatedProperties* r : receivers)
      taken = r->SetAnimatedProperty(curve.property, &v.value.x, curve.dimension) || taken;
    return taken;
  }
  return true;
}

}  // namespace dusk
