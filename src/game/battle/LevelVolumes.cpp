// Kill volumes, floors, elevator doors, level doors, one-shot triggers and camera turn volumes.

#include "engine/animation/ClipAnimation.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "game/battle/GameWorld.h"
#include "game/battle/LevelObjects.h"
#include "game/battle/PropSupport.h"
#include "game/characters/Actor.h"
#include "game/core/EventDispatcher.h"
#include "game/core/EventListener.h"
#include "game/core/GameHelper.h"
#include "game/core/Layers.h"
#include "game/data/Texts.h"
#include "game/hud/ThirdPersonCamera.h"

namespace duskline {

namespace {

bool IsPlayerCollider(const dusk::Collider& other) { return other.Owner().CompareTag(GameHelper::PlayerTag); }

}  // namespace

// ---- Kill volume

void Shrink::Describe(dusk::Schema<Shrink>& /*s*/) {}

// Trigger and solid contacts both end in `Kill`, so the volume works with either kind of collider.
void Shrink::OnTriggerEnter(dusk::Collider& /*self*/, dusk::Collider& other) { Kill(other); }

void Shrink::OnCollisionEnter(dusk::Collider& /*self*/, const dusk::Collision& collision) {
  if (collision.collider) Kill(*collision.collider);
}

void Shrink::Kill(const dusk::Collider& other) {
  // Only solid colliders on the living characters' layer count.
  if (other.IsTrigger() || other.Owner().Layer() != Layers::CharacterLayer) return;
  // One character can touch with several colliders; the alive check keeps `Die` from being called
  // again for a dead one.
  if (Actor* actor = PropActorOf(other.Owner()); actor && actor->IsAlive()) actor->Die();
}

// ---- Floor

void Floor::Describe(dusk::Schema<Floor>& /*s*/) {}

void Floor::OnCreated() {
  box_ = GetComponent<dusk::BoxCollider>();
  // Children inactive at this point are left out, so `Show(true)` never switches on something the
  // map had hidden.
  for (dusk::Transform* child : GetTransform().Children())
    if (child->Owner().ActiveSelf()) childs.emplace_back(&child->Owner());
}

void Floor::Show(bool show) {
  visible = show;
  for (const dusk::Ref<dusk::SceneObject>& child : childs)
    if (dusk::SceneObject* object = child.Get()) object->SetActive(show);
}

void Floor::OnFrame() {
  if (!IsBattlePlaying()) return;
  const GameWorld* world = GameWorld::Instance();
  if (!world) return;
  // Tested before the player and the box, so a completed zone shows its floor even when either is
  // missing.
  if (world->IsZoneCompleted) {
    if (!visible) Show(true);
    return;
  }
  const Actor* player = world->CurrentPlayer.Get();
  const dusk::BoxCollider* box = box_.Get();
  if (!player || !box) return;
  const bool inside = box->WorldBounds().Contains(player->GetTransform().Position());
  // Acts only on a change. `visible` starts true, so the first playing frame with the player
  // outside hides the contents.
  if (inside != visible) Show(inside);
}

// ---- Elevator

void ElevatorController::Describe(dusk::Schema<ElevatorController>& s) {
  s.Field("ElevatorAnimation", &ElevatorController::ElevatorAnimation);
}

void ElevatorController::Reset() { isFromOut = isFromIn = false; }

void ElevatorController::EnterOut() {
  // A player who started inside is on the way out, so crossing the outer volume must not count as
  // an arrival.
  if (!isFromIn) isFromOut = true;
}

void ElevatorController::ExitOut() {
  // Ends a trip that began inside. A trip from outside has already cleared its flag in `EnterIn`.
  if (isFromIn) Reset();
}

// The flags tell the direction. Outer then inner: `isFromOut` is set, the doors close and then
// open again, and the flag is cleared. Inner first: `isFromIn` is set and the doors just open; it
// stays set until `ExitOut`.
void ElevatorController::EnterIn() {
  dusk::ClipAnimation* animation = ElevatorAnimation.Get();
  if (!isFromOut) {
    isFromIn = true;
    if (animation) animation->Player().Play("Elevator_Doors_Open");
    return;
  }
  if (animation) {
    animation->Player().Play("Elevator_Doors_Close");
    // Queued so that the opening clip starts after the closing one instead of replacing it.
    animation->Player().PlayQueued("Elevator_Doors_Open");
  }
  isFromOut = false;
}

void ElevatorOutTrigger::Describe(dusk::Schema<ElevatorOutTrigger>& s) {
  s.Field("Controller", &ElevatorOutTrigger::Controller);
}

// Enter and stay share one path, so a player first noticed by a stay contact still counts.
void ElevatorOutTrigger::OnTriggerEnter(dusk::Collider& self, dusk::Collider& other) { OnTriggerStay(self, other); }

void ElevatorOutTrigger::OnTriggerStay(dusk::Collider& /*self*/, dusk::Collider& other) {
  // `isStay` lets only the first contact through to the controller; leaving the volume arms it
  // again.
  if (!IsPlayerCollider(other) || isStay) return;
  isStay = true;
  if (ElevatorController* controller = Controller.Get()) controller->EnterOut();
}

void ElevatorOutTrigger::OnTriggerExit(dusk::Collider& /*self*/, dusk::Collider& other) {
  if (!IsPlayerCollider(other)) return;
  isStay = false;
  if (ElevatorController* controller = Controller.Get()) controller->ExitOut();
}

void ElevatorInTrigger::Describe(dusk::Schema<ElevatorInTrigger>& s) {
  s.Field("Controller", &ElevatorInTrigger::Controller);
}

void ElevatorInTrigger::OnTriggerEnter(dusk::Collider& self, dusk::Collider& other) { OnTriggerStay(self, other); }

void ElevatorInTrigger::OnTriggerStay(dusk::Collider& /*self*/, dusk::Collider& other) {
  if (!IsPlayerCollider(other) || isStay) return;
  isStay = true;
  if (ElevatorController* controller = Controller.Get()) controller->EnterIn();
}

// Only arms the volume again; the controller's direction flags are left for `ExitOut` to reset.
void ElevatorInTrigger::OnTriggerExit(dusk::Collider& /*self*/, dusk::Collider& other) {
  if (IsPlayerCollider(other)) isStay = false;
}

// ---- Door

void Door::Describe(dusk::Schema<Door>& s) { s.Field("animatioin", &Door::animatioin); }

void Door::OnCreated() {
  EventDispatcher::AddEventListener(Texts::EventOpenDoor, EventListener(*this, &Door::OnOpenDoor));
}

void Door::OnDestroyed() {
  // Must name the same event, object and method as `OnCreated`, or the bus would keep a listener
  // to a destroyed door.
  EventDispatcher::RemoveEventListener(Texts::EventOpenDoor, EventListener(*this, &Door::OnOpenDoor));
}

void Door::OnOpenDoor(int unitId) {
  // Each door hears the event for all units and picks out its own id.
  if (unitId != unitInfo.Id) return;
  if (dusk::ClipAnimation* animation = animatioin.Get()) animation->Player().Play("OpenDoor");
}

// ---- One-shot trigger

void Trigger::Describe(dusk::Schema<Trigger>& /*s*/) {}

void Trigger::OnTriggerEnter(dusk::Collider& /*self*/, dusk::Collider& other) {
  if (isTriggered || !IsPlayerCollider(other)) return;
  // Set before the destroy call, so a further contact that arrives while the object still exists
  // is ignored.
  isTriggered = true;
  dusk::Destroy(Owner());
}

// ---- Camera turn

void CameraSwitcher::Describe(dusk::Schema<CameraSwitcher>& /*s*/) {}

void CameraSwitcher::OnTriggerEnter(dusk::Collider& /*self*/, dusk::Collider& other) {
  // `SetEnabled(false)` below marks the volume as used, and this check turns away contacts that
  // still reach it afterwards.
  if (!Enabled()) return;
  GameWorld* world = GameWorld::Instance();
  const Actor* player = world ? world->CurrentPlayer.Get() : nullptr;
  // A found player also proves that `world` is not null, which the camera lookup relies on.
  if (!player || PropActorOf(other.Owner()) != player) return;
  if (ThirdPersonCamera* camera = world->CurrentCamera.Get())
    camera->HorizontalTarget = GetTransform().EulerAnglesWorld().y;
  SetEnabled(false);
}

}  // namespace duskline
