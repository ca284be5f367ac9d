// What an actor does in battle: death hooks and coin drop, hit reactions for the buff engine, materials, the
// size effects spread from the player, health changes and weapons given during a battle.

#include <algorithm>
#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/base/Log.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/components/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/ai/AIMovement.h"
#include "game/battle/BalloonHandler.h"
#include "game/battle/BattleManager.h"
#include "game/battle/GameWorld.h"
#include "game/battle/Pickups.h"
#include "game/battle/PropellerHandler.h"
#include "game/characters/Actor.h"
#include "game/characters/ActorBuffManager.h"
#include "game/characters/BodyPart.h"
#include "game/characters/CharacterHealth.h"
#include "game/characters/CharacterMotor.h"
#include "game/characters/Cover.h"
#include "game/characters/Hit.h"
#include "game/characters/ragdoll/ActorRagdollAndIK.h"
#include "game/characters/ragdoll/TvRagdoll.h"
#include "game/core/EventDispatcher.h"
#include "game/core/GameHelper.h"
#include "game/core/GamePoolManager.h"
#include "game/core/GameRandom.h"
#include "game/data/GameDataManager.h"
#include "game/data/StaticDatas.h"
#include "game/data/Texts.h"
#include "game/data/UserData.h"
#include "game/hud/AmmoBar.h"
#include "game/hud/BattleHUDPanel.h"
#include "game/hud/ThirdPersonInput.h"
#include "game/meta/GameMenu.h"
#include "game/meta/GuideManager.h"
#include "game/meta/Saturate.h"
#include "game/weapons/BaseGun.h"
#include "game/weapons/CharacterGrenade.h"
#include "game/weapons/CharacterInventory.h"

namespace duskline {

namespace {

// May be none, so callers test the result before they read the current player from it.
GameWorld* World() { return GameWorld::Instance(); }

constexpr std::string_view kCoinPrefab = "Props/Prop_01";

}  // namespace

// Offers no buff ids and an empty hit, so two things can answer: running or attached buffs that
// end on this event, and the chained ids of attached buffs. The chained ones still have to pass
// their chance, because `mustTrigger` is false.
void Actor::FireOwnEvent(BuffTriggerEvent triggerEvent, dusk::SceneObject* sender) {
  if (ActorBuffManager) ActorBuffManager->TriggerBuff(triggerEvent, nullptr, sender, Hit{}, false);
}

// ---- Listener roles

void Actor::OnStandingHeight(float value) {
  // The flag tells a height the motor has reported from the initial 0.
  _standingHeight = value;
  _hasStandingHeight = true;
}

// The old cover is released before the new one is taken, so the actor is never registered with two
// covers through this path. Entering the same cover again unregisters and registers it once more,
// with the position of this moment.
void Actor::OnEnterCover(Cover& cover) {
  if (Cover* previous = _cover.Get()) previous->UnregisterUser(this);
  _cover = &cover;
  cover.RegisterUser(this, GetTransform().Position());
  IsMoveToNextCover = false;
}

void Actor::OnLeaveCover() {
  if (Cover* cover = _cover.Get()) cover->UnregisterUser(this);
  _cover.Reset();
}

// This is the one event `TriggerBuff` accepts from an owner that is no longer alive; another event
// sent from here would be dropped.
void Actor::OnDead() { FireOwnEvent(BuffTriggerEvent::OnDead, &Owner()); }

// The player and the friend group leave no coins. A `DoDrop` that already ran for this actor wins,
// since the drop happens once.
void Actor::OnDead(bool isHeadKill) {
  if (CharacterMotor* motor = _motor.Get()) motor->InputCancelGrenade();
  if (!IsPlayer() && GroupId != GameHelper::GroupFriendId) DoDrop(isHeadKill, nullptr);
  // Each death takes the slave out of the list through the battle world: walk from the end.
  for (size_t i = SlaveActors.size(); i-- > 0;) {
    // One death can shorten the list by more than one entry, for instance when a slave has slaves
    // of its own. With five entries, if the death at index 4 takes out two, three remain and index
    // 3 is skipped here instead of being read past the end.
    if (i >= SlaveActors.size()) continue;
    Actor* slave = SlaveActors[i].Get();
    if (!slave) continue;
    if (CharacterMotor* motor = slave->Motor()) motor->ForceDead();
  }
}

// `CancelFire` comes first, so no fire or grenade input from before the death is carried on; the
// player's input component is told afterwards.
void Actor::OnResurrect() {
  CancelFire();
  if (ThirdPersonInput* input = GetComponent<ThirdPersonInput>()) input->OnResurrect();
}

// Only the change into a ragdoll does anything, and only with a rig that has a root body. On the
// way back the points keep the transforms they were given here.
void Actor::OnIsRagdolledChanged(bool newValue) {
  const TvRagdoll* rig = GetComponent<TvRagdoll>();
  const dusk::RigidBody* root = rig ? rig->RagdollRigid() : nullptr;
  if (!newValue || !root) return;
  // Effects follow the physical body: its points are looked up again under the rig; the points that hang off the
  // character object itself stay where they are.
  dusk::Transform& bones = root->GetTransform();
  // A name not found under the rig keeps its present transform, so an entry is never emptied by
  // this walk.
  for (auto& [name, point] : EPDic)
    if (dusk::Transform* found = GameHelper::FindInChildren(&bones, name)) point = found;
  if (dusk::Transform* fireBase = GameHelper::FindInChildren(&bones, "Fire_Base")) FireBase = fireBase;
}

// ---- In battle

void Actor::CancelFire() {
  // An actor driven by player input is cancelled through that component alone; the motor is
  // addressed directly only for the others.
  if (ThirdPersonInput* input = GetComponent<ThirdPersonInput>()) {
    input->CancelFire();
    return;
  }
  CharacterMotor* motor = _motor.Get();
  if (!motor) return;
  motor->InputCanceFire();
  motor->InputCancelGrenade();
}

// Runs on the actor that was hit. Its own buffs see the hit first, with the ids the attack
// carries; then the attacking side gets its events, with this actor's object as sender and no ids,
// so there only chained buffs and exit events react.
void Actor::OnBuffHit(const std::vector<int>& buffIds, dusk::SceneObject* attacker, const Hit& hit) {
  if (ActorBuffManager) {
    ActorBuffManager->TriggerBuff(BuffTriggerEvent::OnHit, &buffIds, attacker, hit, false);
    // A first bullet raises both events with the same ids. Each buff answers to the events its
    // record names, so one that lists both is tested twice.
    if (hit.IsFirstBullet)
      ActorBuffManager->TriggerBuff(BuffTriggerEvent::OnFirstBulletHit, &buffIds, attacker, hit, false);
  }
  Actor* other = attacker ? attacker->GetComponent<Actor>() : nullptr;
  if (!other) return;
  // A hit by an actor with a master counts for the master as one made without his weapon, whatever
  // the hit type, so a summoned ally's bullet counts too. An attacker without a master gets that
  // event only for hits that are not from a gun. `OnHitOther` goes to the direct attacker in both
  // cases.
  if (Actor* master = other->Master.Get()) {
    if (master->ActorBuffManager)
      master->ActorBuffManager->TriggerBuff(BuffTriggerEvent::OnHitOtherWithoutWeapon, nullptr, &Owner(), hit, false);
  } else if (!IsGunHit(hit.Type) && other->ActorBuffManager) {
    other->ActorBuffManager->TriggerBuff(BuffTriggerEvent::OnHitOtherWithoutWeapon, nullptr, &Owner(), hit, false);
  }
  if (other->ActorBuffManager)
    other->ActorBuffManager->TriggerBuff(BuffTriggerEvent::OnHitOther, nullptr, &Owner(), hit, false);
}

// `UpdateMat` reads `Protected` for the shield glow, so the flag has to change first.
void Actor::SetProtect(bool value) {
  Protected = value;
  UpdateMat();
}

// Asks the motor for the death and removes no object here; an actor without a motor is left as it
// is.
void Actor::ForceDestroy() {
  if (CharacterMotor* motor = _motor.Get()) motor->ForceDead();
}

void Actor::Die() { ForceDestroy(); }

// The order matters: health is filled and the motor revived before the buff event at the end,
// because `TriggerBuff` ignores `OnRelive` while the owner does not count as alive. The health
// display gets whole numbers rounded up, so 99.5 is shown as 100.
void Actor::Relive() {
  if (duskline::CharacterHealth* health = _health.Get()) health->Health = health->MaxHealth;
  if (CharacterMotor* motor = _motor.Get()) motor->Relive();
  if (IsPlayer()) {
    EventDispatcher::TriggerEvent(Texts::EventUpdateHP, dusk::CeilToInt(Health()), dusk::CeilToInt(MaxHealth()));
    if (CharacterInventory* inventory = Inventory.Get())
      for (const auto& [slot, weapon] : inventory->WeaponDic)
        if (BaseGun* gun = weapon.Gun()) gun->OnRelive();
  }
  FireOwnEvent(BuffTriggerEvent::OnRelive, &Owner());
}

// Flying and propeller-borne enemies never faint, nor does an actor without a ragdoll driver. The
// state changes only after the body has been handed to the puppet, so a refused faint leaves the
// state untouched.
void Actor::ToFaint() {
  if (EnemyType == duskline::EnemyType::Fly || EnemyType == duskline::EnemyType::Propeller) return;
  ActorRagdollAndIK* driver = RagdollAndIK.Get();
  if (!driver) return;
  // A body still climbing out of the street rises on its animation with its rig switched off, legs in the ground:
  // let go there, a blast left a leg held in the street, 0.45 m under it, and getting up the body pulled that leg
  // 0.18 m from its hip. It takes the blast's harm and rises on, as a blow finds no rig to push while it rises.
  if (const CharacterMotor* motor = Motor(); motor && motor->IsSpawning()) return;
  driver->ToPuppet();
  ToState(ActorState::Faint);
}

// The time restarts even when the state stays the same, so `stateDuration` counts from the last
// call.
void Actor::ToState(ActorState newState) {
  state = newState;
  stateDuration = 0.0f;
}

void Actor::OnManualWeaponReload() {
  if (CharacterMotor* motor = _motor.Get()) motor->InputReload();
}

// The cover index and the flag are set for whichever actor is called; only one with player input
// is actually sent to the cover from here.
void Actor::OnSwitchCover(int coverIdx, bool isNextZoneCover) {
  CurrentCoverIndex = coverIdx;
  IsMoveToNextCover = isNextZoneCover;
  if (ThirdPersonInput* input = GetComponent<ThirdPersonInput>()) input->SwitchCover(coverIdx);
}

// Only stores the callback; nothing here calls it. A second call replaces both target and
// callback. The flags are raised even if there is no movement or motor to carry out the run.
void Actor::OnRunToExitPoint(dusk::Vec3 pos, std::function<void(bool, bool)> callback) {
  cachedExitPointPos = pos;
  cachedExitPointCallback = std::move(callback);
  IsRunElevator = true;
  IsRunToExitPoint = true;
  if (AIMovement* movement = AIMovement::GetMovement(this)) movement->moveTo(pos, 1.0f);
  if (CharacterMotor* motor = _motor.Get()) motor->SetBodyTarget(pos, 8.0f);
}

// Returns nullptr without an inventory, and then nothing else happens. Otherwise the HUD and the
// weapon in hand are brought in line with the changed slot.
BaseGun* Actor::AddOneWeapon(int weaponId, int replaceSlot, bool trial) {
  CharacterInventory* inventory = Inventory.Get();
  if (!inventory) return nullptr;
  BaseGun* gun = inventory->AddOneWeapon(weaponId, replaceSlot);
  if (gun)
    if (BattleHUDPanel* hud = BattleHUDPanel::Instance())
      if (AmmoBar* bar = hud->WeaponAmmoBar(replaceSlot)) {
        // The bar gets its motor and gun before `Init`, which has to find them in place.
        bar->Motor = _motor;
        bar->Target = gun;
        bar->Init();
      }
  // The weapon in hand changes only if its own slot was replaced; filling another slot leaves the
  // motor alone.
  if (replaceSlot == inventory->CurrentSlotId())
    if (CharacterMotor* motor = _motor.Get()) {
      const bool owned = std::find(UserData::SlotOwnedList.begin(), UserData::SlotOwnedList.end(), replaceSlot) !=
                         UserData::SlotOwnedList.end();
      // A slot that is neither on trial nor owned falls back to slot 0. Replacing slot 2 with
      // `trial` false and 2 missing from the owned list therefore equips the weapon of slot 0.
      if (const WeaponDescription* weapon = inventory->WeaponDic.Find(trial || owned ? replaceSlot : 0))
        motor->SetEquipWeapon(*weapon);
    }
  GuideManager::Instance().OnGuideEvent(GuideEvent::OnBattleGetWeapon);
  return gun;
}

void Actor::UpdateThrowMax() {
  if (CharacterGrenade* grenade = GrenadeController.Get()) grenade->UpdateThrowItemMaxCount();
}

// The percentage is taken from the maximum before the change. With a maximum of 200, a value of 10
// and a percentage of 0.25, v is 10 + 50 = 60; with `changeMax` the maximum becomes 260 before 60
// is healed, so `Heal` already sees the new one. A negative v can lower the maximum but heals 0,
// never harms.
void Actor::UpdateHealthByGetSkill(int changeValue, float changePercent, bool changeMax) {
  duskline::CharacterHealth* health = _health.Get();
  if (!health) return;
  const int v = SaturatedAdd(changeValue, dusk::FloorToInt(health->MaxHealth * changePercent));
  if (changeMax) health->MaxHealth += static_cast<float>(v);
  health->Heal(static_cast<float>(std::max(v, 0)));
}

void Actor::SetLife(float life) {
  // Zero or less means no new limit: a lifetime set earlier goes on unchanged.
  if (life <= 0) return;
  lifeTimer = life;
  hasLife = true;
}

void Actor::SetForceEnemyTarget() {
  IsForceEnemyTarget = true;
  if (GameWorld* world = World()) world->AddEnemyForceTarget(*this);
}

// Takes over those of the master's passed-on buffs whose record has the mirror-including type. It
// is a single copy: ids the master gains later do not follow. Both buff managers must exist, so it
// has to come after they are created.
void Actor::AttachMasterBuff() {
  Actor* master = Master.Get();
  if (!master || !master->ActorBuffManager || !ActorBuffManager) return;
  const std::vector<int> ids = master->ActorBuffManager->canAddToOtherBuffIds;
  for (int id : ids) {
    BuffData* const* record = GameDataManager::BuffDataDic.Find(id);
    if (record && *record && (*record)->AffectType == BuffType::AddCanAddToOtherBuffIncludeMirroe)
      ActorBuffManager->AddCanAddToOtherBuff(id);
  }
}

// Collects the renderers from the hierarchy at each call instead of using `Renderers`, so whatever
// hangs under the object at that moment is switched as well.
void Actor::ShowMesh(bool show) {
  std::vector<dusk::Renderer*> renderers;
  Owner().GetComponentsInChildren(renderers, true);
  for (dusk::Renderer* r : renderers) r->SetEnabled(show);
}

// Chooses the look afresh from the present flags, so it can be called after each change in
// whatever order. Frozen wins over transparent, and transparent over the default.
void Actor::UpdateMat() {
  const bool frozen = ActorBuffManager && ActorBuffManager->IsFrozen();
  const bool invincible = ActorBuffManager && ActorBuffManager->IsInvincible();
  for (size_t i = 0; i < Renderers.size(); ++i) {
    // The index ties `Renderers` to the material sets, so a renderer that is gone is skipped but
    // keeps its place; removing it would shift the sets of those behind it.
    dusk::Renderer* r = Renderers[i].Get();
    if (!r) continue;
    const auto& sets = frozen ? frozenMaterials : (IsTransparent ? transparentMaterials : defaultMaterials);
    if (i < sets.size()) r->SetSharedMaterials(sets[i]);
  }
  // The shield and revival glows are slots of the body's own materials. A renderer with fewer has the frozen overlay
  // in that place while frozen, and turned "off" it lost its rim: the ice was a faint flat wash over the body.
  const auto glow = [this](dusk::Renderer& r, size_t renderer, int index, bool on) {
    const auto slot = static_cast<size_t>(index);
    if (index < 0 || renderer >= defaultMaterials.size() || defaultMaterials[renderer].size() <= slot ||
        r.MaterialCount() <= slot)
      return;
    const auto& shared = r.SharedMaterials()[slot];
    // The shared material is checked first, so an instance of its own is requested only for a slot
    // that has the glow.
    if (!shared || !shared->HasProperty("_Glow")) return;
    if (dusk::Material* own = r.MaterialInstance(slot)) own->SetFloat("_Glow", on ? 1.0f : 0.0f);
  };
  // A second pass after the swap above, because the glow has to be written to the materials now on
  // the renderer.
  for (size_t i = 0; i < Renderers.size(); ++i)
    if (dusk::Renderer* r = Renderers[i].Get()) {
      glow(*r, i, StaticDatas::ProtectMaterialIndex, Protected);
      glow(*r, i, StaticDatas::ReliveInvincibleMaterialIndex, invincible);
    }
}

void Actor::EnterTransparentMat() {
  IsTransparent = true;
  UpdateMat();
}

void Actor::ExitTransparentMat() {
  IsTransparent = false;
  UpdateMat();
}

// ---- Size effects spread from the player

void Actor::OnEnterPlayerBigHead() {
  // Only enemies take on the player's big head when they appear. The player is the sender, so his
  // chance factor and duration bonus apply to the buffs this starts.
  if (GroupId != GameHelper::GroupEnemyId) return;
  GameWorld* world = World();
  Actor* player = world ? world->CurrentPlayer.Get() : nullptr;
  if (player && player->IsBigHead()) FireOwnEvent(BuffTriggerEvent::BeBigHeadOnSpawn, &player->Owner());
}

void Actor::OnEnterPlayerActorScale() {
  if (GroupId != GameHelper::GroupEnemyId) return;
  GameWorld* world = World();
  Actor* player = world ? world->CurrentPlayer.Get() : nullptr;
  // Whatever differs from 1 counts, smaller as well as larger.
  if (player && player->ActorScaleFactor() - 1.0f != 0.0f)
    FireOwnEvent(BuffTriggerEvent::BeActorScaleOnSpawn, &player->Owner());
}

// Unlike the entry there is no group test. Without a sender the chance factor is 1.
void Actor::OnExitPlayerBigHead() {
  // Outside a battle, or while it is torn down, there is no player: the sender is none.
  GameWorld* world = World();
  Actor* player = world ? world->CurrentPlayer.Get() : nullptr;
  FireOwnEvent(BuffTriggerEvent::OnExitPlayerBigHead, player ? &player->Owner() : nullptr);
}

void Actor::OnExitPlayerActorScale() {
  GameWorld* world = World();
  Actor* player = world ? world->CurrentPlayer.Get() : nullptr;
  FireOwnEvent(BuffTriggerEvent::OnExitPlayerActorScale, player ? &player->Owner() : nullptr);
}

dusk::Transform* Actor::HeadBone() const {
  const CharacterMotor* motor = _motor.Get();
  return motor ? motor->GetBone(dusk::HumanBone::Head) : nullptr;
}

void Actor::UpdateCarriers() {
  if (duskline::BalloonHandler* balloon = BalloonHandler.Get()) balloon->UpdateAvatar();
  if (duskline::PropellerHandler* propeller = PropellerHandler.Get()) propeller->UpdateAvatar();
}

// Doubles the present scale, and `OnExitBeBigHead` halves it, so the two must come in pairs: 1
// goes to 2 and back to 1, while two entries in a row would give 4. The carriers are fitted last,
// once head and height have changed.
void Actor::OnEnterBeBigHead() {
  if (dusk::Transform* head = HeadBone()) {
    head->SetLocalScale(head->LocalScale() * 2.0f);
    if (CharacterMotor* motor = _motor.Get()) motor->EnterBigHeadChangeHeight();
    UpdateCarriers();
  }
}

void Actor::OnExitBeBigHead() {
  if (dusk::Transform* head = HeadBone()) {
    head->SetLocalScale(head->LocalScale() * 0.5f);
    if (CharacterMotor* motor = _motor.Get()) motor->ExitBigHeadChangeHeight();
    UpdateCarriers();
  }
}

// Sets the scale outright from the player's factor, so repeated entries do not add up: with a
// factor of 1.5 each axis is 1.5 after one call or after three. Without a player the scale stays.
void Actor::OnEnterBeActorScale() {
  GameWorld* world = World();
  Actor* player = world ? world->CurrentPlayer.Get() : nullptr;
  if (!player) return;
  const float factor = player->ActorScaleFactor();
  if (factor - 1.0f != 0.0f) GetTransform().SetLocalScale(dusk::kOne3 * factor);
}

void Actor::OnExitBeActorScale() { GetTransform().SetLocalScale(dusk::kOne3); }

// ---- Coin drop

void Actor::DoDrop(bool isHeadKill, BodyPart* part) {
  if (isDropped) return;
  float coins = static_cast<float>(GameDataManager::GetBaseEnemyDropCoinCount(UserData::AdditionalLevel));
  GameWorld* world = World();
  // The bonuses add to each other before they multiply, and the result is rounded up. With 10 base
  // coins, a talent factor of 0.25 and a player factor of 0.5 it is 1.75 x 10 = 17.5, so 18.
  // Without a player the base count stands.
  if (Actor* player = world ? world->CurrentPlayer.Get() : nullptr)
    coins = static_cast<float>(
        dusk::CeilToInt((world->TalentProperty.BattleCoinFactor + 1.0f + player->CoinFactor()) * coins));
  // The two ratios come from the remote configuration: a product past the integer range saturates.
  int count = dusk::SaturateToInt(coins);
  // The boss and headshot ratios multiply each other: 18 coins with ratios of 5 and 2 make 180 for
  // a boss killed by a headshot. The headshot event reports the count after both.
  if (Info && Info->IsBoss) count = SaturatedMul(count, StaticDatas::BossCoinRatio);
  if (isHeadKill) {
    count = SaturatedMul(count, StaticDatas::HeadKillCoinRatio);
    EventDispatcher::TriggerEvent(Texts::EventOnHeadShot, count);
  }
  duskline::DropInfo drop;
  drop.Type = DropType::Coin;
  drop.PrefabPath = std::string(kCoinPrefab);
  drop.RewardCount = count;
  drop.IsHeadKill = isHeadKill;
  drop.Life = 3.0f;
  const dusk::Vec3 at = part ? part->GetTransform().Position() : GetTransform().Position();
  GamePoolManager& pool = GamePoolManager::Instance();
  dusk::Transform* spawned = pool.IsStarted() ? pool.Spawn(kCoinPrefab, at, dusk::kIdentity) : nullptr;
  // The coins are credited whether or not the pickup could be spawned, so a failed spawn costs
  // only the visible coin.
  if (GameMenu* menu = GameMenu::Instance()) menu->AddLevelCacheCoin(count, isHeadKill, false);
  if (spawned) {
    if (PropHandler* item = spawned->Owner().GetComponent<PropHandler>()) item->Init(drop);
    // Adding the up vector keeps the throw from going downwards: the vertical part lies between 0
    // and 2, times 5 gives 0 to 10 m/s, with at most 5 m/s sideways.
    if (dusk::RigidBody* body = spawned->Owner().GetComponent<dusk::RigidBody>())
      body->SetVelocity((GameRandom().InsideUnitSphere() + dusk::kUp) * 5.0f);
  } else {
    dusk::log::Warning("coin drop \"{}\" cannot be spawned", kCoinPrefab);
  }
  isDropped = true;
}

}  // namespace duskline
