#include "game/weapons/ProjectileScript.h"

#include <algorithm>
#include <string>

#include "engine/animation/ClipAnimation.h"
#include "engine/assets/Template.h"
#include "engine/audio/AudioClip.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/components/Camera.h"
#include "engine/render/components/TrailRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "game/battle/BattleManager.h"
#include "game/battle/GameWorld.h"
#include "game/battle/PropAreas.h"
#include "game/battle/PropForceFieldEmitter.h"
#include "game/characters/Actor.h"
#include "game/characters/ActorBuffManager.h"
#include "game/characters/BodyPart.h"
#include "game/core/AudioManager.h"
#include "game/core/GameHelper.h"
#include "game/core/GameRandom.h"
#include "game/core/Layers.h"
#include "game/data/GameDataManager.h"
#include "game/data/StaticDatas.h"
#include "game/data/UserData.h"
#include "game/weapons/BulletShield.h"
#include "game/weapons/Grenade.h"
#include "game/weapons/GunEffects.h"
#include "game/weapons/IHitable.h"

namespace duskline {

using dusk::Vec3;

namespace {

constexpr float kHomingSearchRadius = 100;  ///< m around the struck actor.
constexpr float kSniperSlowMotion = 0.01f;  ///< Time scale while a sniper bullet passes through a target.
constexpr float kSplitYaw = 5;              ///< Degrees each half of a split turns aside.
constexpr float kBulletFadeSeconds = 2;     ///< Trail and smoke fade before the object goes.
constexpr float kHitSceneLife = 0.5f;       ///< s.
constexpr int kMostPassesAStep = 8;         ///< Bodies a piercing round tests along one step.
constexpr float kPassGap = 0.01f;           ///< m past a pierced body where the path's test goes on.

bool IsSniperMode() {
  GameWorld* world = GameWorld::Instance();
  return world && world->IsSniperMode;
}

dusk::SceneObject* SniperCamera() {
  GameWorld* world = GameWorld::Instance();
  return world ? world->SniperModeBulletCamera.Get() : nullptr;
}

/// The actor a struck body belongs to: its own Actor, else the owner of its hit box.
Actor* StruckActor(dusk::SceneObject& object) {
  if (Actor* actor = object.GetComponent<Actor>()) return actor;
  if (BodyPart* part = object.GetComponent<BodyPart>()) return part->Owner.Get();
  return nullptr;
}

/// The projectile and each object below it on the projectile's own layer go to `layer`; a part the template put on
/// a layer of its own (a shootable rocket's hit box, on the missile layer) keeps it.
void MoveToLayer(dusk::SceneObject& projectile, int layer) {
  const int own = projectile.Layer();
  std::vector<dusk::Transform*> open{&projectile.GetTransform()};
  while (!open.empty()) {
    dusk::Transform* t = open.back();
    open.pop_back();
    if (t->Owner().Layer() == own) t->Owner().SetLayer(layer);
    for (dusk::Transform* c : t->Children()) open.push_back(c);
  }
}

}  // namespace

void ProjectileScript::Describe(dusk::Schema<ProjectileScript>& s) {
  s.Field("force", &ProjectileScript::force)
      .Field("UseTransmitForce", &ProjectileScript::UseTransmitForce)
      .Field("TransmitForce", &ProjectileScript::TransmitForce)
      .Field("despawnTime", &ProjectileScript::despawnTime)
      .Field("radius", &ProjectileScript::radius)
      .Field("power", &ProjectileScript::power)
      .Field("isArrow", &ProjectileScript::isArrow)
      .Field("ExplosionSummonPrefab", &ProjectileScript::ExplosionSummonPrefab)
      .Field("ExplosionSoundClip", &ProjectileScript::ExplosionSoundClip)
      .Field("smokeDelayCount", &ProjectileScript::smokeDelayCount);
}

void ProjectileScript::OnCreated() {
  lastPos = GetTransform().Position();
  rb = GetComponent<dusk::RigidBody>();
  collider = GetComponent<dusk::Collider>();
}

void ProjectileScript::OnEnabled() { Register<ProjectileScript>(); }

void ProjectileScript::OnDisabled() { UnRegister<ProjectileScript>(); }

void ProjectileScript::OnDestroyed() {
  // A projectile removed with what it sticks in must not take the bullet camera along.
  if (ridesSniperCamera_) EndSniperSlowMotion();
}

bool ProjectileScript::HasFeature(WeaponFeatureType feature) const {
  return WeaponInfo && GameHelper::IsFeature(*WeaponInfo, feature);
}

bool ProjectileScript::IsHoming() const { return ownerTracksAnother_ || HasFeature(WeaponFeatureType::TrackAnother); }

void ProjectileScript::Init(const Hit& hitStruct) {
  Actor* owner = Owner.Get();
  // A split copy keeps its parent's copy of the owner when the owner is already gone.
  if (owner) {
    owner_ = ShotOwner(owner);
    ownerIsPlayer_ = owner->IsPlayer();
    ownerTracksAnother_ = owner->IsTrackAnother();
    ownerPierces_ = ownerIsPlayer_ && owner->IsThroughBullet();
    ownerSplits_ = owner->IsSplitBullet();
  }
  dusk::SceneObject& self = Self();
  if (ownerIsPlayer_) {
    MoveToLayer(self, Layers::PlayerBulletLayer);
    WeaponLevelInfo =
        WeaponInfo ? GameDataManager::GetWeaponLevelInfo(WeaponInfo->ID, UserData::GetWeaponLevel(WeaponInfo->ID))
                   : nullptr;
  } else {
    MoveToLayer(self, Layers::BulletLayer);
    WeaponLevelInfo = nullptr;
  }
  SelectVisualVariant();

  if (!IsSniperMode() && rb) rb->AddForce(GetTransform().Forward() * force);
  if (collider) collider->SetEnabled(false);
  dusk::Ref<ProjectileScript> handle(this);
  Invoke(despawnTime, [handle]() {
    if (ProjectileScript* p = handle.Get()) p->DoDestroy();
  });

  currentHitStruct = hitStruct;
  if (radius > 0) currentHitStruct.IsExplosion = false;

  isTracking = false;
  trackingTarget.Reset();
  if (WeaponInfo && WeaponInfo->CanTraceOther) {
    if (HasFeature(WeaponFeatureType::TrackAnother)) {
      remainTraceTimes = 0;
      // The level record holds the draws; without one there are none.
      if (WeaponLevelInfo)
        for (int i = 0; i < WeaponLevelInfo->BulletTraceMaxTimes; ++i)
          if (RollChance(WeaponLevelInfo->BulletTraceProb)) ++remainTraceTimes;
    }
    if (ownerTracksAnother_) remainTraceTimes = std::max(remainTraceTimes, 1);
  }
  if (WeaponInfo && WeaponInfo->TraceTarget) {
    isTracking = true;
    GameWorld* world = GameWorld::Instance();
    if (GroupId == GameHelper::GroupPlayerId) {
      trackingTarget = world ? world->FindAngleClosestEnemy(GetTransform(), true) : nullptr;
    } else {
      trackingTarget = world ? world->CurrentPlayer : dusk::Ref<Actor>();
    }
  }

  if (ownerPierces_) remainPenetrateTimes = 9999;
  if (HasFeature(WeaponFeatureType::Through)) ApplyPiercingFeature();
  impactMask_ = ownerPierces_ || HasFeature(WeaponFeatureType::Through) ? Layers::FireObjectsNoShieldLayerMasks
                                                                        : Layers::FireObjectsLayerMasks;

  dusk::RaycastHit hit;
  if (CastStep(hit)) {
    lastPos = GetTransform().Position();
    GetTransform().SetPosition(hit.point);
    OnHitTriggerEnter(hit);
  }

  if (IsSniperMode() && !isDespawned) {
    if (dusk::SceneObject* camera = SniperCamera()) {
      dusk::Transform& ct = camera->GetTransform();
      ct.SetParent(&GetTransform(), false);
      ct.SetLocalPosition({0, 0, 0});
      ct.SetLocalRotation(dusk::kIdentity);
      if (auto* clip = camera->GetComponent<dusk::ClipAnimation>()) {
        clip->Player().Play();
        clip->Sample();
      }
      camera->SetActive(true);
      ridesSniperCamera_ = true;
    }
  }
}

void ProjectileScript::SelectVisualVariant() {
  dusk::SceneObject& self = Self();
  dusk::SceneObject* chosen = self.FindChild("effect" + std::to_string(GroupId));
  if (!chosen) chosen = self.FindChild("effect");
  if (!chosen) return;
  for (dusk::Transform* child : GetTransform().Children()) {
    dusk::SceneObject& o = child->Owner();
    if (&o != chosen && o.Name().starts_with("effect")) o.SetActive(false);
  }
  baseEffect = chosen;
  bullet = chosen->FindChild("bullet");
  smoke = chosen->FindChild("smoke");
  if (smoke) smoke->SetActive(false);
}

void ProjectileScript::ApplyPiercingFeature() {
  // Level-based piercing needs the player's level record.
  if (!WeaponLevelInfo) return;
  remainPenetrateTimes = WeaponLevelInfo->PenetrateCount + 1;
  float scale = WeaponLevelInfo->PenetrateRadius;
  GetTransform().SetLocalScale(Vec3(scale));
  dusk::TrailRenderer* trail = Self().GetComponentInChildren<dusk::TrailRenderer>(true);
  if (trail) trail->WidthMultiplier *= scale;
}

Vec3 ProjectileScript::FlightPosition() const { return rb ? rb->Position() : GetTransform().Position(); }

bool ProjectileScript::CastStep(dusk::RaycastHit& hit) const {
  if (!rb) return false;
  Vec3 velocity = rb->Velocity();
  float length = dusk::Length(velocity) * dusk::World::Get().GetTime().fixedDeltaTime;
  // From where the body is, not where its transform shows it: an interpolated transform lags the body by up to a
  // step, and a test from there would leave the end of each step's path (up to 48 m of a sniper round's) untested.
  return CastPath({FlightPosition(), dusk::Normalize(velocity)}, length, hit);
}

bool ProjectileScript::CastPath(const dusk::Ray& ray, float length, dusk::RaycastHit& hit) const {
  const bool solid = dusk::PhysicsWorld::Get().Raycast(ray, length, &hit, static_cast<uint32_t>(impactMask_),
                                                       dusk::QueryTriggers::Ignore);
  if ((impactMask_ & Layers::ShieldLayerMask) == 0) return solid;
  // A shield is a trigger, which the cast above passes: its face stops the round as it stops a gun's ray, short of
  // the body behind it.
  const Actor* shooter = owner_.actor.Get();
  dusk::RaycastHit shield;
  if (!BulletShield::Cast(ray, solid ? hit.distance : length, shooter ? &shooter->GetTransform() : nullptr, shield))
    return solid;
  hit = shield;
  return true;
}

void ProjectileScript::OnFixedUpdate() {
  if (isDespawned || !rb) return;
  if (IsSniperMode() && !setVelocityOver) {
    setVelocityOver = true;
    // The step is slowed with the world here: pushed over it, the round would crawl at a hundredth of its speed
    // and the slow motion would last its whole life. It gets the push of a step at full speed instead.
    rb->AddForce(GetTransform().Forward() * (force * StaticDatas::DefualtFixedDeltaTime), dusk::ForceMode::Impulse);
  }
  if (smokeDelayCount > 0 && smoke) {
    if (--smokeDelayCount == 0) smoke->SetActive(true);
  }
  Vec3 velocity = rb->Velocity();
  if (dusk::LengthSq(velocity) > 0) GetTransform().SetRotation(dusk::LookRotation(velocity));
  if (isTracking) {
    Actor* target = trackingTarget.Get();
    if (target && target->IsAlive()) {
      Vec3 direction = dusk::Normalize(target->BodyPosition() - FlightPosition());
      if (dusk::LengthSq(direction) > 0) {
        GetTransform().SetRotation(dusk::LookRotation(direction));
        rb->SetVelocity(direction * dusk::Length(velocity));
      }
    } else {
      isTracking = false;
    }
  }
  if (const dusk::Collider* aimed = aimedAt_.Get()) {
    const Vec3 to = aimed->GetTransform().TransformPoint(aimedPoint_) - FlightPosition();
    // Once past the point (it moved behind the round) the round flies straight on.
    if (dusk::Dot(to, velocity) > 0) {
      const Vec3 direction = dusk::Normalize(to);
      GetTransform().SetRotation(dusk::LookRotation(direction));
      rb->SetVelocity(direction * dusk::Length(velocity));
    } else {
      aimedAt_.Reset();
    }
  }
  FlyStep();
}

void ProjectileScript::FlyStep() {
  const Vec3 start = FlightPosition();
  lastPos = start;
  dusk::RaycastHit hit;
  if (!CastStep(hit)) return;
  const Vec3 direction = dusk::Normalize(rb->Velocity());
  float left = dusk::Length(rb->Velocity()) * dusk::World::Get().GetTime().fixedDeltaTime;
  const Actor* passed = nullptr;
  for (int i = 0; i < kMostPassesAStep; ++i) {
    Actor* struck = hit.body ? StruckActor(hit.body->Owner()) : nullptr;
    // Another part of the body it has just flown through is the same zombie, not a second hit.
    if (!struck || struck != passed) {
      GetTransform().SetPosition(hit.point);
      if (OnHitTriggerEnter(hit) || isDespawned) return;
      passed = struck;
    }
    // Flown on through: the rest of the step's path is tested from just past the point, so that a pierced zombie
    // does not hide the next one along the line.
    left -= dusk::Length(hit.point - lastPos) + kPassGap;
    lastPos = hit.point + direction * kPassGap;
    if (left <= 0 || !CastPath({lastPos, direction}, left, hit)) break;
  }
  // The body flies on from where it was, as if nothing had held it.
  GetTransform().SetPosition(start);
  lastPos = start;
}

bool ProjectileScript::OnHitTriggerEnter(const dusk::RaycastHit& hit) {
  if (!hit.collider || isDespawned) return false;
  dusk::SceneObject& struck = hit.collider->Owner();
  if (struck.Layer() == Layers::ResistantWallLayer) {
    BodyPart* part = struck.GetComponent<BodyPart>();
    Actor* wallOwner = part ? part->Owner.Get() : nullptr;
    if (wallOwner && wallOwner->GroupId == GroupId) return false;
  }
  aimedAt_.Reset();
  Vec3 normal = dusk::Normalize(lastPos - hit.point);
  if (GameHelper::IsDamageable(struck)) {
    // A damageable object without a body is neither hit nor stops the projectile.
    if (hit.body && !HitActor(hit, *hit.body, normal)) return false;
  } else {
    HitOther(hit, normal);
  }
  NotifyStruck(struck);
  return true;
}

bool ProjectileScript::HitActor(const dusk::RaycastHit& hit, dusk::RigidBody& body, Vec3 normal) {
  Actor* actor = StruckActor(body.Owner());
  if (actor && (actor->GroupId == GroupId || !actor->IsAlive())) return false;
  dusk::Ref<Actor> actorRef(actor);
  bool sameAsLast = (IsHoming() || isSplit) && actor && actorRef == lastHitTarget;
  if (!sameAsLast) {
    if (WeaponInfo && WeaponInfo->ExplodeOnHit) {
      DoExplosion();
    } else if (WeaponInfo) {
      GameHelper::DoShootHit(hit.collider->GetTransform(), &body, hit.point, normal, *WeaponInfo, -PushForce() * normal,
                             owner_, currentHitStruct);
      if (ownerIsPlayer_ && WeaponInfo->ExplodeOnHitByLevelInfo && WeaponLevelInfo &&
          RollChance(WeaponLevelInfo->BulletExplodeProb))
        DoExplosion();
    }
    if (IsHoming() && remainTraceTimes > 0) {
      if (actorRef) {
        --remainTraceTimes;
        GameWorld* world = GameWorld::Instance();
        Actor* next =
            world ? world->FindDistanceClosestEnemy(actorRef->GetTransform(), true, kHomingSearchRadius) : nullptr;
        if (next) {
          isTracking = true;
          trackingTarget = next;
          GetTransform().LookAt(next->BodyPosition());
        }
      }
    } else {
      bool throughFeature = HasFeature(WeaponFeatureType::Through) && remainPenetrateTimes > 0;
      if (ownerPierces_ || throughFeature) {
        --remainPenetrateTimes;
        if (IsSniperMode()) {
          dusk::World::Get().SetTimeScale(kSniperSlowMotion);
          dusk::World::Get().SetFixedDeltaTime(StaticDatas::DefualtFixedDeltaTime * kSniperSlowMotion);
        }
        return false;
      }
      // One that exploded is already gone and sticks nowhere.
      if (isArrow && !isDespawned)
        ArrowHit(hit);
      else
        DoDestroy();
    }
  }
  if (actorRef) {
    lastHitTarget = actorRef;
    if ((ownerSplits_ || HasFeature(WeaponFeatureType::Split)) && !isSplit) Split(actorRef.Get());
  }
  return true;
}

void ProjectileScript::HitOther(const dusk::RaycastHit& hit, Vec3 normal) {
  if (hit.collider->Owner().Layer() == Layers::ForceFieldLayer) HitForceField(hit, normal);
  if (WeaponInfo && WeaponInfo->ExplodeOnHit) DoExplosion();
  if (GunEffects* effects = currentHitStruct.Effects.Get(); effects && effects->HitScene) {
    if (BattleManager* battle = BattleManager::Current)
      battle->GameFxSpawner(&effects->HitScene->Prototype(), hit.point, dusk::LookRotation(normal), kHitSceneLife);
  }
  if (isArrow && !isDespawned)
    ArrowHit(hit);
  else
    DoDestroy();
}

void ProjectileScript::NotifyStruck(dusk::SceneObject& struck) {
  if (auto* marker = struck.GetComponent<DespawnParentBullet>()) marker->OnHit();
  if (ownerIsPlayer_) {
    if (Grenade* grenade = struck.GetComponent<Grenade>()) grenade->OnHit();
  }
  // A rocket that explodes on a balloon pops it as well; a bullet's own hit has already reached it.
  if (IHitable* hitable = struck.GetComponentInParent<IHitable>()) hitable->OnHit(currentHitStruct);
}

void ProjectileScript::DoExplosion() {
  if (isHitted) return;
  isHitted = true;
  Vec3 centre = GetTransform().Position();
  if (ExplosionSummonPrefab) {
    dusk::RaycastHit ground;
    if (dusk::PhysicsWorld::Get().Linecast(centre + dusk::kUp, centre - dusk::kUp * 10.0f, &ground,
                                           Layers::GroundLayerMasks, dusk::QueryTriggers::Ignore))
      centre = ground.point;
  }
  if (WeaponInfo) GameHelper::DoExplosion(centre, radius, power, *WeaponInfo, owner_, currentHitStruct);
  // The owner's own buffs fire only while the owner lives.
  if (Actor* owner = owner_.actor.Get(); owner && owner->ActorBuffManager && WeaponInfo) {
    Hit hit = currentHitStruct;
    hit.Position = centre;
    owner->ActorBuffManager->TriggerBuff(BuffTriggerEvent::OnBulletExplode, &WeaponInfo->BuffIds, &owner->Owner(), hit,
                                         false);
  }
  if (ExplosionSoundClip) {
    dusk::Camera* camera = dusk::Camera::Main();
    AudioManager::PlayClipAtPoint(ExplosionSoundClip, camera ? camera->GetTransform().Position() : centre, 1.0f);
  }
  if (ExplosionSummonPrefab) {
    BattleManager* battle = BattleManager::Current;
    dusk::Transform* pool =
        battle ? battle->GameFxSpawner(&ExplosionSummonPrefab->Prototype(), centre + dusk::kUp * 0.05f, dusk::kIdentity)
               : nullptr;
    if (PropLaya* laya = pool ? pool->Owner().GetComponent<PropLaya>() : nullptr) {
      Actor* owner = owner_.actor.Get();
      laya->Init(owner ? &owner->Owner() : nullptr, currentHitStruct.Damage * 0.5f);
    }
  }
  DoDestroy();
}

void ProjectileScript::HitForceField(const dusk::RaycastHit& hit, Vec3 normal) {
  PropForceFieldEmitter* emitter = hit.collider->Owner().GetComponentInParent<PropForceFieldEmitter>();
  Vec3 point = hit.point;
  if (!emitter || !emitter->IsHitEmitter(this, point)) return;
  GetTransform().SetPosition(hit.point);
  Hit record;
  record.Attacker = currentHitStruct.Attacker;
  record.Type = currentHitStruct.Type;
  record.Effects = currentHitStruct.Effects;
  record.Damage = currentHitStruct.Damage;
  record.AdditionFactor = currentHitStruct.AdditionFactor;
  record.ReactionDelay = currentHitStruct.ReactionDelay;
  record.Target = hit.collider->Owner();
  record.Position = point;
  record.Normal = normal;
  record.Pow = -PushForce();
  record.Radius = 0.1f;
  record.IsFirstBullet = currentHitStruct.IsFirstBullet;
  if (WeaponInfo) {
    record.WeaponPowerType = GameHelper::GetWeaponPowerType(*WeaponInfo);
    record.WeaponFeatureMask = WeaponInfo->FeatureMask;
    record.BuffIds = owner_.canAddToOtherBuffIds;
    record.BuffIds.insert(record.BuffIds.end(), WeaponInfo->BuffIds.begin(), WeaponInfo->BuffIds.end());
  }
  emitter->OnHit(record);
}

void ProjectileScript::ArrowHit(const dusk::RaycastHit& hit) {
  if (rb) rb->SetKinematic(true);
  GetTransform().SetPosition(hit.point);
  if (hit.collider) GetTransform().SetParent(&hit.collider->GetTransform(), true);
}

void ProjectileScript::AimAt(dusk::Collider& struck, Vec3 point) {
  aimedAt_ = &struck;
  aimedPoint_ = struck.GetTransform().InverseTransformPoint(point);
}

void ProjectileScript::EndSniperSlowMotion() {
  if (ridesSniperCamera_) {
    ridesSniperCamera_ = false;
    if (dusk::SceneObject* camera = SniperCamera()) {
      camera->GetTransform().SetParent(nullptr, true);
      camera->SetActive(false);
    }
  }
  dusk::World::Get().SetTimeScale(1);
  dusk::World::Get().SetFixedDeltaTime(StaticDatas::DefualtFixedDeltaTime);
}

void ProjectileScript::DoDestroy() {
  if (isDespawned) return;
  if (IsSniperMode() || ridesSniperCamera_) EndSniperSlowMotion();
  isDespawned = true;
  dusk::World& world = dusk::World::Get();
  if (!bullet) {
    world.Destroy(Self());
    return;
  }
  bullet->SetActive(false);
  if (rb) rb->SetKinematic(true);
  world.Destroy(Self(), kBulletFadeSeconds);
}

void ProjectileScript::Split(Actor* target) {
  if (!OriginPrefab) return;
  const dusk::Transform& t = GetTransform();
  Vec3 euler = t.EulerAnglesWorld();
  for (float yaw : {-kSplitYaw, kSplitYaw}) {
    dusk::SceneObject& copy = OriginPrefab->Instantiate(t.Position(), dusk::Euler(euler + Vec3(0, yaw, 0)));
    auto* projectile = copy.GetComponent<ProjectileScript>();
    if (!projectile) {
      dusk::World::Get().Destroy(copy);
      continue;
    }
    if (auto* trail = copy.GetComponentInChildren<dusk::TrailRenderer>(true)) trail->Clear();
    projectile->WeaponInfo = WeaponInfo;
    projectile->Owner = Owner;
    projectile->GroupId = GroupId;
    projectile->OriginPrefab = OriginPrefab;
    projectile->owner_ = owner_;
    projectile->ownerIsPlayer_ = ownerIsPlayer_;
    projectile->ownerTracksAnother_ = ownerTracksAnother_;
    projectile->ownerPierces_ = ownerPierces_;
    projectile->ownerSplits_ = ownerSplits_;
    projectile->isSplit = true;
    projectile->lastHitTarget = target;
    projectile->Init(currentHitStruct);
    copy.SetActive(true);
  }
}

void DespawnParentBullet::OnHit() {
  ProjectileScript* projectile = Owner().GetComponentInParent<ProjectileScript>();
  if (!projectile) return;
  if (!projectile->IsHitted() && projectile->WeaponInfo && projectile->WeaponInfo->ExplodeOnHit)
    projectile->DoExplosion();
  else
    projectile->DoDestroy();
}

}  // namespace duskline
