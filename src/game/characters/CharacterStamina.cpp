/*
 * Keeps a body's stamina and tells its motor when it may run or sprint. The gait callbacks only
 * set a rate; OnAfterFrame spends at that rate, then regenerates and hands permissions back.
 */
#include "game/characters/CharacterStamina.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "game/characters/CharacterMotor.h"

namespace duskline {

void CharacterStamina::Describe(dusk::Schema<CharacterStamina>& s) {
  using C = CharacterStamina;
  s.Field("Stamina", &C::Stamina)
      .Field("MaxStamina", &C::MaxStamina)
      .Field("Regeneration", &C::Regeneration)
      .Field("RunCost", &C::RunCost)
      .Field("RunTrigger", &C::RunTrigger)
      .Field("SprintCost", &C::SprintCost)
      .Field("SprintTrigger", &C::SprintTrigger);
}

void CharacterStamina::ForbidRunning() {
  if (CharacterMotor* motor = Owner().GetComponent<CharacterMotor>()) motor->CanRun = false;
}

bool CharacterStamina::Take(float amount) {
  // Spending exactly what is left fails too: Take(20) with 20 left empties the stamina and returns
  // false.
  if (Stamina > amount) {
    Stamina -= amount;
    return true;
  }
  Stamina = 0;
  ForbidRunning();
  return false;
}

void CharacterStamina::OnAfterFrame() {
  if (isDead_) return;
  const float dt = dusk::GameTime().deltaTime;
  if (consumption_ > 0) {
    const float left = Stamina - consumption_ * dt;
    if (left < 0) {
      Stamina = 0;
      ForbidRunning();
    } else {
      Stamina = left;
    }
  }
  // Regeneration also runs while spending, so the defaults net +10 per second when running (30 -
  // 20) and -20 when sprinting (30 - 50): a full 100 lasts about 5 s of sprinting.
  Stamina = std::clamp(Stamina + Regeneration * dt, 0.0f, MaxStamina);
  // Only given back here: running and sprinting are taken away only by running dry.
  if (CharacterMotor* motor = Owner().GetComponent<CharacterMotor>()) {
    if (Stamina >= RunTrigger) motor->CanRun = true;
    if (Stamina >= SprintTrigger) motor->CanSprint = true;
  }
}

}  // namespace duskline
