// The quest screens: what a row shows (progress, minutes for a time goal, the description's colours), the list's
// order, the popup's count-up after the video and its take button, which pays the diamonds later and only once.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MenuFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/GameHelper.h"
#include "game/core/GameLoader.h"
#include "game/core/GameRandom.h"
#include "game/data/UserData.h"
#include "game/meta/quests/QuestRewardPanel.h"
#include "game/meta/quests/QuestsItem.h"
#include "game/meta/quests/QuestsManager.h"
#include "game/meta/quests/QuestsPanel.h"

namespace duskline::test {
namespace {

// The first tests call static functions that turn numbers into text, bar fractions and count-up
// values, so they need no scene. The rest run on a fixture that loads a five-quest table, starts
// the quest engine and wires a list panel and a reward popup by hand. Data flows from a kill
// report to a finished quest, to a tap on its row, to the popup, whose take button leaves a
// payment to arrive as the world is stepped. The table must be loaded before the profile and the
// engine start, because quest records refer to its entries.
QuestsStaticData Goal(CompleteType type, int count, std::string tip = "", std::string colour = "") {
  QuestsStaticData q;
  q.CompleteType = type;
  q.CompleteCount = count;
  q.DescTip = std::move(tip);
  q.DescTipColor = std::move(colour);
  q.Desc = "Kill";
  return q;
}

// A time goal is kept in seconds but shown in minutes with the remainder dropped: 425 / 60 gives 7
// and 600 / 60 gives 10. A kill goal shows its raw numbers.
TEST(QuestRow, ShowsProgressAsTextBarAndColouredDescription) {
  const QuestsStaticData timed = Goal(CompleteType::PassTimer, 600);
  EXPECT_EQ(QuestsItem::ProgressText(timed, 425), "7/10") << "whole minutes";
  EXPECT_EQ(QuestsItem::ProgressText(Goal(CompleteType::NormalKill, 50), 12), "12/50");
  EXPECT_FLOAT_EQ(QuestsItem::ProgressFraction(Goal(CompleteType::NormalKill, 50), 25), 0.5f);
  // Dividing by this target would give 0 / 0, so a zero target has to read as a full bar.
  EXPECT_FLOAT_EQ(QuestsItem::ProgressFraction(Goal(CompleteType::NormalKill, 0), 0), 1.0f) << "a target of 0";
  // The second argument decides the colouring: 0 wraps tip and text in one grey tag, while 1 gives
  // the tip its own colour and the text another.
  const QuestsStaticData tipped = Goal(CompleteType::NormalKill, 5, "Cleaner: ", "<color=#FF9A6A>");
  EXPECT_EQ(QuestsItem::DescriptionText(tipped, 0), "<color=#9E9E9EFF>Cleaner: Kill</color>") << "all grey";
  EXPECT_EQ(QuestsItem::DescriptionText(tipped, 1), "<color=#FF9A6A>Cleaner: </color><color=#E8D1FF>Kill</color>");
  // With a tip but no colour for it, the coloured form drops the tip and leaves the description
  // alone.
  EXPECT_EQ(QuestsItem::DescriptionText(Goal(CompleteType::NormalKill, 5, "Cleaner: "), 1),
            "<color=#E8D1FF>Kill</color>");
}

// The arguments are the elapsed time, the plain count, the wait and the length of the climb. After
// the wait the number restarts from zero and heads for twice the count: at 0.55 s, 0.05 / 0.2 is a
// quarter of the way, and a quarter of 100 is 25.
TEST(QuestPopup, TheDoubledCountWaitsThenClimbsToTwice) {
  EXPECT_EQ(QuestRewardPanel::CountShownAfter(0.3f, 50, 0.5f, 0.2f), 50);
  EXPECT_EQ(QuestRewardPanel::CountShownAfter(0.55f, 50, 0.5f, 0.2f), 25);
  // Three quarters of the way to 100. The tolerance of 1 absorbs float rounding before the value
  // becomes an integer.
  EXPECT_NEAR(QuestRewardPanel::CountShownAfter(0.65f, 50, 0.5f, 0.2f), 75, 1);
  EXPECT_EQ(QuestRewardPanel::CountShownAfter(0.9f, 50, 0.5f, 0.2f), 100);
}

// Builds the smallest scene the quest list and its popup can run in. Quests 1 and 4 count normal
// kills, 2 and 3 finish at one head kill, and 5 has an AcceptType that keeps it out of the list.
class QuestScreens : public MenuFixture {
 protected:
  void SetUp() override {
    MenuFixture::SetUp();
    tables["QuestsStaticData"] = R"([
      {"Id": 1, "CompleteType": 0, "CompleteCount": 5, "CompleteParam1": -1, "CompleteParam2": -1},
      {"Id": 2, "CompleteType": 1, "CompleteCount": 1, "CompleteParam1": -1, "CompleteParam2": -1,
       "Rewards": [{"Type": 0, "Count": 50}, {"Type": 5, "Id": 1023}]},
      {"Id": 3, "CompleteType": 1, "CompleteCount": 1, "CompleteParam1": -1, "CompleteParam2": -1,
       "Rewards": [{"Type": 5, "Id": 1001}]},
      {"Id": 4, "CompleteType": 0, "CompleteCount": 9, "CompleteParam1": -1, "CompleteParam2": -1},
      {"Id": 5, "AcceptType": 2, "Rewards": [{"Type": 5, "Id": 4242}, {"Type": 0, "Count": 1}, {"Type": 0, "Count": 2}]}
      ])";
    // The replaced quest table takes effect through this reload, so the profile and the quest
    // engine are started after it.
    GameDataManager::Clear();
    ASSERT_TRUE(Load()) << error;
    UserData::LoadUserData();
    QuestsManager::Link();
    QuestsManager::Instance().Init();
    // The delayed diamond payment runs on a timer hosted by the loader, so one must exist before a
    // reward is taken.
    w.Create("Loader").AddComponent<GameLoader>();
    MakeMenu();
    menu->ImgCoin = w.Create("Coin").AddComponent<dusk::Image>();

    dusk::SceneObject& root = w.Create("QuestsPanel");
    root.AddComponent<dusk::RectTransform>();
    dusk::SceneObject& content = w.Create("Content", &root.GetTransform());
    dusk::SceneObject& row = w.Create("Row", &root.GetTransform());
    row.AddComponent<dusk::RectTransform>();
    row.AddComponent<QuestsItem>();
    // The row serves as the panel's template and stays hidden; the listed rows are those the panel
    // reports through Rows().
    row.SetActive(false);
    dusk::SceneObject& popup = w.Create("Popup", &root.GetTransform());
    popup.SetActive(false);
    reward = popup.AddComponent<QuestRewardPanel>();
    // The four lists run in parallel: index i is the same slot in each. Two slots are fewer than
    // quest 5's three rewards, which the last test relies on.
    for (int i = 0; i < 2; ++i) {
      dusk::SceneObject& slot = w.Create("Slot", &popup.GetTransform());
      reward->QuestRewardItem.emplace_back(&slot);
      reward->TextRewardCount.emplace_back(w.Create("Count", &slot.GetTransform()).AddComponent<dusk::Text>());
      reward->IngRewardIcon.emplace_back(w.Create("Icon", &slot.GetTransform()).AddComponent<dusk::Image>());
      reward->TextRewardName.emplace_back(w.Create("Name", &slot.GetTransform()).AddComponent<dusk::Text>());
    }
    reward->BtnDouble = &w.Create("Double", &popup.GetTransform());
    reward->BtnGet = &w.Create("TakePlain", &popup.GetTransform());
    reward->BtnNormal = &w.Create("Take", &popup.GetTransform());
    // The panel's references are filled in before the first frame runs.
    panel = root.AddComponent<QuestsPanel>();
    panel->Content = content.AddComponent<dusk::RectTransform>();
    panel->ItemPrefab = &row;
    panel->QuestRewardPanel = reward;
    Frames(1);
  }
  /// The quest ids of the rows, in order.
  std::vector<int> Listed() const {
    std::vector<int> ids;
    for (const QuestsItem* row : panel->Rows()) ids.push_back(row->QuestId());
    return ids;
  }

  // Both point at components of objects in the fixture's world and do not own them.
  QuestsPanel* panel = nullptr;
  QuestRewardPanel* reward = nullptr;
};

TEST_F(QuestScreens, FinishedQuestsComeFirstBothTabsAgreeAndClaimedOnesLeave) {
  // One head kill meets the target of quests 2 and 3, so these move ahead of 1 and 4, and table
  // order holds within both groups.
  QuestsManager::Instance().Check(CompleteType::HeadKill, 0, 0, 1);
  panel->OnClickOpen();
  EXPECT_EQ(Listed(), (std::vector<int>{2, 3, 1, 4}));
  panel->OnClickTab(1);
  EXPECT_EQ(Listed(), (std::vector<int>{2, 3, 1, 4}));
  {
    // As a tap delivers it: the claim rebuilds the rows, and the tapped one goes at the end of the frame.
    dusk::World::CallScope tap(dusk::World::Get());
    panel->Rows().front()->OnClickGet();
  }
  EXPECT_EQ(Listed(), (std::vector<int>{3, 1, 4}));
  EXPECT_TRUE(reward->Owner().ActiveInHierarchy()) << "the popup of the claimed quest";
  // Quest 2 pays diamonds, which can be doubled, so the popup offers the double button and hides
  // the single take button.
  EXPECT_TRUE(reward->BtnDouble->ActiveSelf());
  EXPECT_FALSE(reward->BtnNormal->ActiveSelf());
  EXPECT_EQ(reward->TextRewardCount[0]->GetText(), "50");
}

TEST_F(QuestScreens, TheTakeButtonPaysThePlainDiamondsLaterAndOnlyOnce) {
  QuestsManager::Instance().Check(CompleteType::HeadKill, 0, 0, 1);
  panel->OnClickOpen();
  for (QuestsItem* row : panel->Rows())
    if (row->QuestId() == 2) {
      dusk::World::CallScope tap(dusk::World::Get());
      row->OnClickGet();
      // The claim rebuilds the rows this loop is walking, so going on would use a stale list.
      break;
    }
  ASSERT_TRUE(reward->Owner().ActiveInHierarchy());
  // Read after the claim, so the later difference is what the take button paid.
  const int before = UserData::Diamond;
  const uint64_t outcomes = GameRandom().State();
  reward->OnClickBtnGet();
  reward->OnClickBtnGet();  // a second tap in the same frame
  EXPECT_EQ(GameRandom().State(), outcomes) << "the diamonds' flight only shows";
  EXPECT_FALSE(reward->Owner().ActiveInHierarchy());
  EXPECT_EQ(UserData::Diamond, before);
  // 70 steps of 0.025 s make 1.75 s, enough for the delayed payment. A gain of exactly 50 also
  // proves that the second tap added nothing.
  for (int i = 0; i < 70; ++i) w.Step(1.0f / 40.0f);
  EXPECT_EQ(UserData::Diamond, before + 50);
  EXPECT_EQ(QuestsManager::Instance().OwedDiamonds(), 0);
}

TEST_F(QuestScreens, AQuestWithoutDiamondsOffersOnlyTheTakeButtonAndAnUnknownIdShowsNothing) {
  reward->Owner().SetActive(true);
  // Quest 3 grants one weapon and no diamonds, so there is nothing to double and the second slot
  // stays empty.
  reward->Init(3);
  EXPECT_FALSE(reward->BtnDouble->ActiveSelf());
  EXPECT_TRUE(reward->BtnNormal->ActiveSelf());
  EXPECT_TRUE(reward->QuestRewardItem[0]->ActiveSelf());
  EXPECT_FALSE(reward->QuestRewardItem[1]->ActiveSelf());
  // No quest has this id; the slot filled by the call before must be cleared, not left showing the
  // old reward.
  reward->Init(77);
  EXPECT_FALSE(reward->QuestRewardItem[0]->ActiveSelf());
}

TEST_F(QuestScreens, MoreRewardsThanSlotsAndAnUnknownWeaponShowWhatExists) {
  reward->Owner().SetActive(true);
  // Quest 5 has an unknown weapon in the first slot, 1 diamond in the second, and 2 diamonds with
  // no slot to show them.
  reward->Init(5);
  EXPECT_EQ(reward->TextRewardName[0]->GetText(), "") << "a weapon the table lacks has no name";
  EXPECT_EQ(reward->TextRewardCount[1]->GetText(), "1");
  // The count-up after a video walks the rewards, the third of which has no slot.
  reward->isDoubleReward = true;
  // Sets the start of the count-up to now, as though a video had just ended; the 40 steps that
  // follow cover one second.
  reward->startTime = GameHelper::GameTime();
  for (int i = 0; i < 40; ++i) w.Step(1.0f / 40.0f);
  EXPECT_EQ(reward->TextRewardCount[1]->GetText(), "2");
  reward->OnClickBtnGet();
  for (int i = 0; i < 70; ++i) w.Step(1.0f / 40.0f);
  // (1 + 2) * 2 = 6: the payment goes by the quest's rewards and not by the slots, so the
  // undisplayed third one is included.
  EXPECT_EQ(UserData::Diamond, 6) << "both diamond rewards, doubled";
}

}  // namespace
}  // namespace duskline::test
