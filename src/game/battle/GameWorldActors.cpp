// The battle world's tables of actors: allies spawned for a master, deaths, forced targets, and the revival of the
// player by a buff.

#include <algorithm>

#include "engine/assets/Template.h"
#include "engine/base/Log.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/render/MaterialFile.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/battle/EnemySpawner.h"
#include "game/battle/GameWorld.h"
#include "game/characters/Actor.h"
#include "game/characters/CharacterHealth.h"
#include "game/characters/CharacterMotor.h"
#include "game/core/EventDispatcher.h"
#include "game/core/GameHelper.h"
#include "game/data/GameDataManager.h"
#include "game/data/Texts.h"
#include "game/data/TextsPaths.h"
#include "game/hud/BattleHUDPanel.h"
#include "game/meta/GameMenu.h"

namespace duskline {

namespace {

// Puts allies into the battle and takes dead actors out of it, keeping the tables of enemies,
// friends, drones and forced targets in step. SpawnActor either builds an ally at once and files
// it under its UniqueId, or hands the request to the enemy spawner's queue. OnActorDied settles
// the remaining enemy count first and then goes through ForgetActor, which removes the table
// entries and the link to the master. Revival by a buff runs as a routine that acts once the frame
// has ended.
template <typename Map>
void EraseActor(Map& map, const Actor& actor) {
  map.Erase(actor.UniqueId);
}

}  // namespace

// A nullptr result means either a failure or a request passed on to the enemy queue, so callers
// must test it before use, as SpawnPlayer does for its drones.
Actor* GameWorld::SpawnActor(Actor* master, int actorId, dusk::Vec3 position, dusk::Quat rotation,
                             bool deadWithMaster) {
  const ActorInfo* info = GameDataManager::FindActorInfo(actorId);
  if (!info) {
    dusk::log::Warning("actor {} has no record and is not spawned", actorId);
    return nullptr;
  }
  if (!info->SpawnIgnoreNav)
    if (const dusk::NavMeshSurface* surface = dusk::NavMeshSurface::Current(); surface && surface->Mesh()) {
      dusk::Vec3 nearest;
      // When no mesh point is found for the 2.0 reach, the position stays as requested.
      if (surface->Mesh()->FindNearestPoint(position, 2.0f, nearest)) position = nearest;
    }
  const Actor* player = CurrentPlayer.Get();
  const int playerGroup = player ? player->GroupId : GameHelper::GroupFriendId;
  // A null master, or one outside the player's group, makes the newcomer an enemy, which is left
  // to the spawner.
  if (!master || master->GroupId != playerGroup) {
    if (EnemySpawner* spawner = enemySpawner.Get())
      spawner->AddEnemyToWorldQueue(actorId, position, rotation, rotation, nullptr, 0);
    return nullptr;
  }
  const std::string path = std::string(Texts::AvatarPath) + info->Prefab;
  dusk::Asset<dusk::Template> prefab = dusk::Template::Load(path);
  if (!prefab) {
    dusk::log::Warning("actor {}: template \"{}\" is missing", actorId, path);
    return nullptr;
  }
  dusk::SceneObject& object = prefab->Instantiate(position, rotation);
  Actor* actor = object.GetComponent<Actor>();
  if (!actor) {
    dusk::log::Warning("actor {}: template \"{}\" has no Actor", actorId, path);
    dusk::Destroy(object);
    return nullptr;
  }
  actor->GroupId = GameHelper::GroupFriendId;
  actor->Init(info, nullptr);
  currentFriends[actor->UniqueId] = actor;
  actor->Master = master;
  // Without deadWithMaster the actor still knows its Master, but the master does not list it.
  if (deadWithMaster) master->SlaveActors.emplace_back(actor);
  return actor;
}

void GameWorld::ForgetActor(Actor& actor) {
  currentEnemies.Erase(actor.UniqueId);
  currentFriends.Erase(actor.UniqueId);
  PlayerDrones.Erase(actor.UniqueId);
  RemoveEnemyForceTarget(actor);
  // Empty references are swept out in the same pass.
  if (Actor* master = actor.Master.Get())
    std::erase_if(master->SlaveActors, [&](const dusk::Ref<Actor>& s) { return s.Get() == &actor || !s; });
  actor.Master.Reset();
}

void GameWorld::OnActorDied(Actor& actor) {
  // Tested before ForgetActor, which erases the very entry Contains looks for. A second call for
  // the same enemy finds no entry, so 5 remaining becomes 4 and stays 4.
  if (actor.GroupId == GameHelper::GroupEnemyId && currentEnemies.Contains(actor.UniqueId))
    RemainSubLevelEnemyCount -= 1;
  ForgetActor(actor);
}

void GameWorld::AddEnemyForceTarget(Actor& actor) {
  // An actor is listed once at most, however often it is added.
  for (const auto& target : EnemyForceTargets)
    if (target.Get() == &actor) return;
  EnemyForceTargets.emplace_back(&actor);
}

void GameWorld::RemoveEnemyForceTarget(Actor& actor) {
  std::erase_if(EnemyForceTargets, [&](const dusk::Ref<Actor>& t) { return t.Get() == &actor || !t; });
}

void GameWorld::OnBuffRelive(float health) { StartRoutine(ReliveAtEndOfFrame(health)); }

dusk::Routine GameWorld::ReliveAtEndOfFrame(float health) {
  co_await dusk::EndOfFrame();
  // Looked up after the wait, because the player may be gone by the time the frame ends.
  Actor* player = CurrentPlayer.Get();
  if (!player) co_return;
  // The fight goes on: the HUD is back, and a defeat panel the death brought up has nothing left to offer.
  GameMenu* menu = GameMenu::Instance();
  if (BattleHUDPanel* hud = menu ? menu->BattleHUD.Get() : nullptr) {
    hud->Owner().SetActive(true);
    hud->InitImage();
    if (dusk::SceneObject* lose = hud->LosePanel.Get()) lose->SetActive(false);
  }
  if (menu) menu->state = GameState::Playing;
  player->Relive();
  if (CharacterHealth* h = player->CharacterHealth()) {
    // Written after Relive, so the buff's amount replaces whatever health Relive left.
    h->Health = health;
    h->Heal(0.0f);
  }
  EventDispatcher::TriggerEvent(Texts::EventTouchJoystickRecenter);
}

void GameWorld::LoadActorMaterials() {
  // This one material stands for all three: once it is held, later battles skip the loading.
  if (TransparentMaterial) return;
  const auto load = [](std::string_view path) {
    dusk::Asset<dusk::Material> m = dusk::Asset<dusk::Material>::Load(path);
    if (!m) dusk::log::Warning("actor material \"{}\" is missing", path);
    return m.Shared();
  };
  TransparentMaterial = load(Texts::TransparentMaterialPath);
  FrozenMaterial = load(Texts::FrozenMaterialPath);
  HologramMaterial = load(Texts::HologramMaterialPath);
}

}  // namespace duskline
