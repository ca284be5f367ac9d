// GameWorld: the hand-over between sub-levels. The finished sub-level is cleaned up, then the player either stays
// in the zone or moves on to the next one: by riding from the exit point, or by running to the next zone's first
// cover. The zone change is a routine of the world, so that leaving the battle drops it.

#include <vector>

#include "engine/base/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "game/ai/AIMovement.h"
#include "game/battle/GameWorld.h"
#include "game/characters/Actor.h"
#include "game/characters/CharacterMotor.h"
#include "game/core/EventDispatcher.h"
#include "game/data/Texts.h"
#include "game/hud/ThirdPersonCamera.h"
#include "game/meta/GameMenu.h"

namespace duskline {

namespace {

void ResetWaveCaches() {
  if (GameMenu* menu = GameMenu::Instance())
    menu->WaveCacheCoin = menu->WaveCacheDiamond = menu->WaveCacheExtraCoin = menu->WaveCacheExtraDiamond = 0;
}

}  // namespace

void GameWorld::ZoneComplete(bool nextIsBoss, bool changeArea) {
  // Each death takes the actor off the list, so the walk goes over a copy.
  const std::vector<dusk::Ref<Actor>> forced = EnemyForceTargets;
  for (const auto& ref : forced)
    if (Actor* actor = ref.Get()) actor->Die();
  EnemyForceTargets.clear();
  ForceDespawnWaveClearProps();
  for (const auto& ref : FlyingGrenade)
    if (dusk::SceneObject* grenade = ref.Get()) dusk::Destroy(*grenade);
  FlyingGrenade.clear();

  zoneChanging_ = true;
  if (!nextIsBoss && !changeArea) {
    StartRoutine(RestartZone());
    return;
  }
  LastTemplateInfo = CurrentTemplateInfo;
  // The finished zone's obstacles go first: a zone set up at once below adds its own to the same list.
  for (const auto& ref : AreaObstacles)
    if (dusk::SceneObject* obstacle = ref.Get()) dusk::Destroy(*obstacle);
  AreaObstacles.clear();

  const dusk::Transform* exit = LastTemplateInfo.ExitPoint.Get();
  Actor* player = CurrentPlayer.Get();
  if (nextIsBoss || !exit || !player) {
    NextZone(false, nextIsBoss);
    return;
  }
  dusk::Ref<GameWorld> self(this);
  player->OnRunToExitPoint(exit->Position(), [self](bool elevator, bool boss) {
    if (GameWorld* world = self.Get()) world->NextZone(elevator, boss);
  });
  if (ThirdPersonCamera* camera = CurrentCamera.Get()) camera->HorizontalTarget = exit->EulerAnglesWorld().y;
}

void GameWorld::NextZone(bool elevatorTransport, bool nextIsBoss) {
  ResetWaveCaches();
  CurrentAreaIndex += 1;
  if (CurrentAreaIndex >= static_cast<int>(zoneTemplateInfos.size())) {
    zoneChanging_ = false;
    return;
  }
  CurrentTemplateInfo = zoneTemplateInfos[static_cast<size_t>(CurrentAreaIndex)];
  zoneChanging_ = true;
  StartRoutine(InitNextZone(true, elevatorTransport, nextIsBoss));
}

dusk::Routine GameWorld::InitNextZone(bool clearArea, bool isElevator, bool /*nextIsBoss*/) {
  PlayerSpawnAnchor = CurrentTemplateInfo.SpawnPoint;
  if (!PlayerSpawnAnchor && !CurrentTemplateInfo.CoverPoints.empty())
    PlayerSpawnAnchor = CurrentTemplateInfo.CoverPoints.front();
  if (!PlayerSpawnAnchor || !InitPoints(false, false)) {
    // A zone that cannot be set up ends the moves: the player stays, and the spawner is let go.
    dusk::log::Error("zone {} cannot be set up: the battle stays in zone {}", CurrentAreaIndex + 1, CurrentAreaIndex);
    zoneChanging_ = false;
    co_return;
  }
  PlayerDeadPos = PlayerSpawnAnchor->Position();
  if (clearArea || isElevator) {
    if (clearArea) co_await dusk::Seconds(0.5f);
    if (isElevator) {
      EventDispatcher::TriggerEvent(Texts::EventOnChangeBattleArea);
      co_await dusk::Seconds(0.15f);
      if (Actor* player = CurrentPlayer.Get()) {
        if (AIMovement* movement = AIMovement::GetMovement(player)) movement->ToStopMoving();
        player->GetTransform().SetPosition(PlayerDeadPos);
        if (CharacterMotor* motor = player->Motor()) {
          motor->CoverLeavePosition = PlayerDeadPos;
          if (ThirdPersonCamera* camera = CurrentCamera.Get()) camera->Target = motor;
        }
      }
      co_await dusk::Seconds(0.1f);
      if (Actor* player = CurrentPlayer.Get(); player && PlayerSpawnAnchor) {
        player->GetTransform().SetPosition(PlayerDeadPos);
        player->GetTransform().SetRotation(dusk::LookRotation(PlayerSpawnAnchor->Forward()));
        if (ThirdPersonCamera* camera = CurrentCamera.Get())
          camera->Horizontal = camera->HorizontalTarget = PlayerSpawnAnchor->EulerAnglesWorld().y;
      }
      co_await dusk::Seconds(0.5f);
      if (Actor* player = CurrentPlayer.Get()) player->IsRunToExitPoint = false;
    }
  }
  co_await dusk::Seconds(0.1f);
  IsZoneCompleted = false;
  if (Actor* player = CurrentPlayer.Get()) player->OnSwitchCover(0, true);
  OnNextWaveSpawn(false);
  zoneChanging_ = false;
  co_await dusk::NextFrame();
}

dusk::Routine GameWorld::RestartZone() {
  dusk::log::Info("Restart Zone");
  ResetWaveCaches();
  co_await dusk::Seconds(0.1f);
  IsZoneCompleted = false;
  if (Actor* player = CurrentPlayer.Get()) {
    if (CharacterMotor* motor = player->Motor()) motor->LastCover.Reset();
    const int index = player->CurrentCoverIndex;
    if (index >= 0 && index < static_cast<int>(PlayerCovers.size()))
      if (const dusk::Transform* point = PlayerCovers[static_cast<size_t>(index)].Get()) {
        const dusk::Ref<Cover>* cover = PlayerCoversDict.Find(PlayerCovers[static_cast<size_t>(index)].Key());
        NextAreaTargetCover = cover ? *cover : dusk::Ref<Cover>();
        NextAreaTarget = PlayerCovers[static_cast<size_t>(index)];
        NextAreaTargetPos = point->Position();
        NextAreaTargetUsed = false;
      }
  }
  OnNextWaveSpawn(false);
  zoneChanging_ = false;
  co_await dusk::NextFrame();
}

void GameWorld::DeactiveLastLevelEvent() {
  if (Actor* player = CurrentPlayer.Get())
    if (CharacterMotor* motor = player->Motor()) motor->InputLeaveCover();
}

}  // namespace duskline
