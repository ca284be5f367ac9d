/*
 * Answers yes-or-no questions about the agent, its target, the player and the world. In each
 * condition, OnCheck resolves what it needs through Self, Body, TargetOf or the world, then
 * compares it with the fields that Describe registers by name. A missing actor or target mostly
 * gives false, while the two gun checks give true without a gun. Several checks dereference Body()
 * directly and so need it to be non-null. Most checks leave no trace, but CheckHealth and
 * CheckCooldown change their own state when they answer true, so how often they are asked matters.
 */
#include "game/ai/tasks/ConditionTasks.h"

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/ai/AIUtil.h"
#include "game/ai/ActorUtils.h"
#include "game/battle/GameWorld.h"
#include "game/characters/Actor.h"
#include "game/characters/CharacterMotor.h"
#include "game/core/GameHelper.h"
#include "game/core/Layers.h"
#include "game/weapons/BaseGun.h"

namespace duskline {

using TaskRules::Now;

namespace {

/// The object itself or one of its descendants.
bool IsWithin(const dusk::Transform& object, const dusk::Transform& root) {
  // The identity test comes first so that a collider on the root itself counts as well as one on a
  // child.
  return &object == &root || object.IsChildOf(root);
}

// Null when there is no world or it has no current player; callers must handle both.
Actor* CurrentPlayer() {
  GameWorld* world = GameWorld::Instance();
  return world ? world->CurrentPlayer.Get() : nullptr;
}

}  // namespace

void CheckOwnedTarget::Describe(dusk::Schema<CheckOwnedTarget>& s) {
  s.Field("TargetMotor", &CheckOwnedTarget::TargetMotor);
}

bool CheckOwnedTarget::OnCheck() { return TargetMotor.IsBound() && TargetOf(TargetMotor); }

void CheckTargetIsPlayer::Describe(dusk::Schema<CheckTargetIsPlayer>& s) {
  s.Field("TargetMotor", &CheckTargetIsPlayer::TargetMotor);
}

bool CheckTargetIsPlayer::OnCheck() {
  CharacterMotor* target = TargetOf(TargetMotor);
  Actor* actor = target ? target->GetActor() : nullptr;
  return actor && actor->IsPlayer();
}

void CheckTargetAim::Describe(dusk::Schema<CheckTargetAim>& s) { s.Field("TargetMotor", &CheckTargetAim::TargetMotor); }

// Compares UniqueId rather than pointers. A missing target, target actor, aimed actor or own actor
// gives false.
bool CheckTargetAim::OnCheck() {
  CharacterMotor* target = TargetMotor.IsBound() ? TargetOf(TargetMotor) : nullptr;
  Actor* actor = target ? target->GetActor() : nullptr;
  Actor* aimed = actor ? actor->CurrentAimActor.Get() : nullptr;
  Actor* self = Self();
  return aimed && self && aimed->UniqueId == self->UniqueId;
}

void CheckInSight::Describe(dusk::Schema<CheckInSight>& s) {
  s.Field("TargetMotor", &CheckInSight::TargetMotor)
      .Field("Distance", &CheckInSight::Distance)
      .Field("ObstacleIgnoreDistance", &CheckInSight::ObstacleIgnoreDistance)
      .Field("FieldOfView", &CheckInSight::FieldOfView)
      .Field("CheckObstructed", &CheckInSight::CheckObstructed);
}

bool CheckInSight::OnCheck() {
  CharacterMotor* target = TargetOf(TargetMotor);
  Actor* self = Self();
  return target && self &&
         AIUtil::IsInSight(*self, target->HeadPosition(), Distance, FieldOfView, ObstacleIgnoreDistance,
                           CheckObstructed);
}

void CheckSeeTarget::Describe(dusk::Schema<CheckSeeTarget>& s) {
  s.Field("TargetMotor", &CheckSeeTarget::TargetMotor)
      .Field("SeeTargetDistPercent", &CheckSeeTarget::SeeTargetDistPercent);
}

// Tests the line against the fire-object layers with triggers ignored, so trigger volumes never
// hide the target. No hit at all means the target is seen.
bool CheckSeeTarget::OnCheck() {
  CharacterMotor* target = ValidTargetOf(TargetMotor);
  if (!target) return false;
  const dusk::Vec3 from = Body()->AimOrigin();
  const dusk::Vec3 to = target->HeadPosition();
  const float distance = dusk::Distance(from, to);
  dusk::RaycastHit hit;
  if (!dusk::PhysicsWorld::Get().Linecast(from, to, &hit, Layers::FireObjectsLayerMasks, dusk::QueryTriggers::Ignore))
    return true;
  // Obstacles close to the target do not hide it.
  const bool blocker = hit.collider && !IsWithin(hit.collider->GetTransform(), target->GetTransform());
  // A hit blocks only if it is not part of the target and lies in the first SeeTargetDistPercent
  // of the line. With the default 0.7 and a target 20 m away, a wall hit at 10 m hides it, since
  // 10 < 14, while one at 15 m does not.
  return !(hit.distance < distance * SeeTargetDistPercent && blocker);
}

void CheckSeeTargetWithAngleDistance::Describe(dusk::Schema<CheckSeeTargetWithAngleDistance>& s) {
  s.Field("TargetMotor", &CheckSeeTargetWithAngleDistance::TargetMotor)
      .Field("CheckAngle", &CheckSeeTargetWithAngleDistance::CheckAngle)
      .Field("CheckDistance", &CheckSeeTargetWithAngleDistance::CheckDistance)
      .Field("CheckRayCast", &CheckSeeTargetWithAngleDistance::CheckRayCast)
      .Field("IgnoreInCover", &CheckSeeTargetWithAngleDistance::IgnoreInCover);
}

bool CheckSeeTargetWithAngleDistance::OnCheck() {
  CharacterMotor* target = TargetMotor.IsBound() ? TargetOf(TargetMotor) : nullptr;
  if (!target) return false;
  // A target in cover that is not aiming counts as unseen, whatever the angle and distance.
  // Setting IgnoreInCover to true switches this rule off, so cover no longer hides the target.
  if (!IgnoreInCover && target->IsInCover() && !target->IsAiming()) return false;
  CharacterMotor* body = Body();
  float angle = CheckAngle;
  return ActorUtils::CheckTargetInAngleDistance(target->GetActor(), body->HeadPosition(), body->BodyForward(),
                                                CheckDistance, CheckAngle, CheckRayCast, angle);
}

void CheckCover::Describe(dusk::Schema<CheckCover>& s) {
  s.Field("CheckTarget", &CheckCover::CheckTarget)
      .Field("TargetMotor", &CheckCover::TargetMotor)
      .Field("IsExcludeCoverOffset", &CheckCover::IsExcludeCoverOffset);
}

// CheckTarget picks whose cover is tested: the target's when true, the agent's own when false.
// With IsExcludeCoverOffset set, a body in cover offset does not count as being in cover.
bool CheckCover::OnCheck() {
  CharacterMotor* body = CheckTarget ? TargetOf(TargetMotor) : Body();
  if (!body || !body->IsInCover()) return false;
  return !(IsExcludeCoverOffset && body->IsInCoverOffset());
}

void CheckLightTarget::Describe(dusk::Schema<CheckLightTarget>& s) {
  s.Field("lightEP", &CheckLightTarget::lightEP).Field("IgnoreInCover", &CheckLightTarget::IgnoreInCover);
}

// Looks up the player and the light's effect point once and keeps references to them. A missing
// player or effect point does not fail the init; OnCheck then answers false.
bool CheckLightTarget::OnInit() {
  if (!BodyCondition::OnInit()) return false;
  player_ = CurrentPlayer();
  Actor* self = Self();
  light_ = self ? self->EffectPoint(lightEP) : nullptr;
  return true;
}

// Casts a ray from the light along its forward direction and asks whether the first obstacle hit
// belongs to the player. Only the centre line is tested, so a player beside it is not found.
bool CheckLightTarget::OnCheck() {
  Actor* player = player_.Get();
  dusk::Transform* light = light_.Get();
  CharacterMotor* playerBody = player ? player->Motor() : nullptr;
  if (!playerBody || !light) return false;
  // Same cover rule as CheckSeeTargetWithAngleDistance: a player in cover is hidden until aiming,
  // unless IgnoreInCover is true.
  if (!IgnoreInCover && playerBody->IsInCover() && !playerBody->IsAiming()) return false;
  dusk::RaycastHit hit;
  if (!dusk::PhysicsWorld::Get().Raycast(dusk::Ray{light->Position(), light->Forward()}, 50, &hit,
                                         Layers::ObstacleLayerMasks, dusk::QueryTriggers::Ignore))
    return false;
  // Anything else on the obstacle layers standing in front of the player is hit first and makes
  // this false.
  return hit.collider && IsWithin(hit.collider->GetTransform(), player->GetTransform());
}

void CheckDistancePlayer::Describe(dusk::Schema<CheckDistancePlayer>& s) {
  s.Field("CheckDis", &CheckDistancePlayer::CheckDis);
}

// The player is looked up here only, so a later change of the world's current player is not
// noticed until the next OnInit.
bool CheckDistancePlayer::OnInit() {
  player_ = CurrentPlayer();
  return BodyCondition::OnInit();
}

bool CheckDistancePlayer::OnCheck() {
  Actor* player = player_.Get();
  if (!player) return false;
  // Strictly nearer: a player at exactly CheckDis gives false, and the default of 0 can never be
  // met.
  return dusk::Distance(Agent().GetTransform().Position(), player->GetTransform().Position()) < CheckDis;
}

void CheckRadius::Describe(dusk::Schema<CheckRadius>& s) {
  s.Field("Radius", &CheckRadius::Radius)
      .Field("FindType", &CheckRadius::FindType)
      .Field("Amount", &CheckRadius::Amount)
      .Field("Comparer", &CheckRadius::Comparer);
}

// Counts around the agent's own position, with the found number on the left of the comparison and
// Amount on the right.
bool CheckRadius::OnCheck() {
  const int found = ActorUtils::FindTargetAmountByDistance(FindType, Agent().GetTransform().Position(), Radius);
  return GameHelper::DoCompareByType(Comparer, found, Amount);
}

void CheckSlave::Describe(dusk::Schema<CheckSlave>& s) {
  s.Field("CheckTarget", &CheckSlave::CheckTarget)
      .Field("TargetMotor", &CheckSlave::TargetMotor)
      .Field("SlaveCount", &CheckSlave::SlaveCount)
      .Field("CompareType", &CheckSlave::CompareType);
}

// Counts the slaves of the target when CheckTarget is set, otherwise the agent's own.
bool CheckSlave::OnCheck() {
  CharacterMotor* body = CheckTarget ? TargetOf(TargetMotor) : Body();
  Actor* actor = body ? body->GetActor() : nullptr;
  if (!actor) return false;
  int slaves = 0;
  // Empty references stay in the list, so they are skipped here instead of using the list's size.
  for (const auto& slave : actor->SlaveActors)
    if (slave) ++slaves;
  return GameHelper::DoCompareByType(CompareType, slaves, SlaveCount);
}

void CheckHealth::Describe(dusk::Schema<CheckHealth>& s) {
  s.Field("LossOfBlood", &CheckHealth::LossOfBlood)
      .Field("Threshold", &CheckHealth::Threshold)
      .Field("CompareType", &CheckHealth::CompareType);
}

// Without LossOfBlood this compares the current health share, for example 30 of 120 as 0.25. With
// it, the compared value is the share lost since the last true answer, and a true answer moves
// that mark.
bool CheckHealth::OnCheck() {
  Actor* self = Self();
  if (!self) return false;
  const float h = self->Health();
  const float m = self->MaxHealth();
  // Guards the divisions by the maximum below.
  if (m <= 0) return false;
  if (!LossOfBlood) return GameHelper::DoCompareByType(CompareType, h / m, Threshold);
  // Equals (m - h) / m - LastHealthDiff. With m = 100 and a mark of 0.25, health 60 gives (75 -
  // 60) / 100 = 0.15. Healing above the mark makes it negative: health 90 gives -0.15.
  const float loss = (m * (1 - LastHealthDiff) - h) / m;
  if (!GameHelper::DoCompareByType(CompareType, loss, Threshold)) return false;
  // The mark moves only on a true answer, so small losses add up across false ones until the
  // comparison passes. It stores the total share lost, not the loss just measured.
  LastHealthDiff = (m - h) / m;
  return true;
}

void CheckFiredCount::Describe(dusk::Schema<CheckFiredCount>& s) {
  s.Field("FireCount", &CheckFiredCount::FireCount).Field("CompareType", &CheckFiredCount::CompareType);
}

// An unset FireCount gives false, and a missing actor counts as a factor of 1. Both sides are
// compared as floats, so a fractional limit is kept: a FireCount of 5 at factor 0.5 compares the
// shots with 2.5.
bool CheckFiredCount::OnCheck() {
  if (FireCount.IsNone()) return false;
  const Actor* self = Self();
  const float rate = self ? self->AttackRateFactor() : 1.0f;
  return GameHelper::DoCompareByType(CompareType, static_cast<float>(Body()->FiredCount),
                                     static_cast<float>(FireCount.Get(&Vars())) * rate);
}

bool CheckHitFriend::OnCheck() {
  BaseGun* gun = Body()->EquippedWeapon().Gun();
  return !gun || gun->CheckHitFriend();
}

bool CheckMagEmpty::OnCheck() {
  BaseGun* gun = Body()->EquippedWeapon().Gun();
  return !gun || gun->LoadedBulletsLeft() <= 0;
}

void CheckCD::Describe(dusk::Schema<CheckCD>& s) {
  s.Field("EnterTime", &CheckCD::EnterTime).Field("CD", &CheckCD::CD).Field("FirstTimeTrue", &CheckCD::FirstTimeTrue);
}

// Backdates EnterTime by one full cooldown so that the first check passes at any game time from 0
// on. With CD = 3 it stores -3, and at time 0 the check sees 0 - (-3) >= 3. This overwrites
// whatever EnterTime held before.
bool CheckCD::OnInit() {
  if (FirstTimeTrue) EnterTime.Set(&Vars(), -CD.Get(&Vars()));
  return BodyCondition::OnInit();
}

// Only reads the blackboard, so it stays true once the cooldown has passed, until something such
// as EnterCD writes a new EnterTime.
bool CheckCD::OnCheck() { return Now() - EnterTime.Get(&Vars()) >= CD.Get(&Vars()); }

void CheckCooldown::Describe(dusk::Schema<CheckCooldown>& s) {
  s.Field("LastTime", &CheckCooldown::LastTime)
      .Field("CooldownTime", &CheckCooldown::CooldownTime)
      .Field("IsSupportMadness", &CheckCooldown::IsSupportMadness);
}

// Asking has a side effect: a true answer at 10 s with a cooldown of 3 makes every check before 13
// s false. The initial LastTime of -100 lets the first check pass at once for cooldowns up to 100
// s.
bool CheckCooldown::OnCheck() {
  if (Now() - LastTime < CooldownTime) return false;
  LastTime = Now();
  return true;
}

bool CheckTransparent::OnCheck() {
  const Actor* self = Self();
  return self && self->IsTransparent;
}

bool CheckNextAreaTargetUsed::OnCheck() {
  const GameWorld* world = GameWorld::Instance();
  return world && world->NextAreaTargetUsed;
}

}  // namespace duskline
