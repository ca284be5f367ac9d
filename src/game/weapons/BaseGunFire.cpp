// BaseGun: the frame step, spread, the ray cast, shots, projectiles and the secondary bullet. Laser beams and the
// sniper slow motion are in BaseGunSight.cpp.
#include <cmath>

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/components/TrailRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "game/battle/GameWorld.h"
#include "game/battle/PropAreas.h"
#include "game/characters/Actor.h"
#include "game/characters/BodyPart.h"
#include "game/characters/BodyPartHealth.h"
#include "game/characters/CharacterHealth.h"
#include "game/characters/CharacterMotor.h"
#include "game/characters/EffectInfluenceData.h"
#include "game/characters/Hit.h"
#include "game/core/EventDispatcher.h"
#include "game/core/GameHelper.h"
#include "game/core/GameRandom.h"
#include "game/core/Layers.h"
#include "game/data/StaticDatas.h"
#include "game/data/Texts.h"
#include "game/data/WeaponInfo.h"
#include "game/hud/ThirdPersonCamera.h"
#include "game/services/ShakeManager.h"
#include "game/weapons/BaseGun.h"
#include "game/weapons/BulletShield.h"
#include "game/weapons/Gun.h"
#include "game/weapons/GunEffects.h"
#include "game/weapons/IGunAction.h"
#include "game/weapons/IGunListener.h"
#include "game/weapons/Laser.h"
#include "game/weapons/ProjectileScript.h"

namespace duskline {

namespace {

constexpr float kCustomOriginSlack = 0.5f;  // m a custom ray origin may lie behind the gun
constexpr float kShotPow = 5;
constexpr float kShotRadius = 0.1f;
constexpr float kPumpDelay = 0.1f;          // s
constexpr float kSniperBulletLead = 0.1f;   // m the sniper bullet starts ahead of the muzzle
constexpr float kSpawnOffsetSide = 0.001f;  // the pattern's x and z are in thousandths
constexpr float kSpawnOffsetUp = 0.5f;      // its y in halves

// Some weapon types share a hit type: a launcher reports as Sniper and a minigun as Rifle. A type
// with no case of its own counts as Pistol.
HitType HitTypeOf(WeaponType type) {
  switch (type) {
    case WeaponType::Pistol: return HitType::Pistol;
    case WeaponType::Rifle: return HitType::Rifle;
    case WeaponType::Shotgun: return HitType::Shotgun;
    case WeaponType::Sniper: return HitType::Sniper;
    case WeaponType::Launcher: return HitType::Sniper;
    case WeaponType::Minigun: return HitType::Rifle;
    case WeaponType::Explosive: return HitType::Explosion;
    default: return HitType::Pistol;
  }
}

/// The player's bonus damage factor of a shot: the battle's first- and last-bullet bonuses and the overdraft buff.
float ShotAddition(const BaseGun& gun, const Actor& owner) {
  // The bonuses below add up from 0, and a shooter other than the player gets none of them.
  if (!owner.IsPlayer()) return 0;
  float addition = 0;
  const GameWorld* world = GameWorld::Instance();
  const EffectInfluenceData* bonus = world ? &world->BuffProperty : nullptr;
  if (bonus && bonus->FirstBullet && gun.IsFullyLoaded()) addition += StaticDatas::FirstBulletDamageFactor;
  if (bonus && bonus->LastBullet && dynamic_cast<const Gun*>(&gun) && gun.LoadedBulletsLeft() == 1)
    addition += StaticDatas::LastBulletDamageFactor;
  // The lower the health, the larger the bonus: at a health fraction of 0.3 it adds 0.7, at full
  // health nothing.
  if (owner.IsOverdraft()) addition += 1 - owner.HealthFraction();
  return addition;
}

/// The object a component sits on (CharacterHealth's own Owner() names its actor).
dusk::SceneObject& ObjectOf(const dusk::Component& component) { return component.Owner(); }

// A body part answers with its owner, even if that is null; only an object without one is asked
// for its own Actor. Parents are not searched.
Actor* ActorOf(const dusk::SceneObject& object) {
  if (const BodyPart* part = object.GetComponent<BodyPart>()) return part->Owner.Get();
  return object.GetComponent<Actor>();
}

/// The object itself or the nearest parent with a health; none when that health is 0 or below.
CharacterHealth* HealthTargetOf(const dusk::SceneObject& object) {
  CharacterHealth* health = object.GetComponentInParent<CharacterHealth>();
  return health && health->Health > 0 ? health : nullptr;
}

// SpawnProjectile() calls this after its last move, so that shifting the new object into place
// leaves no streak behind it.
void ClearTrails(dusk::SceneObject& object) {
  std::vector<dusk::TrailRenderer*> trails;
  object.GetComponentsInChildren(trails, true);
  for (dusk::TrailRenderer* trail : trails) trail->Clear();
}

}  // namespace

// ---- Frame step

void BaseGun::OnFrame() {
  // fire() raises isSlotCamera for a sniper shot and endSlowMotion() lowers it; in between, the
  // time scale is driven from here.
  if (isSlotCamera) updateSlowMotion();
}

void BaseGun::refreshFrameGuards() {
  // A hidden gun misses its frame hooks, so the guards follow the world's frame count instead.
  const uint64_t frame = dusk::GameTime().frameCount;
  // The first call in a frame clears both guards and later calls leave them alone, so each entry
  // point has to call this before it reads them.
  if (guardFrame_ == frame) return;
  guardFrame_ = frame;
  _hasUpdatedThisFrame = false;
  _hasManuallyUpdated = false;
}

// Lets a caller run the step at a moment of its choosing. A second call in the same frame does
// nothing, and OnAfterFrame() then skips its own run. Unlike that one, this does not look at
// whether the world is suspended.
void BaseGun::UpdateManually() {
  refreshFrameGuards();
  if (_hasUpdatedThisFrame) return;
  _hasUpdatedThisFrame = true;
  _hasManuallyUpdated = true;
  Frame();
}

// The regular run of the step, for frames in which UpdateManually() was not called. Without a
// world or during a suspension it returns before setting the guard, so a manual call can still run
// the step in that frame.
void BaseGun::OnAfterFrame() {
  refreshFrameGuards();
  if (_hasUpdatedThisFrame) return;
  const GameWorld* world = GameWorld::Instance();
  if (!world || world->IsSuspended) return;
  _hasUpdatedThisFrame = true;
  Frame();
}

// One step of the gun: count the timers down, fire what is due, end the burst when its time is up,
// refresh beams and sight, then drop the requests that hold for one step only.
void BaseGun::Frame() {
  _hasJustFired = false;
  const float dt = GameHelper::deltaTime();
  // _isGoingToFire outlives the step, while _isFiringOnNextUpdate is cleared at its end. A request
  // made during the cooldown is therefore raised again each step until a pass of the firing loop
  // clears it.
  if (_isGoingToFire) _isFiringOnNextUpdate = true;
  if (_hitWait >= 0) _hitWait -= dt;
  _fireWait -= dt;

  CharacterMotor* motor = Motor.Get();
  Actor* actor = motor ? motor->GetActor() : nullptr;
  const float rate = Rate * (actor ? actor->AttackRateFactor() : 1.0f);
  // No motor or actor: the gun cannot fire. A rate of 0 or less (or not a number) never fires either.
  if (_isFiringOnNextUpdate && _isAllowed && _fireWait < 0 && motor && actor && rate > 0) {
    const float interval = 1.0f / rate;
    float delay = 0;
    bool anyShot = false;
    bool secondarySeen = false;
    // Makes up for shots that fell due within one long frame. With a rate of 10 and a wait of
    // -0.25 the wait goes to -0.15, -0.05 and 0.05: three passes, with delays of 0, 0.1 and 0.2 s.
    // The rate check above keeps the interval positive, without which this would not end.
    while (_fireWait < 0) {
      bool pelletFired = false;
      for (int n = 1; n <= BulletsPerShot; ++n) {
        // Checked again for each pellet, because fire() may have used up a round. When one round
        // pays for the whole shot, a single loaded round is enough for all the pellets.
        if (LoadedBulletsLeft() < 1) break;
        if (fire(delay, !ConsumeSingleBulletPerShot, n, BulletsPerShot)) pelletFired = true;
        if (secondaryFire(delay, !ConsumeSingleBulletPerShot)) secondarySeen = true;
      }
      // With ConsumeSingleBulletPerShot a shot of eight pellets costs one round, taken here after
      // the last pellet. Otherwise fire() takes a round for each pellet, eight in all.
      if (pelletFired && ConsumeSingleBulletPerShot) Consume();
      if (secondarySeen && ConsumeSingleBulletPerShot) SecondaryConsume();
      if (pelletFired) {
        anyShot = true;
        for (IGunListener* l : _listeners) l->OnFire(delay);
        if (Fired) Fired();
        // Fetched anew, as the listeners and the Fired callback have run since the motor was last
        // read.
        if (CharacterMotor* m = Motor.Get()) {
          if (PumpAfterFire) m->InputPump(kPumpDelay);
          m->InputRecoil(Recoil.Vertical, Recoil.Horizontal);
          ThirdPersonCamera::Shake(m, Recoil.ShakeIntensity, Recoil.ShakeTime);
          if (const Actor* a = m->GetActor(); a && a->IsPlayer()) {
            EventDispatcher::TriggerEvent(Texts::EventDoFire);
            ShakeManager::LightShake();
          }
        }
      } else {
        // Reached with an empty magazine, but also when fire() refused each pellet, for example
        // because a friend stood in the line. The interval is spent in either case.
        for (IGunListener* l : _listeners) l->OnEmptyFire();
        if (EmptyFire) EmptyFire();
      }
      delay += interval;
      _fireWait += interval;
      _isGoingToFire = false;
    }
    if (anyShot) {
      // A burst announces its start once: while shots keep renewing _lastFireElaspe this stays
      // false. Guns that shoot once per pull announce each shot.
      if (_lastFireElaspe <= 0 || ShootType == ShootType::Once) {
        if (CharacterMotor* m = Motor.Get()) m->NotifyStartGunFire(*this);
        if (FireStarted) FireStarted();
        if (IsLaserBullet)
          if (dusk::SceneObject* beam = CurrentLaserBllet.Get()) beam->SetActive(true);
      }
      // Each shot restarts the burst timer. With a FireDuration of 0.2 s and a shot every 0.1 s it
      // does not run out until the firing ends, and then StopFire() is called below.
      _lastFireElaspe = FireDuration;
      if (dusk::Transform* barrel = Barrel.Get()) barrel->LookAt(RaycastTarget());
      if (CharacterMotor* m = Motor.Get()) m->FiredCount += 1;
    }
  }

  if (_lastFireElaspe > 0) {
    _lastFireElaspe -= dusk::GameTime().deltaTime;
    if (_lastFireElaspe < 0) StopFire();
  }

  // Runs in frames without a shot as well, so the beam follows the aim for as long as it is
  // switched on.
  if (IsLaserBullet)
    if (dusk::SceneObject* beam = CurrentLaserBllet.Get(); beam && beam->ActiveSelf()) updateLaserBeams();

  _isFiringOnNextUpdate = false;
  // Has to be cleared before adjustLaser(): its ray starts at the gun itself, and the minimum
  // distance meant for a custom origin would cut off near hits.
  _isUsingCustomRaycast = false;
  // Idle time must not pile up as owed shots. Without this, a gun left alone for two seconds would
  // fire them all in one frame at the next request.
  if (_fireWait < 0) _fireWait = 0;

  if (Laser* laser = _laser.Get(); laser && Motor) {
    laser->Alpha = Motor->IsZooming() ? 1.0f : 0.0f;
    adjustLaser();
  }
  // Extra spread lasts for one step, so whoever wants it has to set it again before the next one.
  _additionalError = 0;
  _errorMultiplier = 1;
}

void BaseGun::StopFire() {
  _lastFireElaspe = 0;
  for (IGunListener* l : _listeners) l->OnCeaseFire();
  if (CharacterMotor* m = Motor.Get()) m->NotifyStopGunFire(*this);
  if (FireStopped) FireStopped();
  if (IsLaserBullet) setLaserBeamsActive(false, false);
}

void BaseGun::setLaserBeamsActive(bool beam, bool extra) {
  if (dusk::SceneObject* b = CurrentLaserBllet.Get()) b->SetActive(beam);
  for (const auto& sub : subLasers)
    if (dusk::SceneObject* s = sub.Get()) s->SetActive(extra);
}

// ---- Spread and ray cast

dusk::Vec3 BaseGun::calculateRaycastDirection(dusk::Vec3 target, dusk::Vec3 origin) {
  const dusk::Vec3 f = dusk::Normalize(target - origin);
  // The full width of the spread; each axis takes half of it to either side. With an Error of 4, a
  // multiplier of 1.5 and an addition of 1 the width is 7, and a and b are drawn from -3.5 to 3.5.
  const float e = _additionalError + Error * _errorMultiplier;
  const float h = e / 2;
  float a = GameRandom().Range(-h, h);
  float b = GameRandom().Range(-h, h);
  // Close to vertical, the up axis is nearly parallel to the aim and their cross product nearly
  // zero, which would leave no usable side axis. The forward axis takes over there.
  const dusk::Vec3 up = (f.y > 0.99f || f.y < -0.99f) ? dusk::kForward : dusk::kUp;
  const dusk::Vec3 side = dusk::Cross(up, f);
  if (h > 0.1f && a * a + b * b >= h * h) {
    const float l = std::sqrt(a * a + b * b);
    a = GameRandom().Range(-1.0f, 1.0f) * a / (h * l);
    b = GameRandom().Range(-1.0f, 1.0f) * b / (h * l);
  }
  return dusk::AngleAxis(a, side) * (dusk::AngleAxis(b, up) * f);
}

dusk::RaycastHit BaseGun::Raycast(dusk::Vec3 origin, dusk::Vec3 direction, bool& isFriend, bool friendCheck,
                                  bool ignoreShield, bool ignoreFriend) {
  float minDistance = 0;
  if (_isUsingCustomRaycast) {
    const float behind = dusk::Distance(Origin(), RaycastOrigin());
    // A custom origin may lie far from the gun, and what stands between the two must not stop the
    // shot. With an origin 3 m away, hits at 2.5 m or nearer are skipped.
    if (behind > kCustomOriginSlack) minDistance = behind - kCustomOriginSlack;
  }
  const size_t count = dusk::PhysicsWorld::Get().RaycastAll(dusk::Ray{origin, direction}, Distance, _hits,
                                                            static_cast<uint32_t>(Layers::InputAimLayerMasks),
                                                            dusk::QueryTriggers::Collide);
  // Starts beyond the ray's length, so that the first acceptable hit passes the distance test.
  float best = 10 * Distance;
  isFriend = false;
  dusk::RaycastHit result;
  CharacterMotor* motor = Motor.Get();
  const dusk::Transform* self = motor ? &motor->GetTransform() : nullptr;
  const Actor* shooter = motor ? motor->GetActor() : nullptr;

  for (size_t i = 0; i < count; ++i) {
    const dusk::RaycastHit& hit = _hits[i];
    if (!hit.collider) continue;
    const dusk::SceneObject& object = hit.collider->Owner();
    const dusk::Transform& t = object.GetTransform();
    // The shooter's own colliders, on the motor's object or below it, do not stop the ray.
    if (self && (&t == self || t.IsChildOf(*self))) continue;
    if (ignoreShield && object.Layer() == Layers::ShieldLayer) continue;
    // The hits are not assumed to be sorted: the loop keeps the nearest so far and drops those at
    // the same distance or farther.
    if (!(hit.distance < best)) continue;
    // The comparison is strict, so even with a minimum of 0 a hit reported at distance 0 is
    // skipped.
    if (!(hit.distance > minDistance)) continue;

    bool isShield = false;
    if (hit.collider->IsTrigger() && !object.GetComponent<BodyPartHealth>()) {
      // Other triggers count only as a shield that faces the shot.
      if (!BulletShield::Facing(hit)) continue;
      isShield = true;
    } else if (!hit.collider->IsTrigger()) {
      // A solid object whose health is not registering hits is passed through, and what lies
      // behind it can be the result.
      if (const CharacterHealth* health = object.GetComponent<CharacterHealth>(); health && !health->IsRegisteringHits)
        continue;
    }

    if (!isShield && friendCheck && (_isIgnoringSelf || _hasFireCondition || ignoreFriend)) {
      // A target without health left comes back as null here, so a dead friend does not hold the
      // fire.
      const CharacterHealth* target = HealthTargetOf(object);
      if (!target) {
        isFriend = false;
      } else if (_isIgnoringSelf && motor && &ObjectOf(*target) == &motor->Owner()) {
        isFriend = true;
      } else if (_hasFireCondition || ignoreFriend) {
        const Actor* targetActor = ObjectOf(*target).GetComponent<Actor>();
        // Two sources for the friendly side: the shooter's own when the caller asks with
        // ignoreFriend, otherwise the side set with the fire condition. Without a shooter it is
        // -1.
        const int side = ignoreFriend ? (shooter ? shooter->Side : -1) : _fireConditionSide;
        isFriend = targetActor && targetActor->Side == side;
      } else {
        isFriend = false;
      }
    }
    result = hit;
    best = hit.distance;
  }
  return result;
}

bool BaseGun::CheckHitFriend() {
  // The AI holds its aim and fire on this answer: whether the ray's first target is of the shooter's own side.
  bool isFriend = false;
  const dusk::Vec3 origin = RaycastOrigin();
  // Looks straight along the aim, without spread. The scattered ray of fire() can still meet
  // something else, so that method repeats the friend test on its own ray.
  Raycast(origin, dusk::Normalize(RaycastTarget() - origin), isFriend, true, false, true);
  return isFriend;
}

// Makes no friend test, so the object returned may be on the shooter's own side. It is the one
// carrying the health, which can be a parent of the collider that was struck.
dusk::SceneObject* BaseGun::FindCurrentAimedHealthTarget() {
  bool isFriend = false;
  const dusk::Vec3 origin = RaycastOrigin();
  const dusk::RaycastHit hit =
      Raycast(origin, dusk::Normalize(RaycastTarget() - origin), isFriend, false, false, false);
  if (!hit.collider) return nullptr;
  CharacterHealth* health = HealthTargetOf(hit.collider->Owner());
  return health ? &ObjectOf(*health) : nullptr;
}

// ---- Shots

bool BaseGun::fire(float delay, bool consume, int index, int count) {
  (void)delay;
  duskline::WeaponInfo* record = WeaponInfo();
  CharacterMotor* motor = Motor.Get();
  Actor* owner = motor ? motor->GetActor() : nullptr;
  // fire() returns false only before a round is consumed, here or at a friend in the line, so
  // Frame() can treat false as a pellet that was not fired.
  if (!record || !motor || !owner) return false;

  const dusk::Vec3 origin = RaycastOrigin();
  dusk::Vec3 direction = calculateRaycastDirection(RaycastTarget(), origin);
  // Fans the pellets around the world's up axis. The index starts at 1: five pellets with a
  // ScatteringAngle of 30 are turned by -9, -3, 3, 9 and 15, on top of the random spread.
  if (Scattering && count > 0)
    direction = dusk::AngleAxis((static_cast<float>(index) / count - 0.5f) * ScatteringAngle, dusk::kUp) * direction;

  bool isFriend = false;
  const dusk::RaycastHit hit = Raycast(origin, direction, isFriend, true, false, false);
  motor->KeepAiming();
  if (isFriend) {
    // The shot is held back and costs nothing, yet the flag still reports the attempt.
    _hasJustFired = true;
    return false;
  }

  const float damage = Damage * motor->DamageMultiplier;
  // Has to come before Consume(): the first- and last-bullet bonuses read the number of loaded
  // rounds, which must still include this one.
  const float addition = ShotAddition(*this, *owner);
  const GameWorld* world = GameWorld::Instance();
  if (consume) Consume();
  const dusk::Vec3 end = hit.collider ? hit.point : origin + direction * Distance;

  const bool sniperSlowMotion = world && world->IsSniperMode && Type == WeaponType::Sniper;
  // Stops the world and arms updateSlowMotion(), which raises the time scale again by unscaled
  // time, counted from totalTime. The bullet reference is emptied so that the check after spawning
  // can tell whether this shot produced one.
  if (sniperSlowMotion) {
    dusk::World::Get().SetTimeScale(0);
    dusk::World::Get().SetFixedDeltaTime(minimumFixedStep());  // the world stands still: the ramp's least step
    isSlotCamera = true;
    totalTime = 0;
    slowMotionBullet_.Reset();
  }

  // An explosive goes off at the gun's own origin and ends here; its ray has served only for the
  // friend test.
  if (Type == WeaponType::Explosive) {
    if (WhiteScreen) EventDispatcher::TriggerEvent(Texts::EventGrenadeWhiteScreen);
    Hit blast;
    blast.Attacker = Owner();
    blast.Damage = damage;
    blast.AdditionFactor = addition;
    blast.IsFirstBullet = IsFullyLoaded();
    blast.IgnoreHitAnim = blast.IgnoreHitDamage = record->IgnoreHitDamage;
    GameHelper::DoExplosion(Origin(), record->ExplodeRadius, record->ExplodeForce, *record, ShotOwner(owner), blast);
    _hasJustFired = true;
    return true;
  }

  if (IGunAction* view = GunAction.Get()) view->OnFire();
  Hit shot;
  shot.Position = hit.collider ? hit.point : end;
  shot.Normal = -direction;
  shot.Damage = damage;
  shot.AdditionFactor = addition;
  fillShot(shot, *record, *motor, *owner, hit, Type);

  // A gun with a bullet prefab leaves the damage to the projectile. Laser guns skip this even with
  // a prefab and hit at once through deliverRayHit().
  if (Bullet && !IsLaserBullet) {
    const std::vector<BulletSpawnInfo>* pattern = nullptr;
    int bulletCount = 1;
    if (record->UseLevelBulletCount && weaponLevelInfo && weaponLevelInfo->BulletCount >= 1) {
      // The list for n bullets is stored at n - 1: a BulletCount of 3 reads BulletSpawnInfos[2],
      // which must hold at least three entries to be used.
      const size_t list = static_cast<size_t>(weaponLevelInfo->BulletCount - 1);
      if (list < record->BulletSpawnInfos.size() &&
          record->BulletSpawnInfos[list].size() >= static_cast<size_t>(weaponLevelInfo->BulletCount)) {
        pattern = &record->BulletSpawnInfos[list];
        bulletCount = weaponLevelInfo->BulletCount;
      }
    }
    // Without a complete pattern for the level, one plain projectile.
    for (int k = 0; k < bulletCount; ++k) {
      const dusk::Vec3 offsetPos = pattern ? (*pattern)[static_cast<size_t>(k)].Position : dusk::Vec3(0.0f);
      const dusk::Vec3 offsetAngle = pattern ? (*pattern)[static_cast<size_t>(k)].Angle : dusk::Vec3(0.0f);
      // Each projectile gets the whole hit: the damage is not divided among them.
      SpawnProjectile(shot, *record, end, offsetPos, offsetAngle, hit.collider);
    }
    // With no bullet left to watch, the world has to be released at once.
    if (sniperSlowMotion && !slowMotionBullet_) endSlowMotion();
    _hasJustFired = true;
    return true;
  }

  if (sniperSlowMotion) endSlowMotion();  // a ray shot has no bullet to follow
  deliverRayHit(shot, hit, origin, direction);
  _hasJustFired = true;
  return true;
}

void BaseGun::deliverRayHit(const Hit& templateHit, dusk::RaycastHit hit, dusk::Vec3 origin, dusk::Vec3 direction) {
  if (!hit.collider) return;
  duskline::WeaponInfo* record = WeaponInfo();
  // A piercing weapon casts again along the same line with shields left out, so the hit goes to
  // what stands behind. If nothing does, the chained enemies get no hit either.
  if (record && GameHelper::IsFeature(*record, WeaponFeatureType::Through)) {
    bool ignored = false;
    hit = Raycast(origin, direction, ignored, false, true, false);
    if (!hit.collider) return;
  }
  const CharacterMotor* motor = Motor.Get();
  const Actor* shooter = motor ? motor->GetActor() : nullptr;
  const Actor* victim = ActorOf(hit.collider->Owner());
  // Members of the shooter's group are spared. An object without an actor, such as a prop, still
  // gets the message.
  if (!(victim && shooter && victim->GroupId == shooter->GroupId)) {
    Hit record = templateHit;
    record.Target = hit.collider->Owner();
    hit.collider->Owner().SendMessage("OnHit", record);
  }
  // The chain beams' enemies; any of them may have died of an earlier hit of this shot.
  const std::vector<dusk::Ref<Actor>> chained = laserEnemys;
  // Limited by the number of chain beams as well: with five enemies in range and three beams, the
  // first three are hit. The list is a copy, so a handler of OnHit that changes laserEnemys does
  // not disturb the loop.
  for (size_t i = 0; i < chained.size() && i < subLasers.size(); ++i) {
    Actor* enemy = chained[i].Get();
    if (!enemy || !enemy->IsAlive()) continue;
    CharacterMotor* enemyMotor = enemy->Motor();
    if (!enemyMotor) continue;
    Hit record = templateHit;
    record.Position = enemy->BodyPosition();
    enemyMotor->Owner().SendMessage("OnHit", record);
  }
}

void BaseGun::SpawnProjectile(const Hit& hit, duskline::WeaponInfo& record, dusk::Vec3 end, dusk::Vec3 offsetPos,
                              dusk::Vec3 offsetAngle, dusk::Collider* struck) {
  const dusk::Vec3 origin = Origin();
  // With the end point on the muzzle there is no direction to look along, so the projectile keeps
  // the identity rotation.
  const dusk::Quat facing = dusk::LengthSq(end - origin) > 0 ? dusk::LookRotation(end - origin) : dusk::kIdentity;
  dusk::SceneObject& projectile = Bullet->Instantiate(origin, facing);
  dusk::Transform& t = projectile.GetTransform();
  // Moved before it is turned, so the offset is measured along the line of aim and not along the
  // pattern's own angle. A pattern position of (500, 1, 0) becomes 0.5 sideways and 0.5 up.
  t.Translate({offsetPos.x * kSpawnOffsetSide, offsetPos.y * kSpawnOffsetUp, offsetPos.z * kSpawnOffsetSide},
              dusk::Space::Self);
  t.Rotate(offsetAngle, dusk::Space::Self);
  const GameWorld* world = GameWorld::Instance();
  const bool sniper = world && world->IsSniperMode && Type == WeaponType::Sniper;
  if (sniper) t.Translate({0, 0, kSniperBulletLead}, dusk::Space::Self);
  if (record.UseLevelBulletScale && weaponLevelInfo) t.SetLocalScale(dusk::Vec3(weaponLevelInfo->BulletScale));
  ClearTrails(projectile);

  CharacterMotor* motor = Motor.Get();
  Actor* owner = motor ? motor->GetActor() : nullptr;
  if (ProjectileScript* script = projectile.GetComponent<ProjectileScript>()) {
    script->WeaponInfo = &record;
    script->Owner = owner;
    script->GroupId = owner ? owner->GroupId : -1;
    script->OriginPrefab = Bullet;
    script->Init(hit);
    if (sniper && struck) script->AimAt(*struck, end);
  } else if (struck) {
    // A projectile without a script cannot deliver the hit itself, so whatever the ray struck gets
    // it right away.
    struck->Owner().SendMessage("OnHit", hit);
  }
  // An attracting round pulls for its shooter as it flies, at its template's own radius and force.
  if (PropAdsorption* pull = projectile.GetComponent<PropAdsorption>()) pull->Init(owner, 0, 1);
  // Comes last, so the projectile goes active with its position, owner and hit already set.
  projectile.SetActive(true);
  // With several projectiles the last one spawned is the one that slow motion watches.
  if (sniper && isSlotCamera) {
    slowMotionBullet_ = projectile;
    slowMotionWatchesBullet_ = true;
  }
  if (dusk::SceneObject* visible = CurrentBullet.Get()) visible->SetActive(false);
}

bool BaseGun::secondaryFire(float delay, bool consume) {
  (void)delay;
  if (!SecondaryBullet) return false;
  const float now = GameHelper::GameTime();
  if (now - lastSecondaryFireTime < SecondaryBulletCD) return false;
  // A SecondaryBulletRate of 0.25 lets about one roll in four through. A failed roll does not
  // start the cooldown, so the next pellet may roll again.
  if (GameRandom().Range(0.0f, 1.0f) > SecondaryBulletRate) return false;
  duskline::WeaponInfo* record = WeaponInfo();
  CharacterMotor* motor = Motor.Get();
  Actor* owner = motor ? motor->GetActor() : nullptr;
  if (!record || !motor || !owner) return false;

  const dusk::Vec3 origin = SecondaryOrigin();
  const dusk::Vec3 direction = calculateRaycastDirection(RaycastSecondaryTarget(), origin);
  bool isFriend = false;
  const dusk::RaycastHit hit = Raycast(origin, direction, isFriend, true, false, false);
  if (isFriend) return false;

  // The cooldown starts only now, when the shot is certain; one held back for a friend leaves it
  // untouched.
  lastSecondaryFireTime = now;
  const float damage = Damage * motor->DamageMultiplier;
  const float addition = ShotAddition(*this, *owner);
  if (consume) SecondaryConsume();
  const dusk::Vec3 end = hit.collider ? hit.point : origin + direction * Distance;
  Hit shot;
  shot.Position = end;
  shot.Normal = -direction;
  shot.Damage = damage;
  shot.AdditionFactor = addition;
  fillShot(shot, *record, *motor, *owner, hit, SecondaryType);

  const dusk::Quat facing = dusk::LengthSq(end - origin) > 0 ? dusk::LookRotation(end - origin) : dusk::kIdentity;
  dusk::SceneObject& bullet = SecondaryBullet->Instantiate(origin, facing);
  ClearTrails(bullet);
  if (ProjectileScript* script = bullet.GetComponent<ProjectileScript>()) {
    script->WeaponInfo = record;
    script->Owner = owner;
    script->GroupId = owner->GroupId;
    script->OriginPrefab = SecondaryBullet;
    script->Init(shot);
  } else {
    // Without a script the bullet is only for show, and the hit is dealt as for a ray shot,
    // chained enemies included.
    deliverRayHit(shot, hit, origin, direction);
  }
  bullet.SetActive(true);
  return true;
}

// Fills in what both kinds of shot share. Position, normal, damage and bonus factor are left to
// the caller.
void BaseGun::fillShot(Hit& shot, const duskline::WeaponInfo& record, CharacterMotor& motor, Actor& owner,
                       const dusk::RaycastHit& hit, WeaponType type) const {
  shot.Attacker = motor.Owner();
  if (hit.collider) shot.Target = hit.collider->Owner();
  // Uses the type passed in and not the gun's own, because the secondary bullet has its own
  // SecondaryType.
  shot.Type = HitTypeOf(type);
  shot.Effects = Effects;
  shot.IsExplosion = false;
  shot.IsAreaOfEffect = false;
  shot.WeaponPowerType = GameHelper::GetWeaponPowerType(record);
  shot.ReactionDelay = DamageResponseWaitTime;
  shot.Pow = kShotPow;
  shot.Radius = kShotRadius;
  // The shot owner's buffs come first and the weapon's are appended; an id found in both stays in
  // the list twice.
  shot.BuffIds = ShotOwner(&owner).canAddToOtherBuffIds;
  shot.BuffIds.insert(shot.BuffIds.end(), record.BuffIds.begin(), record.BuffIds.end());
  shot.WeaponFeatureMask = record.FeatureMask;
  shot.IsFirstBullet = IsFullyLoaded();
  shot.IgnoreHitAnim = shot.IgnoreHitDamage = record.IgnoreHitDamage;
}

}  // namespace duskline
