// The settings panel: what its first showing reads from the profile, the switches with their analytics, the
// sensitivity in hundredths, the language choice with its restart offer, and erasing all data.

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <optional>
#include <string>

#include "MenuFixture.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Slider.h"
#include "engine/ui/widgets/TabGroup.h"
#include "game/data/UserData.h"
#include "game/meta/MessageBoxModel.h"
#include "game/meta/SettingMenu.h"
#include "game/services/DebugTools.h"

namespace duskline::test {
namespace {

// Catches message box requests in `shown` and builds a settings panel by hand. A test that needs
// other profile values sets them before Build and Open, because the first showing reads them.
class SettingMenuTest : public MenuFixture {
 protected:
  void SetUp() override {
    MenuFixture::SetUp();
    // Texts are looked up by their Chinese form; with English chosen below, the first of the three
    // entries is used, so a reticle switched off reads "Off".
    GameDataManager::texts.Set("开", {"On", "开", "開"});
    GameDataManager::texts.Set("关", {"Off", "关", "關"});
    GameDataManager::GameLanguage = GameLanguage::EN;
    EventDispatcher::AddEventListener(Texts::EventShowMessageBox, keep_);
    // `shown` is static and outlives a test, so a request left from an earlier one would break the
    // tests that expect no box.
    shown.reset();
  }
  void TearDown() override {
    EventDispatcher::RemoveEventListener(Texts::EventShowMessageBox, keep_);
    // The pause is global state that some tests set or flip, so it is lifted here before the next
    // test.
    dusk::AudioListener::SetPaused(false);
    MenuFixture::TearDown();
  }

  /// The panel with every reference, hidden until `Open`.
  SettingMenu& Build() {
    dusk::SceneObject& root = w.Create("SettingPanel");
    // Hidden before the component is added, so that Open activates the panel with all the
    // references below already set.
    root.SetActive(false);
    panel = root.AddComponent<SettingMenu>();
    auto child = [&](const char* name) -> dusk::SceneObject& { return w.Create(name, &root.GetTransform()); };
    panel->ImgSoundOpen = &child("SoundOn");
    panel->ImgSoundClose = &child("SoundOff");
    panel->ImgVoiceOpen = &child("VoiceOn");
    panel->ImgVoiceClose = &child("VoiceOff");
    panel->ImgShakeOpen = &child("ShakeOn");
    panel->ImgShakeClose = &child("ShakeOff");
    panel->TextReticle = child("Reticle").AddComponent<dusk::Text>();
    panel->TextMoveFactor = child("Factor").AddComponent<dusk::Text>();
    dusk::SceneObject& slider = child("Slider");
    slider.AddComponent<dusk::RectTransform>();
    panel->SliderTouchMoveFactor = slider.AddComponent<dusk::Slider>();
    // In hundredths: the slider runs from 0.2 to 3 in steps of 0.01.
    panel->SliderTouchMoveFactor->MinValue = 20;
    panel->SliderTouchMoveFactor->MaxValue = 300;
    panel->SliderTouchMoveFactor->WholeNumbers = true;
    dusk::SceneObject& tabs = child("Tabs");
    // The order matches the tab numbers the tests expect: 0 simplified, 1 traditional, 2 English.
    for (const char* name : {"Simplified", "Traditional", "English"})
      w.Create(name, &tabs.GetTransform()).AddComponent<dusk::Button>();
    panel->tabBehaviour = tabs.AddComponent<dusk::TabGroup>();
    return *panel;
  }
  void Open() {
    panel->Owner().SetActive(true);
    Frames(1);
  }
  bool Shows(const dusk::Ref<dusk::SceneObject>& on, const dusk::Ref<dusk::SceneObject>& off, bool value) const {
    // Both pictures count: for false the "on" one must be hidden and the "off" one shown, so a
    // pair that is both visible or both hidden fails for either value.
    return on->ActiveSelf() == value && off->ActiveSelf() == !value;
  }
  std::string Switched(std::string_view event) const {
    const dusk::Json values = recorded.Last(event);
    // `state` points into `values`, which must therefore live until the string is copied out. A
    // missing event or key gives "none", which matches neither "True" nor "False".
    const dusk::Json* state = values.IsNull() ? nullptr : values.Find("enableState");
    return state ? state->AsString() : std::string("none");
  }

  dusk::AudioSystem audio{dusk::AudioOutput::Loopback, 4};
  SettingMenu* panel = nullptr;
  static inline std::optional<MessageBoxModel> shown;

 private:
  // The plus turns the lambda into a plain function pointer, which can capture nothing; that is
  // why `shown` is static. SetUp and TearDown share this one member, so the listener removed is
  // the one that was added.
  EventListener keep_{+[](bool, const MessageBoxModel& m) { shown = m; }};
};

TEST(SettingMenuConvert, HundredthsReadAsDecimalsWithoutTrailingZeros) {
  // A zero after the point stays when a digit follows it (105 is 1.05), while a whole value loses
  // the point as well (300 is 3).
  const std::pair<int, const char*> cases[] = {{80, "0.8"},   {100, "1"},    {105, "1.05"}, {150, "1.5"},
                                               {123, "1.23"}, {205, "2.05"}, {0, "0"},      {300, "3"}};
  for (const auto& [value, text] : cases) EXPECT_EQ(SettingMenu::ConvertIntToString(value), text) << value;
}

TEST_F(SettingMenuTest, TheFirstShowingReadsTheProfile) {
  UserData::EnableSound = false;
  UserData::EnableVoice = true;
  UserData::EnableShake = false;
  UserData::IsCenterCrosshair = false;
  UserData::ChangedTouchFactor = true;
  UserData::TouchMoveFactor = 150;
  UserData::CurrentLanguage = 41;
  // Paused beforehand, so the check after Open fails unless the showing lifts the pause.
  // EnableVoice, on here, governs the pause; EnableSound, off here, must not.
  dusk::AudioListener::SetPaused(true);
  Build();
  Open();
  // Music off leaves the sound effects audible.
  EXPECT_FALSE(dusk::AudioListener::IsPaused());
  EXPECT_TRUE(Shows(panel->ImgSoundOpen, panel->ImgSoundClose, false));
  EXPECT_TRUE(Shows(panel->ImgVoiceOpen, panel->ImgVoiceClose, true));
  EXPECT_TRUE(Shows(panel->ImgShakeOpen, panel->ImgShakeClose, false));
  EXPECT_EQ(panel->TextReticle->GetText(), "Off");
  EXPECT_EQ(panel->SliderTouchMoveFactor->Value(), 150);
  EXPECT_EQ(panel->TextMoveFactor->GetText(), "1.5");
  // DDLanguage counts differently from the tabs: code 41 is 2 here but tab 1, and code 10 is 0 but
  // tab 2.
  EXPECT_EQ(panel->DDLanguage, 2);
  EXPECT_EQ(panel->tabBehaviour->Selected(), 1);
  // Showing the panel changed nothing of the profile.
  EXPECT_EQ(UserData::TouchMoveFactor, 150);
}

TEST_F(SettingMenuTest, LanguageCodesSelectTheirTab) {
  // Codes 6 and 40 share tab 0, and an unknown code such as 99 falls to tab 2, the same as 10.
  const std::pair<int, int> cases[] = {{6, 0}, {40, 0}, {41, 1}, {10, 2}, {99, 2}};
  for (const auto& [code, tab] : cases) {
    UserData::CurrentLanguage = code;
    Build();
    Open();
    EXPECT_EQ(panel->tabBehaviour->Selected(), tab) << code;
  }
}

TEST_F(SettingMenuTest, SwitchesFlipTheProfileAndReportTheNewValue) {
  Build();
  Open();
  panel->OnClickBtnSound();
  EXPECT_FALSE(UserData::EnableSound);
  EXPECT_EQ(Switched("SoundState"), "False");
  EXPECT_TRUE(Shows(panel->ImgSoundOpen, panel->ImgSoundClose, false));

  panel->OnClickBtnVoice();
  EXPECT_FALSE(UserData::EnableVoice);
  EXPECT_TRUE(dusk::AudioListener::IsPaused());
  EXPECT_EQ(Switched("VoiceState"), "False");
  // The second press must report "True", which shows that the event carries the value after the
  // flip.
  panel->OnClickBtnVoice();
  EXPECT_FALSE(dusk::AudioListener::IsPaused());
  EXPECT_EQ(Switched("VoiceState"), "True");

  panel->OnClickBtnShake();
  EXPECT_FALSE(UserData::EnableShake);
  EXPECT_EQ(Switched("ShakeState"), "False");
  EXPECT_TRUE(Shows(panel->ImgShakeOpen, panel->ImgShakeClose, false));

  panel->OnClickBtnReticle();
  EXPECT_FALSE(UserData::IsCenterCrosshair);
  EXPECT_EQ(panel->TextReticle->GetText(), "Off");
  // The panel saves nothing itself: the store still holds the first-start values.
  UserData::LoadUserData();
  EXPECT_TRUE(UserData::EnableSound);
}

TEST_F(SettingMenuTest, TheSensitivityIsMarkedChangedOnlyWhenItDiffers) {
  Build();
  Open();
  panel->OnChangeMoveFactor(80);  // The value it started from.
  EXPECT_FALSE(UserData::ChangedTouchFactor);
  EXPECT_EQ(UserData::TouchMoveFactor, 80);
  // Cut, not rounded: 205.6 is stored as 205. The handler is called directly, and the 1e12 below
  // shows that it does not hold the value to the slider's 20 to 300.
  panel->OnChangeMoveFactor(205.6f);
  EXPECT_TRUE(UserData::ChangedTouchFactor);
  EXPECT_EQ(UserData::TouchMoveFactor, 205);
  EXPECT_EQ(panel->TextMoveFactor->GetText(), "2.05");
  // A value past an int's range, or none, is cut by saturating, never by an undefined conversion.
  panel->OnChangeMoveFactor(1e12f);
  EXPECT_EQ(UserData::TouchMoveFactor, INT_MAX);
  panel->OnChangeMoveFactor(std::nanf(""));
  EXPECT_EQ(UserData::TouchMoveFactor, 0);
  EXPECT_EQ(panel->TextMoveFactor->GetText(), "0");
}

TEST_F(SettingMenuTest, TheLanguageInUseAsksNothing) {
  UserData::CurrentLanguage = 6;
  Build();
  Open();
  // This choice stands for the tab that code 6 already selects, so no box is requested.
  panel->OnclickChooseLanguageOne();
  EXPECT_FALSE(shown);
  EXPECT_EQ(UserData::CurrentLanguage, 6);
  panel->OnChangeLanguage(7);  // No such language.
  EXPECT_FALSE(shown);
}

TEST_F(SettingMenuTest, AnotherLanguageIsSavedAtOnceAndOffersARestart) {
  GameDataManager::texts.Set("切换语言重启后生效,是否立即重启?",
                             {"Restart now?", "切换语言重启后生效,是否立即重启?", "?"});
  UserData::CurrentLanguage = 41;
  Build();
  Open();
  panel->OnclickChooseLanguageThree();
  EXPECT_EQ(panel->DDLanguage, 0);
  EXPECT_EQ(panel->tabBehaviour->Selected(), 2);
  ASSERT_TRUE(shown);
  EXPECT_EQ(shown->Content, "Restart now?");
  EXPECT_TRUE(shown->IsConfirm);
  EXPECT_TRUE(shown->OKCallback);
  // Closing the box instead restarts nothing; the choice is already stored.
  EXPECT_FALSE(shown->CloseCallback);
  // The profile is read back from the store, so the 10 below must come from what the choice itself
  // saved; the test makes no save of its own.
  Restart();
  EXPECT_EQ(UserData::CurrentLanguage, 10);
  EXPECT_TRUE(UserData::HasChangeLanguage);
}

TEST_F(SettingMenuTest, ErasingAllDataLeavesOnlyDefaultsToBeSaved) {
  UserData::Coin = 5000;
  UserData::AdditionalLevel = 12;
  UserData::EnableSound = false;
  // The old values must be in the store first, or the zeros after Restart would prove nothing
  // about the erasing.
  UserData::SaveUserData();
  int questSetUps = 0;
  UserData::links.QuestsInit = [&] { ++questSetUps; };
  Build();
  Open();
  // Not while a battle runs.
  MakeMenu().state = GameState::Playing;
  panel->OnClickEmptyAllData();
  EXPECT_EQ(UserData::Coin, 5000);
  // The same press now goes through, and the count of 1 shows that the refused one did not set the
  // quests up.
  menu->state = GameState::Ready;
  panel->OnClickEmptyAllData();
  EXPECT_EQ(questSetUps, 1);
  EXPECT_EQ(UserData::Coin, 0);
  EXPECT_EQ(UserData::AdditionalLevel, 0);
  EXPECT_TRUE(UserData::EnableSound);
  // This later save would write back any old value that the erasing had left in memory.
  UserData::SaveUserData();
  Restart();
  EXPECT_EQ(UserData::Coin, 0);
  EXPECT_EQ(UserData::AdditionalLevel, 0);
}

TEST_F(SettingMenuTest, TheTestersClearButtonAlsoTurnsTheTutorialBackOn) {
  UserData::Coin = 700;
  UserData::SaveUserData();
  GameDataManager::CloseGuide = true;
  dusk::SceneObject& button = w.Create("ClearData");
  button.AddComponent<ClearDataResetGuide>()->OnClickClear();
  EXPECT_FALSE(GameDataManager::CloseGuide);
  EXPECT_EQ(UserData::Coin, 0);
}

}  // namespace
}  // namespace duskline::test
