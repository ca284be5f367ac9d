/*
 * Brackets the animator's get-hit state: entering it tells the character's motor that a hit is
 * being taken, and leaving it cancels that with the reaction pause. An animator without a motor is
 * ignored.
 */
#include "game/characters/GetHitAnimation.h"

#include <memory>

#include "game/characters/CharacterMotor.h"

namespace duskline {

void GetHitAnimation::OnEnter(dusk::AnimatorRuntime& animator, const dusk::StateInfo&, int) {
  if (CharacterMotor* motor = CharacterMotor::FromAnimator(animator)) motor->InputGetHit();
}

void GetHitAnimation::OnExit(dusk::AnimatorRuntime& animator, const dusk::StateInfo&, int) {
  if (CharacterMotor* motor = CharacterMotor::FromAnimator(animator)) motor->CancelGetHit(ReactionPause, false);
}

void GetHitAnimation::Register() {
  dusk::RegisterStateHook("GetHitAnimation", [](const dusk::Json&) { return std::make_unique<GetHitAnimation>(); });
}

}  // namespace duskline
