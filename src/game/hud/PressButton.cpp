/*
 * Shows pointer state on a target image and calls the hooks a derived button overrides. The four
 * pointer handlers keep the pressed and highlighted flags, and pressed wins: entering or leaving
 * during a press changes only the flag. Feedback and BackToNormal share the saved sprite, and each
 * hook runs after the visuals are set.
 */
#include "game/hud/PressButton.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"

namespace duskline {

void PressButtonSettings::Describe(dusk::Schema<PressButtonSettings>& s) {
  s.Field("Target", &PressButtonSettings::Target)
      .Field("NormalColor", &PressButtonSettings::NormalColor)
      .Field("HighlightColor", &PressButtonSettings::HighlightColor)
      .Field("PressColor", &PressButtonSettings::PressColor)
      .Field("HighlightSprite", &PressButtonSettings::HighlightSprite)
      .Field("PressSprite", &PressButtonSettings::PressSprite);
}

void PressButton::Describe(dusk::Schema<PressButton>& s) { s.Field("Button", &PressButton::Button); }

void PressButton::OnPointerDown(dusk::PointerEvent&) {
  isPressed_ = true;
  Feedback(Button.PressColor, Button.PressSprite);
  OnPress();
}

void PressButton::OnPointerUp(dusk::PointerEvent&) {
  isPressed_ = false;
  if (isHighlighted_)
    Feedback(Button.HighlightColor, Button.HighlightSprite);
  else
    BackToNormal();
  OnRelease();
}

void PressButton::OnPointerEnter(dusk::PointerEvent&) {
  isHighlighted_ = true;
  if (!isPressed_) Feedback(Button.HighlightColor, Button.HighlightSprite);
  OnEnter();
}

void PressButton::OnPointerExit(dusk::PointerEvent&) {
  isHighlighted_ = false;
  if (!isPressed_) BackToNormal();
  OnExit();
}

// Clears both flags so that a button hidden in mid-press doesn't come back as pressed.
void PressButton::OnDisabled() {
  isPressed_ = isHighlighted_ = false;
  BackToNormal();
}

void PressButton::Feedback(dusk::Color color, const dusk::Asset<dusk::Sprite>& sprite) {
  dusk::Image* target = Button.Target.Get();
  if (!target) return;
  if (sprite) {
    // Saves only on the first swap; going from highlight to press would otherwise store the
    // highlight sprite as the normal one.
    if (isNormalSpriteRightNow_) {
      savedNormalSprite_ = target->GetSprite();
      isNormalSpriteRightNow_ = false;
    }
    target->SetSprite(sprite);
  }
  target->SetColor(color);
}

void PressButton::BackToNormal() {
  dusk::Image* target = Button.Target.Get();
  if (!target) return;
  // Without an earlier swap there is no saved sprite to put back, so only the colour is reset.
  if (!isNormalSpriteRightNow_) {
    isNormalSpriteRightNow_ = true;
    target->SetSprite(savedNormalSprite_);
  }
  target->SetColor(Button.NormalColor);
}

void CloseButton::Describe(dusk::Schema<CloseButton>& s) {
  s.Inherit<PressButton>().Field("Dialog", &CloseButton::Dialog);
}

// Acts on the press, not the release.
void CloseButton::OnPress() {
  if (dusk::SceneObject* dialog = Dialog.Get()) dialog->SetActive(false);
}

}  // namespace duskline
