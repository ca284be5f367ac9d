/*
 * Turns animator state events into flags and calls on the character's motor. The walking and cover
 * hooks raise a flag on entry and lower it on exit, while the jump, roll, climb and cover-offset
 * hooks report a start, progress or completion. The motor is looked up again at each event that
 * needs it rather than kept. RegisterLocomotionHooks ties each class to a name and a factory,
 * which for some hooks also reads settings.
 */
#include "game/characters/LocomotionHooks.h"

#include <memory>

#include "engine/animation/AnimatorRuntime.h"
#include "engine/base/Json.h"
#include "game/characters/CharacterMotor.h"
#include "game/characters/LocomotionMath.h"

namespace duskline {

CharacterMotor* LocomotionHook::MotorOf(dusk::AnimatorRuntime& animator) {
  return CharacterMotor::FromAnimator(animator);
}

// JumpLeg is written only outside a cover animation, once GroundTime is at least 0.4 and
// MovementSpeed is above 0.4. Otherwise it keeps its last value, so slowing to a stop does not
// change the leg.
void LocomotionHook::UpdateJumpLeg(CharacterMotor& motor, dusk::AnimatorRuntime& animator,
                                   const dusk::StateInfo& state) {
  if (motor.internalIsCoverAnimation || motor.GroundTime() < 0.4f) return;
  if (animator.GetFloat("MovementSpeed") <= 0.4f) return;
  animator.SetFloat("JumpLeg", LocomotionMath::JumpLeg(state.normalizedTime, animator.GetFloat("MovementX"),
                                                       animator.GetFloat("MovementZ")));
}

void WalkAnimation::OnEnter(dusk::AnimatorRuntime& animator, const dusk::StateInfo&, int) {
  if (CharacterMotor* motor = MotorOf(animator)) motor->internalIsWalkingAnimation = true;
}

void WalkAnimation::OnUpdate(dusk::AnimatorRuntime& animator, const dusk::StateInfo& state, int) {
  if (CharacterMotor* motor = MotorOf(animator)) UpdateJumpLeg(*motor, animator, state);
}

void WalkAnimation::OnExit(dusk::AnimatorRuntime& animator, const dusk::StateInfo&, int) {
  if (CharacterMotor* motor = MotorOf(animator)) motor->internalIsWalkingAnimation = false;
}

void CoverAnimation::OnEnter(dusk::AnimatorRuntime& animator, const dusk::StateInfo&, int) {
  if (CharacterMotor* motor = MotorOf(animator)) motor->internalIsCoverAnimation = true;
}

void CoverAnimation::OnUpdate(dusk::AnimatorRuntime& animator, const dusk::StateInfo& state, int) {
  if (CharacterMotor* motor = MotorOf(animator)) UpdateJumpLeg(*motor, animator, state);
}

void CoverAnimation::OnExit(dusk::AnimatorRuntime& animator, const dusk::StateInfo&, int) {
  if (CharacterMotor* motor = MotorOf(animator)) motor->internalIsCoverAnimation = false;
}

void JumpAnimation::OnUpdate(dusk::AnimatorRuntime& animator, const dusk::StateInfo& state, int) {
  // From End onward the finish is reported on each update, not once, so InputEndJump has to
  // tolerate repeated calls.
  if (state.normalizedTime < End) return;
  if (CharacterMotor* motor = MotorOf(animator)) motor->InputEndJump();
}

void JumpAnimation::OnExit(dusk::AnimatorRuntime& animator, const dusk::StateInfo&, int) {
  // Covers a state left before End, where OnUpdate reported nothing; after End it is one more
  // repeat.
  if (CharacterMotor* motor = MotorOf(animator)) motor->InputEndJump();
}

void RollAnimation::OnUpdate(dusk::AnimatorRuntime& animator, const dusk::StateInfo& state, int) {
  if (state.normalizedTime < End) return;
  if (CharacterMotor* motor = MotorOf(animator)) motor->InputEndRoll();
}

void RollAnimation::OnExit(dusk::AnimatorRuntime& animator, const dusk::StateInfo&, int) {
  // The motor hears of the roll's end even when the state is interrupted before End.
  if (CharacterMotor* motor = MotorOf(animator)) motor->InputEndRoll();
}

void ClimbAnimation::OnEnter(dusk::AnimatorRuntime& animator, const dusk::StateInfo&, int) {
  if (CharacterMotor* motor = MotorOf(animator)) motor->InputClimbStart();
}

void ClimbAnimation::OnUpdate(dusk::AnimatorRuntime& animator, const dusk::StateInfo& state, int) {
  if (CharacterMotor* motor = MotorOf(animator)) motor->InputMidClimb(state.normalizedTime);
}

void ClimbAnimation::OnExit(dusk::AnimatorRuntime& animator, const dusk::StateInfo&, int) {
  if (CharacterMotor* motor = MotorOf(animator)) motor->InputEndClimb();
}

void ClimbStart::OnEnter(dusk::AnimatorRuntime& animator, const dusk::StateInfo&, int) {
  if (CharacterMotor* motor = MotorOf(animator)) motor->InputClimbStart();
}

void CoverOffsetAnimation::OnEnter(dusk::AnimatorRuntime& animator, const dusk::StateInfo&, int) {
  // The direction is settled once on entry, so updates and the exit report the same one even if
  // the parameter changes midway.
  current_ = State;
  // Only a negative value means Exiting: -1 steps back, while 0 and 1 both count as Entering.
  if (current_ == CoverOffsetState::None)
    current_ = animator.GetFloat("CoverOffsetDirection") < 0 ? CoverOffsetState::Exiting : CoverOffsetState::Entering;
}

void CoverOffsetAnimation::OnUpdate(dusk::AnimatorRuntime& animator, const dusk::StateInfo& state, int) {
  if (CharacterMotor* motor = MotorOf(animator)) motor->InputMidCoverOffset(state.normalizedTime, true, current_);
}

void CoverOffsetAnimation::OnExit(dusk::AnimatorRuntime& animator, const dusk::StateInfo&, int) {
  // Time 1 is reported even if the state was cut short, and false sets this last report apart from
  // those made in progress.
  if (CharacterMotor* motor = MotorOf(animator)) motor->InputMidCoverOffset(1, false, current_);
}

namespace {

float ReadFloat(const dusk::Json& settings, const char* name, float fallback) {
  const dusk::Json* value = settings.Find(name);
  // A missing setting, or one that isn't a number, falls back to the value the caller passes.
  return value && value->IsNumber() ? value->AsFloat(fallback) : fallback;
}

template <typename Hook>
void RegisterPlain(const char* name) {
  dusk::RegisterStateHook(name, [](const dusk::Json&) { return std::make_unique<Hook>(); });
}

}  // namespace

void RegisterLocomotionHooks() {
  RegisterPlain<WalkAnimation>("WalkAnimation");
  RegisterPlain<CoverAnimation>("CoverAnimation");
  RegisterPlain<ClimbAnimation>("ClimbAnimation");
  RegisterPlain<ClimbStart>("ClimbStart");
  dusk::RegisterStateHook("JumpAnimation", [](const dusk::Json& settings) {
    auto hook = std::make_unique<JumpAnimation>();
    // End still holds its class default here, 0.75, which serves as the fallback.
    hook->End = ReadFloat(settings, "End", hook->End);
    return hook;
  });
  dusk::RegisterStateHook("RollAnimation", [](const dusk::Json& settings) {
    auto hook = std::make_unique<RollAnimation>();
    hook->End = ReadFloat(settings, "End", hook->End);
    return hook;
  });
  dusk::RegisterStateHook("CoverOffsetAnimation", [](const dusk::Json& settings) {
    auto hook = std::make_unique<CoverOffsetAnimation>();
    // Without a "State" ("Entering" or "Exiting") the direction parameter decides.
    if (const dusk::Json* state = settings.Find("State"); state && state->IsString()) {
      // Names are matched exactly, including case; another string leaves None, so OnEnter reads
      // the direction.
      if (state->AsString() == "Entering") hook->State = CoverOffsetState::Entering;
      if (state->AsString() == "Exiting") hook->State = CoverOffsetState::Exiting;
    }
    return hook;
  });
}

}  // namespace duskline
