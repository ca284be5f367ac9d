#pragma once
// A tool whose light shines in the frames in which the motor keeps using it.

#include "engine/scene/Ref.h"
#include "game/weapons/Tool.h"

namespace dusk {
class Light;
}

namespace duskline {

/// Shines in the frames in which the motor keeps using it and goes out in the first frame without.
class Flashlight : public Tool {
 public:
  bool IsTurnedOn() const;
  void ContinuousUse(CharacterMotor* character, bool isAlternate) override;

  static void Describe(dusk::Schema<Flashlight>& s) { s.Inherit<Tool>(); }

 protected:
  void OnCreated() override;
  void OnFrame() override;

 private:
  bool _isOn = false;
  dusk::Ref<dusk::Light> _light;
};

}  // namespace duskline
