#pragma once
// Animator state hooks that report the body's own animation phases to its motor: being hit, getting up and
// spawning. Each finds the motor of its animator and does nothing when there is none.

#include "game/characters/LocomotionHooks.h"

namespace duskline {

/// On the get-hit states: the body is reeling while the state plays.
class GetHitAnimation final : public LocomotionHook {
 public:
  static constexpr float CancelWait = 0.3f;  ///< s the motor waits before it acts normally again.

  void OnEnter(dusk::AnimatorRuntime& animator, const dusk::StateInfo& state, int layer) override;
  void OnExit(dusk::AnimatorRuntime& animator, const dusk::StateInfo& state, int layer) override;
};

/// On the get-up states: the body is getting up while the state plays.
class GetUpAnimation final : public LocomotionHook {
 public:
  void OnEnter(dusk::AnimatorRuntime& animator, const dusk::StateInfo& state, int layer) override;
  void OnExit(dusk::AnimatorRuntime& animator, const dusk::StateInfo& state, int layer) override;
};

/// On the spawn state: the body is appearing while the state plays (a ragdoll body stays kinematic).
class SpawnAnimation final : public LocomotionHook {
 public:
  void OnEnter(dusk::AnimatorRuntime& animator, const dusk::StateInfo& state, int layer) override;
  void OnExit(dusk::AnimatorRuntime& animator, const dusk::StateInfo& state, int layer) override;
};

/// Makes the hooks above known to the animator by their class names.
void RegisterBodyStateHooks();

}  // namespace duskline
