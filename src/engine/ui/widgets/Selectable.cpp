/*
 * Pointer events only set two flags; each frame OnFrame turns them, together with the usability
 * check, into a tint and a squash. ApplyTint and SetSquash remember the last value applied and
 * return early on a repeat, so an idle control does not walk its children. Enabling forces a fresh
 * tint; disabling clears the flags and restores the scale.
 */
#include "engine/ui/widgets/Selectable.h"

#include <cmath>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace dusk {

namespace {
/// How fast the squash follows the press: the share of the way left after a second is e^-kSquashRate.
constexpr float kSquashRate = 28.0f;
}  // namespace

void Selectable::Describe(Schema<Selectable>& schema) {
  schema.Field("Interactable", &Selectable::Interactable)
      .Field("NormalTint", &Selectable::NormalTint)
      .Field("PressedTint", &Selectable::PressedTint)
      .Field("DisabledTint", &Selectable::DisabledTint)
      .Field("PressedScale", &Selectable::PressedScale);
}

bool Selectable::IsInteractable() const { return Interactable && CanvasGroup::AllowsInteraction(Owner()); }

void Selectable::OnPointerDown(PointerEvent&) {
  pressed_ = true;
  over_ = true;
}
void Selectable::OnPointerUp(PointerEvent&) { pressed_ = false; }
void Selectable::OnPointerEnter(PointerEvent&) { over_ = true; }
// Leaves pressed_ set, so a held pointer that slides back on shows the press again.
void Selectable::OnPointerExit(PointerEvent&) { over_ = false; }

void Selectable::OnEnabled() {
  // Differs from the usable tints, so ApplyTint gets past its equality check.
  tint_ = Color(-1, -1, -1, -1);
  ApplyTint(IsInteractable() ? NormalTint : DisabledTint);
}

void Selectable::OnDisabled() {
  pressed_ = over_ = false;
  SetSquash(1);
}

void Selectable::OnFrame() {
  const bool usable = IsInteractable();
  ApplyTint(!usable ? DisabledTint : IsPressed() ? PressedTint : NormalTint);
  const float target = usable && IsPressed() ? PressedScale : 1.0f;
  const float dt = GameTime().unscaledDeltaTime;
  // Independent of frame rate: at 1/60 s e^-0.467 is about 0.63, so a press from 1 toward 0.92
  // first gives about 0.97.
  float next = target + (squash_ - target) * std::exp(-kSquashRate * dt);
  // The curve only nears its target; SetSquash needs exactly 1 to restore the scale.
  if (std::fabs(next - target) < 0.002f) next = target;
  SetSquash(next);
}

void Selectable::ApplyTint(Color tint) {
  if (tint == tint_) return;
  tint_ = tint;
  std::vector<Graphic*> graphics;
  Owner().GetComponentsInChildren(graphics, true);
  for (Graphic* g : graphics) g->SetStateTint(tint);
}

void Selectable::SetSquash(float squash) {
  if (squash == squash_) return;
  Transform& t = GetTransform();
  // Captured only when leaving rest, so a scale already squashed is never taken as the resting
  // one.
  if (squash_ == 1) restScale_ = t.LocalScale();
  squash_ = squash;
  t.SetLocalScale(squash == 1 ? restScale_ : restScale_ * Vec3(squash, squash, 1));
}

}  // namespace dusk
