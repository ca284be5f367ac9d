/*
 * Ties the weapon records to their data tables and to the game language. The two Describe methods
 * give the schema a key and a member pointer for each field, and these pairs are the link between
 * a table row and a record. The text accessors hand the three language columns of one text to
 * GameDataManager::InLanguage and return its choice. They keep no state of their own, so a change
 * of language shows at the next call.
 */
#include "game/data/WeaponInfo.h"

#include "game/data/GameDataManager.h"

namespace duskline {

// The columns are all strings, so the compiler does not notice a wrong order: the plain one, then
// CN, then CT. A caller that holds on to the returned reference does not follow a later change of
// language.
const std::string& WeaponInfo::RealName() const { return GameDataManager::InLanguage(Name, CNName, CTName); }
const std::string& WeaponInfo::RealDesc() const { return GameDataManager::InLanguage(Desc, CNDesc, CTDesc); }
// The unlock text has its language mark at the end of the name, where CNDesc has it in front; the
// order of the arguments is the same.
const std::string& WeaponInfo::UnlockDescReal() const {
  return GameDataManager::InLanguage(UnlockDesc, UnlockDescCN, UnlockDescCT);
}
// Each attribute has its own accessor, and its number must agree in all three arguments:
// Attr2CNName in this one would still compile.
const std::string& WeaponInfo::Attr1RealName() const {
  return GameDataManager::InLanguage(Attr1Name, Attr1CNName, Attr1CTName);
}
const std::string& WeaponInfo::Attr2RealName() const {
  return GameDataManager::InLanguage(Attr2Name, Attr2CNName, Attr2CTName);
}
const std::string& WeaponInfo::Attr3RealName() const {
  return GameDataManager::InLanguage(Attr3Name, Attr3CNName, Attr3CTName);
}

// The quoted key is the name in the data and the member pointer is where the value belongs. The
// two are separate, so renaming a member leaves its key as it was, and a new member needs its own
// line here before the schema knows it.
void WeaponInfo::Describe(dusk::Schema<WeaponInfo>& s) {
  using W = WeaponInfo;
  // Attack and MagazineSize are listed like the rest, though a gun overwrites both when it is set
  // up, so a value from the data lasts only until then.
  s.Field("ID", &W::ID)
      .Field("Type", &W::Type)
      .Field("Name", &W::Name)
      .Field("CNName", &W::CNName)
      .Field("CTName", &W::CTName)
      .Field("Desc", &W::Desc)
      .Field("CNDesc", &W::CNDesc)
      .Field("CTDesc", &W::CTDesc)
      .Field("PrefabName", &W::PrefabName)
      .Field("HitActorName", &W::HitActorName)
      .Field("HitSceneName", &W::HitSceneName)
      .Field("HitActorLife", &W::HitActorLife)
      .Field("HitSceneLife", &W::HitSceneLife)
      .Field("CrossHair", &W::CrossHair)
      .Field("Attack", &W::Attack)
      .Field("AttackFactor", &W::AttackFactor)
      .Field("LevelAttackGrow", &W::LevelAttackGrow)
      .Field("IsAimFire", &W::IsAimFire)
      .Field("IsScope", &W::IsScope)
      .Field("MagazineSize", &W::MagazineSize)
      .Field("BulletSpeed", &W::BulletSpeed)
      .Field("ReloadDuration", &W::ReloadDuration)
      .Field("MuzzleName", &W::MuzzleName)
      .Field("HitExplodeName", &W::HitExplodeName)
      .Field("ExplodeRadius", &W::ExplodeRadius)
      .Field("ExplodeForce", &W::ExplodeForce)
      .Field("HitExplodeLife", &W::HitExplodeLife)
      .Field("ExplodeOnHit", &W::ExplodeOnHit)
      .Field("ExplodeOnHitByLevelInfo", &W::ExplodeOnHitByLevelInfo)
      .Field("DefaultLaserRadius", &W::DefaultLaserRadius)
      .Field("UseLevelBulletCount", &W::UseLevelBulletCount)
      .Field("UseLevelBulletScale", &W::UseLevelBulletScale)
      .Field("BulletSpawnInfos", &W::BulletSpawnInfos)
      .Field("CanTraceOther", &W::CanTraceOther)
      .Field("TraceTarget", &W::TraceTarget)
      .Field("NoShowInLib", &W::NoShowInLib)
      .Field("BallisticOffset", &W::BallisticOffset)
      .Field("BuffIds", &W::BuffIds)
      .Field("BuffInjections", &W::BuffInjections)
      .Field("ThrowItemMaxCount", &W::ThrowItemMaxCount)
      .Field("FeatureMask", &W::FeatureMask)
      .Field("Features", &W::Features)
      .Field("IgnoreHitDamage", &W::IgnoreHitDamage)
      .Field("SlotLimit", &W::SlotLimit)
      .Field("GrenadeIconPath", &W::GrenadeIconPath)
      .Field("Grade", &W::Grade)
      .Field("UnlockType", &W::UnlockType)
      .Field("UnlockDesc", &W::UnlockDesc)
      .Field("UnlockDescCN", &W::UnlockDescCN)
      .Field("UnlockDescCT", &W::UnlockDescCT)
      .Field("UnlockLevel", &W::UnlockLevel)
      .Field("Coins", &W::Coins)
      .Field("Diamond", &W::Diamond)
      .Field("UnlockADTimes", &W::UnlockADTimes)
      .Field("Attr1Type", &W::Attr1Type)
      .Field("Attr1Name", &W::Attr1Name)
      .Field("Attr1CNName", &W::Attr1CNName)
      .Field("Attr1CTName", &W::Attr1CTName)
      .Field("Attr2Type", &W::Attr2Type)
      .Field("Attr2Name", &W::Attr2Name)
      .Field("Attr2CNName", &W::Attr2CNName)
      .Field("Attr2CTName", &W::Attr2CTName)
      .Field("Attr3Type", &W::Attr3Type)
      .Field("Attr3Name", &W::Attr3Name)
      .Field("Attr3CNName", &W::Attr3CNName)
      .Field("Attr3CTName", &W::Attr3CTName)
      .Field("IgnoreAdditionalAmmo", &W::IgnoreAdditionalAmmo);
}

// Keys such as Attack, Coins and Diamond also appear in WeaponInfo; each schema is bound to its
// own record type, so they do not collide.
void WeaponLevelInfo::Describe(dusk::Schema<WeaponLevelInfo>& s) {
  using L = WeaponLevelInfo;
  // Reload divides the weapon's ReloadDuration: 3 s with a Reload of 1.5 gives 2 s, so a larger
  // value reloads faster.
  s.Field("LV", &L::LV)
      .Field("Reload", &L::Reload)
      .Field("ExitReloadAmmo", &L::ExitReloadAmmo)
      .Field("Ammo", &L::Ammo)
      .Field("Attack", &L::Attack)
      .Field("Coins", &L::Coins)
      .Field("Diamond", &L::Diamond)
      .Field("BulletCount", &L::BulletCount)
      .Field("BulletScale", &L::BulletScale)
      .Field("BulletBuffProb", &L::BulletBuffProb)
      .Field("BulletExplodeProb", &L::BulletExplodeProb)
      .Field("BulletExplodeRadius", &L::BulletExplodeRadius)
      .Field("BulletTraceProb", &L::BulletTraceProb)
      .Field("BulletTraceMaxTimes", &L::BulletTraceMaxTimes)
      .Field("LaserCount", &L::LaserCount)
      .Field("LaserRadius", &L::LaserRadius)
      .Field("PlasmaProb", &L::PlasmaProb)
      .Field("PlasmaRadius", &L::PlasmaRadius)
      .Field("PenetrateCount", &L::PenetrateCount)
      .Field("PenetrateRadius", &L::PenetrateRadius)
      .Field("AdsorptionStrength", &L::AdsorptionStrength)
      .Field("AdsorptionRadius", &L::AdsorptionRadius)
      .Field("AdsorptionDuration", &L::AdsorptionDuration);
}

}  // namespace duskline
