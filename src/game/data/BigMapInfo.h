#pragma once
// Maps ("Datas/BigMapData"), their area units ("Datas/AreaUnits") and the wave libraries ("Datas/Levels",
// "Datas/Boss"), with the records that level objects carry.

#include <optional>
#include <string>
#include <vector>

#include "engine/base/OrderedMap.h"
#include "engine/scene/Schema.h"
#include "game/data/ActorInfo.h"
#include "game/data/DataEnums.h"

namespace duskline {

/// An obstacle, door or trigger placed at an anchor of a zone.
struct UnitInfo {
  int Id = 0;
  UnitType Type = UnitType::Default;
  int AnchorId = 0;          ///< The anchor named by this number's decimal text.
  std::string ObstaclePath;  ///< Empty: the unit is skipped.
  int CloseByTrigger = 0;
  bool CloseByAreaClear = false;

  static void Describe(dusk::Schema<UnitInfo>& s) {
    s.Field("Id", &UnitInfo::Id)
        .Field("Type", &UnitInfo::Type)
        .Field("AnchorId", &UnitInfo::AnchorId)
        .Field("ObstaclePath", &UnitInfo::ObstaclePath)
        .Field("CloseByTrigger", &UnitInfo::CloseByTrigger)
        .Field("CloseByAreaClear", &UnitInfo::CloseByAreaClear);
  }
};

struct BigMapInfo {
  int Id = 0;
  std::string MapIconPath;
  std::string ShowName, CNShowName, CTShowName;
  int ChangeAreaWaveCount = 0;  ///< Waves per zone; 0 never moves, -1 moves after every wave.
  int UnitsId = 0;              ///< Key into `AreaUnits`.
  std::string SceneName;
  std::string SceneAnchorPath;
  float SceneDefaultAngle = 0.0f;  ///< Degrees.
  std::vector<UnitInfo> UnitInfos;
  dusk::OrderedMap<int, int> AssignSlotWeaponDic;  ///< Slot id -> weapon id for this map.
  bool SniperMode = false;
  std::string SceneCameraPath;  ///< Empty: the default camera.
  bool CarrierMode = false;
  int WaveCount = 0;  ///< Sub-levels.
  int UnlockLevel = 0;
  bool Infinity = false;
  float CullDistance = 0.0f;  ///< m

  const std::string& RealShowName() const;
  /// Takes the scene, zones, units, modes, wave count, unlock level and cull distance of `origin`; keeps its own
  /// id, icon, names and `Infinity`.
  void CloneBigMap(const BigMapInfo& origin);

  static void Describe(dusk::Schema<BigMapInfo>& s);
};

struct SpawnInfo {
  int Place = 0;  ///< Spawn anchor id.
  int Total = 0;
  float Delay = 0.0f;     ///< s before the first spawn.
  float Interval = 0.0f;  ///< s between spawns.
  int Actor = 0;
  bool IsAwaitDead = false;
  float MaxAwaitTime = 0.0f;  ///< s; 0 or less waits without limit.
  int ActorType = 0;

  static void Describe(dusk::Schema<SpawnInfo>& s) {
    s.Field("Place", &SpawnInfo::Place)
        .Field("Total", &SpawnInfo::Total)
        .Field("Delay", &SpawnInfo::Delay)
        .Field("Interval", &SpawnInfo::Interval)
        .Field("Actor", &SpawnInfo::Actor)
        .Field("IsAwaitDead", &SpawnInfo::IsAwaitDead)
        .Field("MaxAwaitTime", &SpawnInfo::MaxAwaitTime)
        .Field("ActorType", &SpawnInfo::ActorType);
  }
};

struct WaveInfo {
  std::vector<SpawnInfo> SpawnInfos;

  static void Describe(dusk::Schema<WaveInfo>& s) { s.Field("SpawnInfos", &WaveInfo::SpawnInfos); }
};

/// One fixed enemy placement of a level object.
struct AssignEnemyAnchor {
  int ActorId = 0;
  int AnchorId = 0;
  std::optional<duskline::AIConfig> AIConfig;
  std::string BossAreaName;
  std::string BossShowPrefabPath;

  static void Describe(dusk::Schema<AssignEnemyAnchor>& s) {
    s.Field("ActorId", &AssignEnemyAnchor::ActorId)
        .Field("AnchorId", &AssignEnemyAnchor::AnchorId)
        .Field("AIConfig", &AssignEnemyAnchor::AIConfig)
        .Field("BossAreaName", &AssignEnemyAnchor::BossAreaName)
        .Field("BossShowPrefabPath", &AssignEnemyAnchor::BossShowPrefabPath);
  }
};

/// The enemies of a barracks summon.
struct EnemySpawnInfo {
  float Delay = 0.0f;  ///< s
  int PresetTriggerId = 0;
  int WaitTriggerId = 0;
  int TotalEnemyCount = 0;
  std::vector<AssignEnemyAnchor> FixedPresetEnemys;
  std::vector<AssignEnemyAnchor> FixedReserveEnemys;
  std::vector<std::vector<AssignEnemyAnchor>> AssignEnemyAnchors;
  dusk::OrderedMap<int, float> PresetEnemyProbDic;  ///< Actor id -> weight.
  dusk::OrderedMap<int, float> EnemyProbDic;        ///< Actor id -> weight.
  std::vector<int> OpenDoorIds;
  bool IsBossWave = false;

  static void Describe(dusk::Schema<EnemySpawnInfo>& s);
};

}  // namespace duskline
