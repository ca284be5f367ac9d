#pragma once
// Hand-held tools the motor uses in its tool step: the flashlight here, phone and radio with the AI.

#include "engine/scene/Component.h"

namespace duskline {

class CharacterMotor;

class Tool : public dusk::Component {
 public:
  bool HasAiming = false;
  bool IsContinuous = false;
  bool HasAlternateAiming = false;
  bool IsAlternateContinuous = false;

  /// Each frame the motor keeps using the tool.
  virtual void ContinuousUse(CharacterMotor* character, bool isAlternate);
  /// Once, at the use animation's moment.
  virtual void Use(CharacterMotor* character, bool isAlternate);

  static void Describe(dusk::Schema<Tool>& s) {
    s.Field("HasAiming", &Tool::HasAiming)
        .Field("IsContinuous", &Tool::IsContinuous)
        .Field("HasAlternateAiming", &Tool::HasAlternateAiming)
        .Field("IsAlternateContinuous", &Tool::IsAlternateContinuous);
  }
};

}  // namespace duskline
