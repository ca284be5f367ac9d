// GameWorld: the run's records: talent bonuses, the summon queue, drones, revivals and the menu's level caches.

#include <algorithm>
#include <vector>

#include "engine/base/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/battle/GameWorld.h"
#include "game/characters/Actor.h"
#include "game/core/EventDispatcher.h"
#include "game/core/GameHelper.h"
#include "game/core/GameRandom.h"
#include "game/data/BuffData.h"
#include "game/data/GameDataManager.h"
#include "game/data/MenuRecords.h"
#include "game/data/StaticDatas.h"
#include "game/data/Texts.h"
#include "game/data/UserData.h"
#include "game/meta/GameMenu.h"

namespace duskline {

// Keeps the values that outlast a single wave: bonuses are rebuilt from the talent levels, queued
// summons are released one at a time, drones are doubled, and kill counts move from the menu's
// caches into the run's totals. New actors come from SpawnActor, with the player or the queued
// master passed as their master. The zone routines call OnNextWaveSpawn near their end, which is
// when the caches are added up and cleared.
void GameWorld::InitTalentInfluenceData() {
  // A fresh struct keeps a repeated call from adding the same talents twice, since several cases
  // below use +=.
  TalentProperty = TalentInfluenceData{};
  TalentProperty.DefaultHp = StaticDatas::CalculateTalentTrainingHp(UserData::RescueTotalLevel);
  TalentProperty.DefaultAttack = StaticDatas::CalculateTalentTrainingAttack(UserData::RescueTotalLevel);
  TalentProperty.DefaultHeadShotFactor = StaticDatas::CalculateTalentTrainingHeadShotFactor(UserData::RescueTotalLevel);
  for (const auto& [id, level] : UserData::TalentStudyDic) {
    // The level only decides whether the talent counts; the amounts come from its record and are
    // not multiplied by the level.
    if (level <= 0) continue;
    const TalentInfo* talent = GameDataManager::GetTalentStudyInfoById(id);
    if (!talent) continue;
    switch (talent->BuffType) {
      case BuffType::BattleCoinFactor: TalentProperty.BattleCoinFactor += talent->GrowPercent; break;
      case BuffType::DefaultDrone:
        TalentProperty.DefaultDroneCount += 1;
        TalentProperty.DefaultDroneId = StaticDatas::DroneId;
        break;
      case BuffType::StudyThrowPropCount: TalentProperty.ThrowPropCount += talent->Count; break;
      case BuffType::StudyFillUpThrowProp: TalentProperty.StudyFillUpThrowProp = true; break;
      case BuffType::StudyAttachBuff:
        // The id list is not reset with the struct above, so this search keeps a repeated call, or
        // two talents with the same buff, from listing an id twice.
        if (std::find(NeedAttachToPlayerBuffIds.begin(), NeedAttachToPlayerBuffIds.end(), talent->Count) ==
            NeedAttachToPlayerBuffIds.end())
          NeedAttachToPlayerBuffIds.push_back(talent->Count);
        break;
      case BuffType::AUTOFire: TalentProperty.AUTOFire = true; break;
      default: break;
    }
  }
}

void GameWorld::AppendSummonQueue(Actor* master, int actorId, dusk::Vec3 position, dusk::Quat rotation) {
  WaitToSummoned.push_back(SummonInfo{actorId, master, position, rotation});
}

void GameWorld::ServeSummonQueue() {
  if (WaitToSummoned.empty()) return;
  const float now = GameHelper::GameTime();
  // At most one summon leaves per call. With an interval of 2 and the last summon at 10, a call at
  // 11 leaves the queue as it is.
  if (now - lastSummonTime < StaticDatas::EnemySpawnIntervalMin) return;
  const SummonInfo summon = WaitToSummoned.front();
  // The entry is copied and removed before the spawn, so a summon queued during the spawn cannot
  // disturb it.
  WaitToSummoned.erase(WaitToSummoned.begin());
  lastSummonTime = now;
  SpawnActor(summon.Master.Get(), summon.Id, summon.Pos, summon.Rot, true);
}

void GameWorld::DroneDouble() {
  Actor* player = CurrentPlayer.Get();
  if (!player) return;
  // Ids are gathered first because the spawn loop adds to PlayerDrones, which must not change
  // while it is walked. Two drones of id 7 give {7, 7}, so four drones if both spawns succeed.
  std::vector<int> ids;
  for (const auto& [uniqueId, drone] : PlayerDrones)
    if (const Actor* d = drone.Get(); d && d->Info) ids.push_back(d->Info->Id);
  for (int id : ids)
    if (Actor* drone = SpawnActor(player, id, player->GetTransform().Position(), dusk::kIdentity, true))
      PlayerDrones[drone->UniqueId] = drone;
}

void GameWorld::ContinueGame() {
  ReliveTimes += 1;
  if (Actor* player = CurrentPlayer.Get()) player->Relive();
  RefreshBattleShopRewardProb(AcceptType::OnRelive);
  EventDispatcher::TriggerEvent(Texts::EventTouchJoystickRecenter);
  EventDispatcher::TriggerEvent(Texts::EventEquipSuperFire);
}

// Without a player the result is a random point at the origin's height, up to 5 away along x and
// along z.
dusk::Vec3 GameWorld::GetTargetPosition(const dusk::Transform& origin) const {
  if (const Actor* player = CurrentPlayer.Get()) return player->GetTransform().Position();
  const float x = GameRandom().Range(-5.0f, 5.0f);
  const float z = GameRandom().Range(-5.0f, 5.0f);
  return origin.Position() + dusk::Vec3(x, 0, z);
}

void GameWorld::OnNextWaveSpawn(bool /*isStart*/) {
  dusk::log::Info("OnNextWaveSpawn");
  GameMenu* menu = GameMenu::Instance();
  if (!menu) return;
  // The caches start again every sub-level; the run's totals keep what they held. At the battle's start they still
  // hold the last sub-level of the battle before, which that battle's end has counted already.
  if (playStarted) {
    // Adding has to come before the clearing below: cached counts of 3 and 12 raise the totals by
    // 3 and 12, then start from 0.
    RunHeadKillCount += menu->LevelCacheHeadKillCount;
    RunNormalKillCount += menu->LevelCacheNormalKillCount;
  }
  menu->LevelCacheNormalKillCount = menu->LevelCacheHeadKillCount = 0;
  menu->LevelCacheNormalKillCoin = menu->LevelCacheHeadKillCoin = menu->LevelCacheDiamond = 0;
}

}  // namespace duskline
