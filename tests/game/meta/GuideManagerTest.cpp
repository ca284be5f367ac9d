// The tutorial's rules: which step starts on which event, what finishing a step closes and opens, the start rules
// that read the profile, and what a restart keeps.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "MenuFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/PassEvent.h"
#include "game/data/UserData.h"
#include "game/meta/GuideManager.h"
#include "game/meta/GuideOverlay.h"
#include "game/meta/GuidePanel.h"

namespace duskline::test {
namespace {

using E = GuideEvent;
using S = GuideState;

class GuideManagerTest : public MenuFixture {
 protected:
  void SetUp() override {
    MenuFixture::SetUp();
    // Small tables with just enough for the chains: 1001 is the slot 0 weapon that can be upgraded
    // for 50 coins, 1002 the one that can be unlocked for 100, and 1023 the weapon of slot 1. Some
    // tests replace a table and load again.
    tables["Weapons"] = R"([
      {"ID": 1001, "SlotLimit": 0, "UnlockType": 1, "ReloadDuration": 2},
      {"ID": 1002, "SlotLimit": 0, "UnlockType": 1, "UnlockLevel": 1, "Coins": 100, "ReloadDuration": 2},
      {"ID": 1023, "SlotLimit": 1, "UnlockType": 1, "ReloadDuration": 2},
      {"ID": 1012, "SlotLimit": 2, "UnlockType": 1, "ReloadDuration": 2}])";
    tables["WeaponLvUp"] = R"({"1001": [{"LV": 1, "Reload": 1, "Coins": 50}, {"LV": 2, "Reload": 1, "Coins": 50}],
                               "1023": [{"LV": 1, "Reload": 1, "Coins": 50}, {"LV": 2, "Reload": 1, "Coins": 50}]})";
    tables["TalentInfo"] = R"([{"TalentType": 0, "Id": 1, "MaxLevel": 5},
                               {"TalentType": 1, "Id": 10, "MaxLevel": 3, "UnLockLevel": 0}])";
    GameDataManager::Clear();
    // A failed load ends SetUp here, and the test body is then not run on half-filled tables.
    ASSERT_TRUE(Load()) << error;
    UserData::LoadUserData();
    // The manager is a singleton, so its state from an earlier test has to go before this one
    // starts.
    GuideManager::Instance().Reset();
    UseShippedTemplates();
    dusk::SceneObject& canvas = w.Create("GuideCanvas");
    // The size matters to the spotlight test: half the diagonal of 1080 x 1920 is about 1101, the
    // distance from the centre to a corner.
    canvas.AddComponent<dusk::RectTransform>()->SetSize({1080, 1920});
    panel = canvas.AddComponent<GuidePanel>();
    for (GuideObject object :
         {GuideObject::PlayBtn, GuideObject::PlayCtrlPanel, GuideObject::MainWeaponSlot1, GuideObject::FirstWeaponItem,
          GuideObject::UpgradeWeaponBtn, GuideObject::WeaponSlot1, GuideObject::MainWeaponSlot0,
          GuideObject::SecondWeaponItem, GuideObject::UnlockWeaponBtn, GuideObject::TalentBtn})
      Register(object);
  }
  void TearDown() override {
    GuideManager::Instance().Reset();
    MenuFixture::TearDown();
  }
  // Makes a control of 200 x 100 and enters it as the target for this key, replacing an earlier
  // one. A step whose control has no entry can start but shows no overlay.
  dusk::SceneObject& Register(GuideObject object) {
    dusk::SceneObject& target = w.Create("Target" + std::to_string(static_cast<int>(object)));
    auto* rect = target.AddComponent<dusk::RectTransform>();
    rect->SetSize({200, 100});
    rect->SetAnchoredPosition({100, -300});
    GuideManager::Instance().GuideObjectDic[object] = &target;
    return target;
  }
  // Find gives null for an id the profile does not hold, so State and Set may be used only with
  // ids that are present.
  static S State(int id) { return UserData::GuideInfoDic.Find(id)->GuideState; }
  // Writes the profile only. Nothing is shown, closed or opened as it would be when an event
  // starts or finishes a step.
  static void Set(int id, S state) { UserData::GuideInfoDic.Find(id)->GuideState = state; }
  static void Event(E e) { GuideManager::Instance().OnGuideEvent(e); }
  /// The end of a frame as the menu runs it.
  static void EndFrame() { GuideManager::Instance().OnLateUpdate(); }
  static bool Guiding() { return GuideManager::Instance().IsGuiding; }
  // Saves the profile, reopens the storage and reads it back. The manager is left as it is, so a
  // test that also wants a fresh process calls Reset itself.
  void Restart() {
    UserData::SaveUserData();
    Reopen();
    UserData::LoadUserData();
  }
  /// A profile at level 2 that owns slot 1 and can upgrade its first weapon: the upgrade chain may start.
  void ReadyForUpgradeChain() {
    Set(101, S::Finished);
    Set(102, S::Finished);
    // Several of these steps listen to the same event, so a test that wants a later one, such as
    // 130, must first finish those that come before it in the table.
    for (int id : {103, 120, 130, 110, 112, 200, 201}) Set(id, S::Active);
    UserData::AdditionalLevel = 2;
    UserData::SlotOwnedList = {0, 1};
    UserData::UnlockedWeaponIds = {1001, 1023};
    UserData::Coin = 1000;
  }

  GuidePanel* panel = nullptr;
};

TEST_F(GuideManagerTest, FirstStepsPointAtPlayThenTheFirePad) {
  Event(E::UpdateMainMenu);
  EXPECT_EQ(State(101), S::Guiding);
  ASSERT_TRUE(Guiding());
  ASSERT_NE(panel->Overlay(), nullptr);
  PassEvent* pass = panel->Overlay()->GetComponentInChildren<PassEvent>();
  ASSERT_NE(pass, nullptr);
  // The overlay has to be tied to the play button itself, since that is the control the step asks
  // the player to tap.
  EXPECT_EQ(pass->currentGuideObject.Get(), GuideManager::Instance().Target(GuideObject::PlayBtn));
  // The hole opens from beyond the screen's corners onto the button.
  Guide* spotlight = panel->Overlay()->GetComponentInChildren<Guide>();
  ASSERT_NE(spotlight, nullptr);
  EXPECT_GT(spotlight->Radius(), 1000.0f);
  // The hole just encloses the button: half the diagonal of 200 x 100 is the root of 100² + 50²,
  // about 111.8.
  EXPECT_NEAR(spotlight->TargetRadius(), 111.8f, 0.1f);
  Frames(120);
  EXPECT_NEAR(spotlight->Radius(), spotlight->TargetRadius(), 1.0f);

  Event(E::OnClickPlay);
  EXPECT_EQ(State(101), S::Finished);
  // Finishing 101 only makes 102 ready. It waits as Active, with the screen free, until its own
  // event arrives.
  EXPECT_EQ(State(102), S::Active);
  EXPECT_FALSE(Guiding());
  EXPECT_EQ(panel->Overlay(), nullptr);
  EXPECT_EQ(recorded.Last("EventGuideFinish").Dump(), R"({"guide":"101","guide_name":"点击开始游戏"})");
  dusk::Json guide = recorded.Last("vq_guide");
  ASSERT_TRUE(guide.IsObject());
  EXPECT_EQ(guide["guide_id"].AsString(), "101");
  EXPECT_EQ(guide["guide_name"].AsString(), "点击开始游戏");
  EXPECT_TRUE(guide.Find("lev")) << "the step's event carries the progress header";

  Event(E::StartPlay);
  EXPECT_EQ(State(102), S::Guiding);
  Event(E::EnterFire);
  EXPECT_EQ(State(102), S::Finished);
  EXPECT_FALSE(Guiding());
}

TEST_F(GuideManagerTest, AnEventCountsOncePerFrame) {
  Set(101, S::Finished);
  Set(102, S::Active);
  UserData::SlotOwnedList = {0, 1};
  Event(E::StartPlay);  // 102 comes first in table order; 200 waits.
  // Finishes 102 and frees the screen, so below only the once-per-frame rule can keep 200 from
  // starting.
  Event(E::EnterFire);
  for (int id : {200, 201}) Set(id, S::Active);
  Event(E::StartPlay);  // Already handled in this frame: 200 does not start.
  EXPECT_EQ(State(200), S::Active);
  EXPECT_FALSE(Guiding());
  // The end of the frame forgets which events were handled, and the same event then starts 200.
  EndFrame();
  Event(E::StartPlay);
  EXPECT_EQ(State(200), S::Guiding);
}

TEST_F(GuideManagerTest, UpgradeChainRunsItsAtOnceStepsAtTheEndOfTheFrame) {
  ReadyForUpgradeChain();
  Event(E::OnMainSlotShown);  // 103 comes before 120 and 130.
  EXPECT_EQ(State(103), S::Guiding);
  EXPECT_EQ(State(130), S::Active);
  Event(E::OpenWeaponListToUpgrade);
  // A step inside a chain is only WaitFinished when done. It becomes Finished together with the
  // others at the end of the chain, which is what allows an interrupted chain to be offered again.
  EXPECT_EQ(State(103), S::WaitFinished);
  EXPECT_EQ(State(104), S::Active);  // Not in the report that finished its predecessor.
  EXPECT_FALSE(Guiding());
  // 104 has no event of its own to wait for: it starts in the late update after its predecessor is
  // done. The same holds for 105 below.
  EndFrame();
  EXPECT_EQ(State(104), S::Guiding);
  Event(E::SelectWeapon);
  EndFrame();
  EXPECT_EQ(State(105), S::Guiding);
  // The last step completes the chain and turns all three from WaitFinished or Guiding into
  // Finished at once.
  Event(E::UpgradeWeapon);
  for (int id : {103, 104, 105}) EXPECT_EQ(State(id), S::Finished) << id;
  EXPECT_FALSE(Guiding());
}

TEST_F(GuideManagerTest, UpgradeChainStartRule) {
  struct Case {
    const char* what;
    int level;
    std::vector<int> slots;
    std::vector<int> unlocked;
    int firstLevel;  // of the slot-0 weapon
    const char* weapons;
    bool starts;
  };
  // The first case meets every condition and each of the others breaks exactly one. The last
  // replaces the weapon table for good, so a case added after it would run on that table too.
  const Case cases[] = {
      {"all met", 2, {0, 1}, {1001, 1023}, 0, nullptr, true},
      {"level 1", 1, {0, 1}, {1001, 1023}, 0, nullptr, false},
      {"slot 1 not owned", 2, {0}, {1001, 1023}, 0, nullptr, false},
      {"slot 0 weapon upgraded", 2, {0, 1}, {1001, 1023}, 1, nullptr, false},
      {"slot 1 weapon locked", 2, {0, 1}, {1001}, 0, nullptr, false},
      {"no slot 1 weapon",
       2,
       {0, 1},
       {1001, 1023},
       0,
       R"([{"ID": 1001, "SlotLimit": 0, "ReloadDuration": 2}, {"ID": 1023, "SlotLimit": 0, "ReloadDuration": 2}])",
       false},
  };
  for (const Case& c : cases) {
    if (c.weapons) {
      tables["Weapons"] = c.weapons;
      GameDataManager::Clear();
      ASSERT_TRUE(Load()) << error;
    }
    ReadyForUpgradeChain();
    // 120 and 130 listen to the same event; with both finished, only the rule of 103 decides what
    // happens.
    Set(120, S::Finished);
    Set(130, S::Finished);
    UserData::AdditionalLevel = c.level;
    UserData::SlotOwnedList = c.slots;
    UserData::UnlockedWeaponIds = c.unlocked;
    UserData::WeaponLevelDic.Set(1001, c.firstLevel);
    Event(E::OnMainSlotShown);
    EXPECT_EQ(State(103) == S::Guiding, c.starts) << c.what;
    // No frame ends between the cases, so it is Reset that lets the same event count again and
    // frees the screen after a case that started the step.
    GuideManager::Instance().Reset();
  }
}

TEST_F(GuideManagerTest, StudyChainStartsOnlyWhenTheFirstCardShownCanBeClaimed) {
  // The study cards show those at their top level first, then the others by unlock level: 10 (unlocked from rescue
  // level 1) before 11 (from 4). The chain leads to the first card's claim button.
  tables["TalentInfo"] = R"([{"TalentType": 0, "Id": 1, "MaxLevel": 5},
                             {"TalentType": 1, "Id": 11, "MaxLevel": 2, "UnLockLevel": 4},
                             {"TalentType": 1, "Id": 10, "MaxLevel": 3, "UnLockLevel": 1}])";
  GameDataManager::Clear();
  ASSERT_TRUE(Load()) << error;
  struct Case {
    const char* what;
    int trained;  // TalentBuyTimes
    int rescue;   // RescueTotalLevel
    int level10, level11;
    bool starts;
  };
  // In the fifth case 10 is at its top level 3 and moves to the front, where nothing can be
  // claimed. 11 is open at rescue level 4 and still below its top, but it is the second card, so
  // the chain does not start.
  const Case cases[] = {
      {"a claimable first card", 1, 1, 0, 0, true},
      {"no talent trained yet", 0, 9, 0, 0, false},
      {"the first card still locked by the rescue level", 1, 0, 0, 0, false},
      {"trained often, but the rescue level decides", 9, 0, 0, 0, false},
      {"the first card shown is at its top though the next can be claimed", 1, 4, 3, 0, false},
      {"every card at its top", 1, 9, 3, 2, false},
  };
  for (const Case& c : cases) {
    // 101 also starts on UpdateMainMenu and would take the event before 1112.
    Set(101, S::Finished);
    Set(1112, S::Active);
    UserData::TalentBuyTimes = c.trained;
    UserData::RescueTotalLevel = c.rescue;
    UserData::TalentStudyDic.Set(10, c.level10);
    UserData::TalentStudyDic.Set(11, c.level11);
    Event(E::UpdateMainMenu);
    EXPECT_EQ(State(1112) == S::Guiding, c.starts) << c.what;
    GuideManager::Instance().Reset();
  }
}

TEST_F(GuideManagerTest, UnlockChainClosesTheSuperFireStepAndComesBackAfterARestart) {
  ReadyForUpgradeChain();
  // 103 and 120 come before 130 on this event, so they are finished to let the unlock chain have
  // it.
  Set(103, S::Finished);
  Set(120, S::Finished);
  UserData::Coin = 1000;
  UserData::AdditionalLevel = 3;
  Event(E::OnMainSlotShown);
  ASSERT_EQ(State(130), S::Guiding);
  Event(E::OpenWeaponListToUnlock);
  EndFrame();
  Event(E::SelectWeapon);
  EndFrame();
  ASSERT_EQ(State(132), S::Guiding);
  Event(E::UnlockWeapon);
  EXPECT_EQ(State(110), S::Finished);
  // Unlike the upgrade chain, this one is not turned to Finished by its last step here: the three
  // stay at WaitFinished, and that is why loading the profile makes 130 Active again and puts 131
  // back to Deactive. 110, closed by the same event, is Finished and survives.
  for (int id : {130, 131, 132}) EXPECT_EQ(State(id), S::WaitFinished) << id;
  Restart();
  EXPECT_EQ(State(130), S::Active);
  EXPECT_EQ(State(131), S::Deactive);
  EXPECT_EQ(State(110), S::Finished);
}

TEST_F(GuideManagerTest, BattleSlotStepsCloseEachOther) {
  ReadyForUpgradeChain();
  // With slot 0 selected there is something to teach, so 200 shows. The click on slot 1 then
  // finishes 201 as well, although it was never shown.
  UserData::CurrentSelectedSlotId = 0;
  Event(E::StartPlay);
  ASSERT_EQ(State(200), S::Guiding);
  Event(E::ClickSlot1);
  EXPECT_EQ(State(200), S::Finished);
  EXPECT_EQ(State(201), S::Finished);
}

TEST_F(GuideManagerTest, SlotOneAlreadySelectedFinishesTheBattleSlotStepsUnseen) {
  ReadyForUpgradeChain();
  // The player already stands where the two steps lead, so the event finishes both directly and no
  // overlay appears.
  UserData::CurrentSelectedSlotId = 1;
  Event(E::StartPlay);
  EXPECT_EQ(State(200), S::Finished);
  EXPECT_EQ(State(201), S::Finished);
  EXPECT_FALSE(Guiding());
  EXPECT_EQ(panel->Overlay(), nullptr);
}

TEST_F(GuideManagerTest, AnUnregisteredOrDestroyedControlShowsNothingAndBlocksNothing) {
  dusk::Destroy(*GuideManager::Instance().Target(GuideObject::PlayBtn));
  // Lets the destruction take effect, so that the manager no longer finds the control when the
  // step starts.
  Frames(1);
  Event(E::UpdateMainMenu);
  EXPECT_EQ(State(101), S::Guiding);
  // The step's state and the screen are separate: 101 is Guiding in the profile, yet IsGuiding
  // stays false because there was nothing to point at. Other steps are therefore not blocked.
  EXPECT_FALSE(Guiding());
  EXPECT_EQ(panel->Overlay(), nullptr);
  ASSERT_FALSE(warnings.empty());
  EXPECT_NE(warnings.back().find("TriggerGuide eror:"), std::string::npos);
  // Its completion still finishes it.
  Event(E::OnClickPlay);
  EXPECT_EQ(State(101), S::Finished);
}

TEST_F(GuideManagerTest, AFinishingStepRemovesOnlyItsOwnOverlay) {
  // 101's trigger failed: it stays Guiding without holding the screen, and 102 shows meanwhile.
  GuideManager::Instance().GuideObjectDic.erase(GuideObject::PlayBtn);
  Event(E::UpdateMainMenu);
  // 101 has not finished, so it has not opened 102; the test does that by hand.
  Set(102, S::Active);
  Event(E::StartPlay);
  ASSERT_EQ(State(102), S::Guiding);
  ASSERT_NE(panel->Overlay(), nullptr);
  Event(E::OnClickPlay);
  EXPECT_EQ(State(101), S::Finished);
  // The overlay on the screen belongs to 102. Finishing 101, which never had one, must neither
  // remove it nor release the screen.
  EXPECT_TRUE(Guiding());
  EXPECT_NE(panel->Overlay(), nullptr);
}

TEST_F(GuideManagerTest, RestartInTheMiddleOfEachChainOffersItsFirstStepAgain) {
  // The fixture does not register this control, and the study chain is run here as well.
  Register(GuideObject::TalentStudyBtn);
  struct Chain {
    int first, second, third;
    E show, open;                 // the first step's trigger and completion
    std::function<void()> ready;  // a profile on which the first step may start (the process' own values too)
  };
  const Chain chains[] = {
      {103, 104, 105, E::OnMainSlotShown, E::OpenWeaponListToUpgrade, [this] { ReadyForUpgradeChain(); }},
      {130, 131, 132, E::OnMainSlotShown, E::OpenWeaponListToUnlock,
       [this] {
         ReadyForUpgradeChain();
         Set(103, S::Finished);
         Set(120, S::Finished);
         // For the unlock chain the profile owns only 1001, so 1002 is still to be had: it asks
         // for level 1 and 100 coins, and 1000 are there.
         UserData::AdditionalLevel = 1;
         UserData::UnlockedWeaponIds = {1001};
       }},
      {1112, 1113, 1114, E::UpdateMainMenu, E::ShowTalentPanelForStudy,
       [] {
         UserData::TalentBuyTimes = 1;
         UserData::RescueTotalLevel = 1;
       }},
  };
  for (const Chain& c : chains) {
    Set(101, S::Finished);
    Set(102, S::Finished);
    c.ready();
    Event(c.show);
    Event(c.open);
    // The second step starts only at the end of the frame, and the chain is then interrupted right
    // in its middle.
    EndFrame();
    ASSERT_EQ(State(c.second), S::Guiding) << c.first;
    Restart();
    GuideManager::Instance().Reset();  // a new process
    // Checked before the profile is prepared again, because ReadyForUpgradeChain itself sets 103
    // and 130 to Active and would hide a wrong result of the loading.
    EXPECT_EQ(State(c.first), S::Active) << c.first;
    EXPECT_EQ(State(c.second), S::Deactive) << c.first;
    EXPECT_EQ(State(c.third), S::Deactive) << c.first;
    c.ready();
    Event(c.show);
    EXPECT_EQ(State(c.first), S::Guiding) << c.first << " comes back";
    // Two of the chains start on the same event, so the manager has to forget it before the next
    // round.
    GuideManager::Instance().Reset();
  }
}

TEST_F(GuideManagerTest, AnOldProfileLosesUnknownStepsAndGainsNewOnes) {
  UserData::GuideInfoDic.Erase(1114);
  // 999 is an id the game has no step for, as if saved by a profile with other steps, while 1114
  // is now missing.
  UserData::GuideInfoDic.Set(999, GuideInfo{999, S::Finished, nullptr});
  Set(101, S::Finished);
  Restart();
  EXPECT_EQ(UserData::GuideInfoDic.Find(999), nullptr);
  ASSERT_NE(UserData::GuideInfoDic.Find(1114), nullptr);
  EXPECT_EQ(State(1114), S::Deactive);
  // 102 is not set by hand here: once 101 is finished, the loaded profile has its follower ready.
  EXPECT_EQ(State(102), S::Active);
  // One step was removed and one added, so the count was 16 before the restart as well. It has
  // meaning only together with the two lookups above.
  EXPECT_EQ(UserData::GuideInfoDic.size(), 16u);
}

}  // namespace
}  // namespace duskline::test
