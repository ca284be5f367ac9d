#pragma once
// Animator state hooks that report the progress of weapon animations to the character motor: melee, reload,
// bullet insert, equip, unequip, throw, grenade and tool use. The fields are normalized times of the state, set
// per state in the controller ({"type": "ReloadAnimation", "settings": {"Type": 1, "End": 0.8}}). The motor ignores
// inputs that do not fit its state, so the hooks send them on every frame past the moment and again when the state is
// left (also on an interruption). An update before the moment does nothing, so the animators stepped before it need
// not finish first. A hook whose animator has no motor does nothing.

#include <algorithm>

#include "engine/animation/StateHook.h"
#include "engine/scene/Schema.h"
#include "game/weapons/WeaponTypes.h"

namespace duskline {

class CharacterMotor;

/// The hook types of this file, registered by name.
void RegisterWeaponAnimationHooks();

/// Hooks of animators that belong to a character motor.
class MotorHook : public dusk::StateHook {
 protected:
  /// The motor of the animator; none when it has none (or it is gone).
  static CharacterMotor* MotorOf(dusk::AnimatorRuntime& animator);
};

class MeleeAnimation final : public MotorHook {
 public:
  duskline::Limb Limb = duskline::Limb::RightHand;
  float ScanStart = 0;
  float ScanEnd = 1;
  bool EnableCombo = false;
  float ComboCheck = 0.5f;
  float End = 0.9f;
  float Moment = 0;

  static void Describe(dusk::Schema<MeleeAnimation>& s) {
    s.Field("Limb", &MeleeAnimation::Limb)
        .Field("ScanStart", &MeleeAnimation::ScanStart)
        .Field("ScanEnd", &MeleeAnimation::ScanEnd)
        .Field("EnableCombo", &MeleeAnimation::EnableCombo)
        .Field("ComboCheck", &MeleeAnimation::ComboCheck)
        .Field("End", &MeleeAnimation::End)
        .Field("Moment", &MeleeAnimation::Moment);
  }

  void OnEnter(dusk::AnimatorRuntime& animator, const dusk::StateInfo& state, int layer) override;
  void OnUpdate(dusk::AnimatorRuntime& animator, const dusk::StateInfo& state, int layer) override;
  void OnExit(dusk::AnimatorRuntime& animator, const dusk::StateInfo& state, int layer) override;
};

class ReloadAnimation final : public MotorHook {
 public:
  ReloadType Type = ReloadType::Magazine;
  float Begin = 0.1f;
  float End = 0.9f;
  bool isStop = false;  ///< This pass of a bullet load has been completed.

  static void Describe(dusk::Schema<ReloadAnimation>& s) {
    s.Field("Type", &ReloadAnimation::Type)
        .Field("Begin", &ReloadAnimation::Begin)
        .Field("End", &ReloadAnimation::End)
        .Field("isStop", &ReloadAnimation::isStop);
  }

  void OnEnter(dusk::AnimatorRuntime& animator, const dusk::StateInfo& state, int layer) override;
  void OnUpdate(dusk::AnimatorRuntime& animator, const dusk::StateInfo& state, int layer) override;
  void OnExit(dusk::AnimatorRuntime& animator, const dusk::StateInfo& state, int layer) override;
};

/// Runs in first-person weapon animators: the motor is the one of the view's gun.
class InsertShellAnimation final : public dusk::StateHook {
 public:
  float End = 0.9f;
  bool isStop = false;

  static void Describe(dusk::Schema<InsertShellAnimation>& s) {
    s.Field("End", &InsertShellAnimation::End).Field("isStop", &InsertShellAnimation::isStop);
  }

  void OnUpdate(dusk::AnimatorRuntime& animator, const dusk::StateInfo& state, int layer) override;
  void OnExit(dusk::AnimatorRuntime& animator, const dusk::StateInfo& state, int layer) override;

  /// The motor of the gun whose view is registered under the animator (`animatorToGunMap`); none otherwise.
  static CharacterMotor* MotorOf(const dusk::AnimatorRuntime& animator);
};

class EquipAnimation final : public MotorHook {
 public:
  float Grab = 0.5f;
  float End = 0.9f;

  static void Describe(dusk::Schema<EquipAnimation>& s) {
    s.Field("Grab", &EquipAnimation::Grab).Field("End", &EquipAnimation::End);
  }

  void OnUpdate(dusk::AnimatorRuntime& animator, const dusk::StateInfo& state, int layer) override;
  void OnExit(dusk::AnimatorRuntime& animator, const dusk::StateInfo& state, int layer) override;

 protected:
  float UpdatesActFrom() const override { return std::min(Grab, End); }
};

class UnequipAnimation final : public MotorHook {
 public:
  float Put = 0.6f;

  static void Describe(dusk::Schema<UnequipAnimation>& s) { s.Field("Put", &UnequipAnimation::Put); }

  void OnUpdate(dusk::AnimatorRuntime& animator, const dusk::StateInfo& state, int layer) override;
  void OnExit(dusk::AnimatorRuntime& animator, const dusk::StateInfo& state, int layer) override;

 protected:
  float UpdatesActFrom() const override { return Put; }
};

class ThrowAnimation final : public MotorHook {
 public:
  float Moment = 0.5f;

  static void Describe(dusk::Schema<ThrowAnimation>& s) { s.Field("Moment", &ThrowAnimation::Moment); }

  void OnUpdate(dusk::AnimatorRuntime& animator, const dusk::StateInfo& state, int layer) override;
  void OnExit(dusk::AnimatorRuntime& animator, const dusk::StateInfo& state, int layer) override;

 protected:
  float UpdatesActFrom() const override { return Moment; }
};

class GrenadeAnimation final : public MotorHook {
 public:
  static void Describe(dusk::Schema<GrenadeAnimation>&) {}

  void OnEnter(dusk::AnimatorRuntime& animator, const dusk::StateInfo& state, int layer) override;
  void OnExit(dusk::AnimatorRuntime& animator, const dusk::StateInfo& state, int layer) override;
};

class WeaponUseAnimation final : public MotorHook {
 public:
  float Moment = 0.5f;

  static void Describe(dusk::Schema<WeaponUseAnimation>& s) { s.Field("Moment", &WeaponUseAnimation::Moment); }

  void OnEnter(dusk::AnimatorRuntime& animator, const dusk::StateInfo& state, int layer) override;
  void OnUpdate(dusk::AnimatorRuntime& animator, const dusk::StateInfo& state, int layer) override;
  void OnExit(dusk::AnimatorRuntime& animator, const dusk::StateInfo& state, int layer) override;
};

}  // namespace duskline
