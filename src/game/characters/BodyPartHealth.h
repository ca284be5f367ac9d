#pragma once
// A hit box of an object that is not a character body (a prop, a wall piece): it scales the damage of a hit and sends
// it on to a health component, the one named or else the first found up the parent chain.

#include "engine/scene/Component.h"
#include "game/characters/Hit.h"

namespace duskline {

class CharacterHealth;

class BodyPartHealth final : public dusk::Component {
 public:
  static constexpr const char* TypeName = "BodyPartHealth";

  dusk::Ref<CharacterHealth> TargetOveride;
  float DamageScale = 1;

  static void Describe(dusk::Schema<BodyPartHealth>& s);

  /// Named message "OnHit".
  void OnHit(const Hit& hit);

 private:
  dusk::Ref<CharacterHealth> target_;
};

}  // namespace duskline
