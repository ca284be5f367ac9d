// The wallet and the prompts: saturated balances, the spend analytics, the quick unlock's pick and charge, and the
// max-level trial's weapon.

#include <gtest/gtest.h>

#include <climits>

#include "MenuFixture.h"
#include "game/data/StaticDatas.h"
#include "game/data/TextsKeys.h"
#include "game/data/UserData.h"
#include "game/meta/GameMenu.h"
#include "game/meta/MessageBoxModel.h"
#include "game/meta/Saturate.h"

namespace duskline::test {
namespace {

/// Pays its coins in one frame, as a mass kill does, and notes what the store held straight after each.
class CoinPayer : public dusk::Component {
 public:
  static void Describe(dusk::Schema<CoinPayer>&) {}
  GameMenu* menu = nullptr;
  dusk::PreferenceStore* store = nullptr;
  std::vector<int> pay;
  std::vector<int> stored;
  bool disableMenu = false;

 protected:
  void OnFrame() override {
    for (int coin : pay) {
      menu->AddCoin(coin);
      stored.push_back(store->GetInt(Texts::CoinCount, -1));
    }
    pay.clear();
    if (disableMenu) menu->SetEnabled(false);
  }
};

class WalletTest : public MenuFixture {
 protected:
  /// Loads the weapon table and starts a profile on it.
  void LoadWeapons(const std::string& weapons, const std::string& levels = "{}") {
    tables["Weapons"] = weapons;
    tables["WeaponLvUp"] = levels;
    GameDataManager::Clear();
    ASSERT_TRUE(Load()) << error;
    UserData::LoadUserData();
  }
  /// Raises the quick unlock and keeps the message box request it made.
  bool Offer() {
    EventListener keep(+[](bool, const MessageBoxModel& m) { shown = m; });
    EventDispatcher::AddEventListener(Texts::EventShowMessageBox, keep);
    bool offered = menu->TriggerQuickUnlockWeapon();
    EventDispatcher::RemoveEventListener(Texts::EventShowMessageBox, keep);
    return offered;
  }
  static inline MessageBoxModel shown;
};

TEST_F(WalletTest, BalancesSaturateAndZeroChangesNothing) {
  MakeMenu();
  UserData::Coin = INT_MAX - 5;
  recorded.sent.clear();
  menu->PayCoin(0, "nothing");
  EXPECT_TRUE(recorded.sent.empty());
  menu->PayCoin(100, "gift");
  EXPECT_EQ(UserData::Coin, INT_MAX);
  UserData::Coin = INT_MIN + 1;
  menu->AddCoin(-10);
  EXPECT_EQ(UserData::Coin, INT_MIN);
  EXPECT_EQ(SaturatedMul(10, INT_MAX / 3), INT_MAX);
  EXPECT_EQ(SaturatedAbs(INT_MIN), INT_MAX);
}

TEST_F(WalletTest, ADiamondSpendLowersTheTotalAndReportsTheAmount) {
  MakeMenu();
  UserData::Diamond = 80;
  UserData::TotalGetDiamondCount = 200;
  menu->PayDiamond(-50, "武器解锁");
  EXPECT_EQ(UserData::Diamond, 30);
  EXPECT_EQ(UserData::TotalGetDiamondCount, 150);
  dusk::Json values = recorded.Last("vq_cost_coins");
  ASSERT_TRUE(values.IsObject());
  EXPECT_EQ(values["coin_num"].AsString(), "50");
  EXPECT_EQ(values["coin_type"].AsString(), "钻石");
  EXPECT_EQ(values["coin_left"].AsString(), "30");
  EXPECT_TRUE(values.Find("lev")) << "wallet events carry the progress header";
  // The activity gets the header and the pairs as JSON text, numbers as numbers.
  ASSERT_FALSE(recorded.called.empty());
  EXPECT_EQ(recorded.called.back().first, "logEvent");
  const dusk::Json& args = recorded.called.back().second;
  ASSERT_EQ(args.Size(), 2u);
  EXPECT_EQ(args[0].AsString(), "vq_cost_coins");
  dusk::Json text;
  ASSERT_TRUE(dusk::Json::Parse(args[1].AsString(), text));
  EXPECT_TRUE(text.Find("max_score_id"));
  EXPECT_EQ(text["coin_num"].Dump(), "50");
  EXPECT_EQ(text["coin_type"].AsString(), "钻石");
}

TEST_F(WalletTest, KillCoinsGoToTheirCacheAndTheWallet) {
  MakeMenu();
  UserData::Coin = 10;
  menu->AddLevelCacheCoin(7, true, false);
  menu->AddLevelCacheCoin(3, false, false);
  EXPECT_EQ(menu->LevelCacheHeadKillCoin, 7);
  EXPECT_EQ(menu->LevelCacheNormalKillCoin, 3);
  EXPECT_EQ(UserData::Coin, 20);
  EXPECT_EQ(recorded.Count("vq_get_coins"), 0);
}

TEST_F(WalletTest, TheCoinsOfAFrameAreSavedOnceAtItsEnd) {
  dusk::ComponentTypes::Add<CoinPayer>("CoinPayer");
  MakeMenu();
  Frames(1);
  UserData::Coin = 100;
  UserData::SaveUserData();
  CoinPayer& payer = *w.Create("Payer").AddComponent<CoinPayer>();
  payer.menu = menu;
  payer.store = store.get();

  // Outside a frame (a button's handler run by hand, a test) the change is saved at once.
  menu->AddCoin(1);
  EXPECT_EQ(store->GetInt(Texts::CoinCount), 101);

  payer.pay = {5, 5, -2, 5};
  Frames(1);
  EXPECT_EQ(payer.stored, (std::vector<int>{101, 101, 101, 101})) << "no save in the middle of the frame";
  EXPECT_EQ(store->GetInt(Texts::CoinCount), 114) << "one save at the end of the frame holds them all";
  EXPECT_FALSE(UserData::SaveDue());

  // The menu disabled in that frame stops the waiting routine; the change is saved as it goes.
  payer.pay = {10};
  payer.disableMenu = true;
  Frames(1);
  EXPECT_FALSE(menu->IsActiveAndEnabled());
  EXPECT_EQ(store->GetInt(Texts::CoinCount), 124);
  EXPECT_FALSE(UserData::SaveDue());

  // Reopened from the file, the profile holds the last balance.
  Restart();
  EXPECT_EQ(UserData::Coin, 124);
}

struct PickCase {
  const char* name;
  const char* weapons;
  int offered;
};

TEST_F(WalletTest, TheQuickUnlockOffersTheBestCandidateOnceAndMarksAllShown) {
  const PickCase cases[] = {
      {"slot 1 first", R"([{"ID": 11, "SlotLimit": 1, "UnlockType": 1, "UnlockLevel": 2},
                           {"ID": 12, "SlotLimit": 2, "UnlockType": 1, "UnlockLevel": 2}])",
       11},
      {"slot 2 first", R"([{"ID": 12, "SlotLimit": 2, "UnlockType": 1, "UnlockLevel": 2},
                           {"ID": 11, "SlotLimit": 1, "UnlockType": 1, "UnlockLevel": 2}])",
       11},
      {"two slot 2", R"([{"ID": 12, "SlotLimit": 2, "UnlockType": 1, "UnlockLevel": 2},
                         {"ID": 13, "SlotLimit": 2, "UnlockType": 1, "UnlockLevel": 2}])",
       13},
      {"higher level wins", R"([{"ID": 12, "SlotLimit": 2, "UnlockType": 1, "UnlockLevel": 3},
                                {"ID": 11, "SlotLimit": 1, "UnlockType": 1, "UnlockLevel": 2}])",
       12},
  };
  MakeMenu();
  for (const PickCase& c : cases) {
    SCOPED_TRACE(c.name);
    LoadWeapons(c.weapons);
    UserData::AdditionalLevel = 3;
    UserData::HasShownCanUnlockWeaponIds.clear();
    UserData::UnlockedWeaponIds.clear();
    ASSERT_TRUE(Offer());
    EXPECT_EQ(shown.IconPath, "UIAssets/WeaponIcons/" + std::to_string(c.offered));
    EXPECT_EQ(UserData::HasShownCanUnlockWeaponIds.size(), 2u);
    EXPECT_TRUE(menu->IsShowingQuickUnlockWeapon);
    EXPECT_FALSE(Offer());
  }
}

TEST_F(WalletTest, OnlyAWeaponBoughtWithMoneyIsCharged) {
  LoadWeapons(R"([{"ID": 21, "SlotLimit": 0, "UnlockType": 3, "UnlockLevel": 1, "UnlockADTimes": 0,
                   "Coins": 500, "Diamond": 40},
                  {"ID": 22, "SlotLimit": 1, "UnlockType": 1, "UnlockLevel": 5, "Coins": 300, "Diamond": 10}])");
  MakeMenu();
  UserData::AdditionalLevel = 2;
  UserData::Coin = 100;
  UserData::Diamond = 5;
  ASSERT_TRUE(Offer());
  ASSERT_EQ(shown.IconPath, "UIAssets/WeaponIcons/21");
  EXPECT_EQ(shown.IconPriceCoins, 0);  // what the offer shows is what OK charges
  EXPECT_EQ(shown.IconPriceDiamonds, 0);
  shown.OKCallback();
  EXPECT_EQ(UserData::Coin, 100);
  EXPECT_EQ(UserData::Diamond, 5);
  EXPECT_EQ(*UserData::CharacterInventorys.Find(0), 21);
  EXPECT_FALSE(menu->IsShowingQuickUnlockWeapon);
  // A second OK (a double tap) does not unlock or pay again.
  shown.OKCallback();
  EXPECT_EQ(UserData::Coin, 100);

  UserData::AdditionalLevel = 5;
  UserData::Coin = 1000;
  UserData::Diamond = 50;
  ASSERT_TRUE(Offer());
  EXPECT_EQ(shown.IconPriceCoins, 300);
  EXPECT_EQ(shown.IconPriceDiamonds, 10);
  shown.OKCallback();
  EXPECT_EQ(UserData::Coin, 700);
  EXPECT_EQ(UserData::Diamond, 40);
  shown.OKCallback();
  EXPECT_EQ(UserData::Coin, 700);
}

TEST_F(WalletTest, TrialOffersUseTheFixedWeaponsThenAWeightedDraw) {
  LoadWeapons(R"([{"ID": 1001, "SlotLimit": 0}, {"ID": 31, "SlotLimit": 1, "Type": 2, "UnlockLevel": 7},
                  {"ID": 32, "SlotLimit": 2, "Type": 0, "UnlockLevel": 9}])",
              R"({"31": [{"LV": 1, "Reload": 1}, {"LV": 2, "Reload": 1}]})");
  StaticDatas::FixedTrialWeaponIds = {31, 999, 1001};
  MakeMenu();
  UserData::SlotOwnedList = {0, 1, 2};
  UserData::CharacterInventorys.clear();
  UserData::TrialWeaponShownTimes = 0;
  int slot = -1;
  EXPECT_EQ(menu->GetTrialWeaponId(slot), 31);
  EXPECT_EQ(slot, 1);
  // The panel counts the showing; the entry missing from the table is passed over and counted.
  UserData::TrialWeaponShownTimes = 1;
  EXPECT_EQ(menu->GetTrialWeaponId(slot), 1001);
  EXPECT_EQ(UserData::TrialWeaponShownTimes, 2);
  UserData::TrialWeaponShownTimes = 3;
  // Only weapon 31 takes part in the draw (1001 has type 0, 32 too).
  for (int i = 0; i < 8; ++i) EXPECT_EQ(menu->GetTrialWeaponId(slot), 31);
  UserData::CharacterInventorys.Set(1, 31);
  EXPECT_EQ(menu->GetTrialWeaponId(slot), 1001);
  EXPECT_EQ(slot, 0);
  StaticDatas::FixedTrialWeaponIds = {1071, 10310, 1011, 1005, 1051};
}

}  // namespace
}  // namespace duskline::test
