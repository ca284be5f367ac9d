// The privacy agreement's message box: which buttons and texts a request shows, the box's height, the automatic
// answer after its duration (given once), the menu's refusal prompt that uses it, and the consent screen.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../meta/MenuFixture.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/meta/MessageBoxModel.h"
#include "game/services/GDPRMenu.h"
#include "game/services/VerifyMessageBox.h"

namespace duskline::test {
namespace {

// Builds the message box's object tree by hand and wires it to the component. The tests then drive
// it as the game does, through the event bus and the button handlers.
class VerifyMessageBoxTest : public MenuFixture {
 protected:
  void SetUp() override {
    MenuFixture::SetUp();
    dusk::SceneObject& root = w.Create("VerifyMessageBox");
    // Kept inactive until every pointer below is set, so the component does not become active half
    // wired.
    root.SetActive(false);
    box = root.AddComponent<VerifyMessageBox>();
    dusk::SceneObject& panel = Child(root, "Panel");
    box->MessageBoxPanel = &panel;
    dusk::SceneObject& frame = Child(panel, "Box");
    box->rect = frame.AddComponent<dusk::RectTransform>();
    box->rect->SetSizeDelta({900, 1000});
    box->TextTitle = Child(frame, "Title").AddComponent<dusk::Text>();
    box->TextContent = Child(frame, "Content").AddComponent<dusk::Text>();
    dusk::SceneObject& scroll = Child(frame, "Scroll");
    box->scrollRect = &scroll;
    box->TextContentLong = Child(scroll, "Long").AddComponent<dusk::Text>();
    dusk::SceneObject& yes = Child(frame, "Yes");
    dusk::SceneObject& no = Child(frame, "No");
    // The order counts: index 0 is the yes button and index 1 the no button.
    box->btnYesNo = {&yes, &no};
    box->TextOK = Child(yes, "Label").AddComponent<dusk::Text>();
    box->TextCancel = Child(no, "Label").AddComponent<dusk::Text>();
    dusk::SceneObject& confirm = Child(frame, "Confirm");
    box->btnConfirm = &confirm;
    box->TextConfirm = Child(confirm, "Label").AddComponent<dusk::Text>();
    // The panel, not the root, is what shows and hides. It starts hidden while the root is active,
    // so the component can hear the bus.
    panel.SetActive(false);
    root.SetActive(true);
  }
  dusk::SceneObject& Child(dusk::SceneObject& parent, const char* name) {
    return w.Create(name, &parent.GetTransform());
  }
  // A request whose two callbacks note which answer was given. It leaves the duration and the
  // confirm flag at their defaults, for the test to set.
  MessageBoxModel Recording(MessageBoxType type = MessageBoxType::Content) {
    MessageBoxModel m;
    m.MessageBoxType = type;
    m.Content = "agreement";
    m.OKCallback = [this] { ran.push_back("ok"); };
    m.CloseCallback = [this] { ran.push_back("close"); };
    return m;
  }
  // The flag in the event means show; the same event with false hides the box.
  static void Raise(const MessageBoxModel& model) {
    EventDispatcher::TriggerEvent(Texts::EventShowVerifyMessageBox, true, model);
  }
  bool Showing() const { return box->MessageBoxPanel->ActiveSelf(); }

  VerifyMessageBox* box = nullptr;
  std::vector<std::string> ran;
};

TEST_F(VerifyMessageBoxTest, ShortAndLongContentUseTheirOwnTextAndHeight) {
  MessageBoxModel model = Recording();
  model.BtnOKText = "Yes";
  model.BtnCancelText = "No";
  Raise(model);
  EXPECT_TRUE(Showing());
  EXPECT_EQ(box->TextContent->GetText(), "agreement");
  EXPECT_TRUE(box->TextContent->Owner().ActiveSelf());
  EXPECT_FALSE(box->scrollRect->ActiveSelf());
  // The frame was built 1000 high, so short content has to shrink it to 500 and keep its width.
  EXPECT_EQ(box->rect->SizeDelta(), dusk::Vec2(900, 500));
  EXPECT_TRUE(box->btnYesNo[0]->ActiveSelf());
  EXPECT_FALSE(box->btnConfirm->ActiveSelf());
  EXPECT_EQ(box->TextOK->GetText(), "Yes");
  EXPECT_EQ(box->TextCancel->GetText(), "No");

  // Raised over the box that is still open, so whatever the short request switched on has to be
  // switched off again, and the height has to return to 1000.
  model = Recording(MessageBoxType::LongContent);
  model.IsConfirm = true;
  Raise(model);
  EXPECT_FALSE(box->TextContent->Owner().ActiveSelf());
  EXPECT_TRUE(box->scrollRect->ActiveSelf());
  EXPECT_EQ(box->TextContentLong->GetText(), "agreement");
  EXPECT_EQ(box->rect->SizeDelta(), dusk::Vec2(900, 1000));
  EXPECT_FALSE(box->btnYesNo[1]->ActiveSelf());
  EXPECT_TRUE(box->btnConfirm->ActiveSelf());
}

TEST_F(VerifyMessageBoxTest, AfterItsDurationTheBoxAnswersOnce) {
  struct Case {
    bool confirm;
    const char* answer;
  };
  // The automatic answer follows the buttons: a box with a single confirm button answers OK, and
  // one with yes and no answers close.
  for (const Case c : {Case{true, "ok"}, Case{false, "close"}}) {
    ran.clear();
    MessageBoxModel model = Recording();
    model.Duration = 3;
    model.IsConfirm = c.confirm;
    Raise(model);
    Frames(170);  // 2.83 s
    EXPECT_TRUE(Showing());
    EXPECT_TRUE(ran.empty());
    // 190 frames at 60 a second are 3.17 s, just past the duration of 3.
    Frames(20);
    EXPECT_FALSE(Showing());
    // A further second, in which a timer still running would give a second answer.
    Frames(60);
    EXPECT_EQ(ran, std::vector<std::string>{c.answer}) << c.answer;
  }
}

TEST_F(VerifyMessageBoxTest, TheButtonsHideTheBoxAndRunTheirCallback) {
  Raise(Recording());
  box->OnClickClose();
  EXPECT_FALSE(Showing());
  Raise(Recording());
  box->OnClickOK();
  EXPECT_EQ(ran, (std::vector<std::string>{"close", "ok"}));
  // Hidden by the bus: no callback, and no automatic answer later.
  MessageBoxModel model = Recording();
  model.Duration = 1;
  Raise(model);
  // This model carries callbacks too, and neither its own nor those of the shown request may run.
  EventDispatcher::TriggerEvent(Texts::EventShowVerifyMessageBox, false, Recording());
  // 1.5 s, past the duration of 1 s, so a timer that survived the hiding would add a third entry.
  Frames(90);
  EXPECT_EQ(ran.size(), 2u);
}

TEST_F(VerifyMessageBoxTest, RefusingTheAgreementAsksFirstAndAcceptingIsSaved) {
  GameDataManager::GameLanguage = GameLanguage::EN;
  // The table holds one text per language; with EN chosen, the first of the three is expected.
  GameDataManager::texts.Set("温馨提示", {"Friendly reminder", "温馨提示", "溫馨提示"});
  GameDataManager::texts.Set("取消", {"Cancel", "取消", "取消"});
  MakeMenu();
  bool cancelled = false;
  menu->PrivateQuitTip([&] { cancelled = true; });
  EXPECT_TRUE(Showing());
  EXPECT_EQ(box->TextTitle->GetText(), "Friendly reminder");
  // The button that carries the "Cancel" label is the box's OK button, so pressing OK is what runs
  // the callback given to the prompt.
  EXPECT_EQ(box->TextOK->GetText(), "Cancel");
  box->OnClickOK();
  EXPECT_TRUE(cancelled);

  bool entered = false;
  menu->StartPrivateAgree([&] { entered = true; }, {});
  EXPECT_TRUE(entered);
  Restart();
  // Read after a restart, so the agreement must come from saved data and not from the value set in
  // memory.
  EXPECT_TRUE(UserData::IsPrivateAgree);
}

TEST_F(VerifyMessageBoxTest, TheConsentScreenRecordsTheConsentAndHides) {
  MakeMenu();
  // Cleared first, so that only the start button can make the check below true.
  menu->IsGDPRAgreed = false;
  dusk::SceneObject& screen = w.Create("GDPRMenu");
  screen.AddComponent<GDPRMenu>()->OnClickStart();
  EXPECT_TRUE(menu->IsGDPRAgreed);
  EXPECT_FALSE(screen.ActiveSelf());
}

}  // namespace
}  // namespace duskline::test
