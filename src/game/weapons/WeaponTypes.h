#pragma once
// The small enumerations and value records shared by guns, melee weapons and the weapon state hooks.

#include "engine/scene/Schema.h"

namespace duskline {

/// How hard a weapon hits, from the record's master type (see GameHelper::GetWeaponPowerType).
enum class WeaponPowerType { None = 0, Light = 1, Middle = 2, Heavy = 3 };

/// The kind of a gun or melee weapon on its template; it chooses the hit type of a shot or a blow.
enum class WeaponType {
  Pistol = 0,
  Rifle = 1,
  Shotgun = 2,
  Sniper = 3,
  Launcher = 4,
  Minigun = 5,
  Fist = 6,
  Machete = 7,
  Explosive = 8,
  DualWield = 9,
};

/// Once: every shot of a held trigger starts a new burst; Loop: one burst lasts while shots keep coming.
enum class ShootType { Once = 0, Loop = 1 };

enum class Limb { RightHand = 0, LeftHand = 1 };

enum class ReloadType { Magazine = 0, Bullet = 1, Pump = 2 };

struct GunRecoilSettings {
  float Vertical = 1.5f;        ///< Degrees per shot.
  float Horizontal = 0.25f;     ///< Degrees per shot, either side.
  float RecoveryRate = 1.0f;    ///< Share of the recoil recovered per second.
  float ShakeIntensity = 1.0f;  ///< Camera shake of one shot.
  float ShakeTime = 0.25f;      ///< s

  static void Describe(dusk::Schema<GunRecoilSettings>& s) {
    s.Field("Vertical", &GunRecoilSettings::Vertical)
        .Field("Horizontal", &GunRecoilSettings::Horizontal)
        .Field("RecoveryRate", &GunRecoilSettings::RecoveryRate)
        .Field("ShakeIntensity", &GunRecoilSettings::ShakeIntensity)
        .Field("ShakeTime", &GunRecoilSettings::ShakeTime);
  }
};

}  // namespace duskline
