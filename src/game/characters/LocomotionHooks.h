#pragma once
// Animator state hooks of walking, cover, jumping, rolling, climbing and the cover step-out. Each finds the motor
// of its animator and does nothing when there is none (the body was destroyed or never spawned).

#include "engine/animation/StateHook.h"
#include "game/characters/CoverAimState.h"

namespace duskline {

class CharacterMotor;

/// Base of the hooks below: the motor of the animator whose state the hook is on.
class LocomotionHook : public dusk::StateHook {
 protected:
  static CharacterMotor* MotorOf(dusk::AnimatorRuntime& animator);
  /// Keeps "JumpLeg" on the leg that leads in the walk cycle, so a jump starts from the right foot.
  static void UpdateJumpLeg(CharacterMotor& motor, dusk::AnimatorRuntime& animator, const dusk::StateInfo& state);
};

/// On the walking state: flags the walking animation while it plays.
class WalkAnimation final : public LocomotionHook {
 public:
  void OnEnter(dusk::AnimatorRuntime& animator, const dusk::StateInfo& state, int layer) override;
  void OnUpdate(dusk::AnimatorRuntime& animator, const dusk::StateInfo& state, int layer) override;
  void OnExit(dusk::AnimatorRuntime& animator, const dusk::StateInfo& state, int layer) override;

 protected:
  /// Flags on its own motor and parameters of its own animator.
  bool OwnCharacterOnly() const override { return true; }
};

/// On the cover state: flags the cover animation while it plays.
class CoverAnimation final : public LocomotionHook {
 public:
  void OnEnter(dusk::AnimatorRuntime& animator, const dusk::StateInfo& state, int layer) override;
  void OnUpdate(dusk::AnimatorRuntime& animator, const dusk::StateInfo& state, int layer) override;
  void OnExit(dusk::AnimatorRuntime& animator, const dusk::StateInfo& state, int layer) override;

 protected:
  /// Flags on its own motor and parameters of its own animator.
  bool OwnCharacterOnly() const override { return true; }
};

class JumpAnimation final : public LocomotionHook {
 public:
  float End = 0.75f;  ///< Normalised time at which the jump counts as finished.

  void OnUpdate(dusk::AnimatorRuntime& animator, const dusk::StateInfo& state, int layer) override;
  void OnExit(dusk::AnimatorRuntime& animator, const dusk::StateInfo& state, int layer) override;
};

class RollAnimation final : public LocomotionHook {
 public:
  float End = 0.8f;  ///< Normalised time at which the roll counts as finished.

  void OnUpdate(dusk::AnimatorRuntime& animator, const dusk::StateInfo& state, int layer) override;
  void OnExit(dusk::AnimatorRuntime& animator, const dusk::StateInfo& state, int layer) override;
};

/// On the climb and vault states: reports the climb's start, progress and end.
class ClimbAnimation final : public LocomotionHook {
 public:
  void OnEnter(dusk::AnimatorRuntime& animator, const dusk::StateInfo& state, int layer) override;
  void OnUpdate(dusk::AnimatorRuntime& animator, const dusk::StateInfo& state, int layer) override;
  void OnExit(dusk::AnimatorRuntime& animator, const dusk::StateInfo& state, int layer) override;
};

/// On a state leading into a climb: the climb has started.
class ClimbStart final : public LocomotionHook {
 public:
  void OnEnter(dusk::AnimatorRuntime& animator, const dusk::StateInfo& state, int layer) override;
};

/// On the step-out and step-back states of a cover corner: drives the body along the offset with the state's
/// normalised time, and finishes the offset when the state ends.
class CoverOffsetAnimation final : public LocomotionHook {
 public:
  /// Entering on a step-out state, Exiting on a step-back one; None: read "CoverOffsetDirection" (1 out, -1 back)
  /// when the state starts.
  CoverOffsetState State = CoverOffsetState::None;

  void OnEnter(dusk::AnimatorRuntime& animator, const dusk::StateInfo& state, int layer) override;
  void OnUpdate(dusk::AnimatorRuntime& animator, const dusk::StateInfo& state, int layer) override;
  void OnExit(dusk::AnimatorRuntime& animator, const dusk::StateInfo& state, int layer) override;

 private:
  CoverOffsetState current_ = CoverOffsetState::Entering;
};

/// Makes the hooks above known to the animator by their class names.
void RegisterLocomotionHooks();

}  // namespace duskline
