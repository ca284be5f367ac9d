// The one-shot attack tasks and the fire-base turns: HitPlayer, ThrowGrenade, Reload, DoExplode, LookAtTarget,
// SetAngleYOffset, FireBaseRotate, GetFireDelay.

#include <span>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/ai/Util.h"
#include "game/ai/tasks/AttackTasks.h"
#include "game/battle/GameWorld.h"
#include "game/characters/Actor.h"
#include "game/data/StaticDatas.h"
#include "game/data/WeaponInfo.h"
#include "game/weapons/BaseGun.h"
#include "game/weapons/GameHelperShots.h"
#include "game/weapons/Grenade.h"
#include "game/weapons/GrenadePath.h"

namespace duskline {

using TaskRules::Now;

namespace {

/// The actor's turret, or none.
dusk::Transform* FireBaseOf(const Actor* actor) { return actor ? actor->FireBase.Get() : nullptr; }

}  // namespace

// ---- HitPlayer

void HitPlayer::Describe(dusk::Schema<HitPlayer>& s) { s.Field("TargetMotor", &HitPlayer::TargetMotor); }

void HitPlayer::OnExecute() {
  Hit hit;
  hit.Attacker = &Agent();
  Actor* self = Self();
  // Without an actor the hit still goes out, with zero damage.
  hit.Damage = self ? self->GetEnemyDamage() : 0.0f;
  // A blow, not a shot: like a melee weapon's hit it lands on a player hidden in cover, whom no bullet reaches.
  hit.IsAreaOfEffect = true;
  // The task succeeds whether or not there was a valid target to hit.
  if (CharacterMotor* target = ValidTargetOf(TargetMotor)) target->OnHit(hit);
  EndAction(true);
}

// ---- ThrowGrenade

void ThrowGrenade::Describe(dusk::Schema<ThrowGrenade>& s) { s.Field("TargetMotor", &ThrowGrenade::TargetMotor); }

void ThrowGrenade::OnExecute() {
  // Cleared before the early return below, so that a run without a target or a grenade does not
  // wait on an earlier throw; OnUpdate then ends it at once, as a success.
  threw_ = false;
  CharacterMotor* body = Body();
  CharacterMotor* target = TargetOf(TargetMotor);
  Grenade* grenade = body->PotentialGrenade();
  if (!target || !grenade) return;
  const dusk::Vec3 to = target->GetTransform().Position();
  // The origin depends on the heading to the target, so the path starts where a body facing that
  // way would release the grenade.
  const dusk::Vec3 start = GrenadePath::Origin(*body, Util::HorizontalAngle(to - body->GetTransform().Position()));
  GrenadeDescription description;
  // The path is computed with the body's gravity and this grenade's own timer and bounciness, so
  // the prediction uses the values of the grenade at hand.
  description.Gravity = body->Grenade.Gravity;
  description.Duration = grenade->Timer;
  description.Bounciness = grenade->Bounciness;
  const int count =
      GrenadePath::Calculate(start, to, body->Grenade.MaxVelocity, description, path_, body->Grenade.Step);
  // Only the first count points belong to this throw; the rest of path_ may be left from an
  // earlier one. Step must be the value the path was calculated with, or the points would be read
  // at the wrong spacing.
  body->InputThrowGrenade(std::span<const dusk::Vec3>(path_.data(), static_cast<size_t>(count)), body->Grenade.Step);
  threw_ = true;
}

// Waits through the first tick and then until the hand is empty. A body that has gone ends the
// task as well, also with success.
void ThrowGrenade::OnUpdate() {
  CharacterMotor* body = Body();
  // The body takes the grenade out in its own frame step, after the tick that asked for the throw.
  if (body && threw_ && (ElapsedTime() == 0 || body->HasGrenadeInHand())) return;
  EndAction(true);
}

// ---- Reload

void Reload::OnExecute() {
  // Succeeds as soon as the reload is requested and does not wait for it to finish.
  Body()->InputReload(false);
  EndAction(true);
}

// ---- DoExplode

void DoExplode::OnExecute() {
  CharacterMotor* body = Body();
  BaseGun* gun = body->EquippedWeapon().Gun();
  // With no gun equipped, the one in the body's Weapon slot supplies the position, damage and
  // explosion data. If that has none either, the task fails and the body stays alive.
  if (!gun) gun = body->Weapon.Gun();
  WeaponInfo* info = gun ? gun->WeaponInfo() : nullptr;
  if (!info) return EndAction(false);
  Hit hit;
  hit.Attacker = &Agent();
  hit.Damage = gun->Damage;
  GameHelper::DoExplosion(gun->GetTransform().Position(), info->ExplodeRadius, info->ExplodeForce, *info,
                          ShotOwner(Self()), hit);
  // The result is set before the death below, which stops the graph while this method is still
  // running.
  EndAction(true);
  // Actors are not pooled: the bomber dies by its own blast and its death is reported like any other. The death
  // stops this graph inside its tick, which the runtime allows.
  body->ForceDead();
}

// ---- LookAtTarget

void LookAtTarget::Describe(dusk::Schema<LookAtTarget>& s) {
  s.Field("TargetMotor", &LookAtTarget::TargetMotor).Field("UseFireBase", &LookAtTarget::UseFireBase);
}

void LookAtTarget::OnExecute() {
  CharacterMotor* target = TargetOf(TargetMotor);
  if (!target) return EndAction(false);
  const dusk::Vec3 p = target->GetTransform().Position();
  // Without a fire base the agent itself is turned, even if UseFireBase is set.
  dusk::Transform* fireBase = UseFireBase ? FireBaseOf(Self()) : nullptr;
  dusk::Transform& turned = fireBase ? *fireBase : Agent().GetTransform();
  // Takes the target's x and z but the turned object's own height, so it never pitches: from
  // height 2, a target at (5, 0, 3) is looked at as (5, 2, 3).
  turned.LookAt(dusk::Vec3(p.x, turned.Position().y, p.z));
  EndAction(true);
}

// ---- SetAngleYOffset

void SetAngleYOffset::Describe(dusk::Schema<SetAngleYOffset>& s) {
  s.Field("TargetMotor", &SetAngleYOffset::TargetMotor)
      .Field("AngleYOffset", &SetAngleYOffset::AngleYOffset)
      .Field("UseFireBase", &SetAngleYOffset::UseFireBase);
}

void SetAngleYOffset::OnExecute() {
  dusk::Transform* fireBase = UseFireBase ? FireBaseOf(Self()) : nullptr;
  dusk::Transform& turned = fireBase ? *fireBase : Agent().GetTransform();
  dusk::Vec3 euler = turned.LocalEulerAngles();
  // Added to the current yaw, so repeated runs accumulate: two runs of 30 degrees turn it by 60.
  euler.y += AngleYOffset.Get(&Vars());
  turned.SetLocalEulerAngles(euler);
  EndAction(true);
}

// ---- FireBaseRotate

void FireBaseRotate::Describe(dusk::Schema<FireBaseRotate>& s) {
  s.Field("Angle", &FireBaseRotate::Angle)
      .Field("Duration", &FireBaseRotate::Duration)
      .Field("PingPong", &FireBaseRotate::PingPong);
}

bool FireBaseRotate::OnInit() {
  if (!BodyAction::OnInit()) return false;
  dusk::Transform* fireBase = FireBaseOf(Self());
  if (!fireBase) return false;
  // The centre of the sweep is taken here and not at each run; otherwise every run would start
  // from where the last one stopped and the sweep would drift.
  forward_ = fireBase->Forward();
  return true;
}

void FireBaseRotate::OnExecute() {
  startTime_ = Now();
  // Flips the field itself, before the rate is derived from it. An Angle of 90 becomes -90 on the
  // first run, sweeping from 45 to -45; the second run goes from -45 back to 45, so the runs join
  // without a jump.
  if (PingPong) Angle = -Angle;
  // With a Duration of 0 no rate is computed, and the first update ends the task.
  if (Duration > 0) rate_ = Angle / Duration;
}

void FireBaseRotate::OnUpdate() {
  dusk::Transform* fireBase = FireBaseOf(Self());
  if (!fireBase) return EndAction(false);
  const float elapsed = Now() - startTime_;
  // The heading is computed from forward_ and the elapsed time, not added to the last one, so the
  // speed does not depend on the tick rate.
  fireBase->SetForward(dusk::AngleAxis(elapsed * rate_ - Angle / 2, dusk::Vec3(0, 1, 0)) * forward_);
  if (elapsed >= Duration) EndAction(true);
}

// ---- GetFireDelay

void GetFireDelay::Describe(dusk::Schema<GetFireDelay>& s) { s.Field("FireDelay", &GetFireDelay::FireDelay); }

void GetFireDelay::OnExecute() {
  const Actor* self = Self();
  const GameWorld* world = GameWorld::Instance();
  // The same condition that lengthens an aim in AimDuration, for graphs that need the delay as a
  // value.
  const bool slowed = self && !self->IsPlayer() && world && world->BuffProperty.TimeSlow;
  // Zero is written too, so a delay from an earlier run does not linger in the variable.
  FireDelay.Set(&Vars(), slowed ? StaticDatas::TimeSlowFireDelay : 0.0f);
  EndAction(true);
}

}  // namespace duskline
