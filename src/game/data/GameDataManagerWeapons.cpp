// Weapon levels: the rescaling at load, the shop's maxima, and the shop's tests.

#include <algorithm>
#include <cmath>

#include "engine/math/Math.h"
#include "game/data/GameDataManager.h"
#include "game/data/StaticDatas.h"

namespace duskline {

namespace {

/// 1.2 to the grade, as a single-precision power: 1, 1.2, 1.44, 1.728.
float GradeFactor(WeaponGrade grade) { return std::pow(1.2f, static_cast<float>(grade)); }

// Both arguments share one type, so an int maximum cannot silently take a float value. Equal
// values change nothing.
template <typename T>
void RaiseTo(T& maximum, T value) {
  if (value > maximum) maximum = value;
}

}  // namespace

// Overwrites the level as read, so it may run only once per level; a second pass would scale
// attack, ammo and prices again.
void GameDataManager::RescaleWeaponLevel(const WeaponInfo& weapon, WeaponLevelInfo& level) {
  const bool special = weapon.Grade == WeaponGrade::Special;
  const float grade = GradeFactor(weapon.Grade);
  // Special weapons are scaled by 0.6 and rounded up, the others by their grade factor and rounded
  // down. An attack of 33 becomes 20 for a special weapon and 47 at a factor of 1.44.
  level.Attack = special ? dusk::CeilToInt(static_cast<float>(level.Attack) * 0.6f)
                         : dusk::FloorToInt(grade * static_cast<float>(level.Attack));
  // Works on the value already rounded above: 47 with an AttackFactor of 1.5 is 70.5 and ends as
  // 71.
  level.Attack = dusk::CeilToInt(weapon.AttackFactor * static_cast<float>(level.Attack));
  // Keeps the ammo count from before the doubling below, so it has to come first.
  level.ExitReloadAmmo = level.Ammo;
  // The star count takes a level counted from 0, which is one less than LV. From five stars on,
  // the magazine doubles.
  if (CalculateStarByLevel(level.LV - 1) > 4) level.Ammo *= 2;
  // Zero and negative prices stay as they are. Otherwise special weapons pay 0.85 of the price,
  // rounded up, and the rest the graded price, rounded down: 99 becomes 85 for a special weapon
  // and 118 at a factor of 1.2.
  auto price = [&](int& value) {
    if (value <= 0) return;
    value = special ? dusk::CeilToInt(static_cast<float>(value) * 0.85f)
                    : dusk::FloorToInt(grade * static_cast<float>(value));
  };
  price(level.Coins);
  price(level.Diamond);
}

// Expects a level that is already rescaled and has a Reload above 0, which the loader checks
// before calling.
void GameDataManager::RaiseMaxima(const WeaponInfo& weapon, const WeaponLevelInfo& level) {
  RaiseTo(WeaponMaxAttack, level.Attack);
  RaiseTo(WeaponMaxReload, weapon.ReloadDuration / level.Reload);
  // Freezing and igniting share BulletBuffProb. The attribute the weapon shows decides which
  // maximum it counts for; without the test an igniting weapon would raise the freezing maximum
  // too.
  if (weapon.ShowsAttribute(WeaponAttrType::FrozenProb)) RaiseTo(WeaponMaxFrozenProb, level.BulletBuffProb);
  if (weapon.ShowsAttribute(WeaponAttrType::IgniteProb)) RaiseTo(WeaponMaxIgniteProb, level.BulletBuffProb);
  RaiseTo(WeaponMaxSingleNumber, level.BulletCount);
  RaiseTo(WeaponMaxBulletVolume, level.BulletScale);
  RaiseTo(WeaponMaxExplosionProb, level.BulletExplodeProb);
  RaiseTo(WeaponMaxExplosionRange, level.BulletExplodeRadius);
  RaiseTo(WeaponMaxTrackingProb, level.BulletTraceProb);
  RaiseTo(WeaponMaxTrackingTimes, level.BulletTraceMaxTimes);
  RaiseTo(WeaponMaxLaserCount, level.LaserCount);
  RaiseTo(WeaponMaxLaserRadius, level.LaserRadius);
  RaiseTo(WeaponMaxPlasmaProb, level.PlasmaProb);
  RaiseTo(WeaponMaxPlasmaRadius, level.PlasmaRadius);
  RaiseTo(WeaponMaxPenetrateCount, level.PenetrateCount);
  RaiseTo(WeaponMaxPenetrateRadius, level.PenetrateRadius);
  RaiseTo(WeaponMaxAdsorptionStrength, level.AdsorptionStrength);
  RaiseTo(WeaponMaxAdsorptionRadius, level.AdsorptionRadius);
  RaiseTo(WeaponMaxAdsorptionDuration, level.AdsorptionDuration);
}

WeaponInfo* GameDataManager::FindWeaponInfo(int weaponId) {
  WeaponInfo** weapon = WeaponInfoDic.Find(weaponId);
  return weapon ? *weapon : nullptr;
}

// The level is a position in the list, counted from 0 and clamped to it: with 10 entries, level 12
// gives entry 9. Null is returned only for a weapon without any levels.
const WeaponLevelInfo* GameDataManager::GetWeaponLevelInfo(int weaponId, int level) {
  const std::vector<WeaponLevelInfo>* levels = WeaponLevelInfos.Find(weaponId);
  if (!levels || levels->empty()) return nullptr;
  int last = static_cast<int>(levels->size()) - 1;
  return &(*levels)[static_cast<size_t>(std::clamp(level, 0, last))];
}

// Relies on ascending thresholds: the first one above the level decides. With thresholds 5, 10 and
// 20, level 4 has 1 star, level 5 has 2 and level 10 has 3. Levels beyond the last threshold stay
// at 3.
int GameDataManager::CalculateStarByLevel(int level) {
  const std::vector<int>& thresholds = StaticDatas::WeaponLevelStarLibrary;
  for (size_t i = 0; i < thresholds.size(); ++i)
    if (thresholds[i] > level) return static_cast<int>(i) + 1;
  return static_cast<int>(thresholds.size());
}

// An ad weapon needs both the level and the videos; a bought one needs the level and both
// currencies at once. Unknown ids and other unlock types give false.
bool GameDataManager::CheckWeaponCanUnlock(int weaponId, const PlayerStanding& player, int videosSeen) {
  const WeaponInfo* weapon = FindWeaponInfo(weaponId);
  if (!weapon) return false;
  switch (weapon->UnlockType) {
    case WeaponUnlockType::ADTimes: return player.Level >= weapon->UnlockLevel && videosSeen >= weapon->UnlockADTimes;
    case WeaponUnlockType::LevelAndMoney:
      return player.Level >= weapon->UnlockLevel && player.Diamond >= weapon->Diamond && player.Coin >= weapon->Coins;
    default: return false;
  }
}

bool GameDataManager::CheckWeaponCanUpgrade(int weaponId, int storedLevel, const PlayerStanding& player) {
  // For levels from 0 up, this also turns away weapons with no level list or an empty one, so the
  // lookup below cannot return null.
  if (CheckWeaponMaxLevel(weaponId, storedLevel)) return false;
  // The price is read from the entry of the current level, so each entry holds the cost of leaving
  // it, not of reaching it.
  const WeaponLevelInfo* level = GetWeaponLevelInfo(weaponId, storedLevel);
  return player.Diamond >= level->Diamond && player.Coin >= level->Coins;
}

// The last position is the maximum: with 10 entries, level 9. A weapon without a level list counts
// as being at its maximum.
bool GameDataManager::CheckWeaponMaxLevel(int weaponId, int level) {
  const std::vector<WeaponLevelInfo>* levels = WeaponLevelInfos.Find(weaponId);
  return !levels || level >= static_cast<int>(levels->size()) - 1;
}

// The raise stops at the last position: with 10 entries, level 8 plus 3 gives 9. A level already
// past the end, or a weapon without a list, is returned unchanged.
int GameDataManager::RaisedWeaponLevel(int weaponId, int level, int add) {
  const std::vector<WeaponLevelInfo>* levels = WeaponLevelInfos.Find(weaponId);
  if (!levels || level >= static_cast<int>(levels->size())) return level;
  return std::min(level + add, static_cast<int>(levels->size()) - 1);
}

bool GameDataManager::CheckSlotCanUnlock(int slotId, const PlayerStanding& player) {
  const SlotUnlockInfo* rule = StaticDatas::SlotUnlockInfoDic.Find(slotId);
  if (!rule) return false;
  // The three level kinds compare the level alone, so true does not mean that coins or a video are
  // settled as well. The coin kind ignores the level.
  switch (rule->UnlockType) {
    case UnlockType::Level:
    case UnlockType::LevelAndCoin:
    case UnlockType::LevelAndVideo: return player.Level >= rule->UnlockLevel;
    case UnlockType::Coin: return player.Coin >= rule->UnlockCoin;
    default: return false;
  }
}

}  // namespace duskline
