// The helicopter's aiming and firing: AirAim and AirFire, the air forms of Aim and Fire.

#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/ai/tasks/AirTasks.h"
#include "game/ai/tasks/AttackTasks.h"
#include "game/battle/BattleManager.h"
#include "game/battle/HelicopterController.h"
#include "game/characters/Actor.h"
#include "game/core/GameRandom.h"
#include "game/core/Layers.h"
#include "game/weapons/BaseGun.h"

namespace duskline {

using TaskRules::Now;

namespace {
constexpr float kMarkerLift = 0.1f;       // m above the struck surface
constexpr float kMarkerExtraLife = 1.0f;  // s beyond the aim
}  // namespace

// ---- AirAim

void AirAim::Describe(dusk::Schema<AirAim>& s) {
  DescribeAim(s)
      .Field("KeepDistance", &AirAim::KeepDistance)
      .Field("MaxDistance", &AirAim::MaxDistance)
      .Field("TargetPreview", &AirAim::TargetPreview)
      .Field("TargetRadius", &AirAim::TargetRadius);
}

// The duration is settled once here, because the warnings raised below and the marker's lifetime
// both depend on it.
void AirAim::OnExecute() {
  CharacterMotor* body = Body();
  if (!body) return EndAction(false);
  startTime_ = Now();
  aimPoint_ = body->GetTransform().Forward();
  duration_ = AimRules::AimDuration(DurationMin, DurationMax, UseFireDelay, Self());
  guideSent_ = false;
  firstAimDone_ = false;
  marker_.Reset();
  AimRules::RaiseAimWarnings(Self(), FireTipType, TipType, duration_);
}

void AirAim::OnUpdate() {
  ReportWarningGuide();
  CharacterMotor* body = Body();
  CharacterMotor* target = ValidTargetOf(TargetMotor);
  if (!body || !IsAgentAlive() || !target) return EndAction(false);
  const dusk::Vec3 head = target->HeadPosition();
  // The aim point is fed back in on each update, so the turn continues from where the last one
  // left it.
  aimPoint_ = AimRules::TurnAimPoint(*body, aimPoint_, head, RotateSpeed);
  body->InputAim();
  TaskRules::EquipOnDemand(*body);
  // With `AimFirstPos` the body and aim targets are set on the first update only and then stay
  // put; without it they follow the head on each update.
  if (!(AimFirstPos && firstAimDone_)) {
    body->SetBodyTarget(head, RotateSpeed);
    body->SetAimTarget(aimPoint_);
    firstAimDone_ = true;
  }
  // Outside the condition above, so the helicopter itself keeps following the target even when the
  // aim is held.
  Heli()->AimTarget(head, KeepDistance, MaxDistance);
  if (TargetPreview) PlaceMarker(*body);
  BaseGun* gun = body->EquippedWeapon().Gun();
  // Tested before the clock, so a friend in the line of fire or a reload fails the aim even on the
  // update where its time is up.
  if ((gun && gun->CheckHitFriend()) || body->IsReloading()) return EndAction(false);
  if (Now() - startTime_ >= duration_) EndAction(true);
}

// Puts the marker where the line from the gun, or from the head without a gun, first strikes the
// scene on its way to the aim target. If nothing is struck, it sits at the aim target itself.
void AirAim::PlaceMarker(CharacterMotor& body) {
  const BaseGun* gun = body.EquippedWeapon().Gun();
  const dusk::Vec3 aim = body.AimTarget();
  const dusk::Vec3 from = gun ? gun->Origin() : body.HeadPosition();
  dusk::Vec3 point = aim;
  dusk::RaycastHit hit;
  if (dusk::PhysicsWorld::Get().Linecast(from, aim, &hit, Layers::SceneLayerMasks, dusk::QueryTriggers::Ignore))
    point = hit.point + dusk::kUp * kMarkerLift;
  // One marker serves the whole aim: it is moved while its handle is live, and spawned only when
  // there is none.
  if (dusk::SceneObject* marker = marker_.Get()) {
    marker->GetTransform().SetPosition(point);
    return;
  }
  BattleManager* battle = BattleManager::Current;
  if (!battle) return;
  // An aim of 2 s asks for a marker of 3 s, so the marker doesn't run out before `OnStop` removes
  // it.
  if (dusk::Transform* spawned =
          battle->GameFxSpawner(&TargetPreview->Prototype(), point, dusk::kIdentity, duration_ + kMarkerExtraLife)) {
    spawned->SetLocalScale(dusk::kOne3 * TargetRadius);
    marker_ = spawned->Owner();
  }
}

void AirAim::OnStop(bool interrupted) {
  AimRules::WithdrawAimWarning(Self(), FireTipType, interrupted);
  // Clears the horizontal movement input so that it does not outlast the aim.
  if (HelicopterController* heli = Heli()) heli->hMove = dusk::Vec2(0.0f);
  // Only a marker that is still active is handed back; one that has already gone inactive is left
  // alone.
  if (dusk::SceneObject* marker = marker_.Get(); marker && marker->ActiveInHierarchy())
    if (BattleManager* battle = BattleManager::Current) battle->GameFxDespawner(marker, 0);
  marker_.Reset();
}

// ---- AirFire

void AirFire::Describe(dusk::Schema<AirFire>& s) {
  DescribeFire(s).Field("KeepDistance", &AirFire::KeepDistance).Field("MaxDistance", &AirFire::MaxDistance);
}

void AirFire::OnExecute() {
  CharacterMotor* body = Body();
  if (!body) return EndAction(false);
  startTime_ = Now();
  if (UseEnemyPosPingPong) {
    // Plain `TargetOf`: a dead target still gives a starting point here. Whether it must be alive
    // is decided in `OnUpdate` by `CheckTarget`.
    CharacterMotor* target = TargetOf(TargetMotor);
    if (!target) return EndAction(false);
    aimPoint_ = target->HeadPosition();
  } else {
    // Takes up the aim already set on the body, such as the one a preceding aim task left.
    aimPoint_ = body->AimTarget();
  }
  duration_ = TaskRules::RandomDuration(DurationMin, DurationMax);
  TaskRules::EquipOnDemand(*body);
  body->SetBodyTarget(aimPoint_, 8);
  body->SetAimTarget(aimPoint_);
  body->SetGunTargetRandomPos(aimPoint_, 0);
  AimRules::AnnounceBurst(Self(), FireTipType, duration_ + 0.3f);
  sweepRate_ = 0;
  if (duration_ > 0) {
    // The sweep runs one way and covers the full angle by the end of the burst: 60 degrees over 2
    // s is 30 degrees per second. The random draw picks the side, and a zero duration leaves the
    // rate at 0.
    sweepRate_ = PingPongAngle / duration_;
    if (GameRandom().Range(0, 2) == 0) sweepRate_ = -sweepRate_;
  }
}

void AirFire::OnUpdate() {
  if (CheckTarget && !ValidTargetOf(TargetMotor)) return EndAction(false);
  CharacterMotor* body = Body();
  HelicopterController* heli = Heli();
  if (!body) return EndAction(false);
  CharacterMotor* target = TargetOf(TargetMotor);
  if (IsAgentAlive() && body->IsGunReady()) {
    // A tracked target takes precedence over the sweep; `PingPongFire` matters only when tracking
    // is off or there is no target.
    if (AimTarget && target) {
      heli->AimTarget(target->HeadPosition(), KeepDistance, MaxDistance);
      body->SetGunTargetRandomPos(target->HeadPosition(), 0.1f);
    } else {
      dusk::Vec3 point = aimPoint_;
      if (PingPongFire) {
        const dusk::Transform& t = heli->GetTransform();
        const float angle = (Now() - startTime_) * sweepRate_;
        // The turn is made in the helicopter's own space, so the sweep pivots on it as it moves.
        // The angle is measured from the unchanged `aimPoint_` and does not add up between
        // updates: at 30 degrees per second, 0.5 s in gives 15.
        point = t.TransformPoint(dusk::AngleAxis(angle, dusk::kUp) * t.InverseTransformPoint(aimPoint_));
      }
      heli->AimTarget(point, KeepDistance, MaxDistance);
      body->SetBodyTarget(point, 8);
      body->SetAimTarget(point);
      body->SetGunTargetRandomPos(point, 0);
    }
    if (Shoot(*body, target, Self())) return EndAction(true);
  } else if (target) {
    // While the gun is not ready the helicopter still keeps its place on the target, and the
    // burst's clock runs on.
    heli->AimTarget(target->HeadPosition(), KeepDistance, MaxDistance);
  }
  if (Now() - startTime_ >= duration_) EndAction(true);
}

void AirFire::OnStop(bool) {
  // Announces the burst again with just 0.3 s, in place of the full duration given at the start.
  AimRules::AnnounceBurst(Self(), FireTipType, 0.3f);
  if (IsAgentAlive())
    if (HelicopterController* heli = Heli()) heli->AimStop();
}

}  // namespace duskline
