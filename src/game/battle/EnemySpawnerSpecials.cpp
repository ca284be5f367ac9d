// The spawner's specials: the variant roll (bomb, balloon and propeller carriers), the model an enemy wears, the
// caged survivor of a sub-level and its rescue, and the air-drop crate.

#include <algorithm>
#include <string>

#include "engine/assets/Template.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/behaviour/Graph.h"
#include "engine/behaviour/GraphOwner.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/battle/BalloonHandler.h"
#include "game/battle/BattleManager.h"
#include "game/battle/EnemySpawner.h"
#include "game/battle/GameWorld.h"
#include "game/battle/PropBuffTrigger.h"
#include "game/battle/PropellerHandler.h"
#include "game/battle/ZombieBombHandler.h"
#include "game/characters/Actor.h"
#include "game/characters/CharacterMotor.h"
#include "game/core/EventDispatcher.h"
#include "game/core/GameRandom.h"
#include "game/data/GameDataManager.h"
#include "game/data/StaticDatas.h"
#include "game/data/Texts.h"
#include "game/data/TextsPaths.h"
#include "game/data/UserData.h"
#include "game/meta/GameMenu.h"

namespace duskline {

namespace {

// These two offsets put the survivor about 20.2 m from the player's spawn; the snap below may
// shift the point by up to 3 m.
constexpr float kSurvivorAhead = 20;      // m in front of the player's spawn
constexpr float kSurvivorRight = 3;       // m to its right
constexpr float kSurvivorSnap = 3;        // m: the navigation mesh must be this near
constexpr float kSurvivorArea = 3;        // m around the survivor kept free of enemy spawns
constexpr float kCrateHeight = 20;        // m above the enemy point
constexpr float kRescueBuffWait = 2.0f;   // s
constexpr float kRescueLevelWait = 3.7f;  // s

bool Contains(const auto& list, const auto& value) { return std::find(list.begin(), list.end(), value) != list.end(); }

/// The record's template, or `fallback` for an id missing from the actor table.
std::string PrefabOf(int actorId, const std::string& fallback) {
  const ActorInfo* record = GameDataManager::FindActorInfo(actorId);
  return record ? record->Prefab : fallback;
}

/// Our looks differ in what they carry (claws, a rifle, bombs): a random look is worn only by a record that fights
/// as the look's own record does, so a gunner never comes without its rifle.
bool FightsAlike(const ActorInfo& a, const ActorInfo& b) {
  // The graph names are compared in order, so the same names in another order do not match. Two
  // records without an AI configuration both give an empty list and count as alike.
  const auto graphs = [](const ActorInfo& r) { return r.AIConfig ? r.AIConfig->BTNames : std::vector<std::string>{}; };
  return graphs(a) == graphs(b);
}

/// The chest bone's name decides which bomb fits the body.
std::string_view BombPathFor(const Actor& actor) {
  // A body without a motor or a chest bone takes the other bomb, just like one whose chest bone
  // has a different name.
  const CharacterMotor* motor = actor.Motor();
  const dusk::Transform* chest = motor ? motor->GetBone(dusk::HumanBone::Chest) : nullptr;
  return chest && chest->Owner().Name() == "Spine_02" ? Texts::ZombieBombUnitPath : Texts::ZombieBombUnitPathOther;
}

}  // namespace

void EnemySpawner::InitRollTables() {
  SpecialEnemyTypes.clear();
  SpecialEnemyProb.clear();
  SpecialBossTypes.clear();
  SpecialBossProb.clear();
  const int level = UserData::AdditionalLevel;
  for (const ActorRollInfo& rule : StaticDatas::SpecialEnemyRollInfos) {
    // Rules not active at this level are left out altogether, so the tables hold only what can be
    // rolled in this battle.
    if (!rule.IsActive(level)) continue;
    auto& types = rule.IsBoss ? SpecialBossTypes : SpecialEnemyTypes;
    auto& probs = rule.IsBoss ? SpecialBossProb : SpecialEnemyProb;
    // Type and chance are pushed together, so that equal indices in the two lists belong to the
    // same rule. The order of the rules is also the order in which `DoRollActorType` tries them.
    types.push_back(rule.Type);
    probs.push_back(rule.Chance(level));
  }
}

EnemyType EnemySpawner::DoRollActorType(int actorId, const std::string& anchorId, const ActorInfo& actorInfo,
                                        std::string& prefab) {
  // One draw serves all variants: each chance that fails is taken off `r` before the next is
  // tried. With chances 0.1 and 0.2, a draw of 0.25 misses the first, becomes 0.15 and hits the
  // second. Each variant thus keeps its own chance as long as the sum stays within 1.
  float r = GameRandom().Range(0.0f, 1.0f);
  const auto& types = actorInfo.IsBoss ? SpecialBossTypes : SpecialEnemyTypes;
  const auto& probs = actorInfo.IsBoss ? SpecialBossProb : SpecialEnemyProb;
  for (size_t i = 0; i < types.size() && i < probs.size(); ++i) {
    const float p = probs[i];
    // Without the test for a positive chance, a draw of exactly 0 would hit a variant whose chance
    // is 0.
    if (p > 0 && r <= p) {
      const EnemyType type = types[i];
      // The table stores pointers, so there are two ways to have no record: the key is absent, or
      // the stored pointer is null. Both end as Normal.
      SpecialEnemySpawnInfo* const* found = GameDataManager::SpecialEnemySpawnInfoDicByActorType.Find(type);
      const SpecialEnemySpawnInfo* spawn = found ? *found : nullptr;
      if (!spawn) {
        dusk::log::Error("variant {} was rolled but has no special-enemy record", static_cast<int>(type));
        return EnemyType::Normal;
      }
      // A single variant is given once per battle; a later success yields Normal, not the next variant.
      if ((spawn->IsSingleInWave && Contains(specialEnemyTypeTempList, type)) ||
          !Contains(spawn->CanUseAnchorIds, anchorId))
        return EnemyType::Normal;
      // An actor on the variant's list keeps the model already chosen. Any other is given the
      // template of a random listed actor, which also replaces a look picked earlier by
      // `ChooseModelAndVariant`.
      if (!Contains(spawn->CanUseActorIds, actorId)) {
        if (spawn->CanUseActorIds.empty()) {
          dusk::log::Error("variant {} has no models to wear", static_cast<int>(type));
          return EnemyType::Normal;
        }
        const int pick = spawn->CanUseActorIds[static_cast<size_t>(
            GameRandom().Range(0, static_cast<int>(spawn->CanUseActorIds.size())))];
        // The current `prefab` is passed as the fallback, so a listed id missing from the actor
        // table leaves the model unchanged.
        prefab = PrefabOf(pick, prefab);
      }
      // Every variant given is noted, not just the single ones; the single rule is applied when
      // the list is read above. A roll that ended as Normal is not noted and does not use up a
      // single variant.
      if (!Contains(specialEnemyTypeTempList, type)) specialEnemyTypeTempList.push_back(type);
      return type;
    }
    r -= p;
  }
  return EnemyType::Normal;
}

EnemyType EnemySpawner::ChooseModelAndVariant(int actorId, const std::string& anchorId, const ActorInfo& info,
                                              std::string& prefab) {
  // The model is settled in steps, each working on the result of the one before: the record's own
  // template, a random look, the big form of a boss, and finally whatever the variant roll
  // demands.
  prefab = info.Prefab;
  const std::vector<int>& roles = info.IsBoss ? StaticDatas::RandomBossRoleIdList : StaticDatas::RandomEnemyRoleIdList;
  if (!roles.empty()) {
    // Only one look is drawn. If its record is missing or fights differently, the enemy keeps its
    // own template and there is no second draw.
    const int pick = roles[static_cast<size_t>(GameRandom().Range(0, static_cast<int>(roles.size())))];
    if (const ActorInfo* look = GameDataManager::FindActorInfo(pick); look && FightsAlike(*look, info))
      prefab = look->Prefab;
  }

  const GameMenu* menu = GameMenu::Instance();
  const GameWorld* world = GameWorld::Instance();
  const BigMapInfo* map = world ? world->BigMapInfo : nullptr;
  // Sub-levels count from 0, so on a map with a `WaveCount` of 5 this holds for sub-level 4, the
  // last. It applies only while `BigLevelOneBoss` is off.
  if (info.IsBoss && !StaticDatas::BigLevelOneBoss && menu && map && menu->CurrentSubLevel == map->WaveCount - 1) {
    const std::string big = prefab + "_BigBoss";
    // The load doubles as a test that the big form exists; `prefab` changes only after it
    // succeeds, so the boss never ends up with a template name that cannot be loaded.
    if (dusk::Template::Load(std::string(Texts::AvatarPath) + big))
      prefab = big;
    else
      dusk::log::Warning("boss template \"{}\" is missing; the boss keeps its size", big);
  }

  // Levels 1 to 3 return before the roll and follow fixed rules, so the roll tables have no effect
  // there. The choice depends on the spawn counts at the moment of the call.
  const int level = UserData::AdditionalLevel;
  const int total = totalSubLevelEnemyExceptBossCount;
  const int remain = remainSubLevelEnemyExceptBossCount;
  // Integer products so that floor(0.3 x 10) is 3, not 2: the float 0.3 lies just under three tenths.
  if (level == 1) return EnemyType::Normal;
  // With a total of 10, the bomb goes to the non-boss enemy chosen while the remaining count is 3.
  if (level == 2) return !info.IsBoss && remain == total * 3 / 10 ? EnemyType::Bomb : EnemyType::Normal;
  if (level == 3) {
    // With a total of 10, the balloons go to the enemies chosen while the remaining count is 7 and
    // 6.
    if ((remain == total * 6 / 10 && !info.IsBoss) || remain == total * 7 / 10) return EnemyType::Fly;
    return EnemyType::Normal;
  }
  return DoRollActorType(actorId, anchorId, info, prefab);
}

namespace {

/// The behaviour graphs of an AI configuration in each form an enemy may run them: on foot, and, should the spawn
/// make it a flyer or put it under a propeller, their variants, where the enemy has them.
void ReadGraphs(const AIConfig& config) {
  for (const std::vector<std::string>* names : {&config.BTNames, &config.FSMNames})
    for (const std::string& name : *names)
      for (std::string_view suffix : {"", "_Fly", "_Propeller"}) {
        const std::string path = "Graphs/" + name + std::string(suffix);
        // Not every graph has all the forms, so the file is looked for first and a missing variant
        // is passed over without a load.
        if (dusk::FileExists(dusk::AssetFile(path, ".json"))) dusk::Asset<dusk::GraphAsset>::Load(path);
      }
}

}  // namespace

void EnemySpawner::ReadPlanTemplates() const {
  std::vector<std::string> read;
  auto load = [&read](std::string path) {
    // The same enemies and looks turn up in many entries of the plan, so each path is loaded once
    // and then skipped.
    if (std::find(read.begin(), read.end(), path) != read.end()) return;
    dusk::Template::Load(path);
    read.push_back(std::move(path));
  };
  // Each enemy's own template and the looks it may wear instead (as `ChooseModelAndVariant` picks them)...
  for (const auto& subLevel : levelInfoLists)
    for (const WaveInfo& wave : subLevel)
      for (const SpawnInfo& entry : wave.SpawnInfos) {
        const ActorInfo* info = GameDataManager::FindActorInfo(entry.Actor);
        // An unknown actor has nothing to read; `AddEnemyToWorld` logs it when its spawn comes.
        if (!info) continue;
        load(std::string(Texts::AvatarPath) + info->Prefab);
        if (info->AIConfig) ReadGraphs(*info->AIConfig);
        // The role lists and the `FightsAlike` test must match those in `ChooseModelAndVariant`;
        // otherwise a look could be worn that was not read here.
        for (int role : info->IsBoss ? StaticDatas::RandomBossRoleIdList : StaticDatas::RandomEnemyRoleIdList)
          if (const ActorInfo* look = GameDataManager::FindActorInfo(role); look && FightsAlike(*look, *info))
            load(std::string(Texts::AvatarPath) + look->Prefab);
      }
  // ...and what a special one carries.
  for (std::string_view carrier :
       {Texts::PropellerUnitPath, Texts::ZombieBombUnitPath, Texts::ZombieBombUnitPathOther, Texts::BalloonUnitPath})
    load(std::string(carrier));
}

void EnemySpawner::AttachCarrier(Actor& actor, EnemyType type, dusk::Vec3 position, dusk::Quat rotation) {
  std::string_view path;
  // The path is settled before anything is changed. A type without a carrier leaves at once, and
  // the actor keeps the type its creator gave it.
  if (type == EnemyType::Propeller)
    path = Texts::PropellerUnitPath;
  else if (type == EnemyType::Bomb)
    path = BombPathFor(actor);
  else if (type == EnemyType::Fly)
    path = Texts::BalloonUnitPath;
  else
    return;
  dusk::Asset<dusk::Template> prefab = dusk::Template::Load(path);
  if (!prefab) {
    dusk::log::Error("carrier \"{}\" is missing; the enemy comes without it", path);
    return;
  }
  // The type is set before the handler's `Init`, which receives the actor, so the handler already
  // finds it as the new variant.
  actor.EnemyType = type;
  dusk::SceneObject& carrier = prefab->Instantiate(position, rotation);
  // The component found on the carrier decides how it is bound, not `type`, so each carrier
  // template needs one of these three handlers on its object.
  if (BalloonHandler* balloon = carrier.GetComponent<BalloonHandler>()) {
    balloon->Init(actor);
  } else if (PropellerHandler* propeller = carrier.GetComponent<PropellerHandler>()) {
    propeller->Init(actor);
  } else if (ZombieBombHandler* bomb = carrier.GetComponent<ZombieBombHandler>()) {
    bomb->Init(actor);
  } else {
    dusk::log::Error("carrier \"{}\" has no handler; the enemy comes without it", path);
    // The type was set above, so it has to be taken back here; otherwise the enemy would count as
    // a variant with no carrier to go with it.
    actor.EnemyType = EnemyType::Normal;
    dusk::Destroy(carrier);
  }
}

bool EnemySpawner::SpawnSurvival(Actor* player) {
  GameWorld* world = GameWorld::Instance();
  if (!world) return false;
  // Both maps are emptied before any of the early returns, so that a sub-level without a survivor
  // does not keep the area of an earlier one.
  world->AnchorsInSurvivalArea.clear();
  world->AnchorsOutSurvivalArea.clear();
  if (!player) return false;
  const int m = PlanMapIndex();
  // The limit on survivors seen does not apply on the first map, where the chance below alone
  // decides.
  if (m != 0 && UserData::SeenSurvivalTimes >= StaticDatas::MaxSurvivalCountBigMap) return false;
  const GameMenu* menu = GameMenu::Instance();
  const int waveCount = world->BigMapInfo ? world->BigMapInfo->WaveCount : 0;
  const float chance = StaticDatas::GetSurvivalSubWaveProb(m, waveCount, menu ? menu->CurrentSubLevel : 0);
  // The comparison is strict, so a chance of 0 never brings a survivor, not even on a draw of 0.
  if (!(GameRandom().Range(0.0f, 1.0f) < chance)) return false;

  const dusk::Transform* spawn = world->PlayerSpawnAnchor.Get();
  dusk::NavMeshSurface* surface = dusk::NavMeshSurface::Current();
  dusk::NavMesh* mesh = surface ? surface->Mesh() : nullptr;
  if (!spawn || !mesh) return false;
  dusk::Vec3 point = spawn->Position() + spawn->Forward() * kSurvivorAhead + spawn->Right() * kSurvivorRight;
  // The mesh point replaces `point`, so the spawn and the area below are both measured from the
  // place where the survivor can really stand. With no mesh within reach, nothing is set up.
  if (!mesh->FindNearestPoint(point, kSurvivorSnap, point)) return false;

  const RescueInfo* record = nullptr;
  if (m == 0) {
    record = GameDataManager::RescueInfoDic.Find(StaticDatas::FirstLevelRescueId);
  } else {
    // The chances are weights and need not add up to 1. With weights 2 and 3 the draw lies between
    // 0 and 5, and 2.5 passes the first record and takes the second.
    float sum = 0;
    for (const auto& [id, info] : GameDataManager::RescueInfoDic) sum += info.Prob;
    const float x = GameRandom().Range(0.0f, sum);
    float running = 0;
    for (const auto& [id, info] : GameDataManager::RescueInfoDic) {
      running += info.Prob;
      if (running >= x) {
        record = &info;
        break;
      }
    }
  }
  if (!record && m == 0)
    dusk::log::Warning("no rescue record {}: the first map's survivor does not come", StaticDatas::FirstLevelRescueId);
  else if (!record)
    dusk::log::Warning("no rescue record to draw: the survivor does not come");
  // The area is set up further down even when no captive comes, so a true result does not mean
  // that `survival` is set.
  if (record) {
    Actor* captive = world->SpawnActor(player, record->ActorId, point, spawn->Rotation(), false);
    if (captive) {
      // `RescueSurvival` finds the captive through this reference once the wave is cleared.
      survival = captive;
      if (CharacterMotor* motor = captive->Motor()) motor->SetBodyTarget(spawn->Position(), 100);
      captive->SetForceEnemyTarget();
      dusk::GraphOwner::SendGlobalEvent(Texts::EventForceTarget, dusk::Ref<dusk::Object>(&captive->Owner()));
      captive->OnSurvivalSpawn(record);
      // Only a captive that was really created counts towards the limit tested at the top.
      ++UserData::SeenSurvivalTimes;
    } else {
      dusk::log::Error("survivor {} (actor {}) could not be spawned", record->Id, record->ActorId);
    }
  }

  // Only enemy points leave the area: a moved enemy must never appear on the player's spawn, cover or exit.
  const auto& enemyPoints = world->CurrentTemplateInfo.EnemyPoints;
  for (const auto& [name, anchor] : world->Anchors) {
    const dusk::Transform* a = anchor.Get();
    if (!a) continue;
    // A point exactly 3 m away is still inside. Inside the area every kind of anchor is listed,
    // outside it only enemy points; other anchors outside are in neither map.
    if (dusk::Distance(a->Position(), point) <= kSurvivorArea)
      world->AnchorsInSurvivalArea[name] = anchor;
    else if (std::any_of(enemyPoints.begin(), enemyPoints.end(), [a](const auto& p) { return p.Get() == a; }))
      world->AnchorsOutSurvivalArea[name] = anchor;
  }
  return true;
}

dusk::Routine EnemySpawner::RescueSurvival() {
  Actor* captive = survival.Get();
  // Nothing is rescued when no survivor came, when it died during the wave, or when it has no
  // rescue record.
  if (!captive || !captive->IsAlive() || !captive->SurvivalRescueInfo) co_return;
  const RescueInfo* record = captive->SurvivalRescueInfo;
  // What is needed from the record is copied before the first wait, and neither the captive nor
  // the record is touched after it, as either may be gone by then.
  const int id = record->Id;
  const int maxLevel = record->MaxLevel;
  captive->SurvivalBeRescued();
  // The rescue is added before the level is read, so that `level` and `progress` already include
  // it.
  UserData::AddSurvivalRescue(id);
  int progress = 0;
  const int level = UserData::GetRescueLevel(id, progress);
  co_await dusk::Seconds(kRescueBuffWait);
  // A progress of 0 right after a rescue marks a level just reached. At the top level every
  // further rescue passes this test too.
  if (level == maxLevel || progress == 0) {
    // The world and the player are looked up after the wait, because the battle may have changed
    // during those 2 s.
    GameWorld* world = GameWorld::Instance();
    if (world) {
      // The bonus data is rebuilt before the player is set up again, so that the set-up does not
      // work from the old values.
      world->InitTalentInfluenceData();
      if (Actor* player = world->CurrentPlayer.Get()) player->Init(player->Info, nullptr);
    }
    EventDispatcher::TriggerEvent(Texts::EventOnRescueLevelUp);
    // Only a rescue that passes the level test waits this long, 5.7 s in all; the others end after
    // the first 2 s.
    co_await dusk::Seconds(kRescueLevelWait);
  }
}

void EnemySpawner::DrawAirDrop() {
  // The index is reset first, so a sub-level that draws no crate does not keep the one before's.
  airDropIndex = -1;
  const float chance =
      StaticDatas::PropDropProbBase + StaticDatas::PropDropProbGrow * static_cast<float>(UserData::AdditionalLevel);
  // `sublevelSpawnRemain` must already hold the full count of the new sub-level here, since the
  // drop is placed relative to it.
  const int n = sublevelSpawnRemain;
  if (RollChance(chance) && n > 0) {
    // Within the first 40 % of the sub-level's spawns; the product in integers keeps ceil(0.4 x 10) at 4.
    const int first = (4 * n + 9) / 10;
    // The upper bound is exclusive. With 10 spawns `first` is 4 and k runs from 0 to 3, so the
    // index is one of 9, 8, 7 and 6; with a single spawn it is 0.
    const int k = GameRandom().Range(0, first);
    airDropIndex = std::max(0, n - 1 - k);
  }
}

void EnemySpawner::DropAirCrate() {
  GameWorld* world = GameWorld::Instance();
  BattleManager* battle = BattleManager::Current;
  const dusk::Transform* point = world ? world->GetRandomEnemySpawnPoint() : nullptr;
  // A point can only come from a world, so this test also covers the use of `world` further down.
  if (!battle || !point) return;
  dusk::Transform* crate =
      battle->GameFxSpawner(Texts::BuffTriggerPropPath, point->Position() + dusk::kUp * kCrateHeight, dusk::kIdentity);
  if (!crate) return;
  if (PropBuffTrigger* trigger = crate->Owner().GetComponent<PropBuffTrigger>())
    trigger->Init(world->CurrentPlayer.Get(), 0, 1);
  else
    dusk::log::Error("the air-drop crate \"{}\" has no PropBuffTrigger", Texts::BuffTriggerPropPath);
}

}  // namespace duskline
