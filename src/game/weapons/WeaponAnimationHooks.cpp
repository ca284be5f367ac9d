/*
 * Turns animation progress into calls on the character motor. Registration stores a factory per
 * hook name; a hook built by it gets enter, update and exit calls from its animator, finds the
 * motor, compares the state's normalized time with its own thresholds and sends the matching
 * input. Most hooks find the motor straight from the animator, while the bullet insert hook goes
 * through the map of first-person views. Hooks keep almost nothing themselves: the two bullet
 * loading hooks remember whether the current pass is done, and the rest lives in the motor.
 */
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

/// A melee state's attack id: its full path hash.
int AttackId(const dusk::StateInfo& state) { return static_cast<int>(state.PathHash()); }

/// A hook of type T whose fields come from the state's settings by name.
template <typename T>
void Register(const char* name) {
  // The lambda copies the pointer, not the text, so `name` must outlive the registration; the
  // string literals passed below do. Each run of the factory makes a new hook, so `isStop` is not
  // shared between hooks.
  dusk::RegisterStateHook(name, [name](const dusk::Json& settings) {
    auto hook = std::make_unique<T>();
    dusk::ReadContext ctx;
    ctx.file = name;
    ctx.strict = false;
    // Settings that are not an object leave the defaults of T, such as End 0.9 for a reload. Read
    // errors are only logged, and the hook is still returned.
    if (settings.IsObject() && !dusk::Schema<T>::Get().ReadFields(hook.get(), settings, ctx))
      for (const std::string& error : ctx.errors) dusk::log::Warning("{}", error);
    return hook;
  });
}

}  // namespace

void RegisterWeaponAnimationHooks() {
  Register<MeleeAnimation>("MeleeAnimation");
  Register<ReloadAnimation>("ReloadAnimation");
  Register<InsertShellAnimation>("InsertShellAnimation");
  Register<EquipAnimation>("EquipAnimation");
  Register<UnequipAnimation>("UnequipAnimation");
  Register<ThrowAnimation>("ThrowAnimation");
  Register<GrenadeAnimation>("GrenadeAnimation");
  Register<WeaponUseAnimation>("WeaponUseAnimation");
}

CharacterMotor* MotorHook::MotorOf(dusk::AnimatorRuntime& animator) { return CharacterMotor::FromAnimator(animator); }

// ---- Melee

void MeleeAnimation::OnEnter(dusk::AnimatorRuntime& animator, const dusk::StateInfo& state, int) {
  CharacterMotor* motor = MotorOf(animator);
  if (!motor) return;
  const int id = AttackId(state);
  // A trigger left over from the previous attack, such as the EndMelee set in OnUpdate, could
  // otherwise end this one as it starts.
  animator.ResetTrigger("ComboHit");
  animator.ResetTrigger("Hit");
  animator.ResetTrigger("EndMelee");
  // A motor still in a melee attack means this state follows on from another, so it continues the
  // combo instead of opening a new attack.
  if (motor->IsPerformingMelee())
    motor->InputMeleeComboStart(id);
  else
    motor->InputMeleeAttackStart(id);
}

void MeleeAnimation::OnUpdate(dusk::AnimatorRuntime& animator, const dusk::StateInfo& state, int) {
  CharacterMotor* motor = MotorOf(animator);
  if (!motor) return;
  const float t = state.normalizedTime;
  const int id = AttackId(state);
  if (t >= End) {
    // Sent here too, for a frame that jumps over both times: with Moment 0.4 and End 0.9, a step
    // from 0.35 to 0.95 still delivers the hit.
    motor->InputMeleeMoment(id, Limb);
    // Asks for this very attack, so a state still playing out cannot end a follow-up that has
    // taken over.
    if (motor->IsPerformingMeleeId(id)) {
      animator.SetTrigger("EndMelee");
      motor->InputMeleeAttackEnd();
    }
    return;
  }
  if (t >= Moment) motor->InputMeleeMoment(id, Limb);
  if (EnableCombo && t >= ComboCheck) motor->InputMeleeComboCheck();
  // ScanEnd is tested first because a time past it is also past ScanStart. With the defaults
  // (ScanEnd 1, End 0.9) the branch for End returns earlier, and the scan is closed by OnExit.
  if (t >= ScanEnd)
    motor->InputEndMeleeScan(id, Limb);
  else if (t >= ScanStart)
    motor->InputBeginMeleeScan(id, Limb);
}

void MeleeAnimation::OnExit(dusk::AnimatorRuntime& animator, const dusk::StateInfo& state, int) {
  CharacterMotor* motor = MotorOf(animator);
  if (!motor) return;
  const int id = AttackId(state);
  // Root motion goes on while the motor is in any attack, so leaving this state does not halt the
  // next swing of a combo.
  if (!motor->IsPerformingMelee()) motor->StopMeleeRootMotion();
  motor->InputEndMeleeScan(id, Limb);
  if (motor->IsPerformingMeleeId(id)) motor->InputMeleeAttackEnd();
}

// ---- Reload

void ReloadAnimation::OnEnter(dusk::AnimatorRuntime& animator, const dusk::StateInfo&, int) {
  CharacterMotor* motor = MotorOf(animator);
  if (!motor) return;
  // Paired with AnimatorReloadTime, written on each update, this lets the motor tell how far the
  // reload is: 0.45 against 0.9 is halfway.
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
        // Unlike the other two types, a bullet load is reported once per pass, since a repeat
        // could be taken for the next round.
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
    // A pump has no cancel: leaving early ends it just as a full pass does.
    case ReloadType::Pump: motor->InputEndPump(); break;
    case ReloadType::Bullet:
      // The load was already reported. OnEnter does not clear the flag, so a state re-entered and
      // left before Begin also sends nothing.
      if (isStop) break;
      if (early)
        motor->InputCancelBulletLoad();
      else
        motor->InputEndBulletLoad();
      break;
  }
}

// ---- Bullet insert of the first-person views

// Only a view that is the drawn weapon is registered under its animator: a put-away view ends no load.
CharacterMotor* InsertShellAnimation::MotorOf(const dusk::AnimatorRuntime& animator) {
  const auto& views = CharacterMotor::animatorToGunMap;
  auto entry = views.find(&animator);
  // Each link from animator to view, gun and motor may be empty, and any gap gives null, which the
  // callers take as nothing to do.
  IGunAction* view = entry != views.end() ? entry->second.Get() : nullptr;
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
    // There is no Begin here: any update below End arms the next load.
    isStop = false;
  }
}

void InsertShellAnimation::OnExit(dusk::AnimatorRuntime& animator, const dusk::StateInfo& state, int) {
  CharacterMotor* motor = MotorOf(animator);
  // With End 0.9, leaving at 0.95 sends nothing if an update at 0.92 ended the load, but ends it
  // if the last update was at 0.85; leaving at 0.4 cancels.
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
  // Grab goes before finish, so a frame stepping from 0.45 to 0.95 over both defaults still sends
  // them in order.
  if (state.normalizedTime >= Grab) motor->InputGrabWeapon();
  if (state.normalizedTime >= End) motor->InputFinishEquip();
}

void EquipAnimation::OnExit(dusk::AnimatorRuntime& animator, const dusk::StateInfo&, int) {
  CharacterMotor* motor = MotorOf(animator);
  if (!motor) return;
  // Sent whatever the time, so an equip cut off at 0.2 still asks for the weapon in hand and the
  // equip finished.
  motor->InputGrabWeapon();
  motor->InputFinishEquip();
}

void UnequipAnimation::OnUpdate(dusk::AnimatorRuntime& animator, const dusk::StateInfo& state, int) {
  CharacterMotor* motor = MotorOf(animator);
  if (motor && state.normalizedTime >= Put) motor->InputUnequip();
}

void UnequipAnimation::OnExit(dusk::AnimatorRuntime& animator, const dusk::StateInfo&, int) {
  // No time check: an interrupted put-away is still reported, so the motor is not left waiting for
  // Put.
  if (CharacterMotor* motor = MotorOf(animator)) motor->InputUnequip();
}

void ThrowAnimation::OnUpdate(dusk::AnimatorRuntime& animator, const dusk::StateInfo& state, int) {
  CharacterMotor* motor = MotorOf(animator);
  if (motor && state.normalizedTime >= Moment) motor->InputThrow();
}

void ThrowAnimation::OnExit(dusk::AnimatorRuntime& animator, const dusk::StateInfo&, int) {
  // Covers a state left before an update reached Moment.
  if (CharacterMotor* motor = MotorOf(animator)) motor->InputThrow();
}

void GrenadeAnimation::OnEnter(dusk::AnimatorRuntime& animator, const dusk::StateInfo&, int) {
  // Marks the whole stay in the state, from entry to exit, so no times are needed.
  if (CharacterMotor* motor = MotorOf(animator)) motor->internalIsGrenadeAnimation = true;
}

void GrenadeAnimation::OnExit(dusk::AnimatorRuntime& animator, const dusk::StateInfo&, int) {
  if (CharacterMotor* motor = MotorOf(animator)) motor->internalIsGrenadeAnimation = false;
}

// ---- Tool use

void WeaponUseAnimation::OnEnter(dusk::AnimatorRuntime& animator, const dusk::StateInfo&, int) {
  if (CharacterMotor* motor = MotorOf(animator)) motor->internalIsToolAnimation = true;
}

void WeaponUseAnimation::OnUpdate(dusk::AnimatorRuntime& animator, const dusk::StateInfo& state, int) {
  CharacterMotor* motor = MotorOf(animator);
  if (motor && state.normalizedTime >= Moment) motor->InputUseWeapon();
}

void WeaponUseAnimation::OnExit(dusk::AnimatorRuntime& animator, const dusk::StateInfo&, int) {
  CharacterMotor* motor = MotorOf(animator);
  if (!motor) return;
  // Cleared before the last use input, so the motor sees the flag down during that call, while the
  // calls from OnUpdate come with it up.
  motor->internalIsToolAnimation = false;
  motor->InputUseWeapon();
}

}  // namespace duskline
