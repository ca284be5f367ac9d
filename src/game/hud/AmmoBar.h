#pragma once
// One weapon slot button of the battle HUD: the actor sets the slot's motor and gun, then Init refreshes it.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace duskline {

class BaseGun;
class CharacterMotor;

class AmmoBar : public dusk::Component {
 public:
  dusk::Ref<CharacterMotor> Motor;
  dusk::Ref<BaseGun> Target;  ///< The slot's gun.
  dusk::Ref<dusk::Image> Icon;
  dusk::Ref<dusk::Text> AmmoText;

  /// Shows the slot's weapon icon and loaded count; an empty slot hides its icon and text.
  void Init();

  static void Describe(dusk::Schema<AmmoBar>& s);
};

}  // namespace duskline
