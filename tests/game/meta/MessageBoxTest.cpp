// The message box: what a request shows, which callback each button runs, and requests that replace one another.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/EventDispatcher.h"
#include "game/data/GameDataManager.h"
#include "game/data/Texts.h"
#include "game/meta/MessageBox.h"

namespace duskline::test {
namespace {

class MessageBoxTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The key is the Chinese text itself, and the first of the three values is the one shown under
    // EN.
    GameDataManager::texts.Set("提示", {"Notice", "提示", "提示"});
    GameDataManager::texts.Set("确定", {"OK", "确定", "確定"});
    GameDataManager::GameLanguage = GameLanguage::EN;
    dusk::SceneObject& root = w.Create("MessageBox");
    // The root stays inactive until the last line of SetUp, so whatever the box does on activation
    // finds its references set.
    root.SetActive(false);
    box = root.AddComponent<MessageBox>();
    dusk::SceneObject& panel = w.Create("Panel", &root.GetTransform());
    box->MessageBoxPanel = &panel;
    box->TextTitle = Child(panel, "Title").AddComponent<dusk::Text>();
    box->TextContent = Child(panel, "Content").AddComponent<dusk::Text>();
    dusk::SceneObject& icon = Child(panel, "Icon");
    box->GroupIcon = &icon;
    box->ImgIcon = Child(icon, "Picture").AddComponent<dusk::Image>();
    box->TextIconName = Child(icon, "Name").AddComponent<dusk::Text>();
    // Each price label sits in a tag object of its own, because the box shows or hides the label's
    // parent.
    box->TextIconCoins = Child(Child(icon, "Coins"), "Value").AddComponent<dusk::Text>();
    box->TextIconDiamonds = Child(Child(icon, "Diamonds"), "Value").AddComponent<dusk::Text>();
    box->TextOK = Child(panel, "OK").AddComponent<dusk::Text>();
    // Only the panel is hidden. The root that carries the component stays active, and Showing
    // reads the panel's own flag.
    panel.SetActive(false);
    root.SetActive(true);
  }
  void TearDown() override {
    // The texts and the language are static and would carry over into the next test.
    GameDataManager::texts.clear();
    GameDataManager::GameLanguage = GameLanguage::CN;
    dusk::World::Reset();
  }
  dusk::SceneObject& Child(dusk::SceneObject& parent, const char* name) {
    return w.Create(name, &parent.GetTransform());
  }
  // The request goes through the dispatcher and not through a method of the box, so its
  // subscription is tested too. The flag true asks to show; false hides.
  static void Raise(const MessageBoxModel& model) {
    EventDispatcher::TriggerEvent(Texts::EventShowMessageBox, true, model);
  }
  bool Showing() const { return box->MessageBoxPanel->ActiveSelf(); }
  // The name is captured by value, as the callbacks outlive this call. Each entry in `ran` tells
  // which request and which button it came from.
  MessageBoxModel Recording(const std::string& name) {
    MessageBoxModel m;
    m.OKCallback = [this, name] { ran.push_back(name + " ok"); };
    m.CloseCallback = [this, name] { ran.push_back(name + " close"); };
    return m;
  }

  dusk::World& w = dusk::World::Get();
  MessageBox* box = nullptr;
  std::vector<std::string> ran;
};

TEST_F(MessageBoxTest, ADefaultRequestShowsTheLocalisedTitleAndButtonAndAnEmptyText) {
  MessageBoxModel model;
  // These three settings must leave the title, the button text and the content at their defaults.
  model.BtnCancelText = "never shown";
  model.IsConfirm = true;
  model.Duration = 2;
  Raise(model);
  EXPECT_TRUE(Showing());
  EXPECT_EQ(box->TextTitle->GetText(), "Notice");
  EXPECT_EQ(box->TextOK->GetText(), "OK");
  EXPECT_EQ(box->TextContent->GetText(), "");
  // An empty text still keeps its area on; the type of the request decides between text and icon,
  // not the content.
  EXPECT_TRUE(box->TextContent->Owner().ActiveSelf());
  EXPECT_FALSE(box->GroupIcon->ActiveSelf());
  // Hiding runs no callback.
  EventDispatcher::TriggerEvent(Texts::EventShowMessageBox, false, Recording("hidden"));
  EXPECT_FALSE(Showing());
  EXPECT_TRUE(ran.empty());
}

TEST_F(MessageBoxTest, ContentAndIconAreasFollowTheTypeAndOtherTypesLeaveThem) {
  MessageBoxModel content;
  content.Content = "Not enough coins";
  Raise(content);
  MessageBoxModel icon;
  icon.MessageBoxType = MessageBoxType::Icon;
  icon.IconName = "Thunder Mule";
  Raise(icon);
  EXPECT_TRUE(box->GroupIcon->ActiveSelf());
  EXPECT_FALSE(box->TextContent->Owner().ActiveSelf());
  EXPECT_EQ(box->TextIconName->GetText(), "Thunder Mule");
  // Nothing to pay shows no price tag; a price shows on its currency's tag alone.
  auto tagShown = [](const dusk::Ref<dusk::Text>& value) {
    return value->GetTransform().Parent()->Owner().ActiveSelf();
  };
  EXPECT_FALSE(tagShown(box->TextIconCoins));
  EXPECT_FALSE(tagShown(box->TextIconDiamonds));
  icon.IconPriceCoins = 600;
  Raise(icon);
  EXPECT_TRUE(tagShown(box->TextIconCoins));
  EXPECT_EQ(box->TextIconCoins->GetText(), "600");
  EXPECT_FALSE(tagShown(box->TextIconDiamonds));
  // The coin tag is still on from the request before, so a price of 0 has to switch it off.
  icon.IconPriceCoins = 0;
  icon.IconPriceDiamonds = 40;
  Raise(icon);
  EXPECT_FALSE(tagShown(box->TextIconCoins));
  EXPECT_TRUE(tagShown(box->TextIconDiamonds));
  EXPECT_EQ(box->TextIconDiamonds->GetText(), "40");
  MessageBoxModel longer;
  longer.MessageBoxType = MessageBoxType::LongContent;
  longer.Content = "ignored";
  // This type touches neither area: the icon group stays on from the last request and the text
  // stays that of the very first.
  Raise(longer);
  EXPECT_TRUE(box->GroupIcon->ActiveSelf());
  EXPECT_EQ(box->TextContent->GetText(), "Not enough coins");
}

TEST_F(MessageBoxTest, EachButtonHidesTheBoxThenRunsItsOwnCallbackOfTheLastRequest) {
  Raise(Recording("first"));
  // The box keeps one request, so the second replaces the first, whose callbacks never run.
  Raise(Recording("second"));
  box->OnClickClose();
  EXPECT_FALSE(Showing());
  EXPECT_EQ(ran, (std::vector<std::string>{"second close"}));
  // A request without callbacks must also clear the kept ones; otherwise OK would add "second ok"
  // and `ran` would hold two entries.
  Raise(MessageBoxModel());
  box->OnClickOK();  // no callback: only hides
  EXPECT_FALSE(Showing());
  EXPECT_EQ(ran.size(), 1u);
}

TEST_F(MessageBoxTest, ACallbackThatRaisesANewRequestRunsWholeAndTheNewRequestStands) {
  MessageBoxModel first = Recording("first");
  first.OKCallback = [this] {
    // The nested request replaces the one the box keeps while that one's callback is still
    // running. The next line uses the captured `this` again, so the running callback must outlive
    // the replacement.
    Raise(Recording("second"));
    ran.push_back("first ok");  // still running, though the box now keeps the second request
  };
  Raise(first);
  box->OnClickOK();
  EXPECT_EQ(ran, (std::vector<std::string>{"first ok"}));
  // This holds because the box hides before it runs the callback; hiding afterwards would close
  // the second request.
  EXPECT_TRUE(Showing());
  box->OnClickOK();
  EXPECT_EQ(ran, (std::vector<std::string>{"first ok", "second ok"}));
}

TEST_F(MessageBoxTest, ACallbackWhoseOwnerWasDestroyedIsSkipped) {
  dusk::SceneObject& cell = w.Create("Weapon Cell");
  MessageBoxModel model = Recording("cell");
  // The owner ties the callbacks to the life of the cell. They touch only the test itself, so one
  // run by mistake would show up in `ran` instead of reaching into the destroyed cell.
  model.Owner = &cell;
  Raise(model);
  w.Destroy(cell);
  box->OnClickOK();
  // The button still closes the box; only the callback is dropped.
  EXPECT_FALSE(Showing());
  EXPECT_TRUE(ran.empty());
}

}  // namespace
}  // namespace duskline::test
