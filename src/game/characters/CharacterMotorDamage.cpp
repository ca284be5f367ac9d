// The damage rules: what a hit that reaches the body does before its health loses anything.

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/scene/World.h"
#include "game/battle/GameWorld.h"
#include "game/characters/Actor.h"
#include "game/characters/ActorBuffManager.h"
#include "game/characters/CharacterHealth.h"
#include "game/characters/CharacterMotor.h"
#include "game/characters/WeaponDescription.h"
#include "game/characters/ragdoll/ActorRagdollAndIK.h"
#include "game/characters/ragdoll/TvRagdoll.h"
#include "game/core/GameRandom.h"
#include "game/data/StaticDatas.h"
#include "game/weapons/BaseMelee.h"
#include "game/weapons/Gun.h"

namespace duskline {

namespace {

Actor* ActorOf(const dusk::Ref<dusk::SceneObject>& object) {
  dusk::SceneObject* o = object.Get();
  return o ? o->GetComponent<Actor>() : nullptr;
}

/// Whether the attacker holds a gun of the explosive kind; false for anything missing along the way.
bool IsExplosiveGunner(const dusk::Ref<dusk::SceneObject>& attacker) {
  dusk::SceneObject* o = attacker.Get();
  const CharacterMotor* motor = o ? o->GetComponent<CharacterMotor>() : nullptr;
  if (!motor) return false;
  BaseGun* gun = motor->EquippedWeapon().Gun();
  const WeaponInfo* record = gun ? gun->WeaponInfo() : nullptr;
  return record && record->Type == WeaponMasterType::Explosive;
}

}  // namespace

bool CharacterMotor::IsHeadShot(const Hit& hit) const {
  const dusk::SceneObject* target = hit.Target.Get();
  // A standing rig is struck on its capsule, which holds the head's hit box: that shot is told by its height.
  if (IsRagdollMotor && target != &Owner()) return target && target->Name().find("Head") != std::string::npos;
  const float height = _capsule ? _capsule->Height() : _defaultCapsuleHeight;
  return dusk::Length(hit.Position - GetTransform().Position()) >= 0.7f * height;
}

void CharacterMotor::OnHit(const Hit& incoming) {
  Actor* actor = _actor.Get();
  if (!actor) return;
  Hit hit = incoming;
  const bool isPlayer = actor->IsPlayer();

  // 1-4: immunities.
  if (isPlayer && IsInCover() && !IsAiming() && !hit.IsAreaOfEffect) return;
  if (actor->IsInvincible()) return;
  if (actor->Protected) {
    actor->SetProtect(false);
    return;
  }
  if (IsInvincible) return;

  // 5: blocking.
  if (IsMelee(hit.Type) && IsBlocking()) {
    const WeaponDescription& equipped = EquippedWeapon();
    const bool facing = dusk::Dot(hit.Normal, BodyForward()) > 0;
    dusk::SceneObject* shield = equipped.Shield.Get();
    if (shield && shield->ActiveInHierarchy() && facing) {
      shield->SendMessage("OnHit", hit, true);
      return;
    }
    if (facing) {
      BaseMelee* melee = Weapon.RightMelee();
      if (!melee) melee = Weapon.LeftMelee();
      const bool fistAgainstMachete = melee && melee->Type == WeaponType::Fist && hit.Type == HitType::Machete;
      if (!fistAgainstMachete) {
        if (dusk::Animator* animator = Animator()) animator->Runtime().SetTrigger("SuccessfulBlock");
        Owner().SendMessage("OnBlock", hit, false);
        return;
      }
    }
  }

  // 6: a throw in progress.
  if (_isThrowing) {
    if (!Grenade.DropOnHit) {
      if (dusk::SceneObject* attacker = hit.Attacker.Get()) attacker->SendMessage("NotifySuccessfulHit", hit, false);
      return;
    }
    DropGrenade();
  }

  // A rigged body plays no get-hit animation: its rig takes the push where the hit landed, and its driver lets it
  // fall if it leans too far or has the animation carry it again (a blast has knocked it down already). Without the
  // driver nothing would do either, and the rig stays carried.
  if (TvRagdoll* rig = ragdoll.Get();
      rig && IsRagdollMotor && actor->RagdollAndIK && !hit.IsExplosion && hit.Pow > 0 && actor->IsAlive())
    rig->Strike(hit.Position, -hit.Normal * hit.Pow * actor->ForceScale);

  // 7: hit reaction.
  const float now = dusk::GameTime().sceneTime;
  const bool changingHands = _weaponEquipState == duskline::WeaponEquipState::equipping ||
                             _weaponEquipState == duskline::WeaponEquipState::unequipping;
  if (_getHitWait > 0 || now - _lastHitTime < hit.ReactionDelay || changingHands) {
    if (!_isPerformingMelee) _ik.Hit(hit.Normal, HitResponseSettings.Strength, HitResponseSettings.Wait);
  } else {
    if (_isPerformingMelee) {
      // The blow under way is cut off; its state hook ends the attack as the animator leaves the state.
      _useMeleeRootMotion = false;
      if (dusk::Animator* animator = Animator()) animator->Runtime().SetTrigger("EndMelee");
      if (BaseMelee* melee = EquippedWeapon().RightMelee()) melee->End();
      if (BaseMelee* melee = EquippedWeapon().LeftMelee()) melee->End();
    }
    const bool animates =
        !(actor->Info && actor->Info->IsBoss) && !hit.IgnoreHitAnim && !IsRagdollMotor && actor->IsShowAvatar;
    if (animates) {
      if (dusk::Animator* animator = Animator()) {
        dusk::AnimatorRuntime& runtime = animator->Runtime();
        const float bodyYaw = dusk::Yaw(GetTransform().Forward());
        runtime.SetFloat("GetHitAngle", dusk::DeltaAngle(bodyYaw, dusk::Yaw(hit.Normal)));
        const bool moving = dusk::Length(_localMovement) > std::numeric_limits<float>::denorm_min();
        if (moving && !_isGettingHit && !IsInCover()) {
          runtime.SetFloat("GetHitType", -1);
          runtime.SetFloat("GetHitMove", dusk::DeltaAngle(0, dusk::Yaw(_localMovement)));
        } else {
          int body = 0;
          float tool = 0, variant = 0;
          GetWeaponProperties(body, tool, variant);
          runtime.SetFloat("GetHitType", static_cast<float>(body));
        }
        _lastHitTime = now;
        runtime.ResetTrigger("CancelGetHit");
        runtime.SetTrigger("GetHit");
      }
    }
    if (_wantsToFire && (IsMovingToCoverOffset() || IsInCoverOffset())) {
      _wantsToFire = false;
      _hasFireCondition = false;
      IsFiring = false;
    }
  }

  GameWorld* world = GameWorld::Instance();
  // 8-9: the attacker's bonuses and head shots, on victims other than the player.
  if (!isPlayer) {
    Actor* attacker = ActorOf(hit.Attacker);
    Actor* player = world ? world->CurrentPlayer.Get() : nullptr;
    if (attacker && attacker == player) {
      hit.AdditionFactor += attacker->GetDamageFactor();
      const float prob = attacker->GetOneShotKillProb();
      const bool boss = actor->Info && actor->Info->IsBoss;
      if (!boss && prob > 0 && GameRandom().Range(0.0f, 1.0f) < prob)
        if (const CharacterHealth* health = actor->CharacterHealth()) hit.Damage = health->Health;
    }
    if (IsHeadShot(hit)) {
      hit.AdditionFactor += StaticDatas::HeadShotFactor;
      if (world) hit.AdditionFactor += world->TalentProperty.DefaultHeadShotFactor;
    }
  } else {
    // 10: the player's damage reduction.
    const float reduction = world ? world->BuffProperty.DamageReductionPercent : 0;
    hit.Damage = std::ceil(hit.Damage * std::max(0.0f, 1 - reduction));
    if (world && IsExplosiveGunner(hit.Attacker)) ++world->HitByExplosiveEnemyTimes;
  }

  // 11-12: buff factors and explosion reduction.
  hit.Damage *= actor->GetDamageOverflowFactor();
  if (hit.Type == HitType::Explosion) hit.Damage *= 1 - dusk::Clamp01(actor->GetExplosionDamageReduction());

  // 13-17: the health takes it; the attacker hears of it; buffs and graphs react. Each step finds the attacker
  // again: a handler of an earlier step may have destroyed it.
  Owner().SendMessage("OnTakenHit", hit, true);
  if (dusk::SceneObject* attacker = hit.Attacker.Get()) attacker->SendMessage("NotifySuccessfulHit", hit, false);
  if (Actor* victim = _actor.Get()) victim->OnBuffHit(hit.BuffIds, hit.Attacker.Get(), hit);
  if (Actor* attacker = ActorOf(hit.Attacker); attacker && attacker->ActorBuffManager)
    if (Actor* victim = _actor.Get(); victim && victim->ActorBuffManager)
      attacker->ActorBuffManager->TriggerBuff(BuffTriggerEvent::OnBeHit,
                                              &victim->ActorBuffManager->canAddToOtherBuffIds, &Owner(), hit, false);
  SendGraphEvent("OnHit");
}

void CharacterMotor::NotifySuccessfulHit(const Hit& hit) {
  for (ICharacterSuccessfulHitListener* listener : _successfulHitListeners.Live()) listener->OnSuccessfulHit(hit);
  SuccessfullyHit(hit);
}

}  // namespace duskline
