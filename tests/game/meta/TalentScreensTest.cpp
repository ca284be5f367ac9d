// The talent panel on its shipped template: training rows bought with coins while the bonuses follow the total
// rescue level, the lock by training level, finished rows first and scrolled away, the descriptions' values, and
// the study cards' order and claims with the battle record they rebuild.

#include <gtest/gtest.h>

#include <string>

#include "TalentFixture.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "game/data/MenuRecords.h"
#include "game/data/StaticDatas.h"
#include "game/meta/talents/PassiveTalentItem.h"
#include "game/meta/talents/PassiveTalentPanel.h"
#include "game/meta/talents/TalentPropertyItem.h"
#include "game/meta/talents/TalentRules.h"
#include "game/meta/talents/TalentStudyItem.h"

namespace duskline::test {
namespace {

class TalentScreensTest : public TalentFixture {
 protected:
  PassiveTalentPanel& OpenPanel() {
    PassiveTalentPanel& panel = Instantiate<PassiveTalentPanel>("UI/Menu/PassiveTalentPanel");
    panel.Owner().SetActive(true);
    panel.Init();
    Frames(1);
    return panel;
  }
  /// The row that holds the training talent `id` now.
  static PassiveTalentItem* Row(PassiveTalentPanel& panel, int id) {
    for (const auto& item : panel.items)
      if (item.Get() && item->talentInfo && item->talentInfo->Id == id) return item.Get();
    return nullptr;
  }
  static int Children(const dusk::Ref<dusk::Transform>& parent) {
    return parent.Get() ? static_cast<int>(parent->Children().size()) : -1;
  }
  /// The study cards under `parent`, in order.
  static std::vector<TalentStudyItem*> Cards(const dusk::Ref<dusk::Transform>& parent) {
    std::vector<TalentStudyItem*> cards;
    for (dusk::Transform* child : parent->Children())
      if (auto* card = child->Owner().GetComponent<TalentStudyItem>()) cards.push_back(card);
    return cards;
  }
};

TEST_F(TalentScreensTest, BuyingPaysCoinsButLeavesBonusesAndPriceToRescues) {
  UserData::Coin = 100;
  PassiveTalentPanel& panel = OpenPanel();
  EXPECT_EQ(Children(panel.TalentPropertyParent), 0) << "a new profile has no bonus to show";
  PassiveTalentItem& row = *Row(panel, 1);
  EXPECT_EQ(row.TextBuyPrice->GetText(), "10");
  EXPECT_TRUE(row.BtnGrow->Interactable);

  row.OnClickBtnGrow();
  Frames(1);
  EXPECT_EQ(UserData::Coin, 90);
  EXPECT_EQ(*UserData::TalentLevelDic.Find(1), 1);
  EXPECT_EQ(UserData::TalentBuyTimes, 1);
  EXPECT_EQ(panel.TextTrainningLevel->GetText(), "1");
  EXPECT_EQ(Children(panel.TalentPropertyParent), 0);
  EXPECT_EQ(Row(panel, 1)->TextBuyPrice->GetText(), "10");

  // Rescues, not purchases, raise the bonuses and the price.
  Rescued(111, 7);
  Rescued(112, 2);
  ASSERT_EQ(UserData::RescueTotalLevel, 5);
  world->InitTalentInfluenceData();
  panel.OnClickBtnTab(0);
  Frames(1);
  EXPECT_EQ(Children(panel.TalentPropertyParent), 3);
  EXPECT_EQ(Row(panel, 1)->TextBuyPrice->GetText(), "112");
  EXPECT_LT(Row(panel, 1)->TextBuyPrice->GetColor().g, 0.5f)
      << "red, not the gold of a price paid: 90 coins are too few";
  EXPECT_FALSE(Row(panel, 1)->BtnGrow->Interactable);
  Row(panel, 1)->OnClickBtnGrow();
  EXPECT_EQ(UserData::Coin, 90) << "nothing is bought on credit";
  EXPECT_EQ(UserData::TalentBuyTimes, 1);
}

TEST_F(TalentScreensTest, LockedTalentOpensAfterEnoughTrainingLevels) {
  UserData::Coin = 1000;
  PassiveTalentPanel& panel = OpenPanel();
  PassiveTalentItem* locked = Row(panel, 3);
  ASSERT_TRUE(locked && locked->IsLocked());
  EXPECT_TRUE(locked->GroupLock->ActiveSelf());
  EXPECT_FALSE(locked->GroupUnLock->ActiveSelf());
  EXPECT_EQ(locked->TextLockCondition->GetText(), "训练等级达到3");
  EXPECT_EQ(locked->TextTalentDesc->GetText(), "0 0 0");
  locked->OnClickBtnGrow();
  EXPECT_EQ(UserData::Coin, 1000);

  for (int i = 0; i < 3; ++i) Row(panel, 1)->OnClickBtnGrow();
  EXPECT_EQ(UserData::Coin, 970);
  EXPECT_FALSE(Row(panel, 3)->IsLocked()) << "three training levels in any talents open it";
  Row(panel, 3)->OnClickBtnGrow();
  EXPECT_EQ(*UserData::TalentLevelDic.Find(3), 1);
}

TEST_F(TalentScreensTest, FinishedTalentsLeadAndScrollAboveTheView) {
  UserData::Coin = 1000;
  PassiveTalentPanel& panel = OpenPanel();
  Row(panel, 2)->OnClickBtnGrow();
  Row(panel, 2)->OnClickBtnGrow();
  ASSERT_EQ(*UserData::TalentLevelDic.Find(2), 2);
  EXPECT_EQ(panel.items.front()->talentInfo->Id, 2);
  EXPECT_TRUE(Row(panel, 2)->ImgMaxLevel->ActiveSelf());
  EXPECT_FALSE(Row(panel, 2)->GroupUnLock->ActiveSelf());
  Row(panel, 2)->OnClickBtnGrow();
  EXPECT_EQ(UserData::Coin, 980) << "a finished drill sells no more levels";

  panel.OnClickBtnTab(1);
  panel.OnClickBtnTab(0);
  EXPECT_EQ(panel.finishedCount, 1);
  EXPECT_FLOAT_EQ(panel.TalentParentRect->AnchoredPosition().y, 250.0f);
}

TEST_F(TalentScreensTest, DescriptionsShowTheGainsOfTheRescueLevel) {
  Rescued(111, 7);
  Rescued(112, 2);  // Total rescue level 5; no training level bought.
  const TalentInfo& info = *GameDataManager::GetTalentTrainingInfoById(1);
  // {0} HP(5) - HP(0), {1} HP(1) - HP(5), {2} and {3} the same for attack, {4} and {5} for the head-shot percent.
  EXPECT_EQ(TalentRules::TrainingDescription(info, 0, false), "25 -20 10 -8 1 0");
  EXPECT_EQ(TalentRules::TrainingDescription(info, 0, true), "0 0 0");
  // At the top: the gain over its ten levels from its unlock level 0.
  EXPECT_EQ(TalentRules::TrainingDescription(info, 10, false), "50 20 2");
  EXPECT_EQ(TalentRules::NearestPercent(0.025f), 2) << "halves go to even";
}

// The head-shot bonus is a float product; its row shows the whole percent of every rescue level (5 levels a percent).
TEST_F(TalentScreensTest, TheHeadShotRowShowsWholePercents) {
  TalentPropertyItem& row = Instantiate<TalentPropertyItem>("UI/Menu/TalentPropertyItem");
  for (int rescue = 0; rescue <= 100; ++rescue) {
    row.Init(0, StaticDatas::CalculateTalentTrainingHeadShotFactor(rescue), "HeadShotFactor");
    EXPECT_EQ(row.TextAdd->GetText(), "+" + std::to_string((rescue + 4) / 5) + "%") << rescue;
  }
}

TEST_F(TalentScreensTest, StudyCardsOrderAndClaimsRebuildTheBattleRecord) {
  Rescued(111, 4);  // Total rescue level 2.
  PassiveTalentPanel& panel = OpenPanel();
  panel.OnClickBtnTab(1);
  Frames(1);
  std::vector<TalentStudyItem*> cards = Cards(panel.TalentStudyParent);
  ASSERT_EQ(cards.size(), 4u);
  std::vector<int> order;
  for (TalentStudyItem* card : cards) order.push_back(card->talentStudyInfo->Id);
  EXPECT_EQ(order, (std::vector<int>{102, 104, 103, 101}));
  EXPECT_TRUE(cards[0]->BtnGet->ActiveSelf());
  EXPECT_TRUE(cards[3]->GroupLock->ActiveSelf());
  EXPECT_EQ(cards[3]->TextLock->GetText(), "营救等级4");
  cards[3]->OnClickBtnGet();
  EXPECT_EQ(*UserData::TalentStudyDic.Find(101), 0) << "a locked card claims nothing";

  {
    // Two taps in one frame, as the pointer delivers them: the rebuilt cards go at its end.
    dusk::World::CallScope frame(w);
    cards[0]->OnClickBtnGet();
    cards[0]->OnClickBtnGet();
  }
  EXPECT_EQ(*UserData::TalentStudyDic.Find(102), 1);
  EXPECT_EQ(world->TalentProperty.DefaultDroneCount, 1);
  Frames(1);
  cards = Cards(panel.TalentStudyParent);
  ASSERT_EQ(cards.size(), 4u) << "the claim rebuilt the cards";
  cards[0]->Owner().SendMessage("OnClickBtnGet");
  EXPECT_EQ(*UserData::TalentStudyDic.Find(102), 2);
  EXPECT_EQ(world->TalentProperty.DefaultDroneCount, 1) << "a study talent counts once, whatever its level";
  Frames(1);
  cards = Cards(panel.TalentStudyParent);
  EXPECT_EQ(cards[0]->talentStudyInfo->Id, 102) << "finished cards come first";
  EXPECT_TRUE(cards[0]->ImgMaxLevel->ActiveSelf());
  for (TalentStudyItem* card : cards)
    if (card->talentStudyInfo->Id == 103) {
      card->Owner().SendMessage("OnClickBtnGet");  // the claim rebuilds the cards
      break;
    }
  EXPECT_EQ(world->TalentProperty.DefaultDroneCount, 2);
  EXPECT_EQ(world->TalentProperty.DefaultDroneId, StaticDatas::DroneId);
}

}  // namespace
}  // namespace duskline::test
