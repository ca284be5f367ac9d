#pragma once
// The settings panel of the main menu: music, sound effects, vibration, the centred reticle, the touch aiming
// sensitivity and the language, the personalised-advertising switch, and erasing all stored data. The switches are
// profile fields; the panel saves nothing itself (the profile's usual save points do), except a change of language,
// which is saved at once and offers to restart the application. Its set-up runs once, the first time it is shown;
// later openings show what the buttons left.

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace dusk {
class Image;
class SceneObject;
class Slider;
class TabGroup;
class Text;
}  // namespace dusk

namespace duskline {

class SettingMenu final : public dusk::Component {
 public:
  dusk::Ref<dusk::Image> ImgPersonalizedAd;
  dusk::Ref<dusk::Text> TextReticle;
  dusk::Ref<dusk::SceneObject> ImgSoundOpen;  ///< Music.
  dusk::Ref<dusk::SceneObject> ImgSoundClose;
  dusk::Ref<dusk::SceneObject> ImgVoiceOpen;  ///< Sound effects.
  dusk::Ref<dusk::SceneObject> ImgVoiceClose;
  dusk::Ref<dusk::SceneObject> ImgShakeOpen;  ///< Vibration.
  dusk::Ref<dusk::SceneObject> ImgShakeClose;
  dusk::Ref<dusk::Slider> SliderTouchMoveFactor;  ///< Whole numbers, hundredths.
  dusk::Ref<dusk::Text> TextMoveFactor;
  /// Three language tabs, in the order simplified Chinese, traditional Chinese, English.
  dusk::Ref<dusk::TabGroup> tabBehaviour;
  /// The language shown: 0 English, 1 simplified Chinese, 2 traditional Chinese. The tabs name each language in
  /// itself ("简体中文", "繁體中文", "ENGLISH"), whatever the language in use.
  int DDLanguage = 0;

  static void Describe(dusk::Schema<SettingMenu>& schema);

  void OnClickBtnSound();
  void OnClickBtnVoice();
  void OnClickBtnShake();
  void OnClickBtnReticle();
  /// The slider moved to `value` (hundredths).
  void OnChangeMoveFactor(float value);
  void OnclickChooseLanguageOne();    ///< Simplified Chinese.
  void OnclickChooseLanguageTwo();    ///< Traditional Chinese.
  void OnclickChooseLanguageThree();  ///< English.
  /// By `DDLanguage`: stores a language other than the one in use, saves, and offers to restart.
  void OnChangeLanguage(int language);
  void OnClickPersonalizedAd();
  /// Deletes every stored key, loads the profile's defaults and reloads the first scene.
  void OnClickEmptyAllData();
  void OnClickClose();

  /// Hundredths as a decimal without trailing zeros: 80 "0.8", 100 "1", 105 "1.05".
  static std::string ConvertIntToString(int value);

 protected:
  void OnStart() override;

 private:
  void ShowSwitches();
  void ShowReticle();
  void ShowMoveFactor(int value);
  void SelectTab(int tab);
};

}  // namespace duskline
