/*
 * Shows the profile's settings and writes changes back to UserData as the player makes them.
 * OnStart brings the widgets and the audio listener in line with the stored values; after that
 * each handler changes its field first and then redraws from it, so the profile is the single
 * source of what is shown. Language is the exception in flow: it goes through ChangeLanguage and
 * then raises a message box whose OK button schedules a restart. Tabs, `DDLanguage` and profile
 * codes number the languages in three different ways, and the handlers translate between them.
 */
#include "game/meta/SettingMenu.h"

#include <cmath>

#include "engine/audio/AudioListener.h"
#include "engine/base/Log.h"
#include "engine/math/Math.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Slider.h"
#include "engine/ui/widgets/TabGroup.h"
#include "game/core/AudioController.h"
#include "game/core/EventDispatcher.h"
#include "game/core/ResartTool.h"
#include "game/core/TimerDelay.h"
#include "game/data/GameDataManager.h"
#include "game/data/StaticDatas.h"
#include "game/data/Texts.h"
#include "game/data/UserData.h"
#include "game/meta/EraseAllData.h"
#include "game/meta/MessageBoxModel.h"
#include "game/services/GameHelperAnalytics.h"
#include "game/services/SDKHelper.h"

namespace duskline {
namespace {

// Device-language codes of the profile.
constexpr int kChinese = 6;
constexpr int kEnglish = 10;
// The code stored when simplified Chinese is picked. kChinese is treated as the same language when
// read, but this panel does not write it.
constexpr int kChineseSimplified = 40;
constexpr int kChineseTraditional = 41;

void PlaySound(std::string_view path) {
  if (AudioController* audio = AudioController::Instance()) audio->SoundPlay(path);
}

// `on` is the state after the switch, so callers flip the profile field before logging.
void LogSwitch(std::string_view event, bool on) {
  GameHelper::LogEvent(event, {{"enableState", on ? "True" : "False"}});
}

// The two objects are the on and off pictures of one switch, and exactly one of them is meant to
// be active.
void ShowPair(const dusk::Ref<dusk::SceneObject>& open, const dusk::Ref<dusk::SceneObject>& close, bool on) {
  if (dusk::SceneObject* o = open.Get()) o->SetActive(on);
  if (dusk::SceneObject* c = close.Get()) c->SetActive(!on);
}

// The factor in force depends on the stored value and on the flag saying whether the player has
// changed it. OnStart and OnChangeMoveFactor both ask here, so the figure shown and the figure
// compared against agree.
int EffectiveMoveFactor() {
  return StaticDatas::TouchMoveFactor(UserData::ChangedTouchFactor, UserData::TouchMoveFactor);
}

}  // namespace

void SettingMenu::Describe(dusk::Schema<SettingMenu>& schema) {
  schema.Field("ImgPersonalizedAd", &SettingMenu::ImgPersonalizedAd)
      .Field("TextReticle", &SettingMenu::TextReticle)
      .Field("ImgSoundOpen", &SettingMenu::ImgSoundOpen)
      .Field("ImgSoundClose", &SettingMenu::ImgSoundClose)
      .Field("ImgVoiceOpen", &SettingMenu::ImgVoiceOpen)
      .Field("ImgVoiceClose", &SettingMenu::ImgVoiceClose)
      .Field("ImgShakeOpen", &SettingMenu::ImgShakeOpen)
      .Field("ImgShakeClose", &SettingMenu::ImgShakeClose)
      .Field("SliderTouchMoveFactor", &SettingMenu::SliderTouchMoveFactor)
      .Field("TextMoveFactor", &SettingMenu::TextMoveFactor)
      .Field("tabBehaviour", &SettingMenu::tabBehaviour)
      .Message("OnClickBtnSound", &SettingMenu::OnClickBtnSound)
      .Message("OnClickBtnVoice", &SettingMenu::OnClickBtnVoice)
      .Message("OnClickBtnShake", &SettingMenu::OnClickBtnShake)
      .Message("OnClickBtnReticle", &SettingMenu::OnClickBtnReticle)
      .Message("OnChangeMoveFactor", &SettingMenu::OnChangeMoveFactor)
      .Message("OnclickChooseLanguageOne", &SettingMenu::OnclickChooseLanguageOne)
      .Message("OnclickChooseLanguageTwo", &SettingMenu::OnclickChooseLanguageTwo)
      .Message("OnclickChooseLanguageThree", &SettingMenu::OnclickChooseLanguageThree)
      .Message("OnClickPersonalizedAd", &SettingMenu::OnClickPersonalizedAd)
      .Message("OnClickEmptyAllData", &SettingMenu::OnClickEmptyAllData)
      .Message("OnClickClose", &SettingMenu::OnClickClose);
}

// 80 gives whole 0 and fraction "80", cut to "0.8"; 105 gives "05", which keeps its leading zero
// for "1.05". A negative value takes its sign from the whole part: -150 gives "-1.5".
std::string SettingMenu::ConvertIntToString(int value) {
  const int whole = value / 100;
  const int rest = value % 100;
  if (rest == 0) return std::to_string(whole);
  std::string fraction = {static_cast<char>('0' + std::abs(rest) / 10), static_cast<char>('0' + std::abs(rest) % 10)};
  // One removal is enough: a fraction of "00" has already returned above.
  if (fraction.back() == '0') fraction.pop_back();
  // Between -99 and -1 the whole part is 0 and carries no sign, so it is added here: -50 gives
  // "-0.5".
  return (value < 0 && whole == 0 ? "-" : "") + std::to_string(whole) + "." + fraction;
}

void SettingMenu::OnStart() {
  // The stored switch has to be applied to the listener as well as drawn, since the handler
  // applies it only on a click.
  dusk::AudioListener::SetPaused(!UserData::EnableVoice);
  ShowSwitches();
  const int factor = EffectiveMoveFactor();
  // Set without notifying, so that merely opening the panel does not count as the player moving
  // the slider and write the profile.
  if (dusk::Slider* slider = SliderTouchMoveFactor.Get()) slider->SetValueWithoutNotify(static_cast<float>(factor));
  ShowMoveFactor(factor);
  ShowReticle();
  dusk::log::Info("UserData.CurrentLanguage{}", UserData::CurrentLanguage);
  switch (UserData::CurrentLanguage) {
    case kChinese:
    case kChineseSimplified:
      DDLanguage = 1;
      SelectTab(0);
      break;
    case kChineseTraditional:
      DDLanguage = 2;
      SelectTab(1);
      break;
    // Any other stored code is shown as English, but the profile keeps that code until the player
    // picks a language.
    default:
      DDLanguage = 0;
      SelectTab(2);
      break;
  }
  dusk::log::Info("DDLanguage.value:{}", DDLanguage);
}

void SettingMenu::ShowSwitches() {
  ShowPair(ImgSoundOpen, ImgSoundClose, UserData::EnableSound);
  ShowPair(ImgVoiceOpen, ImgVoiceClose, UserData::EnableVoice);
  ShowPair(ImgShakeOpen, ImgShakeClose, UserData::EnableShake);
}

// The two words are handed to GetText for lookup rather than shown directly, so the label follows
// the game's texts.
void SettingMenu::ShowReticle() {
  if (dusk::Text* text = TextReticle.Get())
    text->SetText(GameDataManager::GetText(UserData::IsCenterCrosshair ? "开" : "关"));
}

void SettingMenu::ShowMoveFactor(int value) {
  if (dusk::Text* text = TextMoveFactor.Get()) text->SetText(ConvertIntToString(value));
}

// Does nothing when the tab is already the selected one, so callers need not check first.
void SettingMenu::SelectTab(int tab) {
  if (dusk::TabGroup* tabs = tabBehaviour.Get(); tabs && tabs->Selected() != tab) tabs->Select(tab);
}

void SettingMenu::OnClickBtnSound() {
  PlaySound(Texts::SoundPathBtnNormal);
  UserData::EnableSound = !UserData::EnableSound;
  LogSwitch(Texts::StatisticsEventSoundState, UserData::EnableSound);
  ShowSwitches();
  if (AudioController* audio = AudioController::Instance()) {
    // Computed from the flag after the flip. Switching off keeps the call to BGMPlay but at volume
    // 0, so this handler silences the music without stopping it.
    const float volume = UserData::EnableSound ? 1.0f : 0.0f;
    audio->BGMPlay(Texts::SoundPathMenuBGM, volume);
    audio->BGMSetVolume(volume);
  }
}

// The click sound is requested before the flip, so when effects are being switched off it starts
// while the listener is still running; the pause comes last.
void SettingMenu::OnClickBtnVoice() {
  PlaySound(Texts::SoundPathBtnNormal);
  UserData::EnableVoice = !UserData::EnableVoice;
  LogSwitch(Texts::StatisticsEventVoiceState, UserData::EnableVoice);
  ShowSwitches();
  dusk::AudioListener::SetPaused(!UserData::EnableVoice);
}

// Changes, logs and redraws the flag only; nothing else has to be updated at once, unlike the two
// audio switches.
void SettingMenu::OnClickBtnShake() {
  PlaySound(Texts::SoundPathBtnNormal);
  UserData::EnableShake = !UserData::EnableShake;
  LogSwitch(Texts::StatisticsEventShakeState, UserData::EnableShake);
  ShowSwitches();
}

void SettingMenu::OnClickBtnReticle() {
  PlaySound(Texts::SoundPathBtnNormal);
  UserData::IsCenterCrosshair = !UserData::IsCenterCrosshair;
  ShowReticle();
}

void SettingMenu::OnChangeMoveFactor(float value) {
  const int whole = dusk::TruncToInt(value);
  // Compared before the new value is stored, because EffectiveMoveFactor reads both fields written
  // here. With 80 in force, a slider event at 80 leaves the flag alone, while 95 sets it; this
  // handler does not clear it again.
  if (whole != EffectiveMoveFactor()) UserData::ChangedTouchFactor = true;
  UserData::TouchMoveFactor = whole;
  ShowMoveFactor(whole);
}

// The tab index and the language number differ: tab 0 is language 1, tab 1 is language 2 and tab 2
// is language 0. The tab and `DDLanguage` are set even when the language is already in use and
// OnChangeLanguage returns early.
void SettingMenu::OnclickChooseLanguageOne() {
  SelectTab(0);
  DDLanguage = 1;
  OnChangeLanguage(1);
}

void SettingMenu::OnclickChooseLanguageTwo() {
  SelectTab(1);
  DDLanguage = 2;
  OnChangeLanguage(2);
}

void SettingMenu::OnclickChooseLanguageThree() {
  SelectTab(2);
  DDLanguage = 0;
  OnChangeLanguage(0);
}

// Takes the `DDLanguage` numbering and stores the profile code. With 10 in use, choosing 2 stores
// 41 and raises the box; choosing 0 returns with nothing stored and no box.
void SettingMenu::OnChangeLanguage(int language) {
  const int current = UserData::CurrentLanguage;
  int code = 0;
  switch (language) {
    case 2:
      if (current == kChineseTraditional) return;
      code = kChineseTraditional;
      break;
    case 1:
      // Both codes count as simplified Chinese already in use, so a profile holding 6 is not
      // rewritten to 40 and no restart is offered.
      if (current == kChinese || current == kChineseSimplified) return;
      code = kChineseSimplified;
      break;
    case 0:
      if (current == kEnglish) return;
      code = kEnglish;
      break;
    default: return;
  }
  // Stored before the box appears and not undone by it: only the OK callback is set, so closing
  // the box keeps the new language and merely skips the restart.
  UserData::ChangeLanguage(code);
  MessageBoxModel model;
  model.Content = Texts::String_ChangeLanguageTip();
  model.IsConfirm = true;
  // The restart is the process's own: it does not depend on the panel outliving the box.
  model.OKCallback = [] { TimerDelay::Schedule(0.1f, [] { ResartTool::ResartApp(); }); };
  EventDispatcher::TriggerEvent(Texts::EventShowMessageBox, true, model);
}

void SettingMenu::OnClickPersonalizedAd() {
  // The agreement is held by SDKHelper, not UserData. The picture is chosen by asking it again
  // after the change, so it shows the state SDKHelper reports.
  SDKHelper::SetPersonalizedAdAgree(!SDKHelper::IsPersonalizedAdAgree());
  if (dusk::Image* image = ImgPersonalizedAd.Get())
    image->SetSprite(SDKHelper::IsPersonalizedAdAgree() ? Texts::EnablePersonalizedImg
                                                        : Texts::DisenablePersonalizedImg);
}

void SettingMenu::OnClickEmptyAllData() { EraseAllData(); }

void SettingMenu::OnClickClose() {
  PlaySound(Texts::SoundPathBtnMenuClose);
  Owner().SetActive(false);
}

}  // namespace duskline
