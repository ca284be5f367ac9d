/*
 * Turns trigger contacts into hit messages during a timed attack. Request tells whether an attack
 * may start, Begin starts it and its cooldown, and BeginScan and EndScan open and close the window
 * in which the collider is on and OnTriggerEnter strikes. Sounds, alerts and effects hang on the
 * listeners, which are told of the window's opening, of each hit sent and of the moment.
 */
#include "game/weapons/Melee.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "game/characters/Actor.h"
#include "game/characters/ActorBuffManager.h"
#include "game/characters/BodyPart.h"
#include "game/characters/BodyPartHealth.h"
#include "game/characters/CharacterHealth.h"
#include "game/characters/CharacterMotor.h"
#include "game/characters/Hit.h"
#include "game/weapons/BulletShield.h"
#include "game/weapons/IMeleeListener.h"
#include "game/weapons/MeleeEffects.h"

namespace duskline {

namespace {

constexpr float kBlowPow = 5;
constexpr float kBlowRadius = 5;

HitType MeleeHitTypeOf(WeaponType type) {
  switch (type) {
    case WeaponType::Pistol: return HitType::PistolMelee;
    case WeaponType::Rifle: return HitType::RifleMelee;
    case WeaponType::Shotgun: return HitType::ShotgunMelee;
    case WeaponType::Sniper: return HitType::SniperMelee;
    case WeaponType::Launcher: return HitType::Shotgun;
    case WeaponType::Machete: return HitType::Machete;
    default: return HitType::Fist;
  }
}

/// The health a body-part hit box forwards to: the one named, else the first up the parent chain.
CharacterHealth* TargetHealthOf(const BodyPartHealth& box) {
  if (CharacterHealth* named = box.TargetOveride.Get()) return named;
  return box.Owner().GetComponentInParent<CharacterHealth>();
}

}  // namespace

void Melee::OnCreated() {
  // Gathered once: a listener added to the object later is not called.
  Owner().GetComponents(_listeners);
  _collider = GetComponent<dusk::Collider>();
  if (!MeleeEffects) MeleeEffects = GetComponent<duskline::MeleeEffects>();
}

bool Melee::Request() { return !_isAttacking && _cooldown <= dusk::kEpsilon; }

void Melee::Begin() {
  _isAttacking = true;
  _isScanning = false;
  // The cooldown runs from the start of the attack, not its end, so a swing that outlasts it can
  // be followed at once.
  _cooldown = Cooldown;
  if (dusk::Collider* c = _collider.Get()) c->SetEnabled(false);
}

void Melee::BeginScan() {
  if (_isScanning) return;
  _isScanning = true;
  if (dusk::Collider* c = _collider.Get()) c->SetEnabled(true);
  // Emptied per window, so a second window of the same attack can strike the same target again; a
  // repeated call inside an open window has returned above and keeps the list.
  _receptors.clear();
  for (IMeleeListener* l : _listeners) l->OnMeleeAttack();
}

void Melee::EndScan() {
  if (!_isScanning) return;
  if (dusk::Collider* c = _collider.Get()) c->SetEnabled(false);
  _isScanning = false;
}

void Melee::Moment() {
  for (IMeleeListener* l : _listeners) l->OnMeleeMoment();
}

void Melee::OnFrame() {
  if (_cooldown > dusk::kEpsilon) _cooldown -= dusk::GameTime().deltaTime;
}

void Melee::OnTriggerEnter(dusk::Collider&, dusk::Collider& other) {
  if (!_isAttacking || !_isScanning) return;
  CharacterMotor* wielder = Character.Get();
  dusk::SceneObject& object = other.Owner();
  if (wielder && &object == &wielder->Owner()) return;
  if (BulletShield::Get(&object)) return;

  // The receptor: a hit box's health, or the character a body part belongs to, else the collider's object.
  dusk::SceneObject* receptor = &object;
  Actor* victim = nullptr;
  const BodyPartHealth* box = object.GetComponent<BodyPartHealth>();
  // A hit box whose health is not found keeps the collider's object as receptor and has no victim,
  // so the group test below lets it through.
  if (box) {
    if (CharacterHealth* health = TargetHealthOf(*box)) {
      const dusk::Component& component = *health;  // CharacterHealth::Owner() names the actor
      receptor = &component.Owner();
      victim = health->Owner();
    }
  } else if (const BodyPart* part = object.GetComponent<BodyPart>(); part && part->Owner) {
    victim = part->Owner.Get();
    receptor = &victim->Owner();
  } else {
    victim = object.GetComponent<Actor>();
  }
  // Hit boxes of one character share a receptor: if the arm is entered after the chest, it is
  // found here and dropped.
  if (std::find(_receptors.begin(), _receptors.end(), dusk::Ref<dusk::SceneObject>(receptor)) != _receptors.end())
    return;
  const Actor* wielderActor = wielder ? wielder->GetActor() : nullptr;
  if (victim && wielderActor && victim->GroupId == wielderActor->GroupId) return;
  _receptors.emplace_back(receptor);
  // Without a wielder the contact is recorded but no hit is sent, as the attacker and the normal
  // come from the wielder.
  if (!wielder) return;

  Hit hit;
  hit.Position = other.ClosestPointOnBounds(GetTransform().Position());
  // Points from the receptor toward the wielder, against the blow.
  hit.Normal = dusk::Normalize(wielder->GetTransform().Position() - receptor->GetTransform().Position());
  hit.Damage = Damage;
  hit.AdditionFactor = 0;
  hit.Attacker = wielder->Owner();
  // The target, which also gets the message, is the object actually touched, so a hit box receives
  // the hit rather than its receptor.
  hit.Target = object;
  hit.Type = MeleeHitTypeOf(Type);
  hit.ReactionDelay = DamageResponseWaitTime;
  hit.Pow = kBlowPow;
  hit.Radius = kBlowRadius;
  hit.IsExplosion = false;
  hit.IsAreaOfEffect = true;
  hit.WeaponPowerType = WeaponPowerType::None;
  if (wielderActor && wielderActor->ActorBuffManager)
    hit.BuffIds = wielderActor->ActorBuffManager->canAddToOtherBuffIds;
  hit.WeaponFeatureMask = 0;
  hit.MeleeEffects = MeleeEffects;
  object.SendMessage("OnHit", hit);
  for (IMeleeListener* l : _listeners) l->OnMeleeHit();
}

}  // namespace duskline
