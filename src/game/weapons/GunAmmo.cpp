/*
 * Rewrites the text each frame from whatever weapon the motor has equipped; without a text or a
 * motor the frame is skipped.
 */
#include "game/weapons/GunAmmo.h"

#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/characters/CharacterMotor.h"
#include "game/characters/WeaponDescription.h"
#include "game/weapons/BaseGun.h"

namespace duskline {

void GunAmmo::Describe(dusk::Schema<GunAmmo>& s) {
  s.Field("Motor", &GunAmmo::Motor)
      .Field("HideWhenDead", &GunAmmo::HideWhenDead)
      .Field("HideWhenNone", &GunAmmo::HideWhenNone);
}

void GunAmmo::OnCreated() { text_ = GetComponent<dusk::Text>(); }

void GunAmmo::OnAfterFrame() {
  dusk::Text* text = text_.Get();
  const CharacterMotor* motor = Motor.Get();
  if (!text || !motor) return;
  BaseGun* gun = motor->EquippedWeapon().Gun();
  // Without a gun the string stays as it was.
  if (gun) text->SetText(gun->Name + " " + std::to_string(gun->LoadedBulletsLeft()));
  const bool hidden = (HideWhenDead && !motor->IsAlive) || (HideWhenNone && !gun);
  // Only the text is switched off, so this component keeps running and can show it again.
  text->SetEnabled(!hidden);
}

}  // namespace duskline
