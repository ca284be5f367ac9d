/*
 * Independent effect components, each driven by its own start, enable or frame hooks and sharing
 * no state. FireEffect measures game time, while IgnoreTimeScaleOnlyOne counts unscaled frame
 * time.
 */
#include "game/hud/EffectHelpers.h"

#include <string>

#include "engine/animation/Animator.h"
#include "engine/animation/ClipAnimation.h"
#include "engine/render/components/ParticleSystem.h"
#include "engine/render/components/Renderer.h"
#include "engine/render/components/TrailRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "game/core/GameHelper.h"

namespace duskline {

void ChangeSortingLayerAndOrder::OnStart() {
  // Layer 2 with Order 5 gives 20005. Layers stay apart only while orders span less than
  // kLayerSpan: Order 10000 in layer 0 ties with Order 0 in layer 1.
  if (auto* renderer = Owner().GetComponent<dusk::Renderer>()) renderer->SortingOrder = Layer * kLayerSpan + Order;
}

void ClearTrailRenderOnDisable::OnCreated() {
  std::vector<dusk::TrailRenderer*> found;
  Owner().GetComponentsInChildren(found, true);
  for (dusk::TrailRenderer* trail : found) trails_.emplace_back(trail);
}

void ClearTrailRenderOnDisable::ClearAll() {
  for (const auto& ref : trails_)
    if (dusk::TrailRenderer* trail = ref.Get()) trail->Clear();
}

void ClearTrailRenderOnDisable::OnEnabled() {
  ClearAll();
  // Restarting from the current position keeps a move made while hidden from counting as a jump on
  // the next frame.
  last_ = GetTransform().Position();
}

void ClearTrailRenderOnDisable::OnDisabled() { ClearAll(); }

void ClearTrailRenderOnDisable::OnFrame() {
  const dusk::Vec3 position = GetTransform().Position();
  // The distance is that of a single frame, not a running total: with a limit of 5, steps of 3 do
  // not clear, but one step of 5 does.
  if (ClearOverDistance > 0 && dusk::Distance(position, last_) >= ClearOverDistance) ClearAll();
  last_ = position;
}

void DelayActive::OnEnabled() {
  for (size_t i = 0; i < Gos.size(); ++i) {
    dusk::SceneObject* object = Gos[i].Get();
    if (!object) continue;
    // Hidden before its routine starts, so that the routine's activation comes last even with a
    // delay of 0.
    object->SetActive(false);
    StartRoutine(ShowAfter(Gos[i], i < Delays.size() ? Delays[i] : 0.0f));
  }
}

// The reference is passed by value, so the coroutine keeps its own copy, and it is resolved only
// after the wait because the object may be gone by then.
dusk::Routine DelayActive::ShowAfter(dusk::Ref<dusk::SceneObject> object, float seconds) {
  co_await dusk::Seconds(seconds);
  if (dusk::SceneObject* o = object.Get()) o->SetActive(true);
}

void FireEffect::OnFrame() {
  const float now = GameHelper::GameTime();
  if (now - lastPlay_ < Interval) return;
  for (const auto& ref : Particle)
    if (dusk::ParticleSystem* particles = ref.Get()) particles->Play();
  // Set to the current time and not moved on by Interval, so a long frame leads to one play and no
  // catching up: with Interval 1, a play at 1.3 puts the next at 2.3 or later.
  lastPlay_ = now;
}

void IgnoreTimeScaleOnlyOne::OnEnabled() {
  progress_ = 0;
  if (auto* animator = Owner().GetComponent<dusk::Animator>()) animator->UnscaledTime = true;
}

void IgnoreTimeScaleOnlyOne::OnFrame() {
  const dusk::Time& time = dusk::GameTime();
  progress_ += time.unscaledDeltaTime;
  if (auto* animation = Owner().GetComponent<dusk::ClipAnimation>()) {
    for (const auto& clip : animation->Clips) {
      const std::string& path = clip.Path();
      // The name is the part after the last slash, so "a/b/walk" gives "walk". Without a slash,
      // rfind returns npos, adding 1 wraps to 0, and the whole path is used.
      animation->Player().SetTime(path.substr(path.rfind('/') + 1), progress_);
    }
    animation->Sample();
  }
  if (auto* animator = Owner().GetComponent<dusk::Animator>()) animator->UnscaledTime = true;
  // The system steps itself by the scaled frame time; the rest of the real frame time is added here, so that it
  // runs at real speed whatever the time scale.
  if (auto* particles = Owner().GetComponent<dusk::ParticleSystem>(); particles && !particles->UseUnscaledTime) {
    // At half speed a real frame of 0.02 s leaves 0.01 to add; while paused it leaves the full
    // 0.02. When game time runs faster than real time the difference is negative and nothing is
    // added.
    const float behind = time.unscaledDeltaTime - time.deltaTime;
    if (behind > 0) particles->Advance(behind, true);
  }
}

void DelayActive::Describe(dusk::Schema<DelayActive>& s) {
  s.Field("Gos", &DelayActive::Gos).Field("Delays", &DelayActive::Delays);
}

void FireEffect::Describe(dusk::Schema<FireEffect>& s) {
  s.Field("Interval", &FireEffect::Interval).Field("Particle", &FireEffect::Particle);
}

}  // namespace duskline
