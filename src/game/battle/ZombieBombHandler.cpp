#include "game/battle/ZombieBombHandler.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/battle/GameWorld.h"
#include "game/characters/Actor.h"
#include "game/characters/CharacterMotor.h"
#include "game/characters/Hit.h"
#include "game/data/GameDataManager.h"
#include "game/data/StaticDatas.h"
#include "game/data/UserData.h"
#include "game/weapons/GameHelperShots.h"

namespace duskline {

void ZombieBombHandler::Init(Actor& actor) {
  bindActor = &actor;
  CharacterMotor* motor = actor.Motor();
  dusk::Transform* chest = motor ? motor->GetBone(dusk::HumanBone::Chest) : nullptr;
  if (chest) {
    dusk::Transform& t = GetTransform();
    t.SetParent(chest, false);
    t.SetLocalPose(dusk::kZero3, dusk::kIdentity);
    t.SetLocalScale(dusk::kOne3 * (actor.Info && actor.Info->IsBoss ? 2.0f : 1.0f));
  } else {
    dusk::log::Warning("bomb carrier {} has no chest bone; the bomb is not strapped on", actor.Owner().Name());
  }
  inited = true;
}

float ZombieBombHandler::BlastDamage(int attack, int levelAttackGrow, int level) {
  // A section below 1 (a bad remote value) counts as 1; the product is kept in float, so it cannot overflow.
  const float next = static_cast<float>(level) + 1.0f;
  const float sections = std::ceil(next / static_cast<float>(std::max(1, StaticDatas::EnemyHPLevelSection)));
  return static_cast<float>(attack) + sections * next * static_cast<float>(levelAttackGrow);
}

void ZombieBombHandler::OnFrame() {
  if (!inited || isActorDied) return;
  Actor* actor = bindActor.Get();
  if (actor && actor->IsAlive()) return;
  isActorDied = true;
  Explode();
}

void ZombieBombHandler::OnDestroyed() {
  // Strapped to the chest, the bomb goes with a body destroyed at its death (a forced death removes it at once),
  // before a frame of its own could see the death. A living body is only being cleared away: no blast then.
  if (!inited || isActorDied) return;
  const Actor* actor = bindActor.Get();
  if (actor && actor->IsAlive()) return;
  isActorDied = true;
  Explode();
}

void ZombieBombHandler::Explode() {
  if (const WeaponInfo* boom = GameDataManager::FindWeaponInfo(StaticDatas::BoomWeaponInfoId)) {
    GameWorld* world = GameWorld::Instance();
    Actor* player = world ? world->CurrentPlayer.Get() : nullptr;
    Hit hit;
    if (player) hit.Attacker = player->Owner();
    hit.Damage = BlastDamage(boom->Attack, boom->LevelAttackGrow, UserData::AdditionalLevel);
    GameHelper::DoExplosion(GetTransform().Position(), boom->ExplodeRadius, boom->ExplodeForce, *boom,
                            ShotOwner(player), hit);
  } else {
    dusk::log::Warning("no boom weapon {} in the table: the bomb does not explode", StaticDatas::BoomWeaponInfoId);
  }
  Owner().SetActive(false);
}

}  // namespace duskline
