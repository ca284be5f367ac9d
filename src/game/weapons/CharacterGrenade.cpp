/*
 * Tracks which throwable an actor carries and how many are left, and owns the two pooled models
 * shown in its hands. Set-up and later item changes both run through the same replacement step,
 * which works out the capacity, swaps the models if the item differs, adjusts the count and passes
 * the settings to the motor. The models go back to the battle's pool when the item changes or the
 * component is destroyed.
 */
#include "game/weapons/CharacterGrenade.h"

#include <algorithm>
#include <string>

#include "engine/base/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/battle/BattleManager.h"
#include "game/battle/GameWorld.h"
#include "game/characters/Actor.h"
#include "game/characters/CharacterMotor.h"
#include "game/core/EventDispatcher.h"
#include "game/data/GameDataManager.h"
#include "game/data/Texts.h"

namespace duskline {

namespace {

/// A count at or above this is endless and keeps what remains when the item changes.
constexpr int kEndlessCount = 99999;

// Gives null without the hand point, a running battle or a pooled object, so that hand simply
// stays empty. The model is handed over inactive, at the point's own origin.
dusk::SceneObject* SpawnHandModel(Actor& actor, const std::string& path, const char* point) {
  dusk::Transform* parent = actor.EffectPoint(point);
  BattleManager* battle = BattleManager::Current;
  if (!parent || !battle) return nullptr;
  dusk::Transform* model = battle->GameFxSpawner(path, parent->Position(), parent->Rotation());
  if (!model) {
    dusk::log::Warning("CharacterGrenade {}: no hand model {}", actor.Owner().Name(), path);
    return nullptr;
  }
  model->SetParent(parent, false);
  model->SetLocalPosition({0, 0, 0});
  model->SetLocalRotation(dusk::kIdentity);
  model->Owner().SetActive(false);
  return &model->Owner();
}

}  // namespace

void CharacterGrenade::Describe(dusk::Schema<CharacterGrenade>& s) {
  s.Field("Grenade", &CharacterGrenade::Grenade)
      .Field("MaxCount", &CharacterGrenade::MaxCount)
      .Field("RemainCount", &CharacterGrenade::RemainCount);
}

void CharacterGrenade::Init(Actor& owner, int weaponId, int count, bool full) {
  actor = owner;
  motor = owner.Motor();
  // Taken before the replacement below, which fills in the hand models and copies the whole
  // settings back; the other way round, this would overwrite the new models.
  if (CharacterMotor* m = motor.Get()) Grenade = m->Grenade;
  ReplaceThrowItem(weaponId, count, full);
}

int CharacterGrenade::ComputeMaxCount() const {
  int max = WeaponInfo ? WeaponInfo->ThrowItemMaxCount : 0;
  if (GameWorld* world = GameWorld::Instance()) max += world->TalentProperty.ThrowPropCount;
  if (Actor* a = actor.Get()) max += a->GetAdditionalThrowMax();
  return max;
}

void CharacterGrenade::ReplaceThrowItem(int weaponId, int count, bool full) {
  duskline::WeaponInfo* info = GameDataManager::FindWeaponInfo(weaponId);
  if (!info) {
    dusk::log::Warning("CharacterGrenade {}: unknown throwable {}", Owner().Name(), weaponId);
    return;
  }
  WeaponInfo = info;
  // The sum reads WeaponInfo, so the new item must be stored first.
  MaxCount = ComputeMaxCount();
  // The same item again keeps its models and its remaining count, and is merely topped up.
  if (weaponId != cachedWepaonId) {
    cachedWepaonId = weaponId;
    ReturnHandModels();
    if (Actor* a = actor.Get()) {
      std::string path = "Weapons/" + info->PrefabName;
      Grenade.Right = SpawnHandModel(*a, path, "Grenade_R");
      Grenade.Left = SpawnHandModel(*a, path, "Grenade_L");
    }
    if (MaxCount <= kEndlessCount) RemainCount = 0;
  }
  RemainCount = full ? MaxCount : RemainCount + count;
  // With a capacity of 3, 2 remaining and 2 more granted, the sum of 4 is cut to 3.
  RemainCount = std::min(RemainCount, MaxCount);
  CopyToMotor();
}

void CharacterGrenade::UpdateThrowItemMaxCount() {
  int max = ComputeMaxCount();
  // Growth from 3 to 5 with 1 remaining gives 3; a drop from 5 to 3 with 4 remaining adds nothing
  // and the clamp below leaves 3.
  if (max > MaxCount) RemainCount += max - MaxCount;
  MaxCount = max;
  RemainCount = std::clamp(RemainCount, 0, std::max(MaxCount, 0));
}

void CharacterGrenade::UseOne() { RemainCount = std::max(RemainCount - 1, 0); }

void CharacterGrenade::CopyToMotor() {
  if (CharacterMotor* m = motor.Get()) m->Grenade = Grenade;
  EventDispatcher::TriggerEvent(Texts::EventOnUpdateGrenade);
}

void CharacterGrenade::ReturnHandModels() {
  BattleManager* battle = BattleManager::Current;
  for (dusk::Ref<dusk::SceneObject>* model : {&Grenade.Right, &Grenade.Left}) {
    if (battle && model->Get()) battle->GameFxDespawner(model->Get());
    // The handle is cleared even when no battle is there to take the model back.
    model->Reset();
  }
}

void CharacterGrenade::OnDestroyed() { ReturnHandModels(); }

}  // namespace duskline
