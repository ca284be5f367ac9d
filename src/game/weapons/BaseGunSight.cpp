// BaseGun: the chain laser beams, the laser sight and the sniper's slow motion.
#include <algorithm>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "game/battle/GameWorld.h"
#include "game/characters/Actor.h"
#include "game/core/GameHelper.h"
#include "game/data/StaticDatas.h"
#include "game/data/WeaponInfo.h"
#include "game/weapons/BaseGun.h"
#include "game/weapons/Laser.h"
#include "game/weapons/LaserScope.h"
#include "game/weapons/ProjectileScript.h"

namespace duskline {

namespace {

constexpr float kSlowMotionScale1 = 0.01f;  // time scale at the end of the first ramp
constexpr float kSlowMotionScale2 = 0.2f;   // and of the second
constexpr float kPierceRecovery = 0.25f;    // time scale regained per real second after a pierce past the ramp

}  // namespace

// ---- Laser beams and sight

void BaseGun::updateLaserBeams() {
  laserEnemys.clear();
  dusk::SceneObject* beam = CurrentLaserBllet.Get();
  const dusk::Vec3 target = RaycastTarget();
  if (beam) beam->GetTransform().LookAt(target);
  const dusk::Vec3 origin = RaycastOrigin();
  const dusk::Vec3 direction = calculateRaycastDirection(target, origin);
  bool isFriend = false;
  const dusk::RaycastHit hit = Raycast(origin, direction, isFriend, true, true, true);

  duskline::WeaponInfo* record = WeaponInfo();
  const GameWorld* world = GameWorld::Instance();
  // Chain beams come from the level record; without one they stay off.
  if (!isFriend && hit.collider && GameHelper::IsDamageable(hit.collider->Owner()) && weaponLevelInfo && record &&
      world) {
    const float radius = weaponLevelInfo->LaserRadius * record->DefaultLaserRadius;
    for (const auto& [id, enemyRef] : world->currentEnemies) {
      const Actor* enemy = enemyRef.Get();
      if (!enemy || !enemy->IsAlive()) continue;
      if (dusk::Distance(enemy->GetTransform().Position(), hit.point) <= radius) laserEnemys.emplace_back(enemyRef);
    }
  }
  for (size_t i = 0; i < subLasers.size(); ++i) {
    dusk::SceneObject* sub = subLasers[i].Get();
    if (!sub) continue;
    Actor* enemy = i < laserEnemys.size() ? laserEnemys[i].Get() : nullptr;
    if (!enemy) {
      sub->SetActive(false);
      continue;
    }
    sub->SetActive(true);
    const dusk::Vec3 body = enemy->BodyPosition();
    sub->GetTransform().SetPosition(hit.point);
    sub->GetTransform().LookAt(body);
    if (i < subLaserScopes.size())
      for (const auto& scope : subLaserScopes[i])
        if (LaserScope* s = scope.Get()) s->AssignLaser(hit.point, body);
  }
}

void BaseGun::adjustLaser() {
  Laser* laser = _laser.Get();
  if (!laser) return;
  bool isFriend = false;
  const dusk::Vec3 origin = Origin();
  const dusk::Vec3 direction = Direction();
  const dusk::RaycastHit hit = Raycast(origin, direction, isFriend, false, false, false);
  laser->Setup(origin, hit.collider ? hit.point : origin + direction * Distance);
}

// ---- Sniper slow motion

float BaseGun::minimumFixedStep() { return StaticDatas::DefualtFixedDeltaTime * kSlowMotionScale1; }

void BaseGun::updateSlowMotion() {
  const GameWorld* world = GameWorld::Instance();
  if (world && world->IsSuspended) return;  // a pause owns the time scale meanwhile
  // A spent round lingers while its trail fades: the ramp ends with its flight, not with the object.
  const dusk::SceneObject* bullet = slowMotionBullet_.Get();
  const ProjectileScript* round = bullet ? bullet->GetComponent<ProjectileScript>() : nullptr;
  if (slowMotionWatchesBullet_ && (!bullet || (round && round->IsDespawned()))) {
    endSlowMotion();
    return;
  }
  const float unscaled = dusk::GameTime().unscaledDeltaTime;
  float scale = -1;
  if (totalTime <= unscaleTargetTime1) {
    totalTime += unscaled;
    scale = dusk::Lerp(0.0f, kSlowMotionScale1, totalTime / unscaleTargetTime1);
  } else if (totalTime <= unscaleTargetTime2) {
    totalTime += unscaled;
    scale = dusk::Lerp(kSlowMotionScale1, kSlowMotionScale2, totalTime / unscaleTargetTime2);
  } else if (dusk::GameTime().timeScale < kSlowMotionScale2) {
    // A round that pierced a target after the ramp slowed the world to a crawl for the rest of its flight, a
    // minute and more into open sky: the crawl shows the pierce, then climbs back to the ramp's end.
    scale = std::min(kSlowMotionScale2, dusk::GameTime().timeScale + kPierceRecovery * unscaled);
  }
  if (scale < 0) return;
  dusk::World::Get().SetTimeScale(scale);
  dusk::World::Get().SetFixedDeltaTime(std::max(StaticDatas::DefualtFixedDeltaTime * scale, minimumFixedStep()));
}

void BaseGun::endSlowMotion() {
  if (!isSlotCamera) return;
  isSlotCamera = false;
  slowMotionWatchesBullet_ = false;
  slowMotionBullet_.Reset();
  dusk::World::Get().SetTimeScale(1);
  dusk::World::Get().SetFixedDeltaTime(StaticDatas::DefualtFixedDeltaTime);
}

}  // namespace duskline
