// The weapon detail on its shipped template: the star progress, the attribute rows, the unlock controls a locked
// weapon offers, money that is short, the star-up upgrade and the trial display.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "MenuFixture.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "game/data/UserData.h"
#include "game/data/WeaponInfo.h"
#include "game/meta/GroupWeaponAttr.h"
#include "game/meta/WeaponInfoPanel.h"
#include "game/meta/WeaponScreens.h"

namespace duskline::test {
namespace {

// Levels count from zero, and the thresholds met here are 5, 15, 30 and 60. The levels to go stop
// one short of the next threshold, because the upgrade from there brings the star: at level 5 the
// next is 15, so 15 - 1 - 5 = 9 remain out of a span of 10 and the bar stands at 0.1. The
// next-star count is the star count one level on, which is why it differs from the current one
// only at 4, 14 and 59.
TEST(WeaponStarProgress, CountsTheLevelsToTheNextThreshold) {
  struct Case {
    int level, stars, nextStars;
    bool shown;
    int toGo;
    float fill;
  };
  const Case cases[] = {
      {0, 1, 1, true, 4, 1.0f - 4.0f / 5.0f},
      {4, 1, 2, true, 0, 1.0f},  // the next upgrade brings the second star
      {5, 2, 2, true, 9, 1.0f - 9.0f / 10.0f},
      {14, 2, 3, true, 0, 1.0f},
      {30, 4, 4, true, 29, 1.0f - 29.0f / 30.0f},
      {59, 4, 5, true, 0, 1.0f},
      {60, 5, 5, false, 0, 0.0f},  // every star lit: no bar
      {99, 5, 5, false, 0, 0.0f},
  };
  for (const Case& c : cases) {
    StarProgress p = WeaponInfoPanel::StarProgressAt(c.level);
    EXPECT_EQ(p.stars, c.stars) << c.level;
    EXPECT_EQ(p.nextStars, c.nextStars) << c.level;
    EXPECT_EQ(p.shown, c.shown) << c.level;
    // With the bar hidden, the levels to go and the fill carry no promise, so the zeros in those
    // rows are only placeholders.
    if (!c.shown) continue;
    EXPECT_EQ(p.levelsToGo, c.toGo) << c.level;
    EXPECT_FLOAT_EQ(p.fill, c.fill) << c.level;
  }
}

// Feeds the row computation by hand-made maxima and level records, with no tables loaded. The
// maxima are static and outlive the fixture object, so teardown clears the game data after each
// test.
class WeaponAttrRows : public ::testing::Test {
 protected:
  void SetUp() override {
    GameDataManager::WeaponMaxAttack = 120;
    GameDataManager::WeaponMaxReload = 4;
    GameDataManager::WeaponMaxFrozenProb = 0.5f;
    GameDataManager::WeaponMaxBulletVolume = 3;
    GameDataManager::WeaponMaxExplosionRange = 2;
    GameDataManager::WeaponMaxLaserCount = 4;
    // Reload in a level record is a speed that divides this duration: 2 s at speed 1, 2 / 1.25 =
    // 1.6 s at the next level.
    weapon.ReloadDuration = 2;
  }
  void TearDown() override { GameDataManager::Clear(); }
  WeaponInfo weapon;
};

// Most fills are the value over its maximum: attack 30 / 120 = 0.25, explosion range 1.234 / 2 =
// 0.617. Reload runs the other way, 1 - 2 / 4 = 0.5. The explosion gain is 0.0051, which shows as
// 0.01 after rounding, while the value itself keeps its three decimals.
TEST_F(WeaponAttrRows, ValueGainAndBarAgainstTheGameWideMaximum) {
  WeaponLevelInfo s, n;
  s.Attack = 30, n.Attack = 34;
  s.Reload = 1, n.Reload = 1.25f;  // 2 s, then 1.6 s
  s.BulletBuffProb = 0.25f, n.BulletBuffProb = 0.3f;
  s.BulletScale = 1.5f, n.BulletScale = 1.75f;
  s.BulletExplodeRadius = 1.234f, n.BulletExplodeRadius = 1.2391f;
  s.LaserCount = 1, n.LaserCount = 3;
  struct Case {
    WeaponAttrType type;
    const char* number;
    const char* add;
    float fill;
  };
  const Case cases[] = {
      {WeaponAttrType::Attack, "30", "+4", 0.25f},
      {WeaponAttrType::Reload, "2", "-0.4", 0.5f},  // a shorter reload fills more
      {WeaponAttrType::FrozenProb, "25%", "+5%", 0.5f},
      {WeaponAttrType::BulletVolume, "1.5", "+0.25", 0.5f},
      {WeaponAttrType::ExplosionRange, "1.234", "+0.01", 0.617f},  // the gain to 2 decimals
      {WeaponAttrType::LaserCount, "1", "+2", 0.25f},
  };
  for (const Case& c : cases) {
    WeaponAttrValues v = GroupWeaponAttr::Compute(weapon, c.type, s, n);
    EXPECT_TRUE(v.known) << static_cast<int>(c.type);
    EXPECT_EQ(v.number, c.number) << static_cast<int>(c.type);
    EXPECT_EQ(v.add, c.add) << static_cast<int>(c.type);
    // The fills come out of float divisions and subtractions, so they are compared within a
    // tolerance, whereas the texts have to match exactly.
    EXPECT_NEAR(v.fill, c.fill, 1e-5f) << static_cast<int>(c.type);
  }
  // A type without a row is reported through the known flag, so a caller has to look at it before
  // using the texts or the fill.
  EXPECT_FALSE(GroupWeaponAttr::Compute(weapon, WeaponAttrType::None, s, n).known);
  // A level's step of bullet size, whose float difference is 0.003999949.
  s.BulletScale = 1.036f, n.BulletScale = 1.04f;
  // Rounding has to hide the float error without losing the step. Two decimals, as the explosion
  // range uses, would turn this gain into zero, so bullet size keeps at least three.
  EXPECT_EQ(GroupWeaponAttr::Compute(weapon, WeaponAttrType::BulletVolume, s, n).add, "+0.004");
}

// Passing the same record as current and next is how a weapon with no further level is expressed.
// The sign belongs to the row and not to the difference, so a zero gain still reads "+0", or "-0"
// for reload.
TEST_F(WeaponAttrRows, TheLastLevelGainsNothingAndBarsStayWithinTheirTrack) {
  WeaponLevelInfo s;
  // 500 / 120 is about 4.17 and has to be cut to 1.
  s.Attack = 500;  // above the maximum: a full bar, not an overflowing one
  // 2 s / 0.25 gives 8 s, twice the maximum of 4 s, so the raw fill 1 - 8 / 4 = -1 has to be
  // raised to 0.
  s.Reload = 0.25f;
  s.BulletBuffProb = 0.125f;
  EXPECT_EQ(GroupWeaponAttr::Compute(weapon, WeaponAttrType::Attack, s, s).add, "+0");
  EXPECT_FLOAT_EQ(GroupWeaponAttr::Compute(weapon, WeaponAttrType::Attack, s, s).fill, 1.0f);
  EXPECT_EQ(GroupWeaponAttr::Compute(weapon, WeaponAttrType::Reload, s, s).add, "-0");
  EXPECT_FLOAT_EQ(GroupWeaponAttr::Compute(weapon, WeaponAttrType::Reload, s, s).fill, 0.0f);  // 8 s of 4
  EXPECT_EQ(GroupWeaponAttr::Compute(weapon, WeaponAttrType::FrozenProb, s, s).add, "+0%");
  EXPECT_EQ(GroupWeaponAttr::Compute(weapon, WeaponAttrType::FrozenProb, s, s).number, "12.5%");
  GameDataManager::WeaponMaxLaserCount = 0;  // no weapon has lasers: an empty bar, no division by zero
  EXPECT_FLOAT_EQ(GroupWeaponAttr::Compute(weapon, WeaponAttrType::LaserCount, s, s).fill, 0.0f);
}

/// `count` level records of `coins` each, the ammunition rising by one a level.
std::string Levels(int count, int coins, int diamonds = 0) {
  // The doubled braces in the format text are escapes that come out as single JSON braces. LV
  // counts from 1 while the records are looked up from 0, so index 5 holds LV 6 and 35 rounds; the
  // ammunition texts expected further down rest on this. A count of zero gives an empty array.
  std::string out = "[";
  for (int i = 0; i < count; ++i)
    out += (i ? "," : "") + dusk::Format(R"({{"LV": {0}, "Reload": 1, "Ammo": {1}, "Coins": {2}, "Diamond": {3}}})",
                                         i + 1, 30 + i, coins, diamonds);
  return out + "]";
}

// Loads small weapon tables, sets up a known profile and creates the real panel from its template,
// so that the tests can call its handlers and read its controls directly. Each test then writes
// the profile fields it needs before calling Init, since the panel takes its state from them at
// that point.
class WeaponInfoPanelTest : public MenuFixture {
 protected:
  void SetUp() override {
    MenuFixture::SetUp();
    // One weapon for each way of unlocking: 1002 by coins, 1005 by diamonds, 1003 by videos, 1004
    // by a login reward. The description of 1004 is the same in its three text columns, so the
    // expected text does not depend on the language in use.
    tables["Weapons"] = R"([
      {"ID": 1001, "SlotLimit": 0, "UnlockType": 1, "ReloadDuration": 2, "Name": "Warden", "Desc": "A pistol"},
      {"ID": 1002, "SlotLimit": 0, "UnlockType": 1, "UnlockLevel": 3, "Coins": 500, "ReloadDuration": 2},
      {"ID": 1003, "SlotLimit": 0, "UnlockType": 3, "UnlockLevel": 4, "UnlockADTimes": 3, "ReloadDuration": 2},
      {"ID": 1004, "SlotLimit": 0, "UnlockType": 2, "ReloadDuration": 2,
       "UnlockDesc": "Log in", "UnlockDescCN": "Log in", "UnlockDescCT": "Log in"},
      {"ID": 1005, "SlotLimit": 0, "UnlockType": 1, "UnlockLevel": 1, "Diamond": 20, "ReloadDuration": 2},
      {"ID": 1023, "SlotLimit": 1, "UnlockType": 1, "ReloadDuration": 2}])";
    // Weapon 1001 gets 100 records, enough to reach the fifth star at level 60 and to end at index
    // 99. The other weapons need only a few.
    tables["WeaponLvUp"] = "{\"1001\": " + Levels(100, 50) + ", \"1002\": " + Levels(3, 50) +
                           ", \"1003\": " + Levels(3, 50) + ", \"1004\": " + Levels(3, 50) +
                           ", \"1005\": " + Levels(3, 0, 5) + ", \"1023\": " + Levels(3, 30) + "}";
    GameDataManager::Clear();
    ASSERT_TRUE(Load()) << error;
    UserData::LoadUserData();
    // Assigned after the profile is loaded, so that loading cannot replace it. The weapons left
    // out of this list are the locked ones the tests rely on.
    UserData::UnlockedWeaponIds = {1001, 1023};
    UseShippedTemplates();
    MakeMenu();
    dusk::Asset<dusk::Template> prefab = dusk::Template::Load("UI/Menu/WeaponInfoPanel");
    ASSERT_TRUE(prefab);
    panel = prefab->Instantiate(dusk::Vec3(0), dusk::Quat(1, 0, 0, 0)).GetComponent<WeaponInfoPanel>();
    ASSERT_NE(panel, nullptr);
    Frames(1);
  }
  // An empty reference counts as not showing, so a control missing from the template fails a test
  // that expects it instead of crashing.
  static bool On(const dusk::Ref<dusk::SceneObject>& o) { return o.Get() && o->ActiveSelf(); }
  static bool On(const dusk::Ref<dusk::Text>& t) { return t.Get() && t->Owner().ActiveSelf(); }
  /// The names of the unlock controls that show.
  std::set<std::string> UnlockControls() const {
    // Comparing whole sets also catches a control that shows when it should not, which a check of
    // the expected control alone would miss.
    std::set<std::string> shown;
    if (On(panel->BtnUnlock)) shown.insert("Unlock");
    if (On(panel->BtnNoCoinUnlock)) shown.insert("NoCoin");
    if (On(panel->BtnUnlockNow)) shown.insert("Now");
    if (On(panel->BtnVideoUnlock)) shown.insert("Video");
    if (On(panel->GroupCantUnlock)) shown.insert("Cant");
    if (On(panel->TextADUnlockLevel)) shown.insert("VideoLevel");
    return shown;
  }
  // Static because the event listener is made from a plain function pointer, and a lambda can
  // become one only if it captures nothing.
  static inline int offeredId = 0;

  WeaponInfoPanel* panel = nullptr;
};

// The level comes before the money: at level 2 weapon 1002 cannot be unlocked even with 9999
// coins. Exactly 500 coins are enough and 499 are not, and a pile of coins does not make up for
// the one missing diamond of weapon 1005. A video weapon may collect its videos below the level,
// but the final unlock waits for both conditions.
TEST_F(WeaponInfoPanelTest, ALockedWeaponOffersTheOneControlItsStateAllows) {
  struct Case {
    const char* what;
    int weapon, level, coins, diamonds, videos;
    std::set<std::string> shown;
  };
  const Case cases[] = {
      {"money, level and coins", 1002, 3, 500, 0, 0, {"Unlock"}},
      {"money, level, coins short", 1002, 3, 499, 0, 0, {"NoCoin"}},
      {"money, level short", 1002, 2, 9999, 0, 0, {"Cant"}},
      {"money, diamonds short", 1005, 1, 9999, 19, 0, {"NoCoin"}},
      {"videos, level short", 1003, 3, 0, 0, 1, {"Video", "VideoLevel"}},
      {"videos short, level reached", 1003, 4, 0, 0, 2, {"Video"}},
      {"videos complete, level short", 1003, 3, 0, 0, 3, {"Video", "VideoLevel"}},
      {"videos complete, level reached", 1003, 4, 0, 0, 3, {"Now"}},
      {"login reward", 1004, 50, 9999, 999, 0, {"Cant"}},
  };
  // One panel serves every case, so Init also has to hide what the case before it left showing,
  // such as the level note when the fourth level is reached.
  for (const Case& c : cases) {
    UserData::AdditionalLevel = c.level;
    UserData::Coin = c.coins;
    UserData::Diamond = c.diamonds;
    UserData::WeaponVideoSeenCountDic[c.weapon] = c.videos;
    panel->Init(0, c.weapon, {});
    EXPECT_EQ(UnlockControls(), c.shown) << c.what;
    EXPECT_TRUE(On(panel->ImgLock)) << c.what;
    EXPECT_FALSE(On(panel->BtnUpgrade) || On(panel->BtnStarUp) || On(panel->GroupMax)) << c.what;
  }
  // The video button takes no more videos once the count is complete.
  ASSERT_NE(panel->BtnVideoUnlock->GetComponent<dusk::Button>(), nullptr);
  // This relies on the loop above, whose last video cases left the count of 1003 at 3. Level 3 is
  // one below the required 4, which keeps the video button on screen instead of the final unlock.
  UserData::AdditionalLevel = 3;
  panel->Init(0, 1003, {});
  EXPECT_FALSE(panel->BtnVideoUnlock->GetComponent<dusk::Button>()->Interactable);
  EXPECT_EQ(panel->TextVideoUnlockCount->GetText(), dusk::Format(Texts::String_VideoUnlockCount(), 3, 3));
  UserData::WeaponVideoSeenCountDic[1003] = 2;
  panel->Init(0, 1003, {});
  EXPECT_TRUE(panel->BtnVideoUnlock->GetComponent<dusk::Button>()->Interactable);
  // The login weapon says how it is had and shows no level or price.
  panel->Init(0, 1004, {});
  EXPECT_TRUE(On(panel->TextUnlockDesc));
  EXPECT_EQ(panel->TextUnlockDesc->GetText(), "Log in");
  EXPECT_FALSE(On(panel->TextGroupCantUnlockLevel) || On(panel->TextGroupCantUnlockMoney));
}

// The weapon has only three level records, yet four levels to go are shown: the count comes from
// the star thresholds and not from the length of the weapon's own table.
TEST_F(WeaponInfoPanelTest, ALockedWeaponsStarBarShowsItsFirstLevel) {
  UserData::AdditionalLevel = 1;
  panel->Init(0, 1002, {});
  ASSERT_TRUE(On(panel->ImgStarProgressBG));
  EXPECT_EQ(panel->TextLevelStarUp->GetText(), dusk::Format(Texts::String_LevelStarUp(), 4));
  EXPECT_FLOAT_EQ(panel->ImgStarProgress->FillAmount(), 1.0f - 4.0f / 5.0f);
}

// Weapon 1005 costs 20 diamonds from level 1 on. With level 5 and 9999 coins, the one missing
// diamond is the sole obstacle, and the box still uses the coin text.
TEST_F(WeaponInfoPanelTest, ShortMoneySpendsNothingAndSaysCoinsAreShort) {
  UserData::AdditionalLevel = 5;
  UserData::Coin = 9999;
  UserData::Diamond = 19;
  panel->Init(0, 1005, {});
  EXPECT_EQ(CountMessageBoxes([&] { panel->OnClickUnlock(); }), 1);
  EXPECT_EQ(lastBox.Content, Texts::String_CoinNotEnoughTips());
  // Both currencies are checked, so that neither a partial payment nor a payment in the wrong
  // currency goes unnoticed.
  EXPECT_EQ(UserData::Coin, 9999);
  EXPECT_EQ(UserData::Diamond, 19);
  EXPECT_FALSE(WeaponScreens::IsUnlocked(1005));
  // Below the level the tap does nothing at all, and unlock-at-once never pays for a money weapon.
  UserData::AdditionalLevel = 0;
  panel->Init(0, 1005, {});
  EXPECT_EQ(CountMessageBoxes([&] {
              panel->OnClickUnlock();
              panel->OnClickUnlockNow();
            }),
            0);
  EXPECT_FALSE(WeaponScreens::IsUnlocked(1005));

  // An upgrade it cannot pay asks for the video offer and pays nothing.
  UserData::Coin = 49;
  panel->Init(0, 1001, {});
  offeredId = 0;
  // The listener is kept in a variable because the same one is handed to the removal below. It has
  // to be removed before the test ends, or later tests would still reach it.
  EventListener keep(+[](int id) { offeredId = id; });
  EventDispatcher::AddEventListener(Texts::EventShowUpgradeWeaponPanel, keep);
  panel->OnClickUpgrade();
  EventDispatcher::RemoveEventListener(Texts::EventShowUpgradeWeaponPanel, keep);
  EXPECT_EQ(offeredId, 1001);
  EXPECT_EQ(UserData::Coin, 49);
  EXPECT_EQ(UserData::GetWeaponLevel(1001), 0);
}

// Level index 4 is the fifth level, and the upgrade to index 5 crosses the first threshold. The
// star count changes with the tap, while the star object lights up only when its routine has run,
// so the two are checked on either side of the frames.
TEST_F(WeaponInfoPanelTest, TheFifthLevelIsAStarUpAndTheNextThresholdDrivesTheBar) {
  UserData::WeaponLevelDic[1001] = 4;
  UserData::Coin = 1000;
  panel->Owner().SetActive(true);  // a hidden panel starts no star routine
  panel->Init(0, 1001, {});
  EXPECT_FALSE(panel->Stars[1]->ActiveSelf());
  EXPECT_TRUE(On(panel->BtnStarUp));
  EXPECT_FALSE(On(panel->BtnUpgrade));
  EXPECT_EQ(panel->TextLevelStarUp->GetText(), Texts::String_StarUpNow());
  EXPECT_FLOAT_EQ(panel->ImgStarProgress->FillAmount(), 1.0f);
  EXPECT_EQ(panel->cacheStar, 1);
  // Read before the tap, because the price belongs to the level being left. Here it is 50, which
  // leaves 950 coins.
  int price = GameDataManager::GetWeaponLevelInfo(1001, 4)->Coins;
  panel->OnClickUpgrade();
  EXPECT_EQ(UserData::GetWeaponLevel(1001), 5);
  EXPECT_EQ(UserData::Coin, 1000 - price);
  EXPECT_EQ(panel->cacheStar, 2);
  EXPECT_NE(panel->StarDelayActiveCo.id, 0u);  // the second star animates
  // Gives the star routine time to finish. The star checked next is not promised to be lit right
  // after the tap.
  Frames(30);
  EXPECT_TRUE(panel->Stars[1]->ActiveSelf());
  EXPECT_FALSE(panel->Stars[2]->ActiveSelf());
  EXPECT_TRUE(On(panel->BtnUpgrade));
  EXPECT_FALSE(On(panel->BtnStarUp));
  EXPECT_EQ(panel->TextLevelStarUp->GetText(), dusk::Format(Texts::String_LevelStarUp(), 9));
  EXPECT_FLOAT_EQ(panel->ImgStarProgress->FillAmount(), 1.0f - 9.0f / 10.0f);
  // The label counts from 1, so index 5 reads as level 6.
  EXPECT_EQ(panel->TextLV->GetText(), dusk::Format(Texts::String_LVColon(), 6));
  EXPECT_EQ(panel->TextAmmoNumber->GetText(), dusk::Format(Texts::String_Ammo(), "35<color=#A7E218>+1</color>"));
}

TEST_F(WeaponInfoPanelTest, WeaponEventsWaitForTheFirstInitAndAHiddenPanelAnimatesNoStar) {
  // Created with its menu, the panel hears the weapon events at once, but until a list first opens it has no slot
  // and no list: the events leave it blank.
  panel->Owner().SetActive(true);
  panel->Owner().SetActive(false);
  // None of these three events may touch the slot or the list before Init has set them, so the
  // weapon shown has to stay at 0 with no record behind it.
  for (std::string_view event :
       {Texts::EventOnWeaponUnlock, Texts::EventUpgradeWeapon, Texts::EventUpdateVideoUnlockWeaponCount})
    EventDispatcher::TriggerEvent(event, 1001);
  EXPECT_EQ(panel->showWeaponId, 0);
  EXPECT_EQ(panel->showWeaponInfo, nullptr);

  // Opened once and hidden again, it follows them; a star reached meanwhile is lit by the next Init, not animated
  // (a routine asked of a hidden panel is an error).
  UserData::WeaponLevelDic[1001] = 4;
  panel->Owner().SetActive(true);
  panel->Init(0, 1001, {});
  panel->OnClickClose();
  // The profile is changed directly and the event sent by hand, which plays an upgrade made
  // elsewhere while the panel is hidden.
  UserData::WeaponLevelDic[1001] = 5;
  // The log counts errors for the whole run, so the test compares against the count at this moment
  // and not against zero.
  const int errors = dusk::log::ErrorCount();
  EventDispatcher::TriggerEvent(Texts::EventUpgradeWeapon, 1001);
  EXPECT_EQ(dusk::log::ErrorCount(), errors);
  // The level follows the event at once, but the star object stays dark until the panel is opened
  // again.
  EXPECT_EQ(panel->showWeaponLevel, 5);
  EXPECT_FALSE(panel->Stars[1]->ActiveSelf());
  panel->Owner().SetActive(true);
  panel->Init(0, 1001, {});
  EXPECT_TRUE(panel->Stars[1]->ActiveSelf());
  EXPECT_EQ(panel->StarDelayActiveCo.id, 0u);
}

// The stored level is 2, but the trial shows index 99, the last of the 100 records. That record
// holds 30 + 99 = 129 rounds, doubled to 258, and with no next level the text has no coloured
// gain.
TEST_F(WeaponInfoPanelTest, ATrialWeaponShowsItsLastLevelWithNoUpgrade) {
  UserData::WeaponLevelDic[1001] = 2;
  menu->IsShowingWeaponCanTrial = true;
  menu->ShowingWeaponCanTrialId = 1001;
  panel->Init(0, 1001, {});
  EXPECT_EQ(panel->showWeaponLevel, 99);
  EXPECT_EQ(panel->TextLV->GetText(), dusk::Format(Texts::String_LVColon(), 100));
  EXPECT_EQ(panel->TextAmmoNumber->GetText(),
            dusk::Format(Texts::String_Ammo(), "258"));  // doubled past the fifth star, no gain
  EXPECT_TRUE(On(panel->ImgTrial));
  EXPECT_TRUE(On(panel->GroupMax));
  EXPECT_FALSE(On(panel->BtnUpgrade) || On(panel->BtnStarUp) || On(panel->ImgStarProgressBG) || On(panel->ImgLock));
  EXPECT_EQ(panel->cacheStar, 5);
  // The offer withdrawn, the same weapon shows the profile's level again.
  menu->IsShowingWeaponCanTrial = false;
  panel->OnSelectedWeapon(1001);
  EXPECT_EQ(panel->showWeaponLevel, 2);
  EXPECT_FALSE(On(panel->ImgTrial));
  EXPECT_TRUE(On(panel->BtnUpgrade));
}

}  // namespace
}  // namespace duskline::test
