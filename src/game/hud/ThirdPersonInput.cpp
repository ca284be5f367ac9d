#include "game/hud/ThirdPersonInput.h"

#include <cmath>
#include <utility>

#include "engine/physics/Collider.h"
#include "engine/platform/Input.h"
#include "engine/render/components/Camera.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneObject.h"
#include "game/ai/AIMovement.h"
#include "game/ai/Util.h"
#include "game/battle/GameWorld.h"
#include "game/characters/Actor.h"
#include "game/characters/BodyPart.h"
#include "game/characters/CharacterMotor.h"
#include "game/characters/Cover.h"
#include "game/core/EventDispatcher.h"
#include "game/core/GameHelper.h"
#include "game/core/Layers.h"
#include "game/data/Texts.h"
#include "game/data/UserData.h"
#include "game/data/WeaponInfo.h"
#include "game/hud/SettingUtils.h"
#include "game/hud/ThirdPersonCamera.h"
#include "game/hud/ThirdPersonController.h"
#include "game/weapons/BaseGun.h"
#include "game/weapons/CharacterInventory.h"
#include "game/weapons/IGunAction.h"

namespace duskline {

namespace {
constexpr float kReturnToCoverDelay = 1;  // s out of cover before the player goes back to it
constexpr float kOffCoverPoint = 0.5f;    // m from its cover point at which a player at rest has been put off it
}  // namespace

void ThirdPersonInput::Describe(dusk::Schema<ThirdPersonInput>& s) {
  s.Field("CameraOverride", &ThirdPersonInput::CameraOverride).Field("Disabler", &ThirdPersonInput::Disabler);
}

void ThirdPersonInput::OnCreated() {
  motor_ = Owner().GetComponent<CharacterMotor>();
  controller_ = Owner().GetComponent<ThirdPersonController>();
  inventory_ = Owner().GetComponent<CharacterInventory>();
  if (ThirdPersonController* controller = controller_.Get()) {
    controller->WaitForUpdateCall = true;
    controller->RequestTakeCover();
  }
}

CharacterMotor* ThirdPersonInput::Motor() const { return motor_.Get(); }

ThirdPersonController* ThirdPersonInput::Controller() const { return controller_.Get(); }

ThirdPersonCamera* ThirdPersonInput::Camera() const {
  if (ThirdPersonCamera* camera = CameraOverride.Get()) return camera;
  GameWorld* world = GameWorld::Instance();
  return world ? world->CurrentCamera.Get() : nullptr;
}

void ThirdPersonInput::OnFrame() {
  CharacterMotor* motor = motor_.Get();
  // A release on the grenade button counts in this frame only, whatever the steps below do with it.
  const bool throwOnRelease = std::exchange(throwOnRelease_, false);
  if (!motor || !motor->IsAlive) return;
  if (const dusk::SceneObject* disabler = Disabler.Get(); disabler && disabler->ActiveInHierarchy()) return;
  GameWorld* world = GameWorld::Instance();
  if (world && (world->IsSuspended || world->IsZoneCompleted)) return;

  UpdateCamera();
  UpdateTarget();
  dusk::Engine* engine = dusk::Engine::Current();
  UpdateReload(engine ? &engine->GetInput() : nullptr);
  UpdateAttack(throwOnRelease);
  UpdateCover();
  ThirdPersonController* controller = controller_.Get();
  if (controller && motor->IsMoving()) controller->FireInput = false;
  if (controller) controller->ManualUpdate();
  lastFireReady = IsFireReady;
  if (controller) controller->UpdateScoping(IsFireReady);
  if (world)
    if (dusk::SceneObject* crosshair = world->CrossHairRoot.Get()) crosshair->SetActive(!IsSignLookAround);
}

void ThirdPersonInput::UpdateCamera() {
  if (ThirdPersonCamera* camera = Camera()) motor_->InputVerticalMeleeAngle(camera->Vertical);
}

void ThirdPersonInput::ExitAim() {
  ThirdPersonController* controller = controller_.Get();
  if (!controller) return;
  controller->SetCurrentAimMotor(nullptr);
  controller->CurrentAimSceneObject.Reset();
  EventDispatcher::TriggerEvent(Texts::EventOnExitAim);
}

void ThirdPersonInput::UpdateTarget() {
  ThirdPersonController* controller = controller_.Get();
  ThirdPersonCamera* camera = Camera();
  if (!controller || !camera) return;
  CharacterMotor* motor = motor_.Get();
  const dusk::Camera* sceneCamera = camera->SceneCamera();
  const dusk::Vec3 origin = (sceneCamera ? sceneCamera->GetTransform() : camera->GetTransform()).Position();
  const dusk::Vec3 aimTarget = camera->CalculateAimTarget();
  const dusk::Vec3 aimPoint = Util::GetClosestStaticHit(origin, aimTarget, 0, nullptr);
  const WeaponInfo* record = nullptr;
  BaseGun* gun = motor->ActiveWeapon().Gun();
  if (motor->IsFiringFromCamera && gun) {
    gun->SetupRaycastThisFrame(origin, aimPoint);
    record = gun->WeaponInfo();
  }
  controller->BodyTargetInput = aimTarget;
  controller->AimTargetInput = aimPoint;
  const dusk::Vec3 d = dusk::Normalize(aimTarget - origin);
  controller->GrenadeHorizontalAngleInput = Util::HorizontalAngle(d);
  controller->GrenadeVerticalAngleInput = dusk::AsinDeg(d.y);
  camera->AimTargetPosition = camera->AimPosition = aimPoint;

  if (!IsFireReady || (!motor->IsWeaponReady() && !motor->IsWeaponScopeReady())) {
    if (controller->CurrentAimMotor()) ExitAim();
    return;
  }

  const dusk::RaycastHit hit = Util::GetClosestRaycastHit(origin, aimPoint, 0, Layers::InputAimLayerMasks, &Owner());
  const dusk::Collider* collider = hit.collider;
  CharacterMotor* target = nullptr;
  if (collider) {
    dusk::SceneObject& object = collider->Owner();
    target = object.Layer() == Layers::CharacterLayer ? object.GetComponent<CharacterMotor>()
                                                      : object.GetComponentInParent<CharacterMotor>();
    if (!target)
      if (const BodyPart* part = object.GetComponent<BodyPart>())
        if (const Actor* owner = part->Owner.Get()) target = owner->Motor();
  }
  const Actor* targetActor = target ? target->GetActor() : nullptr;
  const bool onFireLayer = collider && (Layers::InputFireLayerMasks & Layers::Bit(collider->Owner().Layer())) != 0;
  if (onFireLayer && (!target || (targetActor && targetActor->GroupId == GameHelper::GroupEnemyId))) {
    dusk::SceneObject& object = collider->Owner();
    if (target && target != motor && target->IsAlive) {
      if (target != controller->CurrentAimMotor()) {
        controller->SetCurrentAimMotor(target);
        if (object.Layer() != Layers::ForceFieldLayer) EventDispatcher::TriggerEvent(Texts::EventOnEnterAim, target);
      }
      controller->CurrentAimSceneObject = &object;
    } else {
      controller->CurrentAimSceneObject = &object == &Owner() ? nullptr : &object;
      controller->SetCurrentAimMotor(nullptr);
    }
    if (!controller->FireOnKeyUp()) controller->FireInput = true;
    camera->AimTargetPosition = hit.point;
    return;
  }
  // Nothing to shoot under the crosshair: it no longer names the enemy it has left, nor shows it as aimed at, even
  // for a gun that fires all the same (one that does not wait for a target, or any gun with auto-fire on). Kept, the
  // crosshair stayed red off the enemy, and a sniper let go there missed.
  if ((record && !record->IsAimFire) || ThirdPersonController::AutoFireOn()) {
    if (controller->CurrentAimMotor() || controller->CurrentAimSceneObject.Get()) ExitAim();
    controller->FireInput = true;
    return;
  }
  const bool exiting = motor->IsExitingFromCoverOffset();
  ExitAim();
  if (exiting && !controller->FireOnKeyUp()) controller->FireInput = true;
}

void ThirdPersonInput::UpdateReload(const dusk::Input* input) {
  ThirdPersonController* controller = controller_.Get();
  if (!controller || !input || !input->ButtonHeld("Reload")) return;
  controller->RequestReload();
  controller->isScopeClose = true;
}

void ThirdPersonInput::UpdateAttack(bool throwOnRelease) {
  ThirdPersonController* controller = controller_.Get();
  CharacterMotor* motor = motor_.Get();
  if (!controller) return;
  BaseGun* gun = motor->ActiveWeapon().Gun();
  if (IsCoverSwitching && !(gun && gun->GunAction)) return;
  if (!motor->IsWeaponReady() && !motor->IsWeaponScopeReady() && !motor->HasGrenadeInHand()) return;
  if (!gun) return;
  if (gun->GunAction && gun->FirstPersonInst)
    gun->FirstPersonInst->GetTransform().SetPosition(GetTransform().TransformPoint(gun->FirstPersonPosition));
  if (controller->FireOnKeyUp() || IsFireReady) {
    if (gun->IsAimOutOfCover) controller->FireInput = IsFireReady;
  } else {
    controller->FireInput = false;
  }
  const bool lifted = lastFireReady && !IsFireReady;
  if (!controller->FireUpInput) controller->FireUpInput = lifted;
  if (controller->FireOnKeyUp() && IsFireReady) motor->InputCanceFire();
  if ((lifted || throwOnRelease) && motor->HasGrenadeInHand()) controller->RequestThrowGrenade();
}

bool ThirdPersonInput::IsOffCoverPoint(const Actor& actor) const {
  const GameWorld* world = GameWorld::Instance();
  const int index = actor.CurrentCoverIndex;
  const bool inside = world && index >= 0 && index < static_cast<int>(world->PlayerCovers.size());
  const dusk::Transform* point = inside ? world->PlayerCovers[static_cast<size_t>(index)].Get() : nullptr;
  return point && dusk::Length(dusk::Flat(point->Position() - GetTransform().Position())) > kOffCoverPoint;
}

void ThirdPersonInput::UpdateCover() {
  GameWorld* world = GameWorld::Instance();
  CharacterMotor* motor = motor_.Get();
  Actor* actor = motor->GetActor();
  // A switch ends in its cover, or on the cover point, where the player stands when the cover cannot be taken from
  // it. Put off the point once it has come to rest there (it steps aside for a survivor passing by), the player is
  // out of cover like any other time and goes back: a switch left open kept it standing off the point for good, its
  // gun lowered against the cover in front.
  if (IsCoverSwitching && actor && !actor->IsRunElevator && !(world && world->IsZoneCompleted) && !motor->IsInCover() &&
      !motor->IsMoving() && IsOffCoverPoint(*actor))
    if (const AIMovement* movement = AIMovement::GetMovement(actor);
        movement && movement->CurrentMode() == AIMovement::Mode::none && !movement->IsAvoidingMover())
      IsCoverSwitching = false;
  // Only one unbroken stretch of standing out of cover counts: time left over from earlier stretches (the battle's
  // start, a ride, a stop at a new zone) would otherwise add up and send the player back early, cancelling its fire.
  if ((world && world->IsZoneCompleted) || IsCoverSwitching || !motor->IsAlive || motor->IsMoving() ||
      motor->IsInCover() || !actor || actor->IsRunElevator) {
    lastLostCoverTime_ = 0;
    return;
  }
  lastLostCoverTime_ += GameHelper::deltaTime();
  if (lastLostCoverTime_ > kReturnToCoverDelay) {
    lastLostCoverTime_ = 0;
    actor->OnSwitchCover(actor->CurrentCoverIndex, false);
  }
}

void ThirdPersonInput::UpdateAimAngles(dusk::Vec2 delta) {
  CharacterMotor* motor = motor_.Get();
  if (!motor || motor->IsMoving()) return;
  const dusk::Vec2 d = SettingUtils::GetDragDelta(delta.x, delta.y);
  ThirdPersonCamera* camera = Camera();
  const float fov = camera ? camera->CurrentFOV() : 60.0f;
  const dusk::IVec2 screen = SettingUtils::ScreenPixels();
  const float w = static_cast<float>(std::max(1, screen.x));
  const float k = SettingUtils::VerticalFactor(screen.x, screen.y);
  const dusk::Vec2 change = SettingUtils::DoDelta2Angle(d.x, d.y, fov / w, k * fov / w);
  dusk::Vec3 angles = FireAngles + dusk::Vec3(-change.x, change.y, 0);
  const dusk::Vec2 minAngle = camera ? camera->MinAngle : dusk::Vec2(-45, -65);
  const dusk::Vec2 maxAngle = camera ? camera->MaxAngle : dusk::Vec2(45, 65);
  angles.y = dusk::Clamp(angles.y, minAngle.y, maxAngle.y);
  angles.x = dusk::Clamp(angles.x, minAngle.x, maxAngle.x);
  FireAngles = angles;
}

void ThirdPersonInput::SwitchCover(int index) {
  // The player runs to the cover point itself; the cover standing there may be off to one side of it.
  GameWorld* world = GameWorld::Instance();
  const bool inside = world && index >= 0 && index < static_cast<int>(world->PlayerCovers.size());
  const dusk::Transform* target = inside ? world->PlayerCovers[static_cast<size_t>(index)].Get() : nullptr;
  CharacterMotor* motor = motor_.Get();
  if (!target || !motor) return;  // an index outside the covers changes nothing
  CancelFire();
  IsCoverSwitching = true;
  motor->LastCover = motor->CurrentCover();
  const dusk::Vec3 position = GetTransform().Position();
  if (!motor->IsInCover()) motor->CoverLeavePosition = position;
  motor->InputLeaveCover();
  const dusk::Vec3 offset = motor->CoverLeavePosition - position;
  Actor* actor = motor->GetActor();
  AIMovement* movement = AIMovement::GetMovement(actor);
  if (!movement) return;
  const dusk::Vec3 destination = target->Position();
  if (actor && actor->IsMoveToNextCover)
    movement->ToSprintTo(destination, offset);
  else
    movement->ToSprintToCover(destination, offset);
}

void ThirdPersonInput::CancelFire() {
  if (ThirdPersonController* controller = controller_.Get()) {
    controller->RequestCancelGrenade();
    controller->InputCancelScope();
    controller->FireInput = false;
    controller->FireUpInput = false;
  }
  if (CharacterMotor* motor = motor_.Get()) motor->InputCanceFire();
  lastFireReady = false;
}

void ThirdPersonInput::InputReload() {
  if (CharacterMotor* motor = motor_.Get()) motor->InputReload();
}

void ThirdPersonInput::OnResurrect() { IsCoverSwitching = IsFireReady = IsSignLookAround = false; }

void ThirdPersonInput::SwitchWeapon() {
  CharacterMotor* motor = motor_.Get();
  CharacterInventory* inventory = inventory_.Get();
  if (!motor || !inventory) return;
  motor->InputCancelGrenade();
  if (inventory->WeaponDic.empty()) return;
  // The next filled slot after the current one, in slot order; a missing current slot starts from the lowest.
  const int current = inventory->CurrentSlotId();
  int next = -1, lowest = -1;
  for (const auto& [slot, weapon] : inventory->WeaponDic) {
    if (lowest < 0 || slot < lowest) lowest = slot;
    if (slot > current && (next < 0 || slot < next)) next = slot;
  }
  if (next < 0) next = lowest;
  if (next == current) return;
  inventory->SetCurrentSlotId(next);
  motor->SetEquipWeapon(inventory->WeaponDic[next]);
}

void ThirdPersonInput::OnEnterCover(Cover& cover) {
  IsCoverSwitching = false;
  if (CharacterMotor* motor = motor_.Get()) motor->NavPoints.clear();
  if (ThirdPersonCamera* camera = Camera()) {
    camera->Viewer.Reset();
    camera->HorizontalTarget = cover.Angle();
    camera->Reset();
  }
}

void ThirdPersonInput::OnLeaveCover() {
  if (ThirdPersonController* controller = controller_.Get()) {
    controller->SetCurrentAimMotor(nullptr);
    controller->FireUpInput = false;
    controller->FireInput = false;
  }
  if (ThirdPersonCamera* camera = Camera()) camera->Viewer.Reset();
  EventDispatcher::TriggerEvent(Texts::EventOnExitAim);
}

}  // namespace duskline
