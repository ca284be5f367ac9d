#include "game/battle/LevelEnemy.h"

#include "engine/scene/Transform.h"
#include "game/battle/EnemySpawner.h"
#include "game/battle/GameWorld.h"
#include "game/characters/Actor.h"
#include "game/meta/GameMenu.h"

namespace duskline {

namespace {
constexpr float kPoll = 0.1f;  // s

bool IsFighting(const GameWorld* world) {
  const GameMenu* menu = GameMenu::Instance();
  return world && menu && menu->state == GameState::Playing && !world->IsZoneChanging();
}
}  // namespace

void LevelEnemy::Describe(dusk::Schema<LevelEnemy>& s) {
  s.Field("ActorId", &LevelEnemy::ActorId).Field("Delay", &LevelEnemy::Delay);
}

void LevelEnemy::OnCreated() { StartRoutine(Bring(dusk::Ref<LevelEnemy>(this))); }

dusk::Routine LevelEnemy::Bring(dusk::Ref<LevelEnemy> self) {
  // The zone's wave clears the enemy table and sets its counts when it starts: the enemy comes after that, once
  // the wave's own enemies are coming in.
  while (self && !(IsFighting(GameWorld::Instance()) && !GameWorld::Instance()->currentEnemies.empty()))
    co_await dusk::Seconds(kPoll);
  if (!self) co_return;
  co_await dusk::Seconds(self->Delay);
  GameWorld* world = GameWorld::Instance();
  EnemySpawner* spawner = world ? world->enemySpawner.Get() : nullptr;
  if (!self || !spawner || !IsFighting(world)) co_return;
  const dusk::Transform& t = self->GetTransform();
  Actor* actor = spawner->AddEnemyToWorld(self->ActorId, "", t.Position(), t.Rotation(), t.Rotation(), nullptr, -1);
  if (!actor) co_return;
  self->Spawned = actor;
  ++world->RemainSubLevelEnemyCount;
  ++world->TotalSubLevelEnemyCount;
}

}  // namespace duskline
