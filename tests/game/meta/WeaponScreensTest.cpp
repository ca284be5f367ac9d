// The weapon-slot bar, the weapon list and its cells on the shipped templates, and the video upgrade and trial
// panels: slot rules and prices, the first-frame set-up, the scroll position, equipping under a trial, the clamped
// level and stars, the five-level upgrade and the end of a trial.

#include <gtest/gtest.h>

#include <string>

#include "MenuFixture.h"
#include "engine/base/Files.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/data/StaticDatas.h"
#include "game/data/UserData.h"
#include "game/data/WeaponInfo.h"
#include "game/meta/BtnWeaponSlot.h"
#include "game/meta/GroupStarCtrl.h"
#include "game/meta/GuideManager.h"
#include "game/meta/MaxLevelWeaponTrialPanel.h"
#include "game/meta/SlotButtonsGroup.h"
#include "game/meta/UpgradeWeaponPanel.h"
#include "game/meta/WeaponListItem.h"
#include "game/meta/WeaponListPanel.h"
#include "game/meta/WeaponScreens.h"
#include "game/meta/WeaponUpgradeOverPanel.h"
#include "game/services/QuollixTypes.h"

namespace duskline::test {
namespace {

/// `count` level records.
std::string Levels(int count, int coins) {
  // The comma goes before each record but the first, so a count of zero still gives a valid empty
  // array. The records are numbered from 1 in the table, while the profile stores levels from 0:
  // weapon 1001, with 100 records, ends at stored level 99.
  std::string out = "[";
  for (int i = 0; i < count; ++i)
    out += (i ? "," : "") + std::string(R"({"LV": )") + std::to_string(i + 1) + R"(, "Reload": 1, "Coins": )" +
           std::to_string(coins) + "}";
  return out + "]";
}

// Sets up the menu with the real weapon list and slot bar, so that a test can tap a slot or a cell
// and follow the effect through the profile, the menu flags, the bar and the list. The profile
// fields are static, and a direct write to them shows on screen only after an event, a coin change
// or a tap refreshes the view.
class WeaponScreensTest : public MenuFixture {
 protected:
  void SetUp() override {
    MenuFixture::SetUp();
    // The weapons are spread over the slots: three in slot 0, two in slot 1, one in slot 2. The
    // broken braces in the text of 1003 are deliberate and serve the test of the locked cells.
    tables["Weapons"] = R"([
      {"ID": 1001, "SlotLimit": 0, "UnlockType": 1, "ReloadDuration": 2, "Name": "Warden"},
      {"ID": 1002, "SlotLimit": 0, "UnlockType": 1, "UnlockLevel": 3, "Coins": 500, "ReloadDuration": 2},
      {"ID": 1003, "SlotLimit": 0, "UnlockType": 3, "UnlockLevel": 4, "UnlockADTimes": 3, "ReloadDuration": 2,
       "UnlockDesc": "Videos {0}/{1} {2} {", "UnlockDescCN": "Videos {0}/{1} {2} {", "UnlockDescCT": "Videos {0}/{1} {2} {"},
      {"ID": 1023, "SlotLimit": 1, "UnlockType": 1, "ReloadDuration": 2},
      {"ID": 1024, "SlotLimit": 1, "UnlockType": 1, "UnlockLevel": 2, "Coins": 100, "ReloadDuration": 2},
      {"ID": 1012, "SlotLimit": 2, "UnlockType": 1, "ReloadDuration": 2},
      {"ID": 1053, "SlotLimit": 3, "NoShowInLib": true, "ReloadDuration": 2}])";
    tables["WeaponLvUp"] = "{\"1001\": " + Levels(100, 50) + ", \"1002\": " + Levels(3, 50) +
                           ", \"1003\": " + Levels(3, 50) + ", \"1023\": " + Levels(20, 30) +
                           ", \"1024\": " + Levels(3, 30) + ", \"1012\": " + Levels(3, 30) + "}";
    GameDataManager::Clear();
    ASSERT_TRUE(Load()) << error;
    UserData::LoadUserData();
    UseShippedTemplates();
    MakeMenu();
    list = &Instantiate<WeaponListPanel>("UI/Menu/WeaponList");
    bar = &Instantiate<SlotButtonsGroup>("UI/Menu/WeaponSlots");
    // The slot taps in these tests open and close this list, so the menu has to know it before the
    // first tap.
    menu->WeaponListPanel = list;
    // The bar fills its buttons during its first frame. Without it the tests would look at buttons
    // that have no slot yet.
    Frames(1);
  }
  // An index outside the bar throws here instead of reading past the end of the container.
  BtnWeaponSlot& Button(int slot) { return *bar->BtnWeaponSlots.at(slot).Get(); }
  // Finds a cell by its weapon and returns null if the list holds none. Most tests dereference the
  // result at once, so they have to open the slot that the weapon belongs to first.
  WeaponListItem* Cell(int weaponId) {
    for (const auto& cell : list->cachedItems)
      if (cell.Get() && cell->WeaponId() == weaponId) return cell.Get();
    return nullptr;
  }
  /// Slot 0's list opened while the menu offers weapon 1003's trial and its video has been watched; 1002 is owned.
  void OpenListWithAWatchedTrial() {
    // The flags are set before the tap, so that the list is built with the trial already chosen.
    // Weapon 1002 is owned here but not equipped, which makes it the one to switch to.
    UserData::UnlockedWeaponIds.push_back(1002);
    menu->ShowingWeaponCanTrialId = 1003;
    menu->ShowingWeaponCanTrialSlotId = 0;
    menu->HasSeenWeaopnTrialVideo = true;
    menu->IsChooseTrialWeapon = true;
    bar->OnClickBtnSwitchWeapon(0);
  }

  WeaponListPanel* list = nullptr;
  SlotButtonsGroup* bar = nullptr;
};

// Two weapons share a row, and the position runs from 1 at the top to 0 at the bottom. With six
// rows and four in view, two can scroll away: index 2 is in row 1 and gives 1 - 1 / 2 = 0.5, index
// 4 is in row 2 and gives 0, and index 10 is cut to 0 as well. When nothing can scroll, as with
// eight weapons or an empty list, the result is 0 without a division.
TEST(WeaponListScroll, BringsTheEquippedRowIntoView) {
  struct Case {
    int index, count;
    float position;
  };
  // Eleven weapons are six rows of which four show; eight are four rows and never scroll.
  for (Case c : {Case{0, 11, 1.0f}, Case{1, 11, 1.0f}, Case{2, 11, 0.5f}, Case{3, 11, 0.5f}, Case{4, 11, 0.0f},
                 Case{10, 11, 0.0f}, Case{0, 8, 0.0f}, Case{7, 8, 0.0f}, Case{0, 0, 0.0f}})
    EXPECT_FLOAT_EQ(WeaponListPanel::ScrollPositionFor(c.index, c.count, 4), c.position)
        << c.index << " of " << c.count;
}

// In the fresh profile slot 0 is open with weapon 1001 in it. The other two are locked by level,
// so they show the level they need and keep the coin price hidden until that level is reached.
TEST_F(WeaponScreensTest, TheFirstFrameFillsEveryButtonForItsOwnSlot) {
  for (int slot = 0; slot < 3; ++slot) EXPECT_EQ(Button(slot).cacheSlotId, slot);
  EXPECT_FALSE(Button(0).IsLockShown());
  ASSERT_NE(Button(0).cacheWeaponInfo, nullptr);
  EXPECT_EQ(Button(0).cacheWeaponInfo->ID, 1001);
  EXPECT_TRUE(Button(0).ImgIcon->Owner().ActiveSelf());
  for (int slot : {1, 2}) {
    EXPECT_TRUE(Button(slot).IsLockShown()) << slot;
    EXPECT_TRUE(Button(slot).TextUnlockLV->Owner().ActiveSelf()) << slot;
    EXPECT_FALSE(Button(slot).TextUnlockLV->GetText().empty()) << slot;
    EXPECT_FALSE(Button(slot).TextUnlockCoin->Owner().ActiveSelf()) << slot;
  }
}

TEST_F(WeaponScreensTest, LevelOneOpensSlotOneAtTheNextRefresh) {
  // Writing the field alone changes nothing on screen, which the next check confirms; the slot
  // opens when the bar is refreshed.
  UserData::AdditionalLevel = 1;
  EXPECT_TRUE(Button(1).IsLockShown());
  menu->AddCoin(5);  // every coin change refreshes the bar
  EXPECT_FALSE(Button(1).IsLockShown());
  EXPECT_TRUE(WeaponScreens::IsSlotOwned(1));
  EXPECT_EQ(UserData::Coin, 5) << "a level rule costs nothing";
}

// Level 10 meets the level rule of the slot, so only the price of 1000 is left. The test stands
// one coin below it, then exactly on it, to show that an equal amount is enough.
TEST_F(WeaponScreensTest, SlotTwoShowsItsPriceAndOpensOnlyWhenPaid) {
  UserData::AdditionalLevel = 10;
  UserData::Coin = 999;
  EventDispatcher::TriggerEvent(Texts::EventUpdateBtnSlots);
  // The same text object is read again after the coins change, so its colour has to be updated in
  // place.
  dusk::Text& price = *Button(2).TextUnlockCoin.Get();
  EXPECT_TRUE(price.Owner().ActiveSelf());
  EXPECT_FALSE(Button(2).TextUnlockLV->Owner().ActiveSelf());
  EXPECT_EQ(price.GetText(), "1000");
  EXPECT_EQ(price.GetColor(), menu->ColorCoinNotEnough);
  EXPECT_EQ(Button(2).ShadowUnlockCoin->ShadowColor, menu->ShadowColorCoinNotEnough);

  // Too few coins: a video is offered instead, and nothing is paid or opened.
  EXPECT_EQ(CountMessageBoxes([&] { bar->OnClickBtnSwitchWeapon(2); }), 1);
  EXPECT_EQ(lastBox.Content, Texts::String_VideoInsteadOfCoin());
  EXPECT_TRUE(lastBox.OKCallback);
  EXPECT_FALSE(WeaponScreens::IsSlotOwned(2));
  EXPECT_EQ(UserData::Coin, 999);
  EXPECT_FALSE(list->Owner().ActiveSelf());

  // 999 + 1 reaches the price. Adding coins through the menu refreshes the bar by itself, so no
  // event is sent here.
  menu->AddCoin(1);
  EXPECT_EQ(price.GetColor(), menu->ColorCoinEnough);
  // A single tap pays, opens the slot, selects it and shows its list. The checks below cover each
  // of these effects.
  bar->OnClickBtnSwitchWeapon(2);
  EXPECT_TRUE(WeaponScreens::IsSlotOwned(2));
  EXPECT_EQ(UserData::Coin, 0);
  EXPECT_TRUE(list->Owner().ActiveSelf());
  EXPECT_EQ(list->CacheSlotId, 2);
  EXPECT_EQ(UserData::CurrentSelectedSlotId, 2);
  EXPECT_FALSE(Button(2).IsLockShown());
  EXPECT_TRUE(Button(2).GroupSelected->ActiveSelf());

  bar->OnClickBtnSwitchWeapon(2);  // paid once: a second tap only closes the list
  EXPECT_EQ(UserData::Coin, 0);
  EXPECT_FALSE(list->Owner().ActiveSelf());
}

// Weapon 1002 belongs to slot 0, so its new mark shows on that button. The mark survives opening
// the list and goes only when the list is closed.
TEST_F(WeaponScreensTest, ASecondTapOnTheOpenSlotClosesTheListAndClearsTheNewMarks) {
  UserData::NewUnlockWeaponIds = {1002};
  bar->OnClickBtnSwitchWeapon(0);
  ASSERT_TRUE(list->Owner().ActiveSelf());
  EXPECT_TRUE(Button(0).ImgNewWeapon->ActiveSelf());
  ASSERT_EQ(list->cachedItems.size(), 3u) << "the slot's weapons, hidden ones left out";
  EXPECT_EQ(list->cachedItems[0]->WeaponId(), 1001);
  EXPECT_TRUE(Cell(1001)->ImgUsed->ActiveSelf());
  EXPECT_FALSE(Cell(1002)->ImgUsed->ActiveSelf());
  bar->OnClickBtnSwitchWeapon(0);
  EXPECT_FALSE(list->Owner().ActiveSelf());
  EXPECT_TRUE(UserData::NewUnlockWeaponIds.empty());
  EXPECT_FALSE(Button(0).ImgNewWeapon->ActiveSelf());
  EXPECT_FALSE(Button(0).GroupSelected->ActiveSelf());
}

TEST_F(WeaponScreensTest, LockedCellsTellWhatUnlocksThem) {
  bar->OnClickBtnSwitchWeapon(0);
  WeaponListItem& priced = *Cell(1002);
  EXPECT_TRUE(priced.GroupNoUnlocked->ActiveSelf());
  EXPECT_TRUE(priced.GroupLocked->ActiveSelf());
  EXPECT_EQ(priced.TextUnlockMoneyLocked->GetText(), "500");
  EXPECT_TRUE(priced.TextUnlockMoneyLocked->Owner().ActiveSelf());
  // A table text with a stray brace and an index without a value is shown with what can be filled.
  WeaponListItem& videos = *Cell(1003);
  EXPECT_TRUE(videos.TextUnlockVideoCount->Owner().ActiveSelf());
  // The first two places take the videos seen and the videos needed, 0 and 3. The third has no
  // value and the last brace has no partner, so both stay as they are in the table.
  EXPECT_EQ(videos.TextUnlockVideoCount->GetText(), "Videos 0/3 {2} {");
  EXPECT_FALSE(videos.TextUnlockMoneyLocked->Owner().ActiveSelf());

  // The weapon of a locked cell stands clear of the lock details, so both read; an owned weapon keeps the
  // template's larger place in the middle of its cell.
  auto span = [](const dusk::SceneObject& object) {
    dusk::Vec3 corners[4];
    object.GetComponent<dusk::RectTransform>()->WorldCorners(corners);
    float low = corners[0].x, high = corners[0].x;
    for (const dusk::Vec3& c : corners) low = std::min(low, c.x), high = std::max(high, c.x);
    return std::pair{low, high};
  };
  // A frame passes before the edges are measured, so that they are read from the cells as they are
  // laid out on screen.
  Frames(1);
  for (WeaponListItem* locked : {&priced, &videos})
    EXPECT_LE(span(locked->ImgIcon->Owner()).second, span(*locked->GroupNoUnlocked).first) << locked->WeaponId();
  const dusk::RectTransform* owned = Cell(1001)->ImgIcon->Owner().GetComponent<dusk::RectTransform>();
  EXPECT_GT(owned->SizeDelta().x, priced.ImgIcon->Owner().GetComponent<dusk::RectTransform>()->SizeDelta().x);
  // The sum of the two edges is twice the centre, so comparing the sums compares the centres. The
  // tolerance of 1 allows the icon to be half a unit off the middle.
  EXPECT_NEAR(span(Cell(1001)->ImgIcon->Owner()).first + span(Cell(1001)->ImgIcon->Owner()).second,
              span(Cell(1001)->Owner()).first + span(Cell(1001)->Owner()).second, 1.0f);

  // Level 3 and 600 coins meet what weapon 1002 asks for, 3 and 500. The event only makes the
  // cells read the profile again; the weapon is not bought, so its cell moves from locked to ready
  // to unlock.
  UserData::AdditionalLevel = 3;
  UserData::Coin = 600;
  EventDispatcher::TriggerEvent(Texts::EventOnWeaponUnlock, 1002);
  EXPECT_TRUE(priced.GroupCanUnlock->ActiveSelf());
  EXPECT_FALSE(priced.GroupLocked->ActiveSelf());
}

// The stored level 50 is beyond the 20 records, so the cell falls back to index 19 and shows it as
// 20. Index 19 has passed the thresholds 5 and 15 but not 30, which makes three stars.
TEST_F(WeaponScreensTest, AStoredLevelPastTheTableShowsTheLastLevelAndTheStarsThatExist) {
  UserData::SlotOwnedList = {0, 1};
  UserData::WeaponLevelDic[1023] = 50;  // the table has 20 levels
  bar->OnClickBtnSwitchWeapon(1);
  WeaponListItem& cell = *Cell(1023);
  EXPECT_EQ(cell.TextLevel->GetText(), Texts::String_LVPoint() + " 20");
  EXPECT_EQ(cell.StarCtrl->LitCount(), 3);  // level index 19
  // A remote star table may count more stars than the row has.
  StaticDatas::WeaponLevelStarLibrary = {20, 21, 22, 23, 24, 25, 26, 27};
  cell.StarCtrl->InitStar(GameDataManager::CalculateStarByLevel(19) + 7);
  EXPECT_EQ(cell.StarCtrl->LitCount(), 5);
  cell.StarCtrl->InitStar(-2);
  EXPECT_EQ(cell.StarCtrl->LitCount(), 0);
  // The star table is static, so it is put back for the tests that run later in the same process.
  // An assertion that ends the test before this line would leave the changed table behind.
  StaticDatas::WeaponLevelStarLibrary = {5, 15, 30, 60, 100};
}

TEST_F(WeaponScreensTest, AGradeWithoutASpriteLeavesTheCellsOwn) {
  UserData::SlotOwnedList = {0, 1};
  // Read from the cell that the list uses as its pattern, so the expected sprite follows the
  // template and is not written into the test.
  const std::string own = list->WeaponListItem->GetComponent<WeaponListItem>()->ImgGrade->GetSprite().Path();
  struct Case {
    int grade;
    std::string sprite;
  };
  // Grade 2 has a sprite of its own, while 5 and -1 have none. As they come after grade 2, the
  // test also shows that its sprite does not linger in the cell.
  for (const Case& c : {Case{2, "Sprites/UI/Grade2"}, Case{5, own}, Case{-1, own}}) {
    for (WeaponInfo& weapon : GameDataManager::WeaponInfos)
      if (weapon.ID == 1024) weapon.Grade = static_cast<WeaponGrade>(c.grade);
    // The grade is changed in the loaded table itself, so the list has to be set up again to show
    // it. Weapon 1024 belongs to slot 1.
    list->Init(1);
    ASSERT_NE(Cell(1024), nullptr);
    EXPECT_EQ(Cell(1024)->ImgGrade->GetSprite().Path(), c.sprite) << c.grade;
  }
}

// The equipped weapon and the trial are kept apart. Choosing the trial changes what the slot
// button shows, but the weapon recorded for the slot stays the owned one, so that ending the trial
// has something to return to.
TEST_F(WeaponScreensTest, LeavingAWatchedTrialAsksFirstAndTheTrialCanBeTakenBackWithoutAVideo) {
  OpenListWithAWatchedTrial();
  WeaponListItem& trial = *Cell(1003);
  EXPECT_TRUE(trial.isTrial);
  EXPECT_TRUE(trial.ImgUsed->ActiveSelf());
  EXPECT_TRUE(trial.GroupMaxLevelFreeTrial->ActiveSelf());
  EXPECT_FALSE(trial.GroupNoUnlocked->ActiveSelf()) << "the trial weapon shows no lock";
  // Weapon 1003 has three records, so its last level reads as 3.
  EXPECT_EQ(trial.TextLevel->GetText(), Texts::String_LVPoint() + " 3") << "at its last level";

  EXPECT_EQ(CountMessageBoxes([&] { Cell(1002)->OnClickSelect(); }), 1);
  EXPECT_EQ(lastBox.Content, Texts::String_CancelMaxLevelTrialTip());
  EXPECT_TRUE(menu->IsChooseTrialWeapon) << "nothing changes before the answer";
  ASSERT_TRUE(lastBox.OKCallback);
  // Running the callback stands for the player's yes. Only then is the trial dropped and 1002
  // equipped.
  lastBox.OKCallback();
  EXPECT_FALSE(menu->IsChooseTrialWeapon);
  EXPECT_EQ(WeaponScreens::EquippedWeapon(0), 1002);
  EXPECT_TRUE(Cell(1002)->ImgUsed->ActiveSelf());
  EXPECT_TRUE(trial.ImgCanTrial->ActiveSelf()) << "the trial is offered again";
  EXPECT_EQ(Button(0).cacheWeaponInfo->ID, 1002);

  // The record is emptied so that the count below covers only the tap that takes the trial back.
  recorded.sent.clear();
  trial.OnClickSelect();
  EXPECT_TRUE(menu->IsChooseTrialWeapon);
  EXPECT_EQ(recorded.Count("ClickTrialWeaponVideo"), 0) << "watched once, taken back without a video";
  EXPECT_EQ(Button(0).cacheWeaponInfo->ID, 1003);
  EXPECT_EQ(WeaponScreens::EquippedWeapon(0), 1002) << "the trial never replaces the owned weapon";
}

// A video is worth five levels: 97 + 5 would be 102, so the result is cut to index 99, the last of
// the 100 records. The logged levels are the stored ones, 97 and 99, while the result panel counts
// from 1 and shows 100.
TEST_F(WeaponScreensTest, TheVideoUpgradeStopsAtTheLastLevelAndPaysOnce) {
  UpgradeWeaponPanel& panel = Instantiate<UpgradeWeaponPanel>("UI/Menu/UpgradeWeaponPanel");
  WeaponUpgradeOverPanel& over = Instantiate<WeaponUpgradeOverPanel>("UI/Menu/WeaponUpgradeOverPanel");
  // Both panels are handed to the menu before the event is sent, since the offer and its result
  // are shown through it.
  menu->UpgradeWeaponPanel = &panel;
  menu->WeaponUpgradeOverPanel = &over;
  UserData::WeaponLevelDic[1001] = 97;
  EventDispatcher::TriggerEvent(Texts::EventShowUpgradeWeaponPanel, 1001);
  ASSERT_TRUE(panel.Owner().ActiveSelf());
  EXPECT_EQ(recorded.Last("vq_ad_button_show")["ad_position"].AsString(), "VideoParameterUpgradeWeapon");
  panel.OnVideoReward(nullptr);
  EXPECT_EQ(UserData::GetWeaponLevel(1001), 99);
  dusk::Json levelUp = recorded.Last("vq_play_levup");
  EXPECT_EQ(levelUp["play_lev"].AsString(), "97");
  EXPECT_EQ(levelUp["play_aflev"].AsString(), "99");
  EXPECT_TRUE(levelUp.Find("lev") && levelUp.Find("scene_id")) << "every vq_ event carries the fixed header";
  EXPECT_FALSE(panel.Owner().ActiveSelf());
  ASSERT_TRUE(over.Owner().ActiveSelf());
  EXPECT_EQ(over.TextLevelUpTo->GetText(), Texts::String_LevelUpTo() + "100");

  // At the last level it adds nothing and logs no level, but the result still shows.
  over.OnClickClose();
  // Emptied again, so that the level event of the first reward is not counted for the second.
  recorded.sent.clear();
  EventDispatcher::TriggerEvent(Texts::EventShowUpgradeWeaponPanel, 1001);
  panel.OnVideoReward(nullptr);
  EXPECT_EQ(UserData::GetWeaponLevel(1001), 99);
  EXPECT_EQ(recorded.Count("vq_play_levup"), 0);
  EXPECT_TRUE(over.Owner().ActiveSelf());

  // 10 + 5 gives 15. If the second reward were also paid, the level would be 20, so each opening
  // of the panel can pay only once.
  UserData::WeaponLevelDic[1001] = 10;
  EventDispatcher::TriggerEvent(Texts::EventShowUpgradeWeaponPanel, 1001);
  panel.OnVideoReward(nullptr);
  panel.OnVideoReward(nullptr);  // a late second reward of the same opening
  EXPECT_EQ(UserData::GetWeaponLevel(1001), 15);
}

// Slot 2 is not owned, so the trial weapon is the only thing that opens it. When the trial ends
// the selection cannot stay there and goes back to slot 0.
TEST_F(WeaponScreensTest, ATrialInAnUnownedSlotEndsBackInSlotZero) {
  MaxLevelWeaponTrialPanel& panel = Instantiate<MaxLevelWeaponTrialPanel>("UI/Menu/MaxLevelWeaponTrialPanel");
  menu->MaxLevelWeaponTrialPanel = &panel;
  // Kept as a starting value, because the test checks that the counter grows by one and not what
  // it held before.
  int shown = UserData::TrialWeaponShownTimes;
  menu->ShowMaxLevelWeaponTrialPanel(4242);  // an id the weapon table lacks
  EXPECT_EQ(UserData::TrialWeaponShownTimes, shown + 1) << "counted, so that it cannot block later offers";
  EXPECT_FALSE(panel.Owner().ActiveSelf());

  menu->IsShowingWeaponCanTrial = true;
  menu->ShowingWeaponCanTrialId = 1012;
  menu->ShowingWeaponCanTrialSlotId = 2;
  menu->ShowMaxLevelWeaponTrialPanel(1012);
  ASSERT_TRUE(panel.Owner().ActiveSelf());
  // The menu flags were written directly, so the slot button shows the offer only after this
  // event.
  EventDispatcher::TriggerEvent(Texts::EventUpdateWeaponTrial);
  EXPECT_TRUE(Button(2).ImgMaxLevelFreeTrial->ActiveSelf());
  // The reward turns the offer into a chosen trial: the offer flag goes down, the chosen and
  // watched flags go up, and the panel closes. The badge on the button changes along with them.
  panel.OnVideoReward(nullptr);
  EXPECT_TRUE(menu->IsChooseTrialWeapon);
  EXPECT_TRUE(menu->HasSeenWeaopnTrialVideo);
  EXPECT_FALSE(menu->IsShowingWeaponCanTrial);
  EXPECT_EQ(UserData::CurrentSelectedSlotId, 2);
  EXPECT_FALSE(Button(2).IsLockShown()) << "the locked slot shows the trial weapon";
  EXPECT_TRUE(Button(2).ImgOnTrial->ActiveSelf());
  EXPECT_FALSE(Button(2).ImgMaxLevelFreeTrial->ActiveSelf());
  EXPECT_FALSE(panel.Owner().ActiveSelf());

  menu->ClearTrialFlags();
  EXPECT_EQ(UserData::CurrentSelectedSlotId, 0);
  EXPECT_FALSE(menu->IsChooseTrialWeapon || menu->HasSeenWeaopnTrialVideo || menu->IsShowingWeaponCanTrial);
}

// A failed video must not count as a started trial. Both the offer and the choice have to end up
// off, and the player is told with exactly one box.
TEST_F(WeaponScreensTest, AFailedTrialVideoWithdrawsTheOfferFromTheCell) {
  menu->IsShowingWeaponCanTrial = true;
  menu->ShowingWeaponCanTrialId = 1002;
  menu->ShowingWeaponCanTrialSlotId = 0;
  bar->OnClickBtnSwitchWeapon(0);
  WeaponListItem& trial = *Cell(1002);
  EXPECT_TRUE(trial.ImgTrialNow->ActiveSelf());
  EXPECT_EQ(CountMessageBoxes([&] { trial.OnVideoFailed(QuollixError{}); }), 1);
  EXPECT_FALSE(menu->IsShowingWeaponCanTrial);
  EXPECT_FALSE(menu->IsChooseTrialWeapon);
  EXPECT_FALSE(trial.ImgTrialNow->ActiveSelf());
}

// A tutorial step that waits on a tap must end with the tap, whatever comes after it: a price the player cannot pay
// yet (the video box may be declined) must not leave the overlay up, and a declined unequip box is no selection.
TEST_F(WeaponScreensTest, TheTutorialCountsTheSlotTwoTapAndOnlySelectionsThatGoThrough) {
  // The guide manager is one shared object, so it is reset here and again at the end to keep the
  // step states from leaking between tests.
  GuideManager& guide = GuideManager::Instance();
  guide.Reset();
  // The step ids used here have to exist in the guide data, as the result of the lookup is
  // dereferenced without a check.
  auto state = [](int id) { return UserData::GuideInfoDic.Find(id)->GuideState; };
  UserData::GuideInfoDic.Find(120)->GuideState = GuideState::Guiding;
  UserData::AdditionalLevel = 10;
  // One coin short of the slot price of 1000, so the tap ends in the video box and the slot stays
  // closed.
  UserData::Coin = 999;
  EXPECT_EQ(CountMessageBoxes([&] { bar->OnClickBtnSwitchWeapon(2); }), 1);
  EXPECT_EQ(lastBox.Content, Texts::String_VideoInsteadOfCoin());
  EXPECT_FALSE(WeaponScreens::IsSlotOwned(2));
  EXPECT_EQ(state(120), GuideState::Finished) << "the tap ends the step before the price is settled";

  guide.OnLateUpdate();
  OpenListWithAWatchedTrial();
  UserData::GuideInfoDic.Find(104)->GuideState = GuideState::Guiding;
  EXPECT_EQ(CountMessageBoxes([&] { Cell(1002)->OnClickSelect(); }), 1);
  EXPECT_EQ(state(104), GuideState::Guiding) << "the unequip box is not answered yet";
  ASSERT_TRUE(lastBox.OKCallback);
  // The selection happens inside the callback, so the step moves on only now. It goes to waiting
  // for its finish and not straight to finished, as the slot step did.
  lastBox.OKCallback();
  EXPECT_EQ(state(104), GuideState::WaitFinished);
  guide.Reset();
}

}  // namespace
}  // namespace duskline::test
