#pragma once
// The propeller rig that lifts an enemy of type Propeller: worn on the back, it places the actor at itself after
// each frame while the actor lives, and vanishes at once when the actor dies.

#include "game/battle/CarrierHandler.h"

namespace duskline {

class PropellerHandler final : public CarrierHandler {
 public:
  static void Describe(dusk::Schema<PropellerHandler>& s) { s.Inherit<CarrierHandler>(); }

 protected:
  void OnAfterFrame() override;
  std::string_view AnimatorPath() const override;
  void Bind(Actor& actor) override;
  void OnActorDied() override;
};

}  // namespace duskline
