#pragma once
// The get-hit state's hook: the body counts as getting hit while the state plays, and leaving it holds the next hit
// reaction back a moment.

#include "engine/animation/StateHook.h"

namespace duskline {

class GetHitAnimation final : public dusk::StateHook {
 public:
  static constexpr float ReactionPause = 0.3f;  ///< s without a new hit reaction after the state.

  void OnEnter(dusk::AnimatorRuntime& animator, const dusk::StateInfo& state, int layer) override;
  void OnExit(dusk::AnimatorRuntime& animator, const dusk::StateInfo& state, int layer) override;

  static void Register();
};

}  // namespace duskline
