#pragma once
// Weapon records: one `WeaponInfo` a weapon ("Datas/Weapons") and one `WeaponLevelInfo` a level of it
// ("Datas/WeaponLvUp"), plus the small weapon records of the constants.

#include <string>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Schema.h"
#include "game/data/BuffData.h"
#include "game/data/DataEnums.h"

namespace duskline {

/// One bullet of a multi-bullet pattern.
struct BulletSpawnInfo {
  dusk::Vec3 Position{0.0f};
  dusk::Vec3 Angle{0.0f};  ///< Euler degrees.

  static void Describe(dusk::Schema<BulletSpawnInfo>& s) {
    s.Field("Position", &BulletSpawnInfo::Position).Field("Angle", &BulletSpawnInfo::Angle);
  }
};

struct ScopeInfo {
  float Fov = 0.0f;  ///< Degrees while aiming through the scope.
  dusk::Vec3 AimOffset{0.0f};
  ScopeMode Mode = ScopeMode::None;
  float ShakeForce = 0.0f;
  float LockSpeed = 0.0f;

  static void Describe(dusk::Schema<ScopeInfo>& s) {
    s.Field("Fov", &ScopeInfo::Fov)
        .Field("AimOffset", &ScopeInfo::AimOffset)
        .Field("Mode", &ScopeInfo::Mode)
        .Field("ShakeForce", &ScopeInfo::ShakeForce)
        .Field("LockSpeed", &ScopeInfo::LockSpeed);
  }
};

/// The rule for unlocking a weapon slot.
struct SlotUnlockInfo {
  duskline::UnlockType UnlockType = duskline::UnlockType::Unlocked;
  int UnlockLevel = 0;  ///< Player level.
  int UnlockCoin = 0;

  static void Describe(dusk::Schema<SlotUnlockInfo>& s) {
    s.Field("UnlockType", &SlotUnlockInfo::UnlockType)
        .Field("UnlockLevel", &SlotUnlockInfo::UnlockLevel)
        .Field("UnlockCoin", &SlotUnlockInfo::UnlockCoin);
  }
};

struct WeaponInfo {
  int ID = 0;
  WeaponMasterType Type = WeaponMasterType::Pistol;
  std::string Name, CNName, CTName;
  std::string Desc, CNDesc, CTDesc;
  std::string PrefabName;  ///< Template under "Weapons/".
  std::string HitActorName, HitSceneName;
  float HitActorLife = 2.0f;  ///< s
  float HitSceneLife = 2.0f;  ///< s
  std::string CrossHair;      ///< Under "UIPrefab/CrossHair/"; empty means "1001".
  int Attack = 0;             ///< Written by a gun when it is set up.
  float AttackFactor = 1.0f;  ///< Applied to every level record's `Attack` at load.
  int LevelAttackGrow = 0;
  bool IsAimFire = true;
  bool IsScope = false;
  int MagazineSize = 0;  ///< Written by a gun when it is set up.
  float BulletSpeed = 0.0f;
  float ReloadDuration = 0.0f;  ///< s; a level reloads in ReloadDuration / Reload.
  std::string MuzzleName;
  std::string HitExplodeName;
  float ExplodeRadius = 0.0f;
  float ExplodeForce = 0.0f;
  float HitExplodeLife = 2.0f;  ///< s
  bool ExplodeOnHit = false;
  bool ExplodeOnHitByLevelInfo = false;
  float DefaultLaserRadius = 0.0f;
  bool UseLevelBulletCount = false;
  bool UseLevelBulletScale = false;
  std::vector<std::vector<BulletSpawnInfo>> BulletSpawnInfos;
  bool CanTraceOther = false;
  bool TraceTarget = false;
  bool NoShowInLib = false;
  float BallisticOffset = 0.0f;
  std::vector<int> BuffIds;
  std::vector<BuffParameterInjectionInfo> BuffInjections;
  int ThrowItemMaxCount = 0;
  int FeatureMask = 0;  ///< WeaponFeatureType bits; `Features` are OR-ed in at load.
  std::vector<WeaponFeatureType> Features;
  bool IgnoreHitDamage = false;
  int SlotLimit = 0;  ///< 0 light, 1 middle, 2 heavy.
  std::string GrenadeIconPath;
  WeaponGrade Grade = WeaponGrade::Superior;
  WeaponUnlockType UnlockType = WeaponUnlockType::None;
  std::string UnlockDesc, UnlockDescCN, UnlockDescCT;
  int UnlockLevel = 0;
  int Coins = 0;
  int Diamond = 0;
  int UnlockADTimes = 0;
  WeaponAttrType Attr1Type = WeaponAttrType::None;
  std::string Attr1Name, Attr1CNName, Attr1CTName;
  WeaponAttrType Attr2Type = WeaponAttrType::None;
  std::string Attr2Name, Attr2CNName, Attr2CTName;
  WeaponAttrType Attr3Type = WeaponAttrType::None;
  std::string Attr3Name, Attr3CNName, Attr3CTName;
  bool IgnoreAdditionalAmmo = false;

  // The column of the current game language, without falling back to another one.
  const std::string& RealName() const;
  const std::string& RealDesc() const;
  const std::string& UnlockDescReal() const;
  const std::string& Attr1RealName() const;
  const std::string& Attr2RealName() const;
  const std::string& Attr3RealName() const;
  /// The crosshair template shown for the weapon: "UIPrefab/CrossHair/" and its name, "1001" when it has none.
  std::string CrossHairPath() const {
    return "UIPrefab/CrossHair/" + (CrossHair.empty() ? std::string("1001") : CrossHair);
  }
  bool ShowsAttribute(WeaponAttrType type) const { return Attr1Type == type || Attr2Type == type || Attr3Type == type; }

  static void Describe(dusk::Schema<WeaponInfo>& s);
};

/// A weapon's values at one level; the prices are those of the step to the next level.
struct WeaponLevelInfo {
  int LV = 0;  ///< Counted from 1.
  float Reload = 0.0f;
  int ExitReloadAmmo = 0;  ///< The table's `Ammo` before the five-star doubling.
  int Ammo = 0;
  int Attack = 0;
  int Coins = 0;
  int Diamond = 0;
  int BulletCount = 0;
  float BulletScale = 0.0f;
  float BulletBuffProb = 0.0f;
  float BulletExplodeProb = 0.0f;
  float BulletExplodeRadius = 0.0f;
  float BulletTraceProb = 0.0f;
  int BulletTraceMaxTimes = 0;
  int LaserCount = 0;
  float LaserRadius = 0.0f;
  float PlasmaProb = 0.0f;
  float PlasmaRadius = 0.0f;
  int PenetrateCount = 0;
  float PenetrateRadius = 0.0f;
  float AdsorptionStrength = 0.0f;
  float AdsorptionRadius = 0.0f;
  float AdsorptionDuration = 0.0f;  ///< s

  static void Describe(dusk::Schema<WeaponLevelInfo>& s);
};

}  // namespace duskline
