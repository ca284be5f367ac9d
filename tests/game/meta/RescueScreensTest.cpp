// The rescue screen on its shipped template: rows by rescue count (level, progress, the claim highlight, the
// silhouette of a survivor never freed), the detail's effect value and its one-time weapon claim, rewards that are
// no weapon, the study red dot, and the battle tip that counts the bonuses up.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "TalentFixture.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/ClipAnimation.h"
#include "engine/ui/Image.h"
#include "game/data/DataEnums.h"
#include "game/data/GameDataManager.h"
#include "game/data/RescueInfo.h"
#include "game/meta/MessageBoxModel.h"
#include "game/meta/WeaponScreens.h"
#include "game/meta/rescue/RescueInfoPanel.h"
#include "game/meta/rescue/RescueItem.h"
#include "game/meta/rescue/RescueLevelUpTip.h"
#include "game/meta/rescue/RescuePanel.h"
#include "game/meta/rescue/RescueRules.h"
#include "game/meta/talents/TalentStudyItem.h"

namespace duskline::test {
namespace {

// Runs the rescue panel from its template on a profile whose rescue counts the tests set, then
// reads the widgets. Rescue counts and claim flags live in the shared user data; InitRescues turns
// them into rows, a tap on a row opens the one detail view, and a claim there marks the reward and
// refreshes the row. Message boxes are caught by a listener that keeps a count and the last one.
// The last test leaves the panel aside and drives the level-up tip with its animation clip.
class RescueScreensTest : public TalentFixture {
 protected:
  void SetUp() override {
    TalentFixture::SetUp();
    EventDispatcher::AddEventListener(Texts::EventShowMessageBox, boxListener_);
    // The counter is static and would otherwise carry over from the test before.
    boxes = 0;
  }
  void TearDown() override {
    // Removed before the base class tears down; otherwise the dispatcher would keep the listener
    // for later tests.
    EventDispatcher::RemoveEventListener(Texts::EventShowMessageBox, boxListener_);
    TalentFixture::TearDown();
  }
  // Creates a new panel at each call, shows it, fills it and lets one frame pass so that the
  // widgets are ready to read.
  RescuePanel& OpenPanel() {
    RescuePanel& panel = Instantiate<RescuePanel>("UI/Menu/RescuePanel");
    panel.Owner().SetActive(true);
    panel.Init();
    Frames(1);
    return panel;
  }
  // Finds a row by the id of its survivor. Children without a RescueItem or without data are
  // skipped, and an unknown id gives null, which the callers dereference without a check.
  static RescueItem* Row(RescuePanel& panel, int id) {
    for (dusk::Transform* child : panel.ItemParent->Children())
      if (auto* row = child->Owner().GetComponent<RescueItem>(); row && row->cachedInfo && row->cachedInfo->Id == id)
        return row;
    return nullptr;
  }

  // Static because the listener below captures nothing and so cannot reach the fixture object.
  static inline int boxes = 0;
  static inline MessageBoxModel lastBox;
  // The unary plus turns the lambda into a plain function pointer. The listener is kept as a
  // member so that the same one is added and removed.
  EventListener boxListener_{+[](bool, const MessageBoxModel& m) {
    ++boxes;
    lastBox = m;
  }};
};

TEST_F(RescueScreensTest, RowsShowLevelAndProgressByRescueCount) {
  struct Case {
    int count;
    // Whether the top level's reward has been taken, which decides between the highlight and the
    // full bar.
    bool claimed;
    const char* level;
    const char* progress;  ///< Empty: hidden for the claim highlight.
    float fill;
  };
  // Three rescues a level, three levels; the top level holds a weapon.
  const Case cases[] = {{1, false, "1级", "0/3", 0},
                        {3, false, "1级", "2/3", 2.0f / 3},
                        {4, false, "2级", "0/3", 0},
                        {7, false, "满级", "", 0},
                        {9, true, "满级", "3/3", 1}};
  RescuePanel& panel = OpenPanel();
  // The first rescue opens level 1, so level and progress follow from count - 1. For 4 rescues, 3
  // / 3 + 1 is level 2 with 0 of 3; for 7, 6 / 3 + 1 is level 3, the top. Once the reward is
  // claimed, the top level shows 3/3.
  for (const Case& c : cases) {
    Rescued(111, c.count);
    // Set in both directions, so a case does not depend on the one before it.
    UserData::RescueIdRewardedDic.Set(111, c.claimed);
    panel.InitRescues();
    // Looked up again after InitRescues, which may have replaced the row of the previous case.
    RescueItem& row = *Row(panel, 111);
    SCOPED_TRACE(c.count);
    EXPECT_EQ(row.TextLevel->GetText(), c.level);
    EXPECT_EQ(row.ImgMaxLevel->ActiveSelf(), std::string(c.level) == "满级");
    // An empty expected text marks the state in which the reward waits: highlight and claim label
    // replace the progress text.
    const bool waiting = *c.progress == '\0';
    EXPECT_EQ(row.GroupLight->ActiveSelf(), waiting);
    EXPECT_EQ(row.TextGetReward->ActiveSelf(), waiting);
    EXPECT_EQ(row.TextProgress->Owner().ActiveSelf(), !waiting);
    if (!waiting) {
      EXPECT_EQ(row.TextProgress->GetText(), c.progress);
      EXPECT_NEAR(row.ImgProgress->FillAmount(), c.fill, 1e-5f);
    }
    EXPECT_EQ(row.ImgIcon->GetColor(), dusk::Color(1, 1, 1, 1));
  }
  std::vector<int> order;
  for (dusk::Transform* child : panel.ItemParent->Children())
    order.push_back(child->Owner().GetComponent<RescueItem>()->cachedInfo->Id);
  EXPECT_EQ(order, (std::vector<int>{111, 112, 113, 114})) << "table order among the rescued, then the others";
  // One rescue moves 113 ahead of 112, which still has none, while 111 keeps its place by table
  // order.
  Rescued(113, 1);
  panel.InitRescues();
  order.clear();
  for (dusk::Transform* child : panel.ItemParent->Children())
    order.push_back(child->Owner().GetComponent<RescueItem>()->cachedInfo->Id);
  EXPECT_EQ(order, (std::vector<int>{111, 113, 112, 114}));

  // A survivor with no rescues is at level 0, below the level 1 that a first rescue gives, and its
  // bar is empty.
  RescueItem& never = *Row(panel, 112);
  EXPECT_TRUE(never.GroupLock->ActiveSelf());
  EXPECT_EQ(never.TextLevel->GetText(), "0级");
  EXPECT_EQ(never.TextProgress->GetText(), "0/1");
  EXPECT_EQ(never.ImgProgress->FillAmount(), 0.0f);
  EXPECT_EQ(never.ImgIcon->GetColor(), dusk::Color(0, 0, 0, 1)) << "a survivor never freed is a silhouette";
}

TEST_F(RescueScreensTest, ALevelOfNoRescuesShowsAFullBar) {
  // Changed before the panel opens, since the rows take their numbers from this entry.
  GameDataManager::RescueInfoDic.Find(111)->NumberPerLevel = 0;  // a table that sets no rescues a level
  Rescued(111, 2);
  RescuePanel& panel = OpenPanel();
  const float fill = Row(panel, 111)->ImgProgress->FillAmount();
  // 0 rescues of 0 would be NaN as a plain division; checking for it first names that cause in the
  // failure.
  EXPECT_FALSE(std::isnan(fill));
  EXPECT_EQ(fill, 1.0f);
}

TEST_F(RescueScreensTest, DetailShowsTheEffectInTheGameLanguage) {
  GameDataManager::GameLanguage = GameLanguage::EN;
  const RescueInfo& cook = *GameDataManager::FindRescueInfo(112);
  // The second argument is the level, and the value put into the text grows with it: 10 at level 2
  // and 0 at level 0.
  EXPECT_EQ(RescueRules::Description(cook, 2), "Damage +10%");
  EXPECT_EQ(RescueRules::Description(cook, 0), "Damage +0%");
  const RescueInfo& cadet = *GameDataManager::FindRescueInfo(113);
  EXPECT_EQ(RescueRules::Description(cadet, 1), "Nothing 0 {") << "no injection shows 0; a stray brace stays";
  const RescueInfo& nurse = *GameDataManager::FindRescueInfo(111);
  EXPECT_EQ(RescueRules::Name(nurse), "Nurse");
  // The language is static state that is read at each call, so the same entry gives another name
  // at once. The test ends on CN, the language of the level and box texts compared in other tests
  // here.
  GameDataManager::GameLanguage = GameLanguage::CT;
  EXPECT_EQ(RescueRules::Name(nurse), "護士");
  GameDataManager::GameLanguage = GameLanguage::CN;
  EXPECT_EQ(RescueRules::Description(nurse, 3), "生命+15");
}

TEST_F(RescueScreensTest, TopLevelWeaponIsClaimedOnce) {
  // Nine rescues at three a level fill all three levels, and the weapon of the top level is still
  // unclaimed.
  Rescued(111, 9);
  RescuePanel& panel = OpenPanel();
  RescueItem& row = *Row(panel, 111);
  ASSERT_TRUE(row.GroupLight->ActiveSelf());
  row.OnClickItem();
  RescueInfoPanel& detail = *panel.RescueInfoPanel.Get();
  ASSERT_TRUE(detail.Owner().ActiveInHierarchy());
  // The detail has two layouts, and the reward decides which one is shown.
  EXPECT_TRUE(detail.GroupHasReward->ActiveSelf());
  EXPECT_FALSE(detail.GroupNoReward->ActiveSelf());
  EXPECT_TRUE(detail.BtnGetReward->ActiveSelf());
  EXPECT_EQ(detail.TextLevelHasReward->GetText(), "满级");
  EXPECT_EQ(detail.TextRewardName->GetText(), "Flare");

  detail.OnClickGetReward();
  EXPECT_EQ(boxes, 1);
  EXPECT_EQ(lastBox.MessageBoxType, MessageBoxType::Icon);
  EXPECT_EQ(lastBox.Title, "获得武器");
  // The icon path ends in the id of the weapon, the same 1006 that is then found unlocked.
  EXPECT_EQ(lastBox.IconPath, "UIAssets/WeaponIcons/1006");
  EXPECT_TRUE(WeaponScreens::IsUnlocked(1006));
  EXPECT_FALSE(UserData::HasUnreceivedReward(111));
  EXPECT_FALSE(detail.Owner().ActiveSelf()) << "the claim closes the detail";
  // This is the reference taken before the claim, so the test relies on the row being refreshed in
  // place and not replaced.
  EXPECT_FALSE(row.GroupLight->ActiveSelf()) << "and the row shows its full bar again";
  EXPECT_EQ(row.TextProgress->GetText(), "3/3");

  row.OnClickItem();
  EXPECT_FALSE(detail.BtnGetReward->ActiveSelf());
  // Calls the handler although its button is hidden: the guard against a second payment has to be
  // in the handler itself.
  detail.OnClickGetReward();
  EXPECT_EQ(boxes, 1) << "a second claim pays nothing";
}

TEST_F(RescueScreensTest, RewardsThatAreNoKnownWeaponAreMarkedOnly) {
  // One rescue is enough for 113 and 114 to reach the level that holds their reward.
  Rescued(113, 1);
  Rescued(114, 1);
  RescuePanel& panel = OpenPanel();
  // Taken as a baseline, so the check does not depend on the weapons the profile starts with.
  const size_t unlocked = UserData::UnlockedWeaponIds.size();
  for (int id : {113, 114}) {
    Row(panel, id)->OnClickItem();
    // Both rows share this one detail view, so it has to show the survivor tapped last and not the
    // previous one.
    panel.RescueInfoPanel->OnClickGetReward();
    EXPECT_FALSE(UserData::HasUnreceivedReward(id)) << id;
  }
  EXPECT_EQ(boxes, 0);
  EXPECT_EQ(UserData::UnlockedWeaponIds.size(), unlocked + 1) << "the unknown weapon is recorded, the diamonds not";
}

TEST_F(RescueScreensTest, StudyRedDotFollowsUnlockedUnclaimedStudies) {
  RescuePanel& panel = OpenPanel();
  EXPECT_FALSE(panel.StudyRedDot->ActiveSelf());
  Rescued(112, 1);  // Total 1: the drone and shield studies open.
  // The dot is worked out again on this event, so it is sent after the profile has changed.
  EventDispatcher::TriggerEvent(Texts::EventUpdateRedDot);
  EXPECT_TRUE(panel.StudyRedDot->ActiveSelf());
  panel.OnClickBtnTab(1);
  // Three claims take study 102 to level 2 and study 104 to level 1. A frame passes before each,
  // so the search sees the cards as the last claim left them.
  for (int claim = 0; claim < 3; ++claim) {
    Frames(1);
    for (dusk::Transform* child : panel.StudyParent->Children()) {
      auto* card = child->Owner().GetComponent<TalentStudyItem>();
      if (card->BtnGet->ActiveSelf()) {
        card->Owner().SendMessage("OnClickBtnGet");
        // One claim per pass; the next card is looked for after another frame.
        break;
      }
    }
  }
  EXPECT_EQ(*UserData::TalentStudyDic.Find(102), 2);
  EXPECT_EQ(*UserData::TalentStudyDic.Find(104), 1);
  EventDispatcher::TriggerEvent(Texts::EventUpdateRedDot);
  EXPECT_FALSE(panel.StudyRedDot->ActiveSelf()) << "every unlocked study is at its top";
}

TEST_F(RescueScreensTest, LevelUpTipCountsTheBonusesUpOnceItsClipSaysSo) {
  // Clips are loaded through this loader, so it has to be registered before the Load call below.
  dusk::AnimationClip::RegisterLoader();
  dusk::SceneObject& object = w.Create("Tip");
  // Kept inactive while it is put together, so the clip does not start before its list and the
  // labels are set.
  object.SetActive(false);
  RescueLevelUpTip& tip = *object.AddComponent<RescueLevelUpTip>();
  dusk::ClipAnimation& clip = *object.AddComponent<dusk::ClipAnimation>();
  clip.Clips = {dusk::AnimationClip::Load("Animations/UI/Battle/RescueLevelUp")};
  ASSERT_TRUE(clip.Clips.front());
  // Pointers to the tip's five label references, so that one loop can give each its own Text.
  dusk::Ref<dusk::Text>* fields[] = {&tip.TextRescueLastLevel, &tip.TextRescueLevel, &tip.TextRescueHp,
                                     &tip.TextRescueAttack, &tip.TextRescueHeadShotFactor};
  for (auto* field : fields) *field = w.Create("Text").AddComponent<dusk::Text>();
  // The tip shows this total as the new level and one less as the last.
  UserData::RescueTotalLevel = 21;
  object.SetActive(true);  // As the HUD shows it: the clip starts, then Init.
  tip.Init();
  EXPECT_EQ(tip.TextRescueLastLevel->GetText(), "20");
  EXPECT_EQ(tip.TextRescueLevel->GetText(), "21");
  // Joins the three bonus labels into one string, read anew at each call.
  auto shown = [&] {
    return tip.TextRescueHp->GetText() + " " + tip.TextRescueAttack->GetText() + " " +
           tip.TextRescueHeadShotFactor->GetText();
  };
  EXPECT_EQ(shown(), "100 40 4%");
  Frames(12);
  EXPECT_EQ(shown(), "100 40 4%") << "the numbers wait for the clip's event";
  // 30 frames have now passed. A fifth of the climb from 100 to 210 health would be about 122, but
  // the test accepts any value strictly in between.
  Frames(18);  // Half a second in: a fifth of the way.
  ASSERT_TRUE(tip.hasChange);
  const int hp = std::stoi(tip.TextRescueHp->GetText());
  EXPECT_GT(hp, 100);
  EXPECT_LT(hp, 210);
  // 60 frames in all, one second: the climb has ended on its exact targets and hasChange has
  // dropped.
  Frames(30);
  EXPECT_EQ(shown(), "210 84 5%");
  EXPECT_FALSE(tip.hasChange);
}

}  // namespace
}  // namespace duskline::test
