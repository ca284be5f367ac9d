// The seven-day sign-in: one claim per calendar date whatever the days between, the claim saved with the profile, a
// weapon day that never selects a slot the player lacks, and nothing offered or paid past the last day.

#include <gtest/gtest.h>

#include <algorithm>

#include "../MenuFixture.h"
#include "game/data/StaticDatas.h"
#include "game/data/UserData.h"
#include "game/meta/rewards/LoginRewardPanel.h"

namespace duskline::test {
namespace {

class LoginRewardTest : public MenuFixture {
 protected:
  void SetUp() override {
    MenuFixture::SetUp();
    tables["Weapons"] = R"([{"ID": 1001, "ReloadDuration": 2}, {"ID": 1023, "ReloadDuration": 2, "SlotLimit": 1},
                            {"ID": 1012, "ReloadDuration": 2, "SlotLimit": 2},
                            {"ID": 10252, "ReloadDuration": 2, "SlotLimit": 1},
                            {"ID": 10310, "ReloadDuration": 2, "SlotLimit": 2}])";
    GameDataManager::Clear();
    ASSERT_TRUE(Load()) << error;
    UserData::LoadUserData();
    MakeMenu();
    panel = w.Create("Login").AddComponent<LoginRewardPanel>();
    UserData::Coin = 0;
  }
  /// One claim on the current date; the panel is closed by it.
  void Claim() { panel->OnClickGet(); }
  bool Owns(int weapon) const {
    const auto& owned = UserData::UnlockedWeaponIds;
    return std::find(owned.begin(), owned.end(), weapon) != owned.end();
  }
  LoginRewardPanel* panel = nullptr;
};

TEST_F(LoginRewardTest, EachDatePaysTheNextDayOnceAndTheClaimIsSaved) {
  ASSERT_TRUE(LoginRewardPanel::CanClaimToday());
  Claim();
  EXPECT_EQ(UserData::Coin, 5000);
  EXPECT_FALSE(LoginRewardPanel::CanClaimToday());
  Claim();  // a second tap on the same date
  EXPECT_EQ(UserData::Coin, 5000);
  EXPECT_EQ(UserData::LoginRewardTimes, 1);

  // The claim reaches the store at once: a restart on the same date offers nothing.
  Reopen();
  UserData::LoadUserData();
  EXPECT_EQ(UserData::LoginRewardTimes, 1);
  EXPECT_FALSE(LoginRewardPanel::CanClaimToday());

  clock.Advance(86400);
  Claim();
  EXPECT_EQ(UserData::Coin, 15000);
  // Days missed do not reset the sequence: day three's weapon comes a week later.
  clock.Advance(7 * 86400);
  EXPECT_FALSE(Owns(10252));
  Claim();
  EXPECT_TRUE(Owns(10252));
  EXPECT_EQ(UserData::Coin, 15000);
  EXPECT_EQ(UserData::LoginRewardTimes, 3);
}

TEST_F(LoginRewardTest, AWeaponForASlotNotOwnedLeavesTheCurrentSlot) {
  UserData::SlotOwnedList = {0};
  UserData::SetCurrentUsedSlotId(0);
  UserData::LoginRewardTimes = 5;  // day six: 10310, a heavy weapon
  Claim();
  EXPECT_TRUE(Owns(10310));
  EXPECT_EQ(UserData::CurrentSelectedSlotId, 0);

  clock.Advance(86400);
  UserData::LoginRewardTimes = 2;  // day three again, for a profile that owns the middle slot
  UserData::SlotOwnedList = {0, 1};
  Claim();
  EXPECT_EQ(UserData::CurrentSelectedSlotId, 1);
}

TEST_F(LoginRewardTest, AfterTheLastDayOrWithADayOutOfRangeNothingIsOfferedOrPaid) {
  for (int day : {7, 8, -1}) {
    SCOPED_TRACE(day);
    UserData::LoginRewardTimes = day;
    EXPECT_FALSE(LoginRewardPanel::CanClaimToday());
    Claim();
    EXPECT_EQ(UserData::LoginRewardTimes, day);
    EXPECT_EQ(UserData::Coin, 0);
  }
  // A missing weapon pays nothing but still counts the day.
  StaticDatas::LoginRewards[0].Type = RewardType::Weapon;
  StaticDatas::LoginRewards[0].WeaponId = 4242;
  UserData::LoginRewardTimes = 0;
  Claim();
  EXPECT_EQ(UserData::LoginRewardTimes, 1);
  StaticDatas::LoginRewards = StaticDatas::DefaultLoginRewards();
}

TEST_F(LoginRewardTest, TheMenuOffersThePanelOnlyWhileADayIsOpen) {
  dusk::SceneObject& object = w.Create("Panel");
  object.SetActive(false);
  menu->LoginRewardPanel = object.AddComponent<LoginRewardPanel>();
  menu->OnRefreshMainMenu();
  EXPECT_TRUE(object.ActiveSelf());
  EXPECT_TRUE(menu->IsShowingLoginRewardPanel);
  menu->LoginRewardPanel->OnClickGet();
  EXPECT_FALSE(object.ActiveSelf());
  EXPECT_FALSE(menu->IsShowingLoginRewardPanel);
  menu->state = GameState::Playing;
  clock.Advance(86400);
  menu->OnRefreshMainMenu();
  EXPECT_FALSE(object.ActiveSelf());
}

}  // namespace
}  // namespace duskline::test
