// The spawner's set-up: the level plan of the two variants and its random draws, the queue of summons and the exit.

#include "game/battle/EnemySpawner.h"

#include <algorithm>

#include "engine/assets/Template.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/base/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/battle/GameWorld.h"
#include "game/characters/Actor.h"
#include "game/core/GameHelper.h"
#include "game/core/GameRandom.h"
#include "game/core/Layers.h"
#include "game/data/GameDataManager.h"
#include "game/data/StaticDatas.h"
#include "game/data/TextsPaths.h"
#include "game/data/UserData.h"
#include "game/meta/GameMenu.h"
#include "game/weapons/GameHelperShots.h"

namespace duskline {

namespace {

/// The library `k`, or the nearest non-empty one (lower first on a tie); none when all are empty.
const std::vector<int>* NearestLibrary(const std::vector<std::vector<int>>& libraries, int k) {
  const int count = static_cast<int>(libraries.size());
  // The distance d grows from 0, so k itself is tried first and k - d comes before k + d. With
  // three libraries, k = 2 and only library 0 filled, d = 1 tries 1 and 3, then d = 2 finds 0.
  // Distances below the count reach every library from a k within the range.
  for (int d = 0; d < count; ++d) {
    for (int candidate : {k - d, k + d}) {
      if (candidate >= 0 && candidate < count && !libraries[candidate].empty()) return &libraries[candidate];
    }
  }
  return nullptr;
}

/// A wave drawn from the size libraries over `table`, avoiding the recent draws in `lastIds`; an empty wave, logged,
/// when the table offers none.
WaveInfo DrawWave(const std::vector<WaveInfo>& table, const std::vector<std::vector<int>>& libraries,
                  std::vector<int>& lastIds, int maxLast, const char* what) {
  const std::vector<int>* library =
      NearestLibrary(libraries, EnemySpawner::GetRandomLibraryIndex(UserData::AdditionalLevel));
  if (!library) {
    dusk::log::Error("no {} wave to draw: every size library is empty", what);
    return {};
  }
  // The history bound is capped at the library's size: a library of 3 with a limit of 5 allows 3
  // redraws and 3 remembered ids.
  const int bound = std::min(maxLast, static_cast<int>(library->size()));
  const int position = EnemySpawner::GetRandomId(*library, lastIds, bound);
  // The library's entries are positions in `table`, so one that lies outside it is caught here
  // before the indexing below.
  if (position < 0 || position >= static_cast<int>(table.size())) {
    dusk::log::Error("the {} library names wave {}, which the table lacks", what, position);
    return {};
  }
  return table[position];
}

}  // namespace

int EnemySpawner::GetRandomLibraryIndex(int level) {
  const auto& dic = GameDataManager::RandomSubLevelDic;
  if (dic.empty()) return 0;
  const dusk::OrderedMap<int, float>* weights = nullptr;
  // The first entry whose bound is at least `level` wins, so the map's order matters. With bounds
  // 5 and 10, level 7 takes the weights of 10.
  for (const auto& [bound, inner] : dic) {
    if (bound >= level) {
      weights = &inner;
      break;
    }
  }
  // A level above every bound uses the weights of the last entry.
  if (!weights) weights = &dic.At(dic.size() - 1).second;
  float sum = 0.0f;
  for (const auto& [index, weight] : *weights) sum += weight;
  // The draw falls on the running sum of the weights, which need not add up to 1. With weights 1
  // and 3, a draw of 2.5 passes the first (1) and stops at the second (4).
  const float r = GameRandom().Range(0.0f, sum);
  float running = 0.0f;
  for (const auto& [index, weight] : *weights) {
    running += weight;
    if (r <= running) return index;
  }
  // Reached when the chosen entry holds no weights, or when no running sum reached the draw.
  return 0;
}

int EnemySpawner::GetRandomId(const std::vector<int>& list, std::vector<int>& lastIds, int maxLastCount) {
  if (list.empty()) return -1;
  const auto draw = [&list] { return list[GameRandom().Range(0, static_cast<int>(list.size()))]; };
  int result = draw();
  if (!lastIds.empty()) {
    // The redraws are limited because every element may be a recent one; the last draw then
    // stands, even if it is a repeat.
    for (int tries = 0; tries < maxLastCount && std::find(lastIds.begin(), lastIds.end(), result) != lastIds.end();
         ++tries)
      result = draw();
  }
  lastIds.push_back(result);
  // The history runs from oldest to newest, so the front is dropped. One id joins per call, so
  // dropping one is enough while the bound stays the same.
  if (static_cast<int>(lastIds.size()) > maxLastCount) lastIds.erase(lastIds.begin());
  return result;
}

// The variants call this before they fill `levelInfoLists`, because it empties the plan. The roll
// tables must be ready before the first spawn, since `DoRollActorType` reads them.
void EnemySpawner::Init() {
  totalSubLevelEnemyExceptBossCount = 0;
  spawningEnemyCount = 0;
  waitToSpawned.clear();
  levelInfoLists.clear();
  survival.Reset();
  InitRollTables();
}

int EnemySpawner::PlanMapIndex() const {
  const GameWorld* world = GameWorld::Instance();
  // A missing world gives -1, and every negative index becomes 0, so the battle is then planned as
  // on the first map.
  const int index = world ? GameDataManager::IndexOfBigMap(world->BigMapInfo) : -1;
  return std::max(index, 0);
}

int EnemySpawner::PlanZoneCount() const {
  const GameWorld* world = GameWorld::Instance();
  // Without a world there are no zones, and both variants build an empty plan.
  return world ? static_cast<int>(world->zoneTemplateInfos.size()) : 0;
}

WaveInfo EnemySpawner::LevelWave(int mapIndex, int zone) {
  // Consecutive maps overlap in the table: the map at index 2 with three zones reads rows 2, 3 and
  // 4, and the map at index 3 starts at row 3.
  const int position = mapIndex + zone;
  // A map before the random ones plays its rows in order, while the table holds them.
  if (mapIndex < StaticDatas::StartRandomBigMapIndex && position < static_cast<int>(GameDataManager::LevelInfos.size()))
    return GameDataManager::LevelInfos[position];
  GameWorld* world = GameWorld::Instance();
  // The recent draws live in the world, so each zone's draw sees those of the zones before it.
  // Without a world this empty list stands in, and repeats between calls are not avoided.
  std::vector<int> scratch;
  return DrawWave(GameDataManager::LevelInfos, GameDataManager::RandomSubLevelLibrary,
                  world ? world->LastLevelIds : scratch, StaticDatas::MaxLastLevelCount, "level");
}

WaveInfo EnemySpawner::BossWave(int mapIndex, int position) {
  const int rows = static_cast<int>(GameDataManager::BossInfos.size());
  // The limit is tested on the map's index, the row on `position`: a late zone of an early map can
  // still run past the table and is then drawn at random.
  if (mapIndex < std::min(rows, StaticDatas::BossLevelStartRandomBigMapIndex) && position < rows)
    return GameDataManager::BossInfos[position];
  GameWorld* world = GameWorld::Instance();
  std::vector<int> scratch;
  return DrawWave(GameDataManager::BossInfos, GameDataManager::RandomBossLevelLibrary,
                  world ? world->LastBossIds : scratch, StaticDatas::MaxLastBossCount, "boss");
}

void EnemySpawner::StartSpawning() {
  // The zombies' voices are rendered on other threads while the battle starts, so that the first zombie to groan
  // does not hold up its frame for the rendering.
  if (const GameWorld* world = GameWorld::Instance())
    for (const std::string& path : world->ZombieSounds) dusk::LoadClipAsync(path);
  // The plan must be complete by now, as this walks `levelInfoLists` to find what to read. It
  // comes before the routine starts, so that the reading does not fall into the first spawns.
  ReadPlanTemplates();
  ReadSlotWeaponTemplates();
  // The routine takes the plan by value and walks its own copy, so changing `levelInfoLists`
  // afterwards does not alter the running battle.
  enemySpawner = StartRoutine(SpawnEnemies(levelInfoLists));
}

void EnemySpawnerSubLevelOneBoss::Init() {
  EnemySpawner::Init();
  const int m = PlanMapIndex();
  const int n = PlanZoneCount();
  for (int i = 0; i < n; ++i) {
    WaveInfo level = LevelWave(m, i);
    // The boss row moves with the zone: at map index 1, sub-level 0 uses boss row 1 and sub-level
    // 1 uses row 2, as long as `BossWave` follows the table.
    WaveInfo boss = BossWave(m, m + i);
    levelInfoLists.push_back({std::move(level), std::move(boss)});
  }
  StartSpawning();
}

void EnemySpawnerBigLevelOneBoss::Init() {
  EnemySpawner::Init();
  const int m = PlanMapIndex();
  const int n = PlanZoneCount();
  // With three zones, sub-levels 0 and 1 get level waves and the boss comes third. With one zone
  // only the boss is played, and with none the plan stays empty.
  for (int i = 0; i + 1 < n; ++i) levelInfoLists.push_back({LevelWave(m, i)});
  if (n > 0) levelInfoLists.push_back({BossWave(m, m)});
  StartSpawning();
}

Actor* EnemySpawner::AddEnemyToWorld(int actorName, const std::string& anchorId, dusk::Vec3 position,
                                     dusk::Quat pointRot, dusk::Quat rotation, const AIConfig* aiConfig,
                                     int presetAnchorId) {
  const ActorInfo* info = GameDataManager::FindActorInfo(actorName);
  if (!info) {
    dusk::log::Error("enemy {} at anchor \"{}\" has no actor record and is not spawned", actorName, anchorId);
    return nullptr;
  }
  const dusk::Vec3 at = GameHelper::AlignToGround(position + dusk::kUp * info->FlightHeight, 1.0f);
  const dusk::Quat facing = info->UsePointAngle ? pointRot : rotation;
  GameHelper::FreeActorSpawnRadius(at, facing, 0.5f);
  std::string prefabName;
  // This fills `prefabName` as well as returning the variant, so it must run before the template
  // path is built.
  const EnemyType variant = ChooseModelAndVariant(actorName, anchorId, *info, prefabName);
  const std::string path = std::string(Texts::AvatarPath) + prefabName;
  dusk::Asset<dusk::Template> prefab = dusk::Template::Load(path);
  if (!prefab) {
    dusk::log::Error("enemy {}: template \"{}\" is missing; it is not spawned", actorName, path);
    return nullptr;
  }
  dusk::SceneObject& object = prefab->Instantiate(at, facing);
  Actor* actor = object.GetComponent<Actor>();
  if (!actor) {
    dusk::log::Error("enemy {}: template \"{}\" has no Actor; it is not spawned", actorName, path);
    dusk::Destroy(object);
    return nullptr;
  }
  // The enemy starts as Normal even when a variant was chosen; `AttachCarrier` sets the variant
  // only once the carrier's template has loaded.
  actor->EnemyType = EnemyType::Normal;
  actor->Info = info;
  actor->SpawnPresetPointId = presetAnchorId;
  actor->GroupId = GameHelper::GroupEnemyId;
  if (GameWorld* world = GameWorld::Instance()) world->currentEnemies[actor->UniqueId] = actor;
  // The carrier starts from the spawn point itself: its drop-in raises it by its own heights, not the body's.
  AttachCarrier(*actor, variant, position, rotation);
  actor->Init(info, aiConfig);
  return actor;
}

void EnemySpawner::AddEnemyToWorldQueue(int actorName, dusk::Vec3 position, dusk::Quat pointRot, dusk::Quat rotation,
                                        const AIConfig* aiConfig, int presetAnchorId) {
  EnemySpawnQueueInfo info;
  info.ActorName = actorName;
  info.Position = position;
  info.PointRot = pointRot;
  info.Rotation = rotation;
  // The configuration is copied because the request may outlive the caller's object; a null one
  // leaves the default.
  if (aiConfig) info.AiConfig = *aiConfig;
  info.PresetAnchorId = presetAnchorId;
  waitToSpawned.push_back(std::move(info));
}

void EnemySpawner::ExitBattle() {
  // The routines are stopped before the handles, the count and the queue are reset, so none of
  // them goes on working with the cleared state.
  StopAllRoutines();
  enemySpawner = {};
  placeEnemiesSpawner = {};
  spawningEnemyCount = 0;
  waitToSpawned.clear();
}

void EnemySpawner::OnDestroyed() { waitToSpawned.clear(); }

}  // namespace duskline
