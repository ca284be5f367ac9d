/*
 * Turns rows of the weapon tables into a gun's live numbers and keeps its bullet count. Init picks
 * a level, writes that level's attack and ammo into the weapon record, fills the magazine once per
 * load, and ends with RefreshData, which combines record and owner into damage and reload speed.
 * The record is the meeting point, so the level has to be applied before the magazine is sized or
 * the damage computed. RefreshData may run again by event without refilling; OnUnload clears the
 * flag that makes the next Init refill.
 */
#include "game/weapons/Gun.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/animation/Animator.h"
#include "engine/base/Log.h"
#include "engine/render/components/LineRenderer.h"
#include "engine/scene/SceneObject.h"
#include "game/battle/GameWorld.h"
#include "game/characters/Actor.h"
#include "game/characters/CharacterMotor.h"
#include "game/core/EventDispatcher.h"
#include "game/core/GameHelper.h"
#include "game/core/Layers.h"
#include "game/data/GameDataManager.h"
#include "game/data/StaticDatas.h"
#include "game/data/Texts.h"
#include "game/data/UserData.h"
#include "game/data/WeaponInfo.h"
#include "game/meta/GameMenu.h"
#include "game/weapons/IGunListener.h"
#include "game/weapons/LaserScope.h"

namespace duskline {

namespace {

/// The first object named `name` among `root` and its active descendants; the root counts even while hidden (a
/// gun is set up before it is shown).
dusk::Transform* FindActiveDescendant(dusk::Transform& root, std::string_view name) {
  if (root.Owner().Name() == name) return &root;
  for (dusk::Transform* child : root.Children()) {
    // A hidden child takes its whole subtree out of the search, even descendants that are
    // themselves switched on.
    if (!child->Owner().ActiveSelf()) continue;
    if (dusk::Transform* found = FindActiveDescendant(*child, name)) return found;
  }
  return nullptr;
}

void SetReloadSpeed(dusk::Animator* animator, float speed) {
  if (animator) animator->Runtime().SetFloat("ReloadSpeed", speed);
}

}  // namespace

// An empty list also gives 0, so a caller must check for emptiness before indexing, as Init does.
// With 5 levels, a trial gives 4, a saved 2 gives 2 and a saved 9 gives 4.
int Gun::LevelIndex(int levelCount) const {
  if (levelCount <= 0) return 0;
  // A weapon on trial is lent at its top level, whatever the player has upgraded it to.
  const GameMenu* menu = GameMenu::Instance();
  if (menu && menu->IsChooseTrialWeapon && menu->ShowingWeaponCanTrialId == WeaponId) return levelCount - 1;
  const int saved = UserData::GetWeaponLevel(WeaponId);
  // A stale or edited profile may name a level the table no longer has.
  return std::clamp(saved, 0, levelCount - 1);
}

// May run repeatedly: the level, the shell point and RefreshData are redone each time, while the
// magazine block waits for OnUnload. With a null motor the actor's extra magazine and the buff
// overrides are left out.
void Gun::Init(CharacterMotor* motor) {
  BaseGun::Init(motor);
  if (!subscribed_) {
    EventDispatcher::AddEventListener(Texts::EventRefreshWeaponData, EventListener(*this, &Gun::RefreshData));
    subscribed_ = true;
  }
  duskline::WeaponInfo* record = WeaponInfo();
  if (!record) dusk::log::Warning("gun {}: weapon {} is not in the weapon table", Owner().Name(), WeaponId);

  Actor* actor = motor ? motor->GetActor() : nullptr;
  if (const std::vector<WeaponLevelInfo>* found = record ? GameDataManager::WeaponLevelInfos.Find(WeaponId) : nullptr) {
    const std::vector<WeaponLevelInfo>& levels = *found;
    if (!levels.empty()) {
      const int index = LevelIndex(static_cast<int>(levels.size()));
      applyLevel(*record, levels[static_cast<size_t>(index)], index, actor);
    }
  }

  if (!inited) {
    // A body whose muzzle is not on the gun (a gunship's chin, a drone's nose) names it on its template.
    if (!Aim) Aim = FindActiveDescendant(GetTransform(), "Aim");
    // The record already holds the level's ammo here: 30 there plus 10 from the actor gives a
    // magazine of 40, loaded full. A second Init without OnUnload leaves the bullet count alone.
    if (record) {
      const int extra = (!record->IgnoreAdditionalAmmo && actor) ? actor->GetAdditionalMagazineSize() : 0;
      MagazineSize = record->MagazineSize + extra;
      LoadedBullets = MagazineSize;
      Error = record->BallisticOffset;
    }
    inited = true;
  }
  ShellPoint = GameHelper::FindChildByRecursion(&GetTransform(), "Shell");
  RefreshData();
  if (isInvisible) OnVisible();
}

// Attack is built from the level's own figure, not from the record's earlier one, so repeated
// calls do not pile up.
void Gun::applyLevel(duskline::WeaponInfo& record, const WeaponLevelInfo& level, int levelIndex, Actor* actor) {
  // A pointer into the level table, not a copy: it is valid only while that list stays in place.
  weaponLevelInfo = &level;
  defaultReloadSpeed = level.Reload;

  // A remote configuration may set the section to 0: a divisor below 1 counts as 1.
  const int section = std::max(1, StaticDatas::EnemyHPLevelSection);
  const int l1 = UserData::AdditionalLevel + 1;
  // The growth is stepped: with AdditionalLevel 11 and a section of 5, l1 is 12 and steps is 3, so
  // a level attack of 100 with a growth of 2 becomes 100 + 3 * 12 * 2 = 172.
  const long long steps = dusk::CeilToInt(static_cast<float>(l1) / static_cast<float>(section));
  const long long attack = level.Attack + steps * l1 * record.LevelAttackGrow;
  // The sum is held in 64 bits and clamped, so an extreme level or growth saturates instead of
  // wrapping to a negative attack.
  record.Attack = static_cast<int>(std::clamp<long long>(attack, INT32_MIN, INT32_MAX));
  record.MagazineSize = level.Ammo;

  if (actor) {
    // Each injection is taken by value, so the scaling below never accumulates in the record: a
    // value of 5 at index 3 gives 15 on every call, and 0 at index 0.
    for (BuffParameterInjectionInfo injection : record.BuffInjections) {
      if (injection.IsReplaceAffectValue) injection.ReplaceAffectValue *= levelIndex;
      if (injection.IsReplaceAffectPercent) injection.ReplaceAffectPercent = level.AdsorptionDuration;
      if (injection.IsReplaceProb) injection.ReplaceProb = level.BulletBuffProb;
      if (injection.IsReplaceSummonRadius)
        injection.ReplaceSummonRadius = std::max(level.PlasmaRadius, level.AdsorptionRadius);
      if (injection.IsReplaceSummonForceFactor) injection.ReplaceSummonForceFactor = level.AdsorptionStrength;
      auto& dic = actor->BuffParameterInjectionInfoDic;
      auto it = std::find_if(dic.begin(), dic.end(),
                             [&](const auto& entry) { return entry.first == injection.StaticBuffTemplateId; });
      // An entry for the same buff template is overwritten, which keeps a repeated Init from
      // adding duplicates; the last injection for an id wins.
      if (it != dic.end())
        it->second = injection;
      else
        dic.emplace_back(injection.StaticBuffTemplateId, injection);
    }
  }
  if (IsLaserBullet && LaserBllet) addSubLasers(level.LaserCount);
}

// Adds only the beams that are missing, so a repeated Init makes no duplicates, and a lower count
// leaves the extra ones in place. The caller must have checked LaserBllet, which is dereferenced
// here.
void Gun::addSubLasers(int count) {
  while (static_cast<int>(subLasers.size()) < count) {
    dusk::Transform* parent = CurrentAim();
    dusk::SceneObject& beam = LaserBllet->Instantiate(parent ? parent : &GetTransform());
    beam.GetTransform().SetLocalPose(dusk::Vec3(0.0f), dusk::kIdentity);
    beam.SetActive(false);
    beam.SetLayerRecursively(Layers::PlayerBulletLayer);
    std::vector<dusk::LineRenderer*> lines;
    beam.GetComponentsInChildren(lines, true);
    for (dusk::LineRenderer* line : lines) line->UseWorldSpace = true;
    std::vector<LaserScope*> scopes;
    beam.GetComponentsInChildren(scopes, true);
    std::vector<dusk::Ref<LaserScope>> handles;
    for (LaserScope* scope : scopes) {
      scope->CheckRayCast = false;
      handles.emplace_back(scope);
    }
    // Both lists grow together, so one index names a beam and its scopes; a beam without scopes
    // still gets an empty list.
    subLasers.emplace_back(beam);
    subLaserScopes.push_back(std::move(handles));
  }
}

// LoadedBullets is not touched, so it can exceed a magazine that has just shrunk; the >= tests in
// the loaders cover that.
void Gun::RefreshData() {
  CharacterMotor* motor = Motor.Get();
  if (!motor) return;
  Actor* actor = motor->GetActor();
  duskline::WeaponInfo* record = WeaponInfo();
  if (!actor || !record) return;
  dusk::Animator* firstPerson = FirstPersonAnimator.Get();
  if (actor->IsPlayer()) {
    const GameWorld* world = GameWorld::Instance();
    const int talentAttack = world ? world->TalentProperty.DefaultAttack : 0;
    // Only the scaled part is floored: a factor of 1.5 on 10 + 95 gives 157.5, cut to 157, and an
    // additional attack of 20 makes 177.
    Damage = static_cast<float>(
        dusk::FloorToInt(actor->GetAttackFactor() * static_cast<float>(talentAttack + record->Attack)) +
        actor->GetAdditionalAttack());
    const float speed = defaultReloadSpeed + actor->ReloadSpeed();
    SetReloadSpeed(motor->Animator(), speed);
    SetReloadSpeed(firstPerson, speed);
    MagazineSize = record->MagazineSize + (record->IgnoreAdditionalAmmo ? 0 : actor->GetAdditionalMagazineSize());
    return;
  }
  // A friend without UsePlayerAttack matches neither case and keeps the damage it had. The
  // magazine size is left alone for everyone but the player.
  if (actor->GroupId == GameHelper::GroupEnemyId) {
    Damage = 1;
    if (actor->Info && actor->Info->OverrideGunFireRate > 0) Rate = actor->Info->OverrideGunFireRate;
  } else if (actor->GroupId == GameHelper::GroupFriendId && actor->Info && actor->Info->UsePlayerAttack) {
    Damage = actor->GetFriendDamage() + static_cast<float>(record->Attack);
  }
  SetReloadSpeed(motor->Animator(), defaultReloadSpeed);
  SetReloadSpeed(firstPerson, defaultReloadSpeed);
}

// Refills to the current MagazineSize without telling the listeners, unlike LoadMagazine.
void Gun::OnRelive() {
  _fireWait = 0;
  _lastFireElaspe = 0;
  _hitWait = 0;
  LoadedBullets = MagazineSize;
}

// Const, yet it raises an event. The loaders ask it before testing for a full magazine, so the
// event goes out even when nothing could be loaded.
bool Gun::refusesTempWeaponLoad() const {
  const CharacterMotor* motor = Motor.Get();
  const Actor* actor = motor ? motor->GetActor() : nullptr;
  const GameWorld* world = GameWorld::Instance();
  if (!actor || !actor->IsPlayer() || !world || !world->IsUsingTempWeapon) return false;
  EventDispatcher::TriggerEvent(Texts::EventRecoverTempWeapon);
  return true;
}

bool Gun::LoadBullet() {
  if (refusesTempWeaponLoad()) return false;
  if (LoadedBullets >= MagazineSize) return false;
  LoadedBullets += 1;
  for (IGunListener* l : _listeners) l->OnBulletLoad();
  if (BulletLoaded) BulletLoaded();
  // Going from 28 to 29 of 30 reports only the bullet; going from 29 to 30 reports the bullet
  // first and then the full magazine.
  if (LoadedBullets < MagazineSize) return true;
  for (IGunListener* l : _listeners) l->OnFullyLoaded();
  if (FullyLoaded) FullyLoaded();
  return true;
}

bool Gun::LoadMagazine() {
  if (refusesTempWeaponLoad()) return false;
  if (LoadedBullets >= MagazineSize) return false;
  LoadedBullets = MagazineSize;
  for (IGunListener* l : _listeners) l->OnFullyLoaded();
  if (FullyLoaded) FullyLoaded();
  return true;
}

void Gun::OnUnload() {
  BaseGun::OnUnload();
  inited = false;
}

void Gun::OnDestroyed() {
  if (subscribed_) {
    // Must name the same object and method as the subscription in Init.
    EventDispatcher::RemoveEventListener(Texts::EventRefreshWeaponData, EventListener(*this, &Gun::RefreshData));
    subscribed_ = false;
  }
  BaseGun::OnDestroyed();
}

}  // namespace duskline
