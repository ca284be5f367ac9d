#include "game/weapons/GameHelperShots.h"

#include <algorithm>
#include <array>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "engine/assets/Template.h"
#include "engine/audio/AudioClip.h"
#include "engine/base/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "game/ai/AIMovement.h"
#include "game/battle/GameWorld.h"
#include "game/characters/Actor.h"
#include "game/characters/ActorBuffManager.h"
#include "game/characters/Blows.h"
#include "game/characters/BodyPart.h"
#include "game/characters/CharacterMotor.h"
#include "game/characters/Hit.h"
#include "game/characters/ragdoll/TvRagdoll.h"
#include "game/core/AudioManager.h"
#include "game/core/EventDispatcher.h"
#include "game/core/GameHelper.h"
#include "game/core/GameRandom.h"
#include "game/core/Layers.h"
#include "game/data/GameDataManager.h"
#include "game/data/Texts.h"
#include "game/data/UserData.h"
#include "game/data/WeaponInfo.h"
#include "game/hud/ThirdPersonCamera.h"

namespace duskline {

ShotOwner::ShotOwner(Actor* owner) {
  if (!owner) return;
  actor = owner;
  GroupId = owner->GroupId;
  if (owner->ActorBuffManager) canAddToOtherBuffIds = owner->ActorBuffManager->canAddToOtherBuffIds;
}

namespace GameHelper {

namespace {

constexpr float kBulletHitRadius = 0.1f;
constexpr float kExplosionShakeIntensity = 500;  // before distance attenuation
constexpr float kExplosionShakeTime = 1;         // s
constexpr float kExplosionUpwardsModifier = 3;
constexpr float kZombieSoundInterval = 0.1f;  // s of game time
constexpr float kGroundRaise = 0.05f;         // m
constexpr int kTempWeaponSlot = 4;

float lastPlayRandomZombieSoundTime = 0;  // s of game time
/// The world whose clock the time above was read on. A new world (the next engine of the process) has its clock at
/// zero again: the last world's time would hold back its zombie sounds, and the random draws they make, until its
/// clock caught up.
dusk::Ref<GameWorld> lastPlayRandomZombieSoundWorld;

/// The actor a collider belongs to: the owner of its hit box, else an actor on it.
Actor* ActorOf(const dusk::SceneObject& object) {
  if (const BodyPart* part = object.GetComponent<BodyPart>()) return part->Owner.Get();
  return object.GetComponent<Actor>();
}

/// The owner's pass-on buffs, then the weapon's.
std::vector<int> HitBuffIds(const ShotOwner& owner, const WeaponInfo& weaponInfo) {
  std::vector<int> ids = owner.canAddToOtherBuffIds;
  ids.insert(ids.end(), weaponInfo.BuffIds.begin(), weaponInfo.BuffIds.end());
  return ids;
}

void SpawnHitEffect(const std::string& path, dusk::Vec3 point, dusk::Vec3 normal, float life) {
  if (path.empty()) return;
  GameWorld* world = GameWorld::Instance();
  if (!world) return;
  world->SpawnEffect(path, point, dusk::LookRotation(normal), life);
}

/// The radius of an explosion, and its effect made when the record names one. A weapon whose blast grows with its
/// level takes its level's radius only when it names an effect, since that effect is drawn at that radius; the
/// radius does not depend on whether the effect's template loads, so a missing picture never shrinks the damage.
float ExplosionRadiusAndEffect(dusk::Vec3 position, const WeaponInfo& weaponInfo) {
  float radius = weaponInfo.ExplodeRadius;
  if (weaponInfo.HitExplodeName.empty()) return radius;
  bool scaled = false;
  if (!weaponInfo.ExplodeOnHit && weaponInfo.ExplodeOnHitByLevelInfo)
    if (const WeaponLevelInfo* level =
            GameDataManager::GetWeaponLevelInfo(weaponInfo.ID, UserData::GetWeaponLevel(weaponInfo.ID))) {
      radius = level->BulletExplodeRadius;
      scaled = true;
    }
  dusk::Asset<dusk::Template> effect = dusk::Template::Load(weaponInfo.HitExplodeName);
  if (!effect) {
    // The damage still happens; only the picture is missing.
    dusk::log::Warning("explosion of weapon {}: no effect template \"{}\"", weaponInfo.ID, weaponInfo.HitExplodeName);
    return radius;
  }
  dusk::SceneObject& instance = effect->Instantiate(position, dusk::kIdentity);
  dusk::Destroy(instance, weaponInfo.HitExplodeLife);
  if (scaled) instance.GetTransform().SetLocalScale(dusk::Vec3(radius));
  return radius;
}

}  // namespace

void DoShootHit(dusk::Transform& hit, dusk::RigidBody* rb, dusk::Vec3 point, dusk::Vec3 normal,
                const WeaponInfo& weaponInfo, dusk::Vec3 force, const ShotOwner& owner, const Hit& hitStruct) {
  if (!rb) {
    SpawnHitEffect(weaponInfo.HitSceneName, point, normal, weaponInfo.HitSceneLife);
    return;
  }
  dusk::SceneObject& struck = hit.Owner();
  Actor* actor = ActorOf(struck);
  // A rig on its feet takes the push through its motor's hit, on the limb struck.
  const TvRagdoll* rig = actor ? actor->GetComponent<TvRagdoll>() : nullptr;
  if (!(rig && rig->IsConnected())) AddBlow(*rb, force * (actor ? actor->ForceScale : 1.0f));
  const dusk::SceneObject& bodyObject = rb->Owner();
  if (bodyObject.Layer() == Layers::CharacterLayer)
    SpawnHitEffect(weaponInfo.HitActorName, point, normal, weaponInfo.HitActorLife);
  SpawnHitEffect(weaponInfo.HitSceneName, point, normal, weaponInfo.HitSceneLife);
  if (!IsDamageable(bodyObject)) return;

  Hit record;
  record.Position = point;
  record.Normal = normal;
  record.Damage = hitStruct.Damage;
  record.AdditionFactor = hitStruct.AdditionFactor;
  record.Attacker = hitStruct.Attacker;
  record.Type = hitStruct.Type;
  record.ReactionDelay = hitStruct.ReactionDelay;
  record.Effects = hitStruct.Effects;
  record.Target = struck;
  record.Pow = dusk::Length(force);
  record.Radius = kBulletHitRadius;
  record.IsExplosion = false;
  record.IsAreaOfEffect = false;
  record.WeaponPowerType = GetWeaponPowerType(weaponInfo);
  record.WeaponFeatureMask = weaponInfo.FeatureMask;
  record.BuffIds = HitBuffIds(owner, weaponInfo);
  record.LastHitBodyPart = struck.GetComponent<BodyPart>();
  record.IsFirstBullet = hitStruct.IsFirstBullet;
  record.IgnoreHitAnim = hitStruct.IgnoreHitAnim;
  record.IgnoreHitDamage = hitStruct.IgnoreHitDamage;
  struck.SendMessage("OnHit", record);
}

void DoExplosion(dusk::Vec3 position, float /*radius*/, float power, const WeaponInfo& weaponInfo,
                 const ShotOwner& owner, const Hit& hitStruct) {
  const float radius = ExplosionRadiusAndEffect(position, weaponInfo);
  ThirdPersonCamera::Shake(position, kExplosionShakeIntensity, kExplosionShakeTime);

  // This call's own list and receivers: a victim's death may set off another explosion inside the loop below.
  std::array<dusk::Collider*, MaxQueryColliders> found{};
  const size_t count = dusk::PhysicsWorld::Get().OverlapSphere(
      position, radius, found, static_cast<uint32_t>(Layers::CharacterLayerMasks), dusk::QueryTriggers::Ignore);
  if (count == 0) return;
  std::vector<dusk::Ref<dusk::Collider>> colliders(found.begin(), found.begin() + static_cast<long>(count));
  std::unordered_set<int> receivers;
  // A body on a rig is found as many colliders, in no set order; its one hit lands on the one nearest the blast, so
  // that the part struck (a head shot among them) does not come down to the order of the search.
  std::unordered_map<int, std::pair<const dusk::Collider*, float>> nearest;
  for (const dusk::Ref<dusk::Collider>& handle : colliders)
    if (const Actor* actor = ActorOf(handle->Owner())) {
      const float distance = dusk::Distance(handle->ClosestPoint(position), position);
      auto [it, added] = nearest.try_emplace(actor->UniqueId, handle.Get(), distance);
      if (!added && distance < it->second.second) it->second = {handle.Get(), distance};
    }

  const WeaponPowerType powerType = GetWeaponPowerType(weaponInfo);
  const std::vector<int> buffIds = HitBuffIds(owner, weaponInfo);
  for (const dusk::Ref<dusk::Collider>& handle : colliders) {
    dusk::Collider* collider = handle.Get();
    if (!collider || collider->IsDestroying()) continue;  // gone meanwhile, through an earlier victim
    dusk::SceneObject& object = collider->Owner();
    Actor* actor = ActorOf(object);
    if (actor && actor->GroupId == owner.GroupId) continue;
    if (actor) {
      if (CharacterMotor* motor = actor->Motor(); motor && motor->IsRagdollMotor) {
        // A rig carried on its feet is out of the physics: the blast found its capsule, and knocks the whole rig.
        TvRagdoll* carried = actor->GetComponent<TvRagdoll>();
        if (carried && !carried->IsCarried()) carried = nullptr;
        actor->ToFaint();
        if (carried)
          carried->AddExplosionForce(power * actor->ForceScale, position, radius, kExplosionUpwardsModifier);
        else if (dusk::RigidBody* body = collider->AttachedBody())
          AddBlastBlow(*body, power * actor->ForceScale, position, radius, kExplosionUpwardsModifier);
      }
      if (nearest[actor->UniqueId].first != collider || !receivers.insert(actor->UniqueId).second) continue;
    }
    Hit record;
    record.Position = collider->ClosestPoint(position);
    record.Normal = dusk::Normalize(position - object.GetTransform().Position());
    record.Damage = hitStruct.Damage;
    record.AdditionFactor = hitStruct.AdditionFactor;
    record.Attacker = hitStruct.Attacker;
    record.ReactionDelay = hitStruct.ReactionDelay;
    record.Effects = hitStruct.Effects;
    record.Type = HitType::Explosion;
    record.Target = object;
    record.Pow = power;
    record.Radius = radius;
    record.IsExplosion = true;
    record.IsAreaOfEffect = true;
    record.WeaponPowerType = powerType;
    record.WeaponFeatureMask = weaponInfo.FeatureMask;
    record.BuffIds = buffIds;
    record.LastHitBodyPart = object.GetComponent<BodyPart>();
    record.IgnoreHitAnim = hitStruct.IgnoreHitAnim;
    record.IgnoreHitDamage = hitStruct.IgnoreHitDamage;
    record.IsFirstBullet = false;
    object.SendMessage("OnHit", record);
  }
}

bool IsDamageable(const dusk::SceneObject& obj) {
  return obj.Layer() == Layers::CharacterLayer || obj.CompareTag("GasTank") || obj.CompareTag("ExplosiveBarrel");
}

WeaponPowerType GetWeaponPowerType(const WeaponInfo& weaponInfo) {
  switch (weaponInfo.Type) {
    case WeaponMasterType::Pistol:
    case WeaponMasterType::SubmachineGun: return WeaponPowerType::Light;
    case WeaponMasterType::Rifle:
    case WeaponMasterType::Shotgun: return WeaponPowerType::Middle;
    case WeaponMasterType::Sniper:
    case WeaponMasterType::RPGLauncher:
    case WeaponMasterType::GrenadeLauncher: return WeaponPowerType::Heavy;
    default: return WeaponPowerType::None;
  }
}

bool IsFeature(const WeaponInfo& info, WeaponFeatureType feature) {
  return (info.FeatureMask & static_cast<int>(feature)) != 0;
}

bool IsFeature(const Hit& hit, WeaponFeatureType feature) {
  return (hit.WeaponFeatureMask & static_cast<int>(feature)) != 0;
}

void TriggerPlayerBuff(int buffId) {
  BuffData* const* found = GameDataManager::BuffDataDic.Find(buffId);
  const BuffData* buff = found ? *found : nullptr;
  if (!buff) return;
  GameWorld* world = GameWorld::Instance();
  Actor* player = world ? world->CurrentPlayer.Get() : nullptr;
  if (!player) return;
  const auto has = [&](BuffTriggerEvent e) {
    return std::find(buff->TriggerEvents.begin(), buff->TriggerEvents.end(), e) != buff->TriggerEvents.end();
  };
  if (buff->AffectType == BuffType::TempWeapon) {
    player->AddOneWeapon(static_cast<int>(buff->AffectValue), kTempWeaponSlot, false);
    EventDispatcher::TriggerEvent(Texts::EventEquipTempWeapon);
    return;
  }
  if (!player->ActorBuffManager) return;
  if (has(BuffTriggerEvent::AtOnce)) {
    const std::vector<int> ids{buffId};
    player->ActorBuffManager->TriggerBuff(BuffTriggerEvent::AtOnce, &ids, &player->Owner(), Hit{}, false);
  } else if (has(BuffTriggerEvent::Attach)) {
    player->ActorBuffManager->AttachBuffToActor(buff->Id, &player->Owner(), nullptr);
  }
}

void FreeActorSpawnRadius(dusk::Vec3 position, dusk::Quat rotation, float radius) {
  std::array<dusk::Collider*, MaxQueryColliders> found{};
  const size_t count = dusk::PhysicsWorld::Get().OverlapSphere(
      position, radius, found, static_cast<uint32_t>(Layers::CharacterLayerMasks), dusk::QueryTriggers::Ignore);
  const GameWorld* world = GameWorld::Instance();
  const Actor* player = world ? world->CurrentPlayer.Get() : nullptr;
  for (size_t i = 0; i < count; ++i) {
    const Actor* actor = found[i]->GetComponent<Actor>();
    if (!actor || actor == player) continue;
    if (AIMovement* movement = AIMovement::GetMovement(actor))
      movement->ToAvoidFrom(position, dusk::Rotate(rotation, dusk::kForward), 1.0f);
  }
}

dusk::Vec3 AlignToGround(dusk::Vec3 position, float hight) {
  dusk::RaycastHit hit;
  if (dusk::PhysicsWorld::Get().Linecast(position + dusk::kUp * hight, position - dusk::kUp * hight, &hit,
                                         static_cast<uint32_t>(Layers::SceneLayerMasks), dusk::QueryTriggers::Ignore))
    return hit.point + dusk::kUp * kGroundRaise;
  return position;
}

void PlayRandomZombieSound(dusk::Vec3 position) {
  GameWorld* world = GameWorld::Instance();
  if (lastPlayRandomZombieSoundWorld != world) {
    lastPlayRandomZombieSoundWorld = world;
    lastPlayRandomZombieSoundTime = 0;
  }
  const float now = GameTime();
  if (!(now - lastPlayRandomZombieSoundTime > kZombieSoundInterval)) return;
  lastPlayRandomZombieSoundTime = now;
  const std::string* path = world ? PickRandom(world->ZombieSounds) : nullptr;
  if (path) AudioManager::PlayClipAtPoint(dusk::Asset<dusk::AudioClip>::Load(*path), position, 1.0f);
}

}  // namespace GameHelper
}  // namespace duskline
