/*
 * Runs timed effects on a body through the enabled state of their component. Launch enables it if
 * needed, starts the clock, pushes the optional outline and calls Begin; running out of time only
 * disables it, and OnDisabled pops the outline and calls End. An early disable therefore takes the
 * same way out.
 */
#include "game/characters/SideBuffs.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "game/characters/CharacterHealth.h"
#include "game/characters/CharacterMotor.h"
#include "game/characters/CharacterOutline.h"

namespace duskline {

namespace {

/// Multiplies `value` by `multiplier`, remembering what it was.
void Scale(float& value, float multiplier, float& saved) {
  // Needed only for a multiplier of 0. Otherwise dividing back lets overlapping buffs end in any
  // order: 1 halved twice is 0.25, and the two ends give 0.5, then 1.
  saved = value;
  value *= multiplier;
}

/// Undoes Scale: divides back, or restores the saved value when dividing cannot.
void Unscale(float& value, float multiplier, float saved) { value = multiplier != 0 ? value / multiplier : saved; }

}  // namespace

void BaseBuff::Launch() {
  if (running_) return;
  if (!Enabled()) {
    // Enabling launches again through OnEnabled when AutoLaunch is set; otherwise launch here.
    SetEnabled(true);
    // OnEnabled may already have launched the buff; going on would call Begin twice and scale the
    // value twice.
    if (running_) return;
  }
  running_ = true;
  left_ = Duration;
  if (Outline) {
    CharacterOutline* outline = Owner().GetComponent<CharacterOutline>();
    if (outline == nullptr) outline = Owner().AddComponent<CharacterOutline>();
    outline->PushColor(Owner(), OutlineColor);
  }
  Begin();
}

void BaseBuff::OnEnabled() {
  if (AutoLaunch) Launch();
}

void BaseBuff::OnFrame() {
  if (!running_) return;
  left_ -= dusk::GameTime().deltaTime;
  if (left_ <= 0) SetEnabled(false);
}

void BaseBuff::OnDisabled() {
  // A buff that was never launched has nothing to undo.
  if (!running_) return;
  running_ = false;
  if (Outline) {
    if (CharacterOutline* outline = Owner().GetComponent<CharacterOutline>()) outline->PopColor(Owner());
  }
  End();
}

void ArmorBuff::Describe(dusk::Schema<ArmorBuff>& s) {
  DescribeBuff(s);
  s.Field("Multiplier", &ArmorBuff::Multiplier);
}

void ArmorBuff::Begin() {
  if (CharacterHealth* health = Owner().GetComponent<CharacterHealth>())
    Scale(health->DamageMultiplier, Multiplier, saved_);
}

void ArmorBuff::End() {
  if (CharacterHealth* health = Owner().GetComponent<CharacterHealth>())
    Unscale(health->DamageMultiplier, Multiplier, saved_);
}

void DamageBuff::Describe(dusk::Schema<DamageBuff>& s) {
  DescribeBuff(s);
  s.Field("Multiplier", &DamageBuff::Multiplier);
}

void DamageBuff::Begin() {
  if (CharacterMotor* motor = Owner().GetComponent<CharacterMotor>())
    Scale(motor->DamageMultiplier, Multiplier, saved_);
}

void DamageBuff::End() {
  if (CharacterMotor* motor = Owner().GetComponent<CharacterMotor>())
    Unscale(motor->DamageMultiplier, Multiplier, saved_);
}

void TempOutline::End() { dusk::Destroy(*this); }

}  // namespace duskline
