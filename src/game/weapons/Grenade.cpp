/*
 * Takes a thrown explosive from the hand to its blast and keeps a list of the lit ones. Activate
 * copies what the blast needs of the attacker and lights the fuse, at once or after a delay; Fly
 * sets the grenade moving, and OnFrame runs the timers and the path. The fuse, an OnHit message
 * and a foe nearby all lead to explode, which acts once and only after the fuse is lit. It passes
 * the colliders in range to Apply, which pushes bodies and sends one hit per actor; the toxic kind
 * adds a damage buff there.
 */
#include "game/weapons/Grenade.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/assets/Template.h"
#include "engine/base/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "game/battle/GameWorld.h"
#include "game/characters/Actor.h"
#include "game/characters/ActorBuffManager.h"
#include "game/characters/Blows.h"
#include "game/characters/BodyPart.h"
#include "game/characters/BodyPartHealth.h"
#include "game/characters/CharacterMotor.h"
#include "game/characters/Hit.h"
#include "game/characters/SideBuffs.h"
#include "game/characters/ragdoll/TvRagdoll.h"
#include "game/core/EventDispatcher.h"
#include "game/core/GameHelper.h"
#include "game/core/Layers.h"
#include "game/data/GameDataManager.h"
#include "game/data/StaticDatas.h"
#include "game/data/Texts.h"
#include "game/data/UserData.h"
#include "game/hud/ThirdPersonCamera.h"
#include "game/weapons/GrenadePath.h"

namespace duskline {

using dusk::Vec3;

namespace {

constexpr int kMaxColliders = 512;       ///< Colliders one explosion or proximity test sees at most.
constexpr float kFlightCollider = 0.5f;  ///< m, radius of the sphere a flying grenade is shot at by.
constexpr float kOffsetDecay = 4;        ///< Per second, of the visual offset from the hand.
constexpr float kUpwardsModifier = 3;

/// The actor behind a collider's object: its hit box's owner, else its own Actor.
Actor* ColliderActor(dusk::SceneObject& object) {
  if (BodyPart* part = object.GetComponent<BodyPart>()) {
    // A hit box without an owner falls through to the Actor on the object itself.
    if (Actor* owner = part->Owner.Get()) return owner;
  }
  return object.GetComponent<Actor>();
}

}  // namespace

void Grenade::Describe(dusk::Schema<Grenade>& s) {
  s.Field("WeaponId", &Grenade::WeaponId)
      .Field("WhiteScreen", &Grenade::WhiteScreen)
      .Field("Explosion", &Grenade::Explosion)
      .Field("ExplosionPreviewRadius", &Grenade::ExplosionPreviewRadius)
      .Field("ExplosionRadius", &Grenade::ExplosionRadius)
      .Field("CenterDamage", &Grenade::CenterDamage)
      .Field("IgnorePlayerDamage", &Grenade::IgnorePlayerDamage)
      .Field("Bounciness", &Grenade::Bounciness)
      .Field("Timer", &Grenade::Timer)
      .Field("ShakeDuration", &Grenade::ShakeDuration)
      .Field("ShakeIntensity", &Grenade::ShakeIntensity)
      .Field("ExplosionPreview", &Grenade::ExplosionPreview)
      .Field("PreviewTime", &Grenade::PreviewTime)
      .Field("ExplosionForce", &Grenade::ExplosionForce)
      .Field("ExplodeOnCollision", &Grenade::ExplodeOnCollision)
      .Message("OnHit", &Grenade::OnHit);
}

// Looks the record up on first use and keeps it. Id 0 means no weapon and gives null silently; an
// unknown id is searched for, and warned about, on every call. The type is written with its
// namespace because the member of the same name hides it here.
duskline::WeaponInfo* Grenade::Record() {
  if (!WeaponInfo && WeaponId != 0) {
    WeaponInfo = GameDataManager::FindWeaponInfo(WeaponId);
    if (!WeaponInfo) dusk::log::Warning("Grenade {}: unknown weapon {}", Owner().Name(), WeaponId);
  }
  return WeaponInfo;
}

void Grenade::OnStart() { Record(); }

void Grenade::OnEnabled() {
  // Covers a fuse lit while the grenade was disabled, which LightFuse does not register, and a lit
  // grenade that is enabled again.
  if (_isActivated) GrenadeList::Register(*this);
}

void Grenade::OnDisabled() {
  // The preview is an object of its own, not a child, so it would stay in the scene without this.
  HidePreview();
  GrenadeList::Unregister(*this);
}

void Grenade::OnDestroyed() {
  // Takes out the entry that Fly added to the world's list.
  if (GameWorld* world = GameWorld::Instance()) std::erase(world->FlyingGrenade, dusk::Ref<dusk::SceneObject>(Owner()));
}

Actor* Grenade::Attacker() const { return _attacker.actor.Get(); }

void Grenade::Fly(Vec3 origin, Vec3 velocity, float gravity) {
  dusk::SceneObject& self = Owner();
  dusk::Transform& t = GetTransform();
  _isFlying = true;
  // The copy starts where the hand held it and drifts onto the path.
  _offset = t.Position() - origin;
  // This keeps the grenade where it is: with the hand at x = 1 and the path starting at x = 3, the
  // offset is -2 and the position 3 - 2 = 1. OnFrame then shrinks the offset.
  t.SetPosition(origin + _offset);
  self.SetLayer(Layers::MissileLayer);
  if (auto* sphere = self.AddComponent<dusk::SphereCollider>()) {
    sphere->SetCentre({0, 0, 0});
    sphere->SetRadius(kFlightCollider);
  }
  if (auto tips = dusk::Template::Load(Texts::GrenadeTipsPath)) {
    dusk::SceneObject& marker = tips->Instantiate(&t);
    marker.GetTransform().SetLocalPosition({0, 0, 0});
    marker.GetTransform().SetLocalRotation(dusk::kIdentity);
    marker.GetTransform().SetLocalScale(Vec3(1));
  } else {
    dusk::log::Warning("Grenade {}: no flight marker {}", self.Name(), Texts::GrenadeTipsPath);
  }
  _velocity = velocity;
  _gravity = gravity;
  if (GameWorld* world = GameWorld::Instance()) world->FlyingGrenade.emplace_back(self);
}

// The attacker's damage is read now, so the blast does not need the attacker to be there later. A
// player's value is added to the weapon's attack in Damage, while an enemy's or a friend's
// replaces it; for anyone else the weapon's attack stands alone. The player test comes first, so a
// player is never treated by group.
void Grenade::Activate(Actor* attacker, float delay) {
  _attacker = ShotOwner(attacker);
  attackerObject_ = attacker ? &attacker->Owner() : nullptr;
  attackerIsPlayer_ = attacker && attacker->IsPlayer();
  attackerReplacesDamage_ = false;
  attackerDamage_ = 0;
  if (attacker) {
    if (attackerIsPlayer_) {
      attackerDamage_ = attacker->GetPlayerAttackWithoutWeapon();
    } else if (attacker->GroupId == GameHelper::GroupEnemyId) {
      attackerDamage_ = attacker->GetEnemyDamage();
      attackerReplacesDamage_ = true;
    } else if (attacker->GroupId == GameHelper::GroupFriendId) {
      attackerDamage_ = attacker->GetFriendDamage();
      attackerReplacesDamage_ = true;
    }
  }
  if (delay <= 0) {
    LightFuse();
  } else {
    _isActivating = true;
    _activateTimer = delay;
  }
}

void Grenade::LightFuse() {
  _isActivating = false;
  _isActivated = true;
  _timer = Timer;
  if (IsActiveAndEnabled()) GrenadeList::Register(*this);
}

// Has no effect before the fuse is lit, since explode then returns at once.
void Grenade::OnHit() { explode(); }

void Grenade::OnFrame() {
  if (_hasExploded) return;
  float dt = dusk::World::Get().GetTime().deltaTime;
  if (_isActivating) {
    _activateTimer -= dt;
    // A fuse lit here goes on into the block below, so it starts to burn in this same frame.
    if (_activateTimer <= 0) LightFuse();
  }
  if (_isActivated) {
    // The test comes before the subtraction, so the blast falls one frame after the timer runs
    // out: 0.05 s in steps of 0.02 leaves 0.03, 0.01 and -0.01, and the fourth frame explodes.
    if (_timer <= 0) {
      explode();
      return;
    }
    _timer -= dt;
    // PreviewTime counts from the lighting of the fuse: with Timer 3 and PreviewTime 1, the
    // preview shows once less than 2 s are left.
    if (_timer < Timer - PreviewTime)
      ShowPreview();
    else
      HidePreview();
  }
  if (_isFlying) {
    dusk::Transform& t = GetTransform();
    // The bare path is recovered with the same offset that was added last frame, so this must come
    // before the decay. Only the path is stepped and bounced; the offset is laid on top again
    // afterwards. The exponential makes the decay independent of the frame rate: after half a
    // second about 14% of the offset is left.
    Vec3 path = t.Position() - _offset;
    _offset *= std::exp(-kOffsetDecay * dt);
    GrenadePath::Step(path, _velocity, dt, _gravity, Bounciness);
    t.SetPosition(path + _offset);
    if (ExplodeOnCollision && IsFoeNear()) explode();
  }
}

// A living actor of another group within ExplosionRadius is enough; nothing has to touch the
// grenade. With a radius of 3 it goes off as soon as such an actor's collider comes within 3 m.
bool Grenade::IsFoeNear() const {
  std::array<dusk::Collider*, kMaxColliders> found{};
  size_t count = dusk::PhysicsWorld::Get().OverlapSphere(GetTransform().Position(), ExplosionRadius, found,
                                                         Layers::CharacterLayerMasks, dusk::QueryTriggers::Ignore);
  for (size_t i = 0; i < count; ++i) {
    dusk::SceneObject& object = found[i]->Owner();
    if (!object.ActiveInHierarchy()) continue;
    Actor* actor = ColliderActor(object);
    if (actor && actor->IsAlive() && actor->GroupId != _attacker.GroupId) return true;
  }
  return false;
}

void Grenade::ShowPreview() {
  // The preview is made on the first call and kept; later calls only resize it and move it along
  // with the grenade.
  if (!_preview) {
    if (!ExplosionPreview) return;
    _preview = &ExplosionPreview->Instantiate();
    _preview->SetActive(true);
  }
  dusk::Transform& p = _preview->GetTransform();
  // The scale is the diameter, so a radius of 3 gives 6.
  p.SetLocalScale(Vec3(ExplosionPreviewRadius * 2));
  p.SetPosition(GetTransform().Position());
}

void Grenade::HidePreview() {
  if (dusk::SceneObject* preview = _preview.Get()) dusk::World::Get().Destroy(*preview);
  // The handle is emptied at once, so the next ShowPreview makes a new object.
  _preview.Reset();
}

void Grenade::explode() {
  if (_hasExploded || !_isActivated) return;
  Vec3 centre = GetTransform().Position();
  ThirdPersonCamera::Shake(centre, ShakeIntensity, ShakeDuration);
  // Set before any hit goes out: hits are delivered at once, and one that comes back to this
  // grenade as OnHit must not start a second blast.
  _hasExploded = true;
  if (Explosion) {
    dusk::SceneObject& effect = Explosion->Instantiate(centre, dusk::kIdentity);
    effect.SetActive(true);
  }

  receivers_.clear();
  std::array<dusk::Collider*, kMaxColliders> found{};
  size_t count = dusk::PhysicsWorld::Get().OverlapSphere(centre, ExplosionRadius, found, Layers::CharacterLayerMasks,
                                                         dusk::QueryTriggers::Collide);
  // Hits are delivered at once and may end other explosions or deaths: keep handles, not pointers.
  std::vector<dusk::Ref<dusk::Collider>> colliders(found.begin(), found.begin() + static_cast<long>(count));
  for (const dusk::Ref<dusk::Collider>& ref : colliders) {
    dusk::Collider* collider = ref.Get();
    // A handle may be empty by now because an earlier hit in this loop removed its collider.
    if (!collider || collider->IsTrigger() || collider->GetComponent<BodyPartHealth>()) continue;
    Vec3 point = collider->ClosestPoint(centre);
    float distance = dusk::Distance(point, centre);
    // Leaving out the rim keeps the fraction passed to Apply above 0.
    if (distance >= ExplosionRadius) continue;
    // When the closest point is the centre itself, the difference is zero and has no direction, so
    // the collider's own position gives it.
    Vec3 normal = point != centre ? dusk::Normalize(point - centre)
                                  : dusk::Normalize(collider->GetTransform().Position() - centre);
    Actor* actor = ColliderActor(collider->Owner());
    if (!actor || actor->GroupId == _attacker.GroupId) continue;
    // At 1 m of a 4 m radius the fraction is 0.75. Neither Apply here scales by it, so damage is
    // the same at every distance.
    Apply(collider->Owner(), point, normal, 1 - distance / ExplosionRadius);
  }

  if (WhiteScreen) EventDispatcher::TriggerEvent(Texts::EventGrenadeWhiteScreen);
  // The attacker may have gone since the throw, and then no buff is triggered.
  if (Actor* attacker = _attacker.actor.Get(); attacker && attacker->ActorBuffManager) {
    Hit hit;
    hit.Position = centre;
    // Record has to be called before the member is read, since it is what fills it.
    const std::vector<int>* buffs = Record() ? &WeaponInfo->BuffIds : nullptr;
    attacker->ActorBuffManager->TriggerBuff(BuffTriggerEvent::OnThrowItemExplode, buffs, &attacker->Owner(), hit,
                                            false);
  }
  // Comes last, because the hits above still read this grenade's position and attacker.
  dusk::World::Get().Destroy(Owner());
}

// With a weapon attack of 100, a player whose own attack is 40 deals 140, or 100 under
// IgnorePlayerDamage; an enemy with 25 deals 25. The growth by level is then added whoever threw
// it.
int Grenade::Damage() {
  const duskline::WeaponInfo* info = Record();
  int attack = info ? info->Attack : 0;
  int own = dusk::FloorToInt(attackerDamage_);  // Whole numbers already.
  int damage = attackerReplacesDamage_ ? own : attack;
  if (attackerIsPlayer_ && !IgnorePlayerDamage) damage += own;
  int level = UserData::AdditionalLevel + 1;
  // A section below 1 (a bad remote value) counts as 1.
  float section = static_cast<float>(std::max(StaticDatas::EnemyHPLevelSection, 1));
  // Started sections count in full: an AdditionalLevel of 9 makes level 10, and a section of 4
  // gives 2.5, rounded up to 3. With a growth of 2 the bonus is 3 * 10 * 2 = 60.
  float steps = std::ceil(static_cast<float>(level) / section);
  int grow = info ? info->LevelAttackGrow : 0;
  return damage + dusk::FloorToInt(steps * static_cast<float>(level) * static_cast<float>(grow));
}

void Grenade::Apply(dusk::SceneObject& target, Vec3 position, Vec3 normal, float /*fraction*/) {
  Actor* actor = target.GetComponent<Actor>();
  BodyPart* part = target.GetComponent<BodyPart>();
  if (!actor && part) actor = part->Owner.Get();
  if (!actor) return;
  int damage = Damage();
  CharacterMotor* motor = actor->Motor();
  if (motor && motor->IsRagdollMotor) {
    // A rig carried on its feet is out of the physics: the blast found its capsule, and knocks the whole rig.
    TvRagdoll* carried = actor->GetComponent<TvRagdoll>();
    // Settled before ToFaint, so the kind of push goes by the rig's state before the faint.
    if (carried && !carried->IsCarried()) carried = nullptr;
    actor->ToFaint();
    if (carried) {
      carried->AddExplosionForce(ExplosionForce * actor->ForceScale, GetTransform().Position(), ExplosionRadius,
                                 kUpwardsModifier);
    } else if (auto* body = target.GetComponent<dusk::RigidBody>()) {
      float scale = part && part->Owner ? actor->ForceScale : 1.0f;
      AddBlastBlow(*body, ExplosionForce * scale, GetTransform().Position(), ExplosionRadius, kUpwardsModifier);
    }
  }
  // The push above is given for each collider passed in, but the hit only once per actor. The
  // first collider of an actor to arrive therefore sets the target and position of its hit.
  if (!receivers_.insert(actor->UniqueId).second) return;
  const duskline::WeaponInfo* info = Record();
  Hit hit;
  hit.Attacker = attackerObject_;
  hit.Target = &target;
  hit.Type = HitType::Explosion;
  hit.IsExplosion = true;
  hit.IsAreaOfEffect = true;
  hit.WeaponPowerType = WeaponPowerType::None;
  hit.Position = position;
  hit.Normal = normal;
  hit.Damage = static_cast<float>(damage);
  hit.AdditionFactor = 0;
  hit.ReactionDelay = 0;
  hit.Pow = ExplosionForce;
  hit.Radius = ExplosionRadius;
  hit.BuffIds = _attacker.canAddToOtherBuffIds;
  if (info) {
    // The weapon's buffs follow the attacker's. Without a record, only the attacker's are passed
    // on.
    hit.BuffIds.insert(hit.BuffIds.end(), info->BuffIds.begin(), info->BuffIds.end());
    hit.WeaponFeatureMask = info->FeatureMask;
    hit.IgnoreHitAnim = info->IgnoreHitDamage;
    hit.IgnoreHitDamage = info->IgnoreHitDamage;
  }
  target.SendMessage("OnHit", hit);
}

void ToxicGrenade::Describe(dusk::Schema<ToxicGrenade>& s) {
  s.Inherit<Grenade>()
      .Field("DamageMultiplier", &ToxicGrenade::DamageMultiplier)
      .Field("Duration", &ToxicGrenade::Duration);
}

void ToxicGrenade::Apply(dusk::SceneObject& target, Vec3 position, Vec3 normal, float fraction) {
  Grenade::Apply(target, position, normal, fraction);
  // Hit boxes also arrive here, but only an object that carries the motor itself gets the buff.
  if (!target.GetComponent<CharacterMotor>()) return;
  DamageBuff* poison = target.GetComponent<DamageBuff>();
  if (!poison) poison = target.AddComponent<DamageBuff>();
  // One still running keeps its own multiplier until it ends: changing it now would undo it by the wrong factor.
  if (poison->IsRunning()) return;
  // Both values have to be in place before Launch starts the buff.
  poison->Duration = Duration;
  poison->Multiplier = DamageMultiplier;
  poison->Launch();
}

namespace GrenadeList {

namespace {
// Drops the handles of destroyed grenades on every access. All functions here go through it, so
// any call may shift the entries: an index holds only until the next call, and a loop over All
// must not call back into this list, even through an explosion.
std::vector<dusk::Ref<Grenade>>& List() {
  static std::vector<dusk::Ref<Grenade>> list;
  std::erase_if(list, [](const dusk::Ref<Grenade>& g) { return !g; });
  return list;
}
}  // namespace

const std::vector<dusk::Ref<Grenade>>& All() { return List(); }
int Count() { return static_cast<int>(List().size()); }
Grenade* Get(int index) {
  auto& list = List();
  return index >= 0 && index < static_cast<int>(list.size()) ? list[index].Get() : nullptr;
}
// Registering twice is harmless, which matters because both LightFuse and OnEnabled do it.
void Register(Grenade& grenade) {
  auto& list = List();
  dusk::Ref<Grenade> ref(grenade);
  if (std::find(list.begin(), list.end(), ref) == list.end()) list.push_back(ref);
}
void Unregister(Grenade& grenade) { std::erase(List(), dusk::Ref<Grenade>(grenade)); }

}  // namespace GrenadeList

}  // namespace duskline
