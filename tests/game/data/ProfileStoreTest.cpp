// The profile in the preference store: first start, survival of a restart, stable texts, and stored values that
// the tables or the parsers reject.

#include <gtest/gtest.h>

#include <limits>

#include "ProfileFixture.h"
#include "game/data/StaticDatas.h"
#include "game/data/TextsKeys.h"

namespace duskline::test {
namespace {

using Profile = ProfileFixture;

TEST_F(Profile, AnEmptyStoreGivesTheFirstStartProfile) {
  UserData::LoadUserData();
  EXPECT_TRUE(UserData::IsNewUser);
  EXPECT_EQ(UserData::RegisterTime.Text(), "2026-06-15 10:30:00");
  // The last login and last reward dates start at midnight of the day before the clock's
  // 2026-06-15, so a first start already falls on a later day than both.
  EXPECT_EQ(UserData::LastLoginDate.Text(), "2026-06-14 00:00:00");
  EXPECT_EQ(UserData::LastLoginRewardData.Text(), "2026-06-14 00:00:00");
  EXPECT_EQ(UserData::LoginTimes, 1);
  EXPECT_EQ(store->GetInt(Texts::PPKey_LoginTimes), 1);  // written by the load itself
  EXPECT_EQ(UserData::Coin, 0);
  EXPECT_TRUE(UserData::EnableVoice && UserData::EnableShake && UserData::EnableSound && UserData::IsCenterCrosshair);
  EXPECT_EQ(UserData::SlotOwnedList, (std::vector<int>{0, 3}));
  EXPECT_EQ(UserData::UnlockedWeaponIds, (std::vector<int>{1001}));
  EXPECT_EQ(UserData::CharacterInventorys.size(), 3u);
  EXPECT_EQ(UserData::CurrentSelectedWeaponId, 1001);
  EXPECT_EQ(UserData::GuideInfoDic.size(), StaticDatas::GuideStaticDatas.size());
  EXPECT_EQ(UserData::TalentLevelDic.size(), 2u);
  EXPECT_EQ(UserData::TalentStudyDic.size(), 1u);
  EXPECT_EQ(UserData::LastLevelEnemyCount, StaticDatas::RandomRewardDefaultEnemyCount);
  EXPECT_EQ(GameDataManager::GameLanguage, GameLanguage::CN);
  EXPECT_TRUE(warnings.empty());

  UserData::SaveUserData();
  // One hour takes the clock from 10:30 to 11:30 on the same date, so the user still counts as new
  // while the start counter goes from 1 to 2.
  clock.Advance(3600);
  Restart();
  EXPECT_TRUE(UserData::IsNewUser);  // still the day of the first start
  EXPECT_EQ(UserData::LoginTimes, 2);
}

// The values are changed through the static fields, saved, and read back by a fresh load, so a
// field that either the save or the load leaves out shows up here.
TEST_F(Profile, ASavedProfileSurvivesARestart) {
  UserData::LoadUserData();
  UserData::Coin = 1234;
  UserData::AdditionalLevel = 7;
  UserData::EnableSound = false;
  UserData::WeaponLevelDic.Set(1001, 2);
  UserData::UnlockedWeaponIds.push_back(1002);
  UserData::RescueIdCountDic.Set(111, 4);
  // The fraction .125 is an eighth, which a double holds exactly. The stored text must keep all
  // fourteen digits for the exact comparison after the restart to hold.
  UserData::LastEarningCycleTime = 63917001234.125;
  UserData::QuestsDynamicInfoDic.Set(2, QuestsDynamicInfo{2, QuestsState::Doing, 5, {3, 4}});
  // The step is found by the Id of the table's first row but read back with At(0) after the
  // restart, so the load must also keep that row's entry in first place.
  UserData::GuideInfoDic.Find(StaticDatas::GuideStaticDatas.front().Id)->GuideState = GuideState::Finished;
  UserData::SaveUserData();

  clock.Advance(2 * dusk::kSecondsPerDay);
  Restart();
  EXPECT_EQ(UserData::Coin, 1234);
  EXPECT_EQ(UserData::AdditionalLevel, 7);
  EXPECT_FALSE(UserData::EnableSound);
  EXPECT_EQ(UserData::GetWeaponLevel(1001), 2);
  EXPECT_EQ(UserData::UnlockedWeaponIds, (std::vector<int>{1001, 1002}));
  // The test never sets this level. The only rescue data it writes is the count of 4 for id 111,
  // and the expected 2 has to follow from that.
  EXPECT_EQ(UserData::RescueTotalLevel, 2);
  EXPECT_EQ(UserData::LastEarningCycleTime, 63917001234.125);
  // An ASSERT, because the next lines dereference the result and a missing quest would crash the
  // run instead of failing the test.
  ASSERT_NE(UserData::QuestsDynamicInfoDic.Find(2), nullptr);
  EXPECT_EQ(UserData::QuestsDynamicInfoDic.Find(2)->ParamsCompletedList, (std::vector<int>{3, 4}));
  // The quest was set without a link to its table row, so a non-null pointer shows that the load
  // makes the link.
  EXPECT_NE(UserData::QuestsDynamicInfoDic.Find(2)->StaticData, nullptr);
  EXPECT_EQ(UserData::GuideInfoDic.At(0).second.GuideState, GuideState::Finished);
  EXPECT_EQ(UserData::RegisterTime.Text(), "2026-06-15 10:30:00");
  EXPECT_FALSE(UserData::IsNewUser);  // registered two days ago
  EXPECT_EQ(UserData::LoginTimes, 2);
}

TEST_F(Profile, SavesWithoutAChangeStoreIdenticalTexts) {
  UserData::LoadUserData();
  UserData::SaveUserData();
  const std::string_view keys[] = {Texts::PPKey_GuideInfoDic, Texts::PPKey_RegisterTime,
                                   Texts::PPKey_LastEarningCycleTime, Texts::PPKey_CharacterInventorysDict,
                                   Texts::PPKey_TalentTrainingDic};
  std::vector<std::string> first;
  for (std::string_view key : keys) first.push_back(store->GetString(key));
  // The first save must be fully written out before the next check, or its own pending changes
  // would be taken for changes made by the second save.
  ASSERT_TRUE(store->WaitForWrites());
  UserData::SaveUserData();
  EXPECT_FALSE(store->HasUnflushedChanges()) << "the second save changed nothing";
  // A restart in between changes nothing either, apart from the start counter.
  Restart();
  UserData::SaveUserData();
  for (size_t i = 0; i < std::size(keys); ++i) EXPECT_EQ(store->GetString(keys[i]), first[i]) << keys[i];
  // Pins the exact form of the text: slots in ascending order and no spaces. Another order or
  // spacing would make an unchanged profile look changed.
  EXPECT_EQ(store->GetString(Texts::PPKey_CharacterInventorysDict), R"({"0":1001,"1":1023,"2":1012})");
}

// Each damaged value is put in the store before the load, and each must be repaired on its own
// without spoiling its neighbours: slot 1 keeps 1023 and quest 2 keeps its progress.
TEST_F(Profile, UnreadableOrUnknownStoredValuesTakeTheirDefaults) {
  store->SetInt(Texts::PPKey_SelectedActorId, 999);
  store->SetString(Texts::PPKey_RegisterTime, "15/06/2026 10:30");
  // The layout is right but the day does not exist, so the parser has to check the calendar and
  // not just the digits and separators.
  store->SetString(Texts::PPKey_LastLoginDate, "2026-02-30 00:00:00");
  store->SetString(Texts::PPKey_LastEarningCycleTime, "soon");
  // Four slots go in and three come out: 4242 in slot 0 becomes 1001, 1023 in slot 1 stays, 7 in
  // slot 3 becomes 1053, and slot 9 has no default and goes.
  store->SetString(Texts::PPKey_CharacterInventorysDict, R"({"0": 4242, "1": 1023, "3": 7, "9": 5})");
  store->SetInt(Texts::PPKey_InfinityBigMapIndex, 3);
  store->SetString(Texts::PPKey_GuideInfoDic, R"({"101": null, "102": {"Id": 102, "GuideState": 3}})");
  store->SetString(Texts::PPKey_QuestsDynamicInfoDic,
                   R"({"1": null, "2": {"Id": 2, "Progress": 4}, "77": {"Id": 77}})");
  // The text breaks off in the middle of an entry. The whole map is then dropped, including the
  // key 1001 that could still be read.
  store->SetString(Texts::PPKey_WeaponLevelDic, "{\"1001\": ");
  UserData::LoadUserData();

  EXPECT_EQ(UserData::SelectedActorId, StaticDatas::DefaultActorId);
  EXPECT_EQ(UserData::CurrentSelectedWeaponId, 1001);
  EXPECT_EQ(UserData::RegisterTime.Text(), "2026-06-15 10:30:00");
  EXPECT_EQ(UserData::LastLoginDate.Text(), "2026-06-14 00:00:00");
  EXPECT_EQ(UserData::LastEarningCycleTime, clock.Now().SecondsSinceYearOne());
  // Unknown weapons become the slot's default; a slot without one is emptied.
  EXPECT_EQ(UserData::CharacterInventorys.size(), 3u);
  EXPECT_EQ(*UserData::CharacterInventorys.Find(0), 1001);
  EXPECT_EQ(*UserData::CharacterInventorys.Find(1), 1023);
  EXPECT_EQ(*UserData::CharacterInventorys.Find(3), 1053);
  EXPECT_EQ(UserData::InfinityBigMapIndex, 0);
  EXPECT_EQ(UserData::QuestsDynamicInfoDic.size(), 1u);  // null and unknown dropped
  EXPECT_EQ(UserData::QuestsDynamicInfoDic.Find(2)->Progress, 4);
  EXPECT_EQ(UserData::GuideInfoDic.Find(102)->GuideState, GuideState::Finished);
  // Only steps 101 and 102 were in the store, and 101 was null. The load still gives every row of
  // the table an entry.
  EXPECT_EQ(UserData::GuideInfoDic.size(), StaticDatas::GuideStaticDatas.size());
  EXPECT_TRUE(UserData::WeaponLevelDic.empty());
  // Each text must occur in some warning. The semicolon in "record for 1;" keeps the quest's
  // warning from being confused with the one for guide step 101.
  for (const char* part :
       {"PPKey_SelectedActorId", "PPKey_RegisterTime", "PPKey_LastLoginDate", "PPKey_LastEarningCycleTime", "4242",
        "PPKey_InfinityBigMapIndex", "record for 1;", "PPKey_WeaponLevelDic", "record for 101"})
    EXPECT_TRUE(Warned(part)) << part;

  // The next save writes the repaired values over the damaged ones.
  UserData::SaveUserData();
  EXPECT_EQ(store->GetString(Texts::PPKey_WeaponLevelDic), "{}");
  EXPECT_EQ(store->GetString(Texts::PPKey_RegisterTime), "2026-06-15 10:30:00");
}

TEST_F(Profile, TheLoginCountStaysAtTheTopOfItsRange) {
  // One more start would take the counter past 2147483647, and signed overflow is undefined in
  // C++, so the load has to hold it at the limit.
  store->SetInt(Texts::PPKey_LoginTimes, std::numeric_limits<int32_t>::max());
  UserData::LoadUserData();
  EXPECT_EQ(UserData::LoginTimes, std::numeric_limits<int32_t>::max());
  EXPECT_EQ(store->GetInt(Texts::PPKey_LoginTimes), std::numeric_limits<int32_t>::max());
}

TEST_F(Profile, LoadRulesOfSlotsSettingsAndAutomaticFire) {
  store->SetInt(Texts::PPKey_CurrentSelectedSlotId, 3);
  // An empty list of owned slots counts as missing and takes the default 0 and 3, unlike the empty
  // inventory map below.
  store->SetString(Texts::PPKey_SlotOwnedList, "[]");
  store->SetString(Texts::PPKey_CharacterInventorysDict, "{}");
  UserData::LoadUserData();
  EXPECT_EQ(UserData::CurrentSelectedSlotId, 0);
  EXPECT_EQ(UserData::SlotOwnedList, (std::vector<int>{0, 3}));
  EXPECT_TRUE(UserData::CharacterInventorys.empty());  // a stored empty map stays empty

  UserData::IsAUTOFire = true;
  UserData::IsCenterCrosshair = false;
  UserData::SaveUserData();
  // Automatic fire is stored only once HasChangedAUTOFire is set. Until then the key stays absent,
  // although the field is already true.
  EXPECT_FALSE(store->HasKey(Texts::PPKey_IsAUTOFire));
  UserData::HasChangedAUTOFire = true;
  UserData::SaveUserData();
  EXPECT_EQ(store->GetInt(Texts::PPKey_IsAUTOFire), 1);
  Restart();
  EXPECT_TRUE(UserData::IsAUTOFire);
  // It was false at both saves and is true after the restart, so the load does not carry the
  // switched-off setting over.
  EXPECT_TRUE(UserData::IsCenterCrosshair);
}

TEST_F(Profile, TheLanguageFollowsTheDeviceUntilThePlayerChooses) {
  struct Case {
    int device;
    bool chosen;
    int stored;
    GameLanguage expected;
  };
  // Rows four and five differ only in the chosen flag: with device 40 and stored 10, the device
  // decides (CN) until the flag is set, then the stored value does (EN).
  const Case cases[] = {{41, false, 0, GameLanguage::CT}, {6, false, 0, GameLanguage::CN},
                        {17, false, 0, GameLanguage::EN}, {40, false, 10, GameLanguage::CN},
                        {40, true, 10, GameLanguage::EN}, {10, true, 41, GameLanguage::CT}};
  for (const Case& c : cases) {
    // Without this, a language stored by an earlier row would leak into the next one. A stored
    // value of 0 means that the key is not written at all.
    store->DeleteAll();
    deviceLanguage = c.device;
    if (c.stored) store->SetInt(Texts::PPKey_CurrentLanguage, c.stored);
    store->SetInt(Texts::PPKey_HasChangeLanguage, c.chosen ? 1 : 0);
    UserData::LoadUserData();
    EXPECT_EQ(GameDataManager::GameLanguage, c.expected) << c.device << " " << c.stored;
  }
  // The last row left 41 in the store, marked as chosen. EN after the restart shows that the
  // change replaced it, with no SaveUserData call in the test.
  UserData::ChangeLanguage(10);
  Restart();
  EXPECT_EQ(GameDataManager::GameLanguage, GameLanguage::EN);
}

TEST_F(Profile, GuideStatesAreRecomputedFromFinishedSteps) {
  // Steps 1 (no predecessor), 2 after 1, 3 after 2 and closed by 9 at load, 9 alone.
  auto step = [](int id, int preId, int closedBy) {
    GuideStaticData data;
    data.Id = id;
    data.PreId = preId;
    data.ClosedByIdOnInit = closedBy;
    return data;
  };
  // Loaded entries point into this table, so after replacing it the profile must be loaded again
  // before its guide entries are read.
  StaticDatas::GuideStaticDatas = {step(1, 0, 0), step(2, 1, 0), step(3, 2, 9), step(9, 0, 0)};
  store->SetString(Texts::PPKey_GuideInfoDic,
                   R"({"9": {"Id": 9, "GuideState": 3}, "1": {"Id": 1, "GuideState": 3},)"
                   R"( "2": {"Id": 2, "GuideState": 3, "StaticData": {"Id": 2, "Name": "old copy"}},)"
                   R"( "3": {"Id": 3, "GuideState": 2}, "50": {"Id": 50, "GuideState": 1}})");
  UserData::LoadUserData();
  EXPECT_EQ(UserData::GuideInfoDic.size(), 4u);  // step 50 left the table
  // Stored as 2, but its row names 9 as the closing step and 9 is stored as finished (3), so the
  // load finishes step 3 as well.
  EXPECT_EQ(UserData::GuideInfoDic.Find(3)->GuideState, GuideState::Finished);
  // The address is compared, not the content: the link must lead to the live row at index 2, never
  // to a copy read from the store.
  EXPECT_EQ(UserData::GuideInfoDic.Find(3)->StaticData, &StaticDatas::GuideStaticDatas[2]);

  store->SetString(Texts::PPKey_GuideInfoDic, R"({"2": {"Id": 2, "GuideState": 4}})");
  UserData::LoadUserData();
  // Step 1 has no record and no predecessor, so it opens. Step 2 waits for step 1, which is not
  // finished, so its stored 4 does not count.
  EXPECT_EQ(UserData::GuideInfoDic.Find(1)->GuideState, GuideState::Active);
  EXPECT_EQ(UserData::GuideInfoDic.Find(2)->GuideState, GuideState::Deactive);
  // The table is static and outlives the test, so it is put back for the tests that follow. An
  // ASSERT above would return early and skip this.
  StaticDatas::GuideStaticDatas = StaticDatas::DefaultGuideStaticDatas();
}

TEST_F(Profile, ClearingTheProfileRestoresTheEndlessMap) {
  UserData::LoadUserData();
  UserData::Coin = 50;
  UserData::SaveUserData();
  BigMapInfo& endless = GameDataManager::BigMapInfos.back();
  // Overwrites the last map with the second one's data, so that the checks below can tell a
  // restored map from one that was never touched.
  endless.CloneBigMap(GameDataManager::BigMapInfos[1]);
  endless.UnlockLevel = 1;
  UserData::AddAccumulativeBattleTime(10);
  UserData::ClearUserData();
  // Fetches the last map again instead of using the reference above, which would dangle if
  // clearing rebuilds the list.
  EXPECT_EQ(GameDataManager::BigMapInfos.back().UnlockLevel, 0);
  EXPECT_EQ(GameDataManager::BigMapInfos.back().Id, 3);
  EXPECT_EQ(UserData::Coin, 0);
  EXPECT_EQ(UserData::AccumulativeBattleTime, 0);
  // A load over the old store would have counted up to 2, so 1 means that the profile starts over
  // as on a first start.
  EXPECT_EQ(UserData::LoginTimes, 1);
}

}  // namespace
}  // namespace duskline::test
