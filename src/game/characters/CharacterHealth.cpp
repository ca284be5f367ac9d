/*
 * Keeps a character's health between zero and MaxHealth and announces changes through events. Hits
 * enter through Deal, healing through Heal and regeneration through OnAfterFrame; each adjusts
 * Health, and CheckChange compares it with the last announced value. Death and revival are
 * requested from the motor, while the dead flag itself changes only in OnDead and OnResurrect. A
 * static registry of enabled components finds the health belonging to a scene object.
 */
#include "game/characters/CharacterHealth.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "game/battle/GameWorld.h"
#include "game/characters/Actor.h"
#include "game/characters/CharacterMotor.h"
#include "game/core/EventDispatcher.h"
#include "game/data/Texts.h"
#include "game/hud/HitEnemyNumberHandler.h"

namespace duskline {

std::unordered_map<const dusk::SceneObject*, dusk::Ref<CharacterHealth>> CharacterHealth::registry_;

void CharacterHealth::Describe(dusk::Schema<CharacterHealth>& s) {
  s.Field("Health", &CharacterHealth::Health)
      .Field("MaxHealth", &CharacterHealth::MaxHealth)
      .Field("Regeneration", &CharacterHealth::Regeneration)
      .Field("DamageMultiplier", &CharacterHealth::DamageMultiplier)
      .Field("IsTakingDamage", &CharacterHealth::IsTakingDamage)
      .Field("IsRegisteringHits", &CharacterHealth::IsRegisteringHits)
      .Message("OnTakenHit", &CharacterHealth::OnTakenHit);
}

CharacterHealth* CharacterHealth::Get(const dusk::SceneObject* object) {
  const auto it = registry_.find(object);
  return it == registry_.end() ? nullptr : it->second.Get();
}

bool CharacterHealth::Contains(const dusk::SceneObject* object) { return Get(object) != nullptr; }

CharacterMotor* CharacterHealth::Motor() const { return motor_.Get(); }

// Hides the component's own Owner, which is why the scene object is reached as
// dusk::Component::Owner() in this class.
Actor* CharacterHealth::Owner() const {
  const CharacterMotor* motor = motor_.Get();
  return motor ? motor->GetActor() : nullptr;
}

void CharacterHealth::OnCreated() {
  motor_ = dusk::Component::Owner().GetComponent<CharacterMotor>();
  // Starts from the configured value, so the first check does not announce it as a change.
  previousHealth_ = Health;
}

void CharacterHealth::OnEnabled() { registry_[&dusk::Component::Owner()] = this; }

void CharacterHealth::OnDisabled() { registry_.erase(&dusk::Component::Owner()); }

void CharacterHealth::OnTakenHit(const Hit& hit) { Deal(hit); }

void CharacterHealth::Deal(Hit hit) {
  if (Health <= 0 || !IsTakingDamage || hit.IgnoreHitDamage) return;
  Actor* actor = Owner();
  // Rounded up to whole points: damage 10 with multiplier 1 and addition 0.25 gives 12.5, so 13 is
  // dealt. ForceMinDamage then replaces any result with 1.
  int dealt = dusk::CeilToInt(hit.Damage * DamageMultiplier * (1 + hit.AdditionFactor));
  if (actor && actor->Info && actor->Info->ForceMinDamage) dealt = 1;
  Health = std::clamp(Health - static_cast<float>(dealt), 0.0f, MaxHealth);
  CheckChange();

  const bool isPlayer = actor && actor->IsPlayer();
  GameWorld* world = GameWorld::Instance();
  if (Health <= 0) {
    // Left at 1, the player skips Die and can still take the next hit, which zero health would
    // block at the top.
    if (isPlayer && world && world->BuffProperty.ImmuneDead) {
      Health = 1;
    } else {
      // The motor receives the damage after multipliers and rounding, not the raw value.
      hit.Damage = static_cast<float>(dealt);
      if (CharacterMotor* motor = motor_.Get()) motor->Die(hit);
    }
  }
  if (isPlayer) {
    EventDispatcher::TriggerEvent(Texts::EventOnHPLost);
    EventDispatcher::TriggerEvent(Texts::EventUpdateHP, dusk::CeilToInt(Health), dusk::CeilToInt(MaxHealth));
  } else if (dealt >= 1 && world && !world->IsSniperMode) {
    const CharacterMotor* motor = motor_.Get();
    const bool headShot = motor && motor->IsHeadShot(hit);
    if (dusk::SceneObject* number = world->SpawnEffect(world->HitEnemyNumberPrefab, hit.Position, dusk::kIdentity, 0))
      if (auto* handler = number->GetComponent<HitEnemyNumberHandler>()) handler->Init(headShot, dealt);
  }
}

void CharacterHealth::Heal(float amount) {
  Health = std::clamp(Health + amount, 0.0f, MaxHealth);
  CharacterMotor* motor = motor_.Get();
  // Revival comes before the check below: once OnResurrect has cleared the flag, the heal is
  // announced, while a body still dead stays silent.
  if (Health > std::numeric_limits<float>::denorm_min() && motor && !motor->IsAlive) motor->Resurrect();
  if (!isDead_) CheckChange();
  Actor* actor = Owner();
  if (actor && actor->IsPlayer())
    EventDispatcher::TriggerEvent(Texts::EventUpdateHP, dusk::CeilToInt(Health), dusk::CeilToInt(MaxHealth));
}

void CharacterHealth::CheckChange() {
  if (Health == previousHealth_) return;
  const float now = Health;
  Changed(now);
  if (now > previousHealth_)
    Healed(now);
  else
    Hurt(now);
  // Stores the announced value, not Health, so a change made by a listener is left for a later
  // check.
  previousHealth_ = now;
}

void CharacterHealth::OnAfterFrame() {
  // The dead do not regenerate. For the living, this check also announces a Health value written
  // directly from outside.
  if (isDead_) return;
  Health = std::clamp(Health + Regeneration * dusk::GameTime().deltaTime, 0.0f, MaxHealth);
  CheckChange();
}

void CharacterHealth::OnDead() {
  const bool first = !isDead_;
  isDead_ = true;
  Health = 0;
  if (first) Died();
}

void CharacterHealth::OnResurrect() {
  isDead_ = false;
  // A revival without healing gets a sliver of health, since Deal ignores hits at zero. Health
  // already raised by Heal is kept.
  if (Health <= std::numeric_limits<float>::denorm_min()) Health = 0.001f;
}

}  // namespace duskline
