// The aiming tasks: Aim and JustShowWarning, with their HUD warnings.

#include <limits>

#include "game/ai/Util.h"
#include "game/ai/tasks/AttackTasks.h"
#include "game/battle/GameWorld.h"
#include "game/characters/Actor.h"
#include "game/core/EventDispatcher.h"
#include "game/data/StaticDatas.h"
#include "game/data/Texts.h"
#include "game/meta/GuideManager.h"
#include "game/weapons/BaseGun.h"

namespace duskline {

using TaskRules::Now;

namespace AimRules {

// Draws the base time and adds StaticDatas::TimeSlowFireDelay only when every condition holds: the
// task wants the delay, the actor exists and is not a player, and a game world exists with its
// time-slow bonus on. A null actor or a missing world just leaves the random draw as it is.
float AimDuration(float min, float max, bool useFireDelay, const Actor* self) {
  float duration = TaskRules::RandomDuration(min, max);
  const GameWorld* world = GameWorld::Instance();
  if (useFireDelay && self && !self->IsPlayer() && world && world->BuffProperty.TimeSlow)
    duration += StaticDatas::TimeSlowFireDelay;
  return duration;
}

// Must be called after the duration is drawn, because the event carries it. The exclamation mark
// gets 0.1 s more than the aim, so a 1.5 s aim asks for a 1.6 s mark; the circle timer gets the
// exact duration. Any other kind raises nothing.
void RaiseAimWarnings(Actor* self, EnemyFireTipType kind, EnemyHighTipType icon, float duration) {
  if (!TaskRules::IsEnemySide(self)) return;
  if (kind == EnemyFireTipType::ExclamationMark)
    EventDispatcher::TriggerEvent(Texts::EventNormalEnemyAimTarget, self, duration + 0.1f);
  else if (kind == EnemyFireTipType::CircleTimer)
    EventDispatcher::TriggerEvent(Texts::EventHighDamageEnemyAimTarget, EnemyHighTipParm(self, duration, icon));
}

void WithdrawAimWarning(Actor* self, EnemyFireTipType kind, bool interrupted) {
  if (interrupted && kind == EnemyFireTipType::ExclamationMark && TaskRules::IsEnemySide(self))
    EventDispatcher::TriggerEvent(Texts::EventCloseNormalEnemyAimTarget, self);
}

// Works on directions from the body's position, not on the points themselves. A body in cover that
// aims neither gun nor tool gets the head straight away, with no turning.
dusk::Vec3 TurnAimPoint(const CharacterMotor& body, dusk::Vec3 aimPoint, dusk::Vec3 head, float rotateSpeed) {
  if (body.IsInCover() && !body.IsAimingGun() && !body.IsAimingTool()) return head;
  const dusk::Vec3 p = body.GetTransform().Position();
  const dusk::Vec3 u = aimPoint - p;
  const dusk::Vec3 v = head - p;
  // Both differences are signed and are added as they are. With h = 20 and w = -5 the sum is 15
  // and the direction is interpolated; with h = 5 and w = -20 it is -15 and the result is p + v,
  // which is the head itself.
  const float h = dusk::DeltaAngle(Util::HorizontalAngle(u), Util::HorizontalAngle(v));
  const float w = dusk::DeltaAngle(Util::VerticalAngle(u), Util::VerticalAngle(v));
  // The signed sum, as the aim has always been judged: a turn the other way lands on the target at once.
  if (h + w > std::numeric_limits<float>::denorm_min()) return p + dusk::Slerp(u, v, rotateSpeed);
  return p + v;
}

}  // namespace AimRules

using namespace AimRules;

// Relies on the owning task to reset startTime_ and guideSent_ at the start of its run. An aim
// that ends before WarningGuideDelay has passed never reports.
void AimFields::ReportWarningGuide() {
  if (!SendEnemyWarningGuide || guideSent_ || Now() - startTime_ < WarningGuideDelay) return;
  guideSent_ = true;
  GuideManager::Instance().OnGuideEvent(GuideEvent::EnemyWarning);
}

// ---- Aim

void Aim::Describe(dusk::Schema<Aim>& s) { DescribeAim(s).Field("OnlyFireAim", &Aim::OnlyFireAim); }

void Aim::OnExecute() {
  startTime_ = Now();
  aimPoint_ = Body()->GetTransform().Forward();
  duration_ = AimDuration(DurationMin, DurationMax, UseFireDelay, Self());
  // Both flags are per run; left set, they would silence the guide event and, with AimFirstPos,
  // keep the next run from aiming.
  guideSent_ = false;
  firstAimDone_ = false;
  RaiseAimWarnings(Self(), FireTipType, TipType, duration_);
}

void Aim::OnUpdate() {
  // The warning is reported before the target is judged: a target lost on that tick still leaves it reported.
  ReportWarningGuide();
  CharacterMotor* body = Body();
  CharacterMotor* target = ValidTargetOf(TargetMotor);
  if (!body || !body->IsAlive || !target) return EndAction(false);
  const dusk::Vec3 head = target->HeadPosition();
  // The result is stored back, so each tick goes on from the direction the last one reached.
  aimPoint_ = TurnAimPoint(*body, aimPoint_, head, RotateSpeed);
  body->InputAim();
  TaskRules::EquipOnDemand(*body);
  // With AimFirstPos only the first tick hands its aim to the body, so a target that moves
  // afterwards is not followed. OnlyFireAim leaves the body's facing alone and moves just the aim.
  if (!(AimFirstPos && firstAimDone_)) {
    if (!OnlyFireAim) body->SetBodyTarget(head, RotateSpeed);
    body->SetAimTarget(aimPoint_);
    firstAimDone_ = true;
  }
  BaseGun* gun = body->EquippedWeapon().Gun();
  // Tested before the clock, so a friend in the line or a reload fails the aim even on the tick
  // its time runs out.
  if ((gun && gun->CheckHitFriend()) || body->IsReloading()) return EndAction(false);
  if (Now() - startTime_ >= duration_) EndAction(true);
}

void Aim::OnStop(bool interrupted) { WithdrawAimWarning(Self(), FireTipType, interrupted); }

// ---- JustShowWarning

void JustShowWarning::Describe(dusk::Schema<JustShowWarning>& s) {
  s.Field("TargetMotor", &JustShowWarning::TargetMotor)
      .Field("CheckTarget", &JustShowWarning::CheckTarget)
      .Field("DurationMin", &JustShowWarning::DurationMin)
      .Field("DurationMax", &JustShowWarning::DurationMax)
      .Field("UseFireDelay", &JustShowWarning::UseFireDelay)
      .Field("FireTipType", &JustShowWarning::FireTipType)
      .Field("TipType", &JustShowWarning::TipType);
}

void JustShowWarning::OnExecute() {
  startTime_ = Now();
  duration_ = AimDuration(DurationMin, DurationMax, UseFireDelay, Self());
  RaiseAimWarnings(Self(), FireTipType, TipType, duration_);
}

// With CheckTarget off the warning runs its full time whether or not there is a target.
void JustShowWarning::OnUpdate() {
  if (CheckTarget && !ValidTargetOf(TargetMotor)) return EndAction(false);
  if (Now() - startTime_ >= duration_) EndAction(true);
}

void JustShowWarning::OnStop(bool interrupted) { WithdrawAimWarning(Self(), FireTipType, interrupted); }

}  // namespace duskline
