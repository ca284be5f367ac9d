#pragma once
// A text showing the equipped gun's name and loaded bullets of a character, hidden while the character is dead or
// unarmed when asked to.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace dusk {
class Text;
}

namespace duskline {

class CharacterMotor;

class GunAmmo : public dusk::Component {
 public:
  dusk::Ref<CharacterMotor> Motor;
  bool HideWhenDead = true;
  bool HideWhenNone = true;

  static void Describe(dusk::Schema<GunAmmo>& s);

 protected:
  void OnCreated() override;
  void OnAfterFrame() override;

 private:
  dusk::Ref<dusk::Text> text_;
};

}  // namespace duskline
