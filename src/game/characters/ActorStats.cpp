// The actor's read-only properties, stat queries and attack values.

#include <algorithm>
#include <limits>

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/ai/Util.h"
#include "game/ai/VisibilityZones.h"
#include "game/battle/GameWorld.h"
#include "game/characters/Actor.h"
#include "game/characters/ActorBuffManager.h"
#include "game/characters/CharacterHealth.h"
#include "game/characters/CharacterMotor.h"
#include "game/characters/Cover.h"
#include "game/characters/WeaponDescription.h"
#include "game/core/GameHelper.h"
#include "game/data/StaticDatas.h"
#include "game/data/UserData.h"
#include "game/weapons/BaseGun.h"

namespace duskline {

namespace {

// Null when there is no world instance, so the callers below test it and fall back to a neutral
// value.
GameWorld* World() { return GameWorld::Instance(); }

// The cast sorts zones by kind: a zone of another type, or null, is dropped. A zone already listed
// is not added again, so a single leave undoes repeated enters.
template <typename Z>
void AddZone(std::vector<dusk::Ref<Z>>& list, VisibilityZone* zone) {
  auto* z = dynamic_cast<Z*>(zone);
  if (!z) return;
  for (const auto& r : list)
    if (r.Get() == z) return;
  list.emplace_back(z);
}

// Erases by identity, so a zone that was not listed changes nothing. When the zone is of another
// kind the cast gives null, and the erase then takes out the entries whose own reference has
// become null.
template <typename Z>
void RemoveZone(std::vector<dusk::Ref<Z>>& list, VisibilityZone* zone) {
  auto* z = dynamic_cast<Z*>(zone);
  list.erase(std::remove_if(list.begin(), list.end(), [z](const dusk::Ref<Z>& r) { return r.Get() == z; }), list.end());
}

}  // namespace

// ---- Positions

dusk::Vec3 Actor::FeetPosition() const { return GetTransform().Position(); }
dusk::Vec3 Actor::Orientation() const { return GetTransform().Forward(); }
dusk::Vec3 Actor::TopPosition() const { return FeetPosition() + RelativeTopPosition(); }
dusk::Vec3 Actor::StandingTopPosition() const { return FeetPosition() + RelativeStandingTopPosition(); }
dusk::Vec3 Actor::RelativeTopPosition() const { return dusk::kUp * _height; }
// The height of the upright body once one has been recorded; until then the current height stands
// in, and both top positions agree.
dusk::Vec3 Actor::RelativeStandingTopPosition() const {
  return dusk::kUp * (_hasStandingHeight ? _standingHeight : _height);
}

// Tries the sources in order: the chest bone when the motor is flagged as a ragdoll motor, then
// the rigid body's centre of mass, then the feet. An actor with neither motor nor body still gets
// a usable point.
dusk::Vec3 Actor::BodyPosition() const {
  const CharacterMotor* motor = _motor.Get();
  if (motor && motor->IsRagdollMotor)
    if (const dusk::Transform* chest = motor->GetBone(dusk::HumanBone::Chest)) return chest->Position();
  if (const dusk::RigidBody* body = _body.Get()) return body->WorldCentreOfMass();
  return FeetPosition();
}

float Actor::BodyRadius() const {
  const CharacterMotor* motor = _motor.Get();
  return motor ? motor->BodyRadius() : 0.0f;
}

// Follows the motor's aim, which can differ from the way the object faces; the object's forward is
// used only without a motor.
dusk::Vec3 Actor::HeadDirection() const {
  const CharacterMotor* motor = _motor.Get();
  return motor ? motor->AimForward() : GetTransform().Forward();
}

// ---- Kind and state

bool Actor::IsPlayer() const {
  const GameWorld* world = World();
  const Actor* player = world ? world->CurrentPlayer.Get() : nullptr;
  // Compares ids, not pointers; with no world or no current player nobody is the player.
  return player && player->UniqueId == UniqueId;
}

bool Actor::IsFriend() const { return GroupId == GameHelper::GroupPlayerId; }

// An actor without a motor counts as alive, since there is nothing that could report its death.
bool Actor::IsAlive() const {
  const CharacterMotor* motor = _motor.Get();
  return !motor || motor->IsAlive;
}

bool Actor::IsArmed() const {
  const CharacterMotor* motor = _motor.Get();
  return motor && motor->EquippedWeapon().Gun() != nullptr;
}

// Without a health component the actor reports 1e9 here and in MaxHealth, so comparisons see it as
// practically unhurt. HealthFraction tests for the component itself and answers 1.
float Actor::Health() const {
  const duskline::CharacterHealth* h = _health.Get();
  return h ? h->Health : 1e9f;
}

float Actor::MaxHealth() const {
  const duskline::CharacterHealth* h = _health.Get();
  return h ? h->MaxHealth : 1e9f;
}

float Actor::HealthFraction() const {
  const duskline::CharacterHealth* h = _health.Get();
  if (!h) return 1.0f;
  // A top worn down to 0 or below (a skill or a survivor record of no health) has nothing to fill.
  return h->MaxHealth > 0 ? h->Health / h->MaxHealth : 0.0f;
}

Actor* Actor::Threat() const { return _possibleThreat.Get(); }

// Seconds since the stored threat time. It does not look at whether Threat() still resolves, so
// check that separately.
float Actor::ThreatSeconds() const { return GameHelper::GameTime() - _possibleThreatTime; }

Cover* Actor::GetCover() const { return _cover.Get(); }
dusk::Collider* Actor::Collider() const { return _collider.Get(); }
dusk::RigidBody* Actor::Body() const { return _body.Get(); }
CharacterMotor* Actor::Motor() const { return _motor.Get(); }
duskline::CharacterHealth* Actor::CharacterHealth() const { return _health.Get(); }

// Doubles only for a drone on the player's side while the world's buff flag is set; enemy drones
// and other types keep 1.
float Actor::AttackRateFactor() const {
  const GameWorld* world = World();
  if (Info && Info->Type == ActorType::Drone && IsFriend() && world && world->BuffProperty.DroneDoubleAttack)
    return 2.0f;
  return 1.0f;
}

float Actor::AttackCDFactor() const {
  const GameWorld* world = World();
  // The reduction is a fraction taken off 1: 0.3 gives a factor of 0.7, and no world gives 1.
  if (Info && Info->Type == ActorType::Drone && IsFriend())
    return 1.0f - (world ? world->BuffProperty.DroneReduceCD : 0.0f);
  return 1.0f;
}

// The first entry of that name wins; callers must handle null, as ShowSurvivalFeature does.
dusk::Transform* Actor::EffectPoint(std::string_view name) const {
  for (const auto& [point, transform] : EPDic)
    if (point == name) return transform.Get();
  return nullptr;
}

// The result points into the actor's own container, so use it at once and don't keep it across
// changes to that container.
const BuffParameterInjectionInfo* Actor::FindInjection(int buffTemplateId) const {
  for (const auto& [id, info] : BuffParameterInjectionInfoDic)
    if (id == buffTemplateId) return &info;
  return nullptr;
}

// ---- Visibility zones

float Actor::GetViewDistance(float viewDistance, bool isAlerted) const {
  // Grass hides only a crouching body.
  const CharacterMotor* motor = _motor.Get();
  const bool crouching = motor && motor->IsCrouching();
  return Util::GetViewDistance(viewDistance, &_darkZones, &_lightZones, crouching ? &_grassZones : nullptr, isAlerted);
}

void Actor::OnEnterGrass(VisibilityZone* zone) { AddZone(_grassZones, zone); }
void Actor::OnLeaveGrass(VisibilityZone* zone) { RemoveZone(_grassZones, zone); }
void Actor::OnEnterLight(VisibilityZone* zone) { AddZone(_lightZones, zone); }
void Actor::OnLeaveLight(VisibilityZone* zone) { RemoveZone(_lightZones, zone); }
void Actor::OnEnterDarkness(VisibilityZone* zone) { AddZone(_darkZones, zone); }
void Actor::OnLeaveDarkness(VisibilityZone* zone) { RemoveZone(_darkZones, zone); }

// ---- Stat queries

#define DUSK_BUFF_QUERY(Type, Name, Neutral) \
  Type Actor::Name() const { return ActorBuffManager ? ActorBuffManager->Name() : (Neutral); }

// Each line defines a getter that forwards to the manager's method of the same name; the last
// argument is the answer without a manager. Names ending in Factor don't share one neutral value:
// GetDamageFactor and CoinFactor give 0, while GetAttackFactor and ActorScaleFactor give 1, so
// check it before multiplying.
DUSK_BUFF_QUERY(bool, IsFear, false)
DUSK_BUFF_QUERY(bool, IsFrozen, false)
DUSK_BUFF_QUERY(bool, IsLoseControl, false)
DUSK_BUFF_QUERY(bool, IsInvincible, false)
DUSK_BUFF_QUERY(bool, IsBigHead, false)
DUSK_BUFF_QUERY(float, GetDamageFactor, 0.0f)
DUSK_BUFF_QUERY(int, GetAdditionalAttack, 0)
DUSK_BUFF_QUERY(bool, IsInstantReloading, false)
DUSK_BUFF_QUERY(bool, IsTrackAnother, false)
DUSK_BUFF_QUERY(bool, IsSplitBullet, false)
DUSK_BUFF_QUERY(bool, IsThroughBullet, false)
DUSK_BUFF_QUERY(bool, IsOverdraft, false)
DUSK_BUFF_QUERY(float, GetOneShotKillProb, 0.0f)
DUSK_BUFF_QUERY(int, GetAdditionalMagazineSize, 0)
DUSK_BUFF_QUERY(int, GetAdditionalThrowMax, 0)
DUSK_BUFF_QUERY(float, ActorScaleFactor, 1.0f)
DUSK_BUFF_QUERY(float, CoinFactor, 0.0f)
DUSK_BUFF_QUERY(float, GetBuffProbFactor, 1.0f)
DUSK_BUFF_QUERY(float, GetSlowDown, 0.0f)
DUSK_BUFF_QUERY(float, GetDamageOverflowFactor, 1.0f)
DUSK_BUFF_QUERY(float, GetAttackFactor, 1.0f)
DUSK_BUFF_QUERY(bool, IsOneHitKillTriggerOther, false)
DUSK_BUFF_QUERY(float, GetExplosionDamageReduction, 0.0f)

#undef DUSK_BUFF_QUERY

bool Actor::IsCantFindTarget() const {
  // Fear and loss of control come from buffs, blindness from the actor's own flag, which therefore
  // works without a manager too.
  if (ActorBuffManager && (ActorBuffManager->IsFear() || ActorBuffManager->IsLoseControl())) return true;
  return IsBlind;
}

// Written out because the manager's method has a different name, which the macro above cannot
// express; SlaveLifeFactor is the same case.
float Actor::ReloadSpeed() const { return ActorBuffManager ? ActorBuffManager->GetReloadSpeed() : 0.0f; }

float Actor::SlaveLifeFactor() const { return ActorBuffManager ? ActorBuffManager->GetSlaveLifeFactor() : 1.0f; }

float Actor::GetAdditionBuffDuration() const {
  if (!ActorBuffManager) return 0.0f;
  // The longer of the two extensions applies, not their sum: 2 s and 3 s give 3 s.
  return std::max(ActorBuffManager->GetAdditionBuffDuration(), ActorBuffManager->GetAdditionalBuffDurationSpecial());
}

// ---- Talent bonuses of the run

int Actor::TalentDefaultHp() const {
  const GameWorld* world = World();
  return world ? world->TalentProperty.DefaultHp : 0;
}

int Actor::TalentDefaultAttack() const {
  const GameWorld* world = World();
  return world ? world->TalentProperty.DefaultAttack : 0;
}

bool Actor::TalentStudyFillUpThrowProp() const {
  const GameWorld* world = World();
  return world && world->TalentProperty.StudyFillUpThrowProp;
}

// ---- Attack values

float Actor::GetPlayerCurrentAttack() const {
  if (!IsPlayer()) return 0.0f;
  float weapon = 0.0f;
  // The weapon part stays 0 if the motor, the gun or its info is missing, so an unarmed player
  // still has the talent attack.
  if (const CharacterMotor* motor = _motor.Get())
    if (BaseGun* gun = motor->EquippedWeapon().Gun())
      if (const WeaponInfo* info = gun->WeaponInfo()) weapon = static_cast<float>(info->Attack);
  // The factor scales talent and weapon together and is rounded down before the flat bonus is
  // added, so the bonus is never multiplied. With factor 1.5, talent 10, weapon 25 and bonus 5:
  // 1.5 * 35 = 52.5, down to 52, plus 5 is 57.
  return static_cast<float>(dusk::FloorToInt(GetAttackFactor() * (static_cast<float>(TalentDefaultAttack()) + weapon)) +
                            GetAdditionalAttack());
}

// The same formula without the weapon, so GetFriendDamage does not change when the player swaps
// guns.
float Actor::GetPlayerAttackWithoutWeapon() const {
  if (!IsPlayer()) return 0.0f;
  return static_cast<float>(dusk::FloorToInt(GetAttackFactor() * static_cast<float>(TalentDefaultAttack())) +
                            GetAdditionalAttack());
}

float Actor::GetFriendDamage() const {
  const GameWorld* world = World();
  const Actor* player = world ? world->CurrentPlayer.Get() : nullptr;
  const float playerAttack = player ? player->GetPlayerAttackWithoutWeapon() : 0.0f;
  if (!Info) return playerAttack;
  // Allies scale with the player: a weaponless attack of 20, an AttackFactor of 0.5 and an own
  // Attack of 8 give 18. Without a current player only the own Attack remains.
  return playerAttack * Info->AttackFactor + static_cast<float>(Info->Attack);
}

float Actor::GetEnemyDamage() const {
  if (!Info) return 0.0f;
  // A stored level at the top of the integer range counts as that top, as the health formula does.
  const int level = static_cast<int>(
      std::min<long long>(static_cast<long long>(UserData::AdditionalLevel) + 1, std::numeric_limits<int>::max()));
  // The growth step rises by one every GeneralFormulaGrowDan levels, and the max keeps a table
  // value of 0 from dividing by zero. Stored level 24 makes level 25; with a step length of 10
  // that is 2.5, rounded up to 3.
  const float b = static_cast<float>(
      dusk::CeilToInt(static_cast<float>(level) / static_cast<float>(std::max(1, StaticDatas::GeneralFormulaGrowDan))));
  // Multiplied in 64 bits because level times step can pass the int range. Continuing the example,
  // 25 * 3 = 75; a grow factor of 0.5 gives 37.5, down to 37.
  const long long product = static_cast<long long>(level) * static_cast<long long>(b);
  const int d = dusk::FloorToInt(StaticDatas::EnemyAttackGrowFactor * static_cast<float>(product));
  const float sum = static_cast<float>(Info->Attack) + static_cast<float>(d);
  // A boss doubles the grown sum, not just its base: Attack 20 plus 37 is 57, or 114 for a boss.
  return Info->IsBoss ? 2.0f * sum : sum;
}

}  // namespace duskline
