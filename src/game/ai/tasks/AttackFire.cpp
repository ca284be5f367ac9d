// The firing tasks: Fire and MeleeAttack.

#include "engine/scene/Transform.h"
#include "game/ai/tasks/AttackTasks.h"
#include "game/characters/Actor.h"
#include "game/core/EventDispatcher.h"
#include "game/data/Texts.h"
#include "game/weapons/BaseGun.h"

namespace duskline {

using TaskRules::Now;

namespace AimRules {

// Without an actor the shot is made for side 0.
int SideOf(const Actor* actor) { return actor ? actor->Side : 0; }

// Sends the same event as the aim's exclamation mark; the other tip kinds get no notice of a
// burst.
void AnnounceBurst(Actor* self, EnemyFireTipType kind, float seconds) {
  if (kind == EnemyFireTipType::ExclamationMark && TaskRules::IsEnemySide(self))
    EventDispatcher::TriggerEvent(Texts::EventNormalEnemyAimTarget, self, seconds);
}

}  // namespace AimRules

using namespace AimRules;

// The return value only tells the caller to stop. A grenade ends the burst even when no target was
// there to throw it at.
bool FireFields::Shoot(CharacterMotor& body, const CharacterMotor* target, const Actor* self) const {
  if (IsGrenade) {
    if (target) body.InputThrowGrenade(target->GetTransform().Position());
    return true;
  }
  // The shot is requested first and the reasons to stop are read afterwards, so IsOnce still gets
  // its one request.
  body.InputFireOnCondition(SideOf(self), FireSlot);
  BaseGun* gun = body.EquippedWeapon().Gun();
  return (gun && gun->CheckHitFriend()) || body.IsReloading() || IsOnce;
}

// ---- Fire

void Fire::Describe(dusk::Schema<Fire>& s) {
  DescribeFire(s)
      .Field("Duration", &Fire::Duration)
      .Field("OnlyFireAim", &Fire::OnlyFireAim)
      .Field("AimTargetFeet", &Fire::AimTargetFeet);
}

void Fire::OnExecute() {
  CharacterMotor* body = Body();
  startTime_ = Now();
  // Picks the centre of the sweep: the target's head at this moment, which needs a target, or else
  // wherever the body is already aiming.
  if (UseEnemyPosPingPong) {
    CharacterMotor* target = TargetOf(TargetMotor);
    if (!target) return EndAction(false);
    aimPoint_ = target->HeadPosition();
  } else {
    aimPoint_ = body->AimTarget();
  }
  // A bound Duration replaces the random range altogether.
  duration_ = Duration.IsBound() ? Duration.Get(&Vars()) : TaskRules::RandomDuration(DurationMin, DurationMax);
  TaskRules::EquipOnDemand(*body);
  if (!OnlyFireAim) body->SetBodyTarget(aimPoint_, 8);
  body->SetAimTarget(aimPoint_);
  body->SetGunTargetRandomPos(aimPoint_, 0);
  AnnounceBurst(Self(), FireTipType, duration_ + 0.3f);
  // 60 degrees over 2 s give 30 degrees per second. The guard avoids a division by zero.
  if (duration_ > 0) sweepRate_ = PingPongAngle / duration_;
}

void Fire::OnUpdate() {
  if (CheckTarget && !ValidTargetOf(TargetMotor)) return EndAction(false);
  CharacterMotor* body = Body();
  if (!body) return EndAction(false);
  // Until the gun is ready nothing is aimed or fired, yet the clock keeps running, so drawing the
  // weapon uses up part of the burst.
  if (body->IsAlive && body->IsGunReady()) {
    // Without a target value the shots go to the aim point taken at the start, and nothing is thrown.
    CharacterMotor* target = TargetOf(TargetMotor);
    dusk::Vec3 point = aimPoint_;
    float spread = 0;
    // Following the target takes precedence over the sweep; PingPongFire counts only when
    // AimTarget is off or the target is gone.
    if (AimTarget && target) {
      point = AimTargetFeet ? target->GetTransform().Position() : target->HeadPosition();
      spread = 0.1f;
    } else if (PingPongFire) {
      const dusk::Transform& t = body->GetTransform();
      // Starts half the angle to one side and passes the centre at half time: with 60 degrees over
      // 2 s it is -30 at the start, 0 after 1 s and 30 at the end.
      const float angle = (Now() - startTime_) * sweepRate_ - PingPongAngle / 2;
      // Turns the point about the body's own up axis. aimPoint_ itself is not changed, so every
      // tick is measured from the same centre and no error builds up.
      point = t.TransformPoint(dusk::AngleAxis(angle, dusk::Vec3(0, 1, 0)) * t.InverseTransformPoint(aimPoint_));
    }
    if (!OnlyFireAim) body->SetBodyTarget(point, 8);
    body->SetAimTarget(point);
    body->SetGunTargetRandomPos(point, spread);
    // The target is passed even when the aim ignores it, since a grenade is thrown at the target's
    // position.
    if (Shoot(*body, target, Self())) return EndAction(true);
  }
  if (Now() - startTime_ >= duration_) EndAction(true);
}

// Finished or interrupted, the burst announces its mark once more for 0.3 s, the same tail that
// OnExecute added to the duration.
void Fire::OnStop(bool) { AnnounceBurst(Self(), FireTipType, 0.3f); }

// ---- MeleeAttack

void MeleeAttack::Describe(dusk::Schema<MeleeAttack>& s) {
  s.Field("CheckTarget", &MeleeAttack::CheckTarget)
      .Field("TargetMotor", &MeleeAttack::TargetMotor)
      .Field("IsOnce", &MeleeAttack::IsOnce)
      .Field("DurationMin", &MeleeAttack::DurationMin)
      .Field("DurationMax", &MeleeAttack::DurationMax)
      .Field("AimTarget", &MeleeAttack::AimTarget)
      .Field("FireSlot", &MeleeAttack::FireSlot);
}

void MeleeAttack::OnExecute() {
  CharacterMotor* body = Body();
  CharacterMotor* target = TargetOf(TargetMotor);
  // Needed even with CheckTarget off, because the aim point is taken from the target's head.
  if (!target) return EndAction(false);
  startTime_ = Now();
  aimPoint_ = target->HeadPosition();
  duration_ = TaskRules::RandomDuration(DurationMin, DurationMax);
  body->SetBodyTarget(aimPoint_, 8);
  body->SetAimTarget(aimPoint_);
  body->SetGunTargetRandomPos(aimPoint_, 0);
}

void MeleeAttack::OnUpdate() {
  if (CheckTarget && !ValidTargetOf(TargetMotor)) return EndAction(false);
  CharacterMotor* body = Body();
  if (!body) return EndAction(false);
  // Strikes are asked for only on ready ticks, but the duration also counts the waiting between
  // them.
  if (body->IsMeleeReady()) {
    CharacterMotor* target = TargetOf(TargetMotor);
    if (AimTarget && target) {
      body->SetGunTargetRandomPos(target->HeadPosition(), 0.1f);
    } else {
      // Without a target to follow, the strikes keep going to the head position stored at the
      // start.
      body->SetBodyTarget(aimPoint_, 8);
      body->SetAimTarget(aimPoint_);
      body->SetGunTargetRandomPos(aimPoint_, 0);
    }
    body->InputFireOnCondition(SideOf(Self()), FireSlot);
    if (IsOnce) return EndAction(true);
  }
  // Running out of time counts as success, even if the weapon was never ready.
  if (Now() - startTime_ >= duration_) EndAction(true);
}

}  // namespace duskline
