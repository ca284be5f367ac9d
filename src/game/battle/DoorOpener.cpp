#include "game/battle/DoorOpener.h"

#include "engine/scene/SceneObject.h"
#include "game/battle/GameWorld.h"
#include "game/battle/LevelObjects.h"
#include "game/core/EventDispatcher.h"
#include "game/data/Texts.h"
#include "game/meta/GameMenu.h"

namespace duskline {

namespace {
constexpr float kPoll = 0.1f;  // s

bool IsFighting(const GameWorld* world) {
  const GameMenu* menu = GameMenu::Instance();
  return world && menu && menu->state == GameState::Playing && !world->IsZoneChanging() &&
         !world->currentEnemies.empty();
}
}  // namespace

void DoorOpener::Describe(dusk::Schema<DoorOpener>& s) { s.Field("Delay", &DoorOpener::Delay); }

void DoorOpener::OnCreated() { StartRoutine(Open(dusk::Ref<DoorOpener>(this))); }

dusk::Routine DoorOpener::Open(dusk::Ref<DoorOpener> self) {
  // As for a zone's own enemy: the wave clears the enemy table when it starts, so the first enemy in marks the fight.
  while (self && !IsFighting(GameWorld::Instance())) co_await dusk::Seconds(kPoll);
  if (!self) co_return;
  co_await dusk::Seconds(self->Delay);
  if (!self) co_return;
  const Door* door = self->GetComponent<Door>();
  if (!door) co_return;
  self->Opened = true;
  EventDispatcher::TriggerEvent(Texts::EventOpenDoor, door->unitInfo.Id);
}

}  // namespace duskline
