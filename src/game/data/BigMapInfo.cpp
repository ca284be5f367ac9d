/*
 * Gives the map record its display name, its copy operation and its schema, and gives the barracks
 * record its schema. Members are listed by hand in both CloneBigMap and Describe, so a new map
 * member needs a Field call and a decision on whether a clone should take it.
 */
#include "game/data/BigMapInfo.h"

#include "game/data/GameDataManager.h"

namespace duskline {

const std::string& BigMapInfo::RealShowName() const {
  // The names are passed in the order of GameLanguage: EN, CN, CT.
  return GameDataManager::InLanguage(ShowName, CNShowName, CTShowName);
}

// Members not assigned here keep their value: a map with id 7 that clones map 3 is still 7, but
// has the wave count of map 3. The unit list is replaced, not merged, and later changes to it do
// not reach the origin.
void BigMapInfo::CloneBigMap(const BigMapInfo& origin) {
  ChangeAreaWaveCount = origin.ChangeAreaWaveCount;
  UnitsId = origin.UnitsId;
  SceneName = origin.SceneName;
  SceneAnchorPath = origin.SceneAnchorPath;
  SceneDefaultAngle = origin.SceneDefaultAngle;
  UnitInfos = origin.UnitInfos;
  AssignSlotWeaponDic = origin.AssignSlotWeaponDic;
  SniperMode = origin.SniperMode;
  SceneCameraPath = origin.SceneCameraPath;
  CarrierMode = origin.CarrierMode;
  WaveCount = origin.WaveCount;
  UnlockLevel = origin.UnlockLevel;
  CullDistance = origin.CullDistance;
}

// Covers all 19 members, including the six that CloneBigMap leaves alone.
void BigMapInfo::Describe(dusk::Schema<BigMapInfo>& s) {
  using M = BigMapInfo;
  s.Field("Id", &M::Id)
      .Field("MapIconPath", &M::MapIconPath)
      .Field("ShowName", &M::ShowName)
      .Field("CNShowName", &M::CNShowName)
      .Field("CTShowName", &M::CTShowName)
      .Field("ChangeAreaWaveCount", &M::ChangeAreaWaveCount)
      .Field("UnitsId", &M::UnitsId)
      .Field("SceneName", &M::SceneName)
      .Field("SceneAnchorPath", &M::SceneAnchorPath)
      .Field("SceneDefaultAngle", &M::SceneDefaultAngle)
      .Field("UnitInfos", &M::UnitInfos)
      .Field("AssignSlotWeaponDic", &M::AssignSlotWeaponDic)
      .Field("SniperMode", &M::SniperMode)
      .Field("SceneCameraPath", &M::SceneCameraPath)
      .Field("CarrierMode", &M::CarrierMode)
      .Field("WaveCount", &M::WaveCount)
      .Field("UnlockLevel", &M::UnlockLevel)
      .Field("Infinity", &M::Infinity)
      .Field("CullDistance", &M::CullDistance);
}

// AssignEnemyAnchors is a list of lists, so the schema has to handle nested vectors here; the
// innermost element describes itself.
void EnemySpawnInfo::Describe(dusk::Schema<EnemySpawnInfo>& s) {
  using E = EnemySpawnInfo;
  s.Field("Delay", &E::Delay)
      .Field("PresetTriggerId", &E::PresetTriggerId)
      .Field("WaitTriggerId", &E::WaitTriggerId)
      .Field("TotalEnemyCount", &E::TotalEnemyCount)
      .Field("FixedPresetEnemys", &E::FixedPresetEnemys)
      .Field("FixedReserveEnemys", &E::FixedReserveEnemys)
      .Field("AssignEnemyAnchors", &E::AssignEnemyAnchors)
      .Field("PresetEnemyProbDic", &E::PresetEnemyProbDic)
      .Field("EnemyProbDic", &E::EnemyProbDic)
      .Field("OpenDoorIds", &E::OpenDoorIds)
      .Field("IsBossWave", &E::IsBossWave);
}

}  // namespace duskline
