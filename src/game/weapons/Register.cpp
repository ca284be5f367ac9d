/*
 * Fills the engine's component table with the weapon classes, from guns and melee to grenades,
 * pairing each class with a string name. It then hands over to two sibling functions, which add
 * the animation state hooks and the first-person views. Nothing is kept here between calls; the
 * work is all in the tables it writes to.
 */
#include "game/weapons/Register.h"

#include "engine/scene/ComponentType.h"
#include "game/characters/Actor.h"
#include "game/weapons/BulletShield.h"
#include "game/weapons/CharacterGrenade.h"
#include "game/weapons/CharacterInventory.h"
#include "game/weapons/FirstPersonViews.h"
#include "game/weapons/Flashlight.h"
#include "game/weapons/Grenade.h"
#include "game/weapons/GrenadePreviews.h"
#include "game/weapons/GrenadeScript.h"
#include "game/weapons/Gun.h"
#include "game/weapons/GunAlerts.h"
#include "game/weapons/GunAmmo.h"
#include "game/weapons/GunEffects.h"
#include "game/weapons/GunSounds.h"
#include "game/weapons/Laser.h"
#include "game/weapons/LaserScope.h"
#include "game/weapons/Melee.h"
#include "game/weapons/MeleeAlerts.h"
#include "game/weapons/MeleeEffects.h"
#include "game/weapons/MeleeSounds.h"
#include "game/weapons/Projectile.h"
#include "game/weapons/ProjectileScript.h"
#include "game/weapons/Tool.h"
#include "game/weapons/WeaponAnimationHooks.h"

namespace duskline {

void RegisterWeapons() {
  // The string, not the C++ class name, is the lookup key: a class can be renamed freely, but a
  // changed string no longer matches data that uses the old one.
  dusk::ComponentTypes::Add<Gun>("Gun");
  dusk::ComponentTypes::Add<GunEffects>("GunEffects");
  dusk::ComponentTypes::Add<GunSounds>("GunSounds");
  dusk::ComponentTypes::Add<GunAlerts>("GunAlerts");
  dusk::ComponentTypes::Add<GunAmmo>("GunAmmo");
  dusk::ComponentTypes::Add<Laser>("Laser");
  dusk::ComponentTypes::Add<LaserScope>("LaserScope");
  dusk::ComponentTypes::Add<BulletShield>("BulletShield");
  dusk::ComponentTypes::Add<Tool>("Tool");
  dusk::ComponentTypes::Add<Flashlight>("Flashlight");
  dusk::ComponentTypes::Add<Melee>("Melee");
  dusk::ComponentTypes::Add<MeleeEffects>("MeleeEffects");
  dusk::ComponentTypes::Add<MeleeSounds>("MeleeSounds");
  dusk::ComponentTypes::Add<MeleeAlerts>("MeleeAlerts");
  dusk::ComponentTypes::Add<Projectile>("Projectile");
  dusk::ComponentTypes::Add<ProjectileScript>("ProjectileScript");
  // Declared beside ProjectileScript in its header, but a component in its own right, so it needs
  // its own entry.
  dusk::ComponentTypes::Add<DespawnParentBullet>("DespawnParentBullet");
  dusk::ComponentTypes::Add<Grenade>("Grenade");
  dusk::ComponentTypes::Add<ToxicGrenade>("ToxicGrenade");
  dusk::ComponentTypes::Add<GrenadeScript>("GrenadeScript");
  dusk::ComponentTypes::Add<PathPreview>("PathPreview");
  dusk::ComponentTypes::Add<ExplosionPreview>("ExplosionPreview");
  dusk::ComponentTypes::Add<CharacterGrenade>("CharacterGrenade");
  dusk::ComponentTypes::Add<CharacterInventory>("CharacterInventory");
  // State hooks go through dusk::RegisterStateHook rather than the component table, hence the
  // separate call.
  RegisterWeaponAnimationHooks();
  RegisterFirstPersonViews();
}

}  // namespace duskline
