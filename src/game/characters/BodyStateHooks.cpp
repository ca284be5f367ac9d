/*
 * Turns entering and leaving animator states into paired calls on the body's motor: entering opens
 * a phase and leaving closes it. The hooks keep no state of their own, so the motor alone
 * remembers which phase is running.
 */
#include "game/characters/BodyStateHooks.h"

#include <memory>

#include "engine/animation/AnimatorRuntime.h"
#include "engine/base/Json.h"
#include "game/characters/CharacterMotor.h"

namespace duskline {

void GetHitAnimation::OnEnter(dusk::AnimatorRuntime& animator, const dusk::StateInfo&, int) {
  if (CharacterMotor* motor = MotorOf(animator)) motor->InputGetHit();
}

void GetHitAnimation::OnExit(dusk::AnimatorRuntime& animator, const dusk::StateInfo&, int) {
  // Leaving the state ends the reeling but hands the motor a wait of 0.3 s.
  if (CharacterMotor* motor = MotorOf(animator)) motor->CancelGetHit(CancelWait, false);
}

void GetUpAnimation::OnEnter(dusk::AnimatorRuntime& animator, const dusk::StateInfo&, int) {
  if (CharacterMotor* motor = MotorOf(animator)) motor->InputGetUp();
}

void GetUpAnimation::OnExit(dusk::AnimatorRuntime& animator, const dusk::StateInfo&, int) {
  if (CharacterMotor* motor = MotorOf(animator)) motor->CancelGetUp();
}

void SpawnAnimation::OnEnter(dusk::AnimatorRuntime& animator, const dusk::StateInfo&, int) {
  if (CharacterMotor* motor = MotorOf(animator)) motor->InputSpawn();
}

void SpawnAnimation::OnExit(dusk::AnimatorRuntime& animator, const dusk::StateInfo&, int) {
  if (CharacterMotor* motor = MotorOf(animator)) motor->InputEndSpawn();
}

namespace {

template <typename Hook>
void RegisterPlain(const char* name) {
  // These hooks have no settings, so the JSON given for a state is ignored.
  dusk::RegisterStateHook(name, [](const dusk::Json&) { return std::make_unique<Hook>(); });
}

}  // namespace

// The strings are the lookup keys, so renaming one breaks animator data that uses it.
void RegisterBodyStateHooks() {
  RegisterPlain<GetHitAnimation>("GetHitAnimation");
  RegisterPlain<GetUpAnimation>("GetUpAnimation");
  RegisterPlain<SpawnAnimation>("SpawnAnimation");
}

}  // namespace duskline
