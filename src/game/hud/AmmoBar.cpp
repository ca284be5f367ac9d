#include "game/hud/AmmoBar.h"

#include <string>

#include "engine/scene/SceneObject.h"
#include "game/weapons/BaseGun.h"

namespace duskline {

void AmmoBar::Describe(dusk::Schema<AmmoBar>& s) {
  s.Field("Icon", &AmmoBar::Icon).Field("AmmoText", &AmmoBar::AmmoText);
}

void AmmoBar::Init() {
  BaseGun* gun = Target.Get();
  dusk::Image* icon = Icon.Get();
  dusk::Text* text = AmmoText.Get();
  if (icon) {
    icon->SetEnabled(gun != nullptr);
    if (gun) icon->SetSprite("UIAssets/WeaponIcons/" + std::to_string(gun->WeaponId));
  }
  if (text) {
    text->SetEnabled(gun != nullptr);
    if (gun) text->SetText(std::to_string(gun->LoadedBulletsLeft()));
  }
}

}  // namespace duskline
