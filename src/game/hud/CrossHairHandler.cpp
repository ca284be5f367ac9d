/*
 * Turns battle events into changes to the crosshair's images, transforms and kill animation.
 * Firing raises currentScale_, the after-frame step lowers it toward 1, and both hand the result
 * to Apply, which writes it to the parts. OnStart records the rest positions from which Apply
 * measures each push. The event subscriptions last from OnCreated to OnDestroyed, whether or not
 * the component is enabled in between.
 */
#include "game/hud/CrossHairHandler.h"

#include <algorithm>

#include "engine/animation/ClipAnimation.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/EventDispatcher.h"
#include "game/core/GameHelper.h"
#include "game/data/Texts.h"

namespace duskline {

void CrossHairHandler::Describe(dusk::Schema<CrossHairHandler>& s) {
  s.Field("ChangeScaleTransforms", &CrossHairHandler::ChangeScaleTransforms)
      .Field("ChangePositionTransforms", &CrossHairHandler::ChangePositionTransforms)
      .Field("ImgsOnAim", &CrossHairHandler::ImgsOnAim)
      .Field("ImgLoadBullet", &CrossHairHandler::ImgLoadBullet)
      .Field("AnimationKill", &CrossHairHandler::AnimationKill)
      .Field("EnlargeSpeed", &CrossHairHandler::EnlargeSpeed)
      .Field("ShrinkSpeed", &CrossHairHandler::ShrinkSpeed)
      .Field("MaxScale", &CrossHairHandler::MaxScale);
}

void CrossHairHandler::OnCreated() {
  EventDispatcher::AddEventListener(Texts::EventDoFire, EventListener(*this, &CrossHairHandler::OnDoFire));
  EventDispatcher::AddEventListener(Texts::EventOnEnterAim, EventListener(*this, &CrossHairHandler::OnEnterAim));
  EventDispatcher::AddEventListener(Texts::EventOnExitAim, EventListener(*this, &CrossHairHandler::OnExitAim));
  EventDispatcher::AddEventListener(Texts::EventOnKill, EventListener(*this, &CrossHairHandler::OnKill));
  EventDispatcher::AddEventListener(Texts::EventOnReticleReloadBullet,
                                    EventListener(*this, &CrossHairHandler::OnReticleReloadBullet));
}

void CrossHairHandler::OnDestroyed() {
  // These removals must match the additions in OnCreated entry for entry, with the same event,
  // object and method.
  EventDispatcher::RemoveEventListener(Texts::EventDoFire, EventListener(*this, &CrossHairHandler::OnDoFire));
  EventDispatcher::RemoveEventListener(Texts::EventOnEnterAim, EventListener(*this, &CrossHairHandler::OnEnterAim));
  EventDispatcher::RemoveEventListener(Texts::EventOnExitAim, EventListener(*this, &CrossHairHandler::OnExitAim));
  EventDispatcher::RemoveEventListener(Texts::EventOnKill, EventListener(*this, &CrossHairHandler::OnKill));
  EventDispatcher::RemoveEventListener(Texts::EventOnReticleReloadBullet,
                                       EventListener(*this, &CrossHairHandler::OnReticleReloadBullet));
}

void CrossHairHandler::OnStart() {
  currentScale_ = 1;
  if (dusk::Image* fill = ImgLoadBullet.Get()) fill->SetFillAmount(0);
  // An empty reference still takes a slot, filled with zero, so that index i means the same part
  // in both lists.
  startPositions_.clear();
  for (const dusk::Ref<dusk::RectTransform>& part : ChangePositionTransforms)
    startPositions_.push_back(part ? part->AnchoredPosition() : dusk::Vec2(0));
}

void CrossHairHandler::OnDoFire() {
  if (currentScale_ >= MaxScale) return;
  // One event adds one frame's worth of growth: with EnlargeSpeed 20 and a frame of 0.02 s, the
  // scale goes from 1 to 1.4, capped at MaxScale. With the default MaxScale of 1 the return above
  // keeps the parts still.
  currentScale_ = std::min(MaxScale, currentScale_ + EnlargeSpeed * GameHelper::deltaTime());
  Apply();
}

void CrossHairHandler::OnAfterFrame() {
  if (currentScale_ <= 1) return;
  // The floor makes the shrink end at exactly 1, and Apply still runs for that last step, which
  // puts the parts back at their start positions.
  currentScale_ = std::max(1.0f, currentScale_ - ShrinkSpeed * GameHelper::deltaTime());
  Apply();
}

void CrossHairHandler::Apply() {
  for (const dusk::Ref<dusk::Transform>& part : ChangeScaleTransforms)
    if (dusk::Transform* t = part.Get()) t->SetLocalScale(dusk::Vec3(currentScale_));
  // The second bound stops the loop at the positions recorded so far, of which there are none
  // before OnStart.
  for (size_t i = 0; i < ChangePositionTransforms.size() && i < startPositions_.size(); ++i) {
    dusk::RectTransform* rect = ChangePositionTransforms[i].Get();
    if (!rect) continue;
    // The part's own rotation sets its direction, so one turned by 90 degrees moves sideways.
    const dusk::Vec3 up = rect->GetTransform().LocalRotation() * dusk::kUp;
    // Zero at scale 1; a part 20 high at scale 1.5 is pushed by 10.
    const float push = rect->Size().y * (currentScale_ - 1);
    // Added to the start position and not the current one, so repeated calls do not pile up.
    rect->SetAnchoredPosition(startPositions_[i] + dusk::Vec2(up.x, up.y) * push);
  }
}

void CrossHairHandler::Tint(dusk::Color color) {
  for (const dusk::Ref<dusk::Image>& image : ImgsOnAim)
    if (dusk::Image* i = image.Get()) i->SetColor(color);
}

void CrossHairHandler::OnEnterAim(CharacterMotor*) { Tint(dusk::Color(1, 0, 0, 1)); }

void CrossHairHandler::OnExitAim() { Tint(dusk::Color(1, 1, 1, 1)); }

void CrossHairHandler::OnKill() {
  if (dusk::ClipAnimation* animation = AnimationKill.Get()) animation->Player().Play();
}

void CrossHairHandler::OnReticleReloadBullet(float fill) {
  if (dusk::Image* image = ImgLoadBullet.Get()) image->SetFillAmount(fill);
}

}  // namespace duskline
