#pragma once
// The tools of AI characters. Using one tells the user's components that a call was made ("OnCallMade", no
// receiver required): the phone on its alternate use, which is aimed and held; the radio on its plain use.

#include "game/weapons/Tool.h"

namespace duskline {

class Phone final : public Tool {
 public:
  Phone() {
    HasAlternateAiming = true;
    IsAlternateContinuous = true;
  }
  void Use(CharacterMotor* character, bool isAlternate) override;
  static void Describe(dusk::Schema<Phone>& s) { s.Inherit<Tool>(); }
};

class Radio final : public Tool {
 public:
  void Use(CharacterMotor* character, bool isAlternate) override;
  static void Describe(dusk::Schema<Radio>& s) { s.Inherit<Tool>(); }
};

}  // namespace duskline
