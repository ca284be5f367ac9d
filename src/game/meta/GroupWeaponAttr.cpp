/*
 * Turns two neighbouring level records of a weapon into the texts and bar fill of one attribute
 * row. Init looks the records up and passes them to Compute, which picks the fields and the
 * game-wide maximum by attribute type and leaves the formatting to a helper for whole numbers,
 * chances or decimal amounts. Compute is static and touches no component; only Init writes to the
 * row, and beyond the label only when the type is known.
 */
#include "game/meta/GroupWeaponAttr.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/GameDataManager.h"
#include "game/data/WeaponInfo.h"
#include "game/meta/WeaponScreens.h"

namespace duskline {

namespace {

using GDM = GameDataManager;

// A maximum of zero or less gives an empty bar instead of a division by zero, and a value above
// the maximum stops at a full one. 30 of 120 gives 0.25.
float Ratio(float value, float max) { return max > 0 ? std::clamp(value / max, 0.0f, 1.0f) : 0.0f; }

std::string Num(float value) { return dusk::Format("{0}", value); }

// 20 now, 25 next and a maximum of 100 give "20", "+5" and a fill of 0.2. At the last level both
// records are the same and the gain reads "+0".
WeaponAttrValues Whole(int v, int n, int max) {
  return {true, std::to_string(v), "+" + std::to_string(n - v), Ratio(static_cast<float>(v), static_cast<float>(max))};
}

WeaponAttrValues Chance(float v, float n, float max) {
  return {true, GroupWeaponAttr::Percent(v), "+" + GroupWeaponAttr::Percent(n - v), Ratio(v, max)};
}

/// The gain rounded to the decimals its stat's steps need: a difference of two floats carries noise in its last
/// digits (1.04 - 1.036 is 0.003999949).
WeaponAttrValues Amount(float v, float n, float max, int decimals) {
  // With 3 decimals 0.003999949 becomes 4 / 1000 and reads 0.004. Only the gain is rounded; the
  // value itself is printed as the record holds it.
  float gain = GroupWeaponAttr::RoundTo(n - v, decimals);
  return {true, Num(v), "+" + Num(gain), Ratio(v, max)};
}

// The level's factor divides the base time, so a higher factor means a shorter reload: base 2 at
// factor 1.25 gives 1.6.
float ReloadTime(const WeaponInfo& weapon, const WeaponLevelInfo& level) {
  // A record with no reload factor reloads in the weapon's base time rather than in infinity.
  return level.Reload > 0 ? weapon.ReloadDuration / level.Reload : weapon.ReloadDuration;
}

}  // namespace

void GroupWeaponAttr::Describe(dusk::Schema<GroupWeaponAttr>& schema) {
  schema.Field("TextName", &GroupWeaponAttr::TextName)
      .Field("ImgProgressFG", &GroupWeaponAttr::ImgProgressFG)
      .Field("TextNumber", &GroupWeaponAttr::TextNumber)
      .Field("TextNumberAdd", &GroupWeaponAttr::TextNumberAdd);
}

// With 2 decimals the scale is 100: 1.666 becomes 167 / 100 = 1.67. A half goes to the even
// neighbour, so 0.125 gives 0.12.
float GroupWeaponAttr::RoundTo(float value, int decimals) {
  float scale = std::pow(10.0f, static_cast<float>(decimals));
  return std::nearbyint(value * scale) / scale;
}

// Scaling by 10000 and dividing by 100 keeps two decimals of the percentage: 0.12346 becomes 1235,
// then "12.35%".
std::string GroupWeaponAttr::Percent(float value) { return Num(std::nearbyint(value * 10000.0f) / 100.0f) + "%"; }

WeaponAttrValues GroupWeaponAttr::Compute(const WeaponInfo& weapon, WeaponAttrType type, const WeaponLevelInfo& s,
                                          const WeaponLevelInfo& n) {
  switch (type) {
    case WeaponAttrType::Attack: return Whole(s.Attack, n.Attack, GDM::WeaponMaxAttack);
    case WeaponAttrType::Reload: {
      // A shorter reload is better, so the gain carries a minus and the bar is inverted. Base 2
      // with factors 1 and 1.25 shows "2" and "-0.4", and a maximum of 4 fills half the bar. The
      // gain is taken from the unrounded times with 4 decimals, so a step too small for the 2
      // decimals of the time can still show.
      float now = ReloadTime(weapon, s);
      float next = ReloadTime(weapon, n);
      return {true, Num(RoundTo(now, 2)), "-" + Num(RoundTo(now - next, 4)), 1.0f - Ratio(now, GDM::WeaponMaxReload)};
    }
    // Freezing and igniting read the same BulletBuffProb; the two cases differ only in the maximum
    // that scales the bar.
    case WeaponAttrType::FrozenProb: return Chance(s.BulletBuffProb, n.BulletBuffProb, GDM::WeaponMaxFrozenProb);
    case WeaponAttrType::SingleNumber: return Whole(s.BulletCount, n.BulletCount, GDM::WeaponMaxSingleNumber);
    case WeaponAttrType::BulletVolume: return Amount(s.BulletScale, n.BulletScale, GDM::WeaponMaxBulletVolume, 3);
    case WeaponAttrType::IgniteProb: return Chance(s.BulletBuffProb, n.BulletBuffProb, GDM::WeaponMaxIgniteProb);
    case WeaponAttrType::ExplosionProb:
      return Chance(s.BulletExplodeProb, n.BulletExplodeProb, GDM::WeaponMaxExplosionProb);
    case WeaponAttrType::ExplosionRange:
      return Amount(s.BulletExplodeRadius, n.BulletExplodeRadius, GDM::WeaponMaxExplosionRange, 2);
    case WeaponAttrType::TrackingProb: return Chance(s.BulletTraceProb, n.BulletTraceProb, GDM::WeaponMaxTrackingProb);
    case WeaponAttrType::TrackingTimes:
      return Whole(s.BulletTraceMaxTimes, n.BulletTraceMaxTimes, GDM::WeaponMaxTrackingTimes);
    case WeaponAttrType::LaserCount: return Whole(s.LaserCount, n.LaserCount, GDM::WeaponMaxLaserCount);
    case WeaponAttrType::LaserRadius: return Amount(s.LaserRadius, n.LaserRadius, GDM::WeaponMaxLaserRadius, 4);
    case WeaponAttrType::PlasmaProb: return Chance(s.PlasmaProb, n.PlasmaProb, GDM::WeaponMaxPlasmaProb);
    case WeaponAttrType::PlasmaRadius: return Amount(s.PlasmaRadius, n.PlasmaRadius, GDM::WeaponMaxPlasmaRadius, 4);
    case WeaponAttrType::PenetrateCount: return Whole(s.PenetrateCount, n.PenetrateCount, GDM::WeaponMaxPenetrateCount);
    case WeaponAttrType::PenetrateRadius:
      return Amount(s.PenetrateRadius, n.PenetrateRadius, GDM::WeaponMaxPenetrateRadius, 4);
    case WeaponAttrType::AdsorptionStrength:
      return Amount(s.AdsorptionStrength, n.AdsorptionStrength, GDM::WeaponMaxAdsorptionStrength, 4);
    case WeaponAttrType::AdsorptionRadius:
      return Amount(s.AdsorptionRadius, n.AdsorptionRadius, GDM::WeaponMaxAdsorptionRadius, 4);
    case WeaponAttrType::AdsorptionDuration:
      return Amount(s.AdsorptionDuration, n.AdsorptionDuration, GDM::WeaponMaxAdsorptionDuration, 4);
    // `known` stays false, which tells Init to leave the numbers and the bar alone.
    default: return {};
  }
}

// The label is written before the lookups, so it appears even for an unknown weapon or attribute
// type. The other texts and the bar then keep what they showed before.
void GroupWeaponAttr::Init(int weaponId, WeaponAttrType attrType, const std::string& attrName, int showWeaponLevel) {
  WeaponScreens::SetText(TextName, attrName);
  const WeaponInfo* weapon = GDM::FindWeaponInfo(weaponId);
  const WeaponLevelInfo* shown = GDM::GetWeaponLevelInfo(weaponId, showWeaponLevel);
  if (!weapon || !shown) return;
  // The level lookup clamps, so at the last level the next record is the shown one.
  const WeaponLevelInfo* next = GDM::GetWeaponLevelInfo(weaponId, showWeaponLevel + 1);
  WeaponAttrValues values = Compute(*weapon, attrType, *shown, *next);
  if (!values.known) return;
  WeaponScreens::SetText(TextNumber, values.number);
  WeaponScreens::SetText(TextNumberAdd, values.add);
  if (dusk::Image* bar = ImgProgressFG.Get()) bar->SetFillAmount(values.fill);
}

}  // namespace duskline
