#pragma once
// The grenade button: the first tap takes a grenade out (it is thrown by lifting the finger from the aim pad), a
// second tap puts it away. It shows the throwable's icon and count ("∞" for an endless supply).

#include "engine/scene/Ref.h"
#include "game/hud/PressButton.h"

namespace dusk {
class SceneObject;
class Text;
}  // namespace dusk

namespace duskline {

class CharacterGrenade;
class CharacterMotor;

class GrenadeBar : public PressButton {
 public:
  dusk::Ref<CharacterMotor> Motor;
  bool HideWhenNone = false;
  dusk::Ref<dusk::SceneObject> BackgroundRect;  ///< The cancel area while a grenade is in hand.
  dusk::Ref<dusk::Image> Icon;
  dusk::Ref<dusk::Text> TextAmount;
  dusk::Ref<dusk::SceneObject> ImgCancel;  ///< Shown while a grenade is in hand.

  /// Refreshes the icon from the actor's throwable.
  void Init();
  void OnPress() override;
  void OnRelease() override;

  /// "∞" above 99998, else "remain/max".
  static std::string AmountText(int remain, int max);

  static void Describe(dusk::Schema<GrenadeBar>& s);

 protected:
  void OnCreated() override;
  void OnDestroyed() override;
  void OnAfterFrame() override;

 private:
  int cacheCurrentGrenadeAmount_ = -1, cacheMaxGrenadeAmount_ = -1;
  bool cacheIsUsing_ = true;
  dusk::Ref<CharacterGrenade> cacheGrenadeController_;
  bool isTakePress_ = false;
};

}  // namespace duskline
