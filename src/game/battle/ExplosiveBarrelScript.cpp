#include "game/battle/ExplosiveBarrelScript.h"

#include "engine/assets/Template.h"
#include "engine/base/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "game/battle/PropBase.h"
#include "game/characters/Actor.h"
#include "game/core/GameRandom.h"
#include "game/data/GameDataManager.h"
#include "game/data/WeaponInfo.h"
#include "game/weapons/GameHelperShots.h"

namespace duskline {

namespace {

constexpr float kLeftoverLife = 3.0f;  // s the wreck and the blast effect stay

}  // namespace

void ExplosiveBarrelScript::Describe(dusk::Schema<ExplosiveBarrelScript>& s) {
  s.Field("explode", &ExplosiveBarrelScript::explode)
      .Field("explosionPrefab", &ExplosiveBarrelScript::explosionPrefab)
      .Field("destroyedBarrelPrefab", &ExplosiveBarrelScript::destroyedBarrelPrefab)
      .Field("minTime", &ExplosiveBarrelScript::minTime)
      .Field("maxTime", &ExplosiveBarrelScript::maxTime)
      .Field("explosionRadius", &ExplosiveBarrelScript::explosionRadius)
      .Field("explosionForce", &ExplosiveBarrelScript::explosionForce)
      .Field("GroupId", &ExplosiveBarrelScript::GroupId)
      .Message("OnHit", &ExplosiveBarrelScript::OnHit);
}

void ExplosiveBarrelScript::OnHit(const Hit& hit) {
  if (explode) return;
  // The striker's side owns the blast (it is spared, and its buffs travel with it); the damage is the barrel's own.
  dusk::SceneObject* attacker = hit.Attacker.Get();
  Owner = attacker ? attacker->GetComponent<Actor>() : nullptr;
  currentHitStruct = hit;
  currentHitStruct.Type = HitType::Explosion;
  currentHitStruct.AdditionFactor = 0;
  const WeaponInfo* record = GameDataManager::FindWeaponInfo(BarrelWeaponId);
  currentHitStruct.Damage = record ? static_cast<float>(record->Attack) : hit.Damage;
  explode = true;
}

void ExplosiveBarrelScript::OnFrame() {
  randomTime = GameRandom().Range(minTime, maxTime);
  if (explode && !routineStarted) {
    routineStarted = true;
    StartRoutine(Burst(dusk::Ref<ExplosiveBarrelScript>(this), randomTime));
  }
  // The map loads before its battle starts: only a battle the barrel has seen can be left.
  if (!PropBase::IsBattleLeft())
    battleSeen_ = true;
  else if (battleSeen_)
    dusk::Destroy(dusk::Component::Owner());
}

void ExplosiveBarrelScript::SpawnLeftover(const dusk::Asset<dusk::Template>& prefab) {
  if (!prefab) return;
  dusk::SceneObject& leftover = prefab->Instantiate(GetTransform().Position(), GetTransform().Rotation());
  dusk::Destroy(leftover, kLeftoverLife);
}

dusk::Routine ExplosiveBarrelScript::Burst(dusk::Ref<ExplosiveBarrelScript> self, float wait) {
  co_await dusk::Seconds(wait);
  self->SpawnLeftover(self->destroyedBarrelPrefab);
  if (const WeaponInfo* record = GameDataManager::FindWeaponInfo(BarrelWeaponId)) {
    GameHelper::DoExplosion(self->GetTransform().Position(), record->ExplodeRadius, record->ExplodeForce, *record,
                            ShotOwner(self->Owner.Get()), self->currentHitStruct);
  } else {
    dusk::log::Warning("no barrel weapon {} in the table: the barrel bursts without a blast", BarrelWeaponId);
  }
  // A victim of the blast may have set off something that ended this barrel meanwhile.
  if (!self) co_return;
  self->SpawnLeftover(self->explosionPrefab);
  dusk::Destroy(self->dusk::Component::Owner());
}

}  // namespace duskline
