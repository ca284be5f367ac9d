/*
 * Sets the mine on the ground and lets it explode once per placement. A hit message, a touch by an
 * actor of another group and a forced return all lead to `Explode`; `isHitted` bars a second blast
 * until `Init` clears it. The weapon record found in `Init` supplies the blast's radius, force,
 * buffs and part of its damage; without a record a touch does nothing and the other two return the
 * mine with no blast.
 */
#include "game/battle/PropLandmine.h"

#include <cmath>
#include <vector>

#include "engine/base/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/battle/PropSupport.h"
#include "game/characters/Actor.h"
#include "game/characters/Hit.h"
#include "game/core/Layers.h"
#include "game/data/GameDataManager.h"
#include "game/data/StaticDatas.h"
#include "game/data/UserData.h"
#include "game/data/WeaponInfo.h"
#include "game/weapons/GameHelperShots.h"

namespace duskline {

namespace {

constexpr float kGroundReach = 2.0f;  // m below the mine

}  // namespace

void PropLandmine::Describe(dusk::Schema<PropLandmine>& s) {
  s.Inherit<PropBase>()
      .Field("WeaponId", &PropLandmine::WeaponId)
      .Field("AutoTrigger", &PropLandmine::AutoTrigger)
      .Message("OnHit", &PropLandmine::OnHit);
}

void PropLandmine::Init(Actor* actor, float summonRadius, float forceFactor) {
  PropBase::Init(actor, summonRadius, forceFactor);
  isHitted = false;
  const dusk::Vec3 at = GetTransform().Position();
  dusk::RaycastHit hit;
  // Only scene layers count and triggers are ignored. With no ground within reach the mine stays
  // where it was placed.
  if (dusk::PhysicsWorld::Get().Linecast(at, at - dusk::kUp * kGroundReach, &hit, Layers::SceneLayerMasks,
                                         dusk::QueryTriggers::Ignore))
    GetTransform().SetPosition(hit.point);
  weaponInfo = GameDataManager::FindWeaponInfo(WeaponId);
  if (!weaponInfo) dusk::log::Warning("landmine {}: no weapon record {}", Owner().Name(), WeaponId);
}

void PropLandmine::ForceDespawn() {
  if (!isHitted) Explode();
  PropBase::ForceDespawn();
}

void PropLandmine::OnHit() {
  if (!isHitted) Explode();
}

float PropLandmine::BlastDamage() const {
  if (!weaponInfo) return 0;
  const Actor* actor = owner.Get();
  const float level = static_cast<float>(UserData::AdditionalLevel + 1);
  // A remote configuration may set the section to 0; below 1 it counts as 1.
  const float section = static_cast<float>(std::max(1, StaticDatas::EnemyHPLevelSection));
  // The level part grows in steps. With level 12, section 10 and a growth of 2 it is ceil(1.2) x
  // 12 x 2 = 48; an owner's attack of 100 and a weapon attack of 50 bring the total to 198.
  return (actor ? actor->GetPlayerAttackWithoutWeapon() : 0.0f) + static_cast<float>(weaponInfo->Attack) +
         std::ceil(level / section) * level * static_cast<float>(weaponInfo->LevelAttackGrow);
}

void PropLandmine::OnTriggerEnter(dusk::Collider& /*self*/, dusk::Collider& other) { Touched(other); }

void PropLandmine::OnCollisionEnter(dusk::Collider& /*self*/, const dusk::Collision& collision) {
  if (collision.collider) Touched(*collision.collider);
}

void PropLandmine::Touched(const dusk::Collider& other) {
  if (!AutoTrigger || isHitted || !weaponInfo) return;
  const dusk::SceneObject& object = other.Owner();
  if (object.Layer() != Layers::CharacterLayer) return;
  const Actor* actor = PropActorOf(object);
  const Actor* mineOwner = owner.Get();
  // Actors of the owner's group pass unharmed. A mine without an owner has no group to spare, so
  // an actor of any group sets it off.
  if (!actor || (mineOwner && actor->GroupId == mineOwner->GroupId)) return;
  Explode();
}

void PropLandmine::Explode() {
  isHitted = true;
  if (!weaponInfo) {
    Despawn();
    return;
  }
  Actor* actor = owner.Get();
  const ShotOwner shotOwner(actor);
  // The owner's buffs come first, then the weapon's; an id present in both lists stays twice.
  std::vector<int> buffIds = shotOwner.canAddToOtherBuffIds;
  buffIds.insert(buffIds.end(), weaponInfo->BuffIds.begin(), weaponInfo->BuffIds.end());
  // Position, owner data and damage are gathered before `Despawn`, so the blast does not depend on
  // what that call does to the mine.
  const dusk::Vec3 at = GetTransform().Position();
  Hit hit(at, GetTransform().Up(), BlastDamage(), 1.0f, dusk::Ref<dusk::SceneObject>(&Owner()), {}, HitType::Explosion,
          0, {}, weaponInfo->ExplodeForce, weaponInfo->ExplodeRadius, true, true, WeaponPowerType::None, buffIds,
          weaponInfo->FeatureMask, {});
  // The mine is done before the blast: a blast that reaches it again finds it spent.
  Despawn();
  GameHelper::DoExplosion(at, weaponInfo->ExplodeRadius, weaponInfo->ExplodeForce, *weaponInfo, shotOwner, hit);
}

}  // namespace duskline
