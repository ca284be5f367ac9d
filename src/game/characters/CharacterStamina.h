#pragma once
// Stamina spent by running and sprinting and won back over time. A body that runs dry may not run (nor sprint)
// until it has won back enough; a dead body neither spends nor regains.

#include "engine/scene/Component.h"
#include "game/characters/CharacterListeners.h"

namespace duskline {

class CharacterStamina final : public dusk::Component, public ICharacterWalkListener, public ICharacterHealthListener {
 public:
  float Stamina = 100;
  float MaxStamina = 100;
  float Regeneration = 30;   ///< Per second.
  float RunCost = 20;        ///< Per second of running.
  float RunTrigger = 20;     ///< Running is allowed again from this much.
  float SprintCost = 50;     ///< Per second of sprinting.
  float SprintTrigger = 50;  ///< Sprinting is allowed again from this much.

  static void Describe(dusk::Schema<CharacterStamina>& s);

  /// Spends `amount` when there is more than that; otherwise empties the stamina, forbids running and is false.
  bool Take(float amount);

  void OnStop() override { consumption_ = 0; }
  void OnWalk() override { consumption_ = 0; }
  void OnRun() override { consumption_ = RunCost; }
  void OnSprint() override { consumption_ = SprintCost; }
  void OnDead() override { isDead_ = true; }
  void OnResurrect() override { isDead_ = false; }

 protected:
  void OnAfterFrame() override;

 private:
  void ForbidRunning();

  float consumption_ = 0;  ///< Per second, by the current gait.
  bool isDead_ = false;
};

}  // namespace duskline
