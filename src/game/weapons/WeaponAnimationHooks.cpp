#include "game/weapons/WeaponAnimationHooks.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorRuntime.h"
#include "engine/base/Log.h"
#include "game/characters/CharacterMotor.h"
#include "game/core/EventDispatcher.h"
#include "game/data/Texts.h"
#include "game/weapons/BaseGun.h"
#include "game/weapons/IGunAction.h"

namespace duskline {

namespace {

/// A hook of type T whose fields come from the state's settings by name.
template <typename T>
void Register(const char* name) {
  dusk::RegisterStateHook(name, [name](const dusk::Json& settings) {
    auto hook = std::make_unique<T>();
    dusk::ReadContext ctx;
    ctx.file = name;
    ctx.strict = false;
    if (settings.IsObject() && !dusk::Schema<T>::Get().ReadFields(hook.get(), settings, ctx))
      for (const std::string& error : ctx.errors) dusk::log::Warning("{}", error);
    return hook;
  });
}

}  // namespace

void RegisterWeaponAnimationHooks() {
  Register<ReloadAnimation>("ReloadAnimation");
  Register<InsertShellAnimation>("InsertShellAnimation");
  Register<EquipAnimation>("EquipAnimation");
  Register<UnequipAnimation>("UnequipAnimation");
  Register<GrenadeAnimation>("GrenadeAnimation");
}

CharacterMotor* MotorHook::MotorOf(dusk::AnimatorRuntime& animator) { return CharacterMotor::FromAnimator(animator); }

// ---- Reload

void ReloadAnimation::OnEnter(dusk::AnimatorRuntime& animator, const dusk::StateInfo&, int) {
  CharacterMotor* motor = MotorOf(animator);
  if (!motor) return;
  motor->AnimatorReloadEndTime = End;
  EventDispatcher::TriggerEvent(Texts::EventStartReloadBulllet);
}

void ReloadAnimation::OnUpdate(dusk::AnimatorRuntime& animator, const dusk::StateInfo& state, int) {
  CharacterMotor* motor = MotorOf(animator);
  if (!motor) return;
  const float t = state.normalizedTime;
  motor->AnimatorReloadTime = t;
  if (t >= End) {
    switch (Type) {
      case ReloadType::Magazine: motor->InputEndMagazineLoad(); break;
      case ReloadType::Pump: motor->InputEndPump(); break;
      case ReloadType::Bullet:
        if (!isStop) {
          isStop = true;
          motor->InputEndBulletLoad();
        }
        break;
    }
  } else if (t >= Begin && Type == ReloadType::Bullet) {
    isStop = false;  // a looping insert state ends one bullet load per pass
  }
}

void ReloadAnimation::OnExit(dusk::AnimatorRuntime& animator, const dusk::StateInfo& state, int) {
  CharacterMotor* motor = MotorOf(animator);
  if (!motor) return;
  const bool early = state.normalizedTime < End;
  switch (Type) {
    case ReloadType::Magazine:
      if (early)
        motor->InputCancelMagazineLoad();
      else
        motor->InputEndMagazineLoad();
      break;
    case ReloadType::Pump: motor->InputEndPump(); break;
    case ReloadType::Bullet:
      if (isStop) break;
      if (early)
        motor->InputCancelBulletLoad();
      else
        motor->InputEndBulletLoad();
      break;
  }
}

// ---- Bullet insert of the first-person views

CharacterMotor* InsertShellAnimation::MotorOf(dusk::AnimatorRuntime& animator) {
  // The view owning this animator sits on the animator's object or above it.
  if (!animator.owner) return nullptr;
  IGunAction* view = animator.owner->Owner().GetComponentInParent<IGunAction>();
  BaseGun* gun = view ? view->Gun().Get() : nullptr;
  return gun ? gun->Motor.Get() : nullptr;
}

void InsertShellAnimation::OnUpdate(dusk::AnimatorRuntime& animator, const dusk::StateInfo& state, int) {
  CharacterMotor* motor = MotorOf(animator);
  if (!motor) return;
  if (state.normalizedTime >= End) {
    if (!isStop) {
      isStop = true;
      motor->InputEndBulletLoad();
    }
  } else {
    isStop = false;
  }
}

void InsertShellAnimation::OnExit(dusk::AnimatorRuntime& animator, const dusk::StateInfo& state, int) {
  CharacterMotor* motor = MotorOf(animator);
  if (!motor || isStop) return;
  if (state.normalizedTime < End)
    motor->InputCancelBulletLoad();
  else
    motor->InputEndBulletLoad();
}

// ---- Equip, unequip, grenade

void EquipAnimation::OnUpdate(dusk::AnimatorRuntime& animator, const dusk::StateInfo& state, int) {
  CharacterMotor* motor = MotorOf(animator);
  if (!motor) return;
  if (state.normalizedTime >= Grab) motor->InputGrabWeapon();
  if (state.normalizedTime >= End) motor->InputFinishEquip();
}

void EquipAnimation::OnExit(dusk::AnimatorRuntime& animator, const dusk::StateInfo&, int) {
  CharacterMotor* motor = MotorOf(animator);
  if (!motor) return;
  motor->InputGrabWeapon();
  motor->InputFinishEquip();
}

void UnequipAnimation::OnUpdate(dusk::AnimatorRuntime& animator, const dusk::StateInfo& state, int) {
  CharacterMotor* motor = MotorOf(animator);
  if (motor && state.normalizedTime >= Put) motor->InputUnequip();
}

void UnequipAnimation::OnExit(dusk::AnimatorRuntime& animator, const dusk::StateInfo&, int) {
  if (CharacterMotor* motor = MotorOf(animator)) motor->InputUnequip();
}

void GrenadeAnimation::OnEnter(dusk::AnimatorRuntime& animator, const dusk::StateInfo&, int) {
  if (CharacterMotor* motor = MotorOf(animator)) motor->internalIsGrenadeAnimation = true;
}

void GrenadeAnimation::OnExit(dusk::AnimatorRuntime& animator, const dusk::StateInfo&, int) {
  if (CharacterMotor* motor = MotorOf(animator)) motor->internalIsGrenadeAnimation = false;
}

}  // namespace duskline
