#include "game/weapons/Register.h"

#include "engine/scene/ComponentType.h"
#include "game/hud/AmmoBar.h"
#include "game/hud/BattleHUDPanel.h"
#include "game/weapons/BulletShield.h"
#include "game/weapons/FirstPersonViews.h"
#include "game/weapons/Flashlight.h"
#include "game/weapons/GunSounds.h"
#include "game/weapons/Laser.h"
#include "game/weapons/MeleeEffects.h"
#include "game/weapons/MeleeSounds.h"
#include "game/weapons/Tool.h"

namespace duskline {

void RegisterWeapons() {
  dusk::ComponentTypes::Add<GunSounds>("GunSounds");
  dusk::ComponentTypes::Add<Laser>("Laser");
  dusk::ComponentTypes::Add<BulletShield>("BulletShield");
  dusk::ComponentTypes::Add<Tool>("Tool");
  dusk::ComponentTypes::Add<Flashlight>("Flashlight");
  dusk::ComponentTypes::Add<MeleeEffects>("MeleeEffects");
  dusk::ComponentTypes::Add<MeleeSounds>("MeleeSounds");
  // The battle HUD's parts the weapons reach (slot bars).
  dusk::ComponentTypes::Add<BattleHUDPanel>("BattleHUDPanel");
  dusk::ComponentTypes::Add<AmmoBar>("AmmoBar");
  RegisterFirstPersonViews();
}

}  // namespace duskline
