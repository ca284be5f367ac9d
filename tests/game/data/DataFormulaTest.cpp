// The formulas give the worked figures in single precision, and the indexes sort as the shop and spawner expect.

#include <gtest/gtest.h>

#include <limits>

#include "DataFixture.h"
#include "game/core/GameRandom.h"
#include "game/data/BattleEventRecords.h"

namespace duskline::test {
namespace {

// Checks the number formulas, the indexes built on loading and the record defaults against figures
// worked out by hand. The plain tests call static functions of GameDataManager and StaticDatas
// directly and lean on the compiled-in constants. The GameDataIndexes tests write JSON into the
// fixture's tables, call Load and then look at the static indexes, with a Clear before a second
// load. Constants, the language and the random generator are shared static state, so a change in
// one test can reach the tests after it.
TEST(GameDataFormulas, GradeRescalingRoundsInSinglePrecision) {
  struct Case {
    WeaponGrade grade;
    int attack, coins;
    int wantAttack, wantCoins;
  };
  // Products are taken in float and rounded up, so the last bit decides. 50 x 0.6f is about
  // 30.000002 and gives 31. Near 600 floats lie about 0.00006 apart, so 1000 x 0.6f becomes
  // exactly 600 and stays there; the same product in double would give 601.
  const Case cases[] = {
      {WeaponGrade::Special, 100, 100, 61, 85},       // 100 x 0.6f lies just above 60.
      {WeaponGrade::Special, 1000, 0, 600, 0},        //
      {WeaponGrade::Special, 50, -5, 31, -5},         // Zero and negative prices stay.
      {WeaponGrade::Superior, 100, 100, 100, 100},    //
      {WeaponGrade::Rare, 100, 100, 120, 120},        //
      {WeaponGrade::Epic, 100, 0, 144, 0},            //
      {WeaponGrade::Legendary, 100, 1000, 172, 1728}  // 1.2f^3 x 1000 lies just above 1728.
  };
  for (const Case& c : cases) {
    WeaponInfo weapon;
    weapon.Grade = c.grade;
    WeaponLevelInfo level;
    level.LV = 1;
    level.Attack = c.attack;
    level.Coins = c.coins;
    level.Diamond = c.coins;
    GameDataManager::RescaleWeaponLevel(weapon, level);
    EXPECT_EQ(level.Attack, c.wantAttack) << static_cast<int>(c.grade) << " " << c.attack;
    EXPECT_EQ(level.Coins, c.wantCoins) << static_cast<int>(c.grade) << " " << c.coins;
    EXPECT_EQ(level.Diamond, c.wantCoins);
  }
  // The weapon's own AttackFactor scales attack too: 11 x 1.5 = 16.5, which rounds up to 17.
  WeaponInfo factored;
  factored.AttackFactor = 1.5f;
  WeaponLevelInfo level;
  level.Attack = 11;
  GameDataManager::RescaleWeaponLevel(factored, level);
  EXPECT_EQ(level.Attack, 17);
}

TEST(GameDataFormulas, FiveStarLevelsDoubleTheirMagazine) {
  WeaponInfo weapon;
  // LV counts from 1, so LV 61 is the first five-star level and 60 the last one below it.
  // ExitReloadAmmo takes the magazine before doubling, which is why it stays 30 in each case.
  for (auto [lv, want] : {std::pair{60, 30}, {61, 60}, {100, 60}}) {
    WeaponLevelInfo level;
    level.LV = lv;
    level.Ammo = 30;
    GameDataManager::RescaleWeaponLevel(weapon, level);
    EXPECT_EQ(level.Ammo, want) << lv;
    EXPECT_EQ(level.ExitReloadAmmo, 30);
  }
  // The index counts from 0, one less than LV, so index 60 here is the LV 61 above. The pairs sit
  // on both sides of the steps at 5, 15 and 60, and 250 shows that the stars stop at five.
  for (auto [index, stars] : {std::pair{0, 1}, {4, 1}, {5, 2}, {14, 2}, {15, 3}, {59, 4}, {60, 5}, {250, 5}})
    EXPECT_EQ(GameDataManager::CalculateStarByLevel(index), stars) << index;
}

TEST(GameDataFormulas, TalentTraining) {
  struct Case {
    int level, hp, attack;
    float headShot;
    int price;  ///< At rescue total level - 1.
  };
  // Health and attack grow with the level times a tier that rises every 20 levels: level 21 is in
  // tier 2, so 5 x 21 x 2 = 210 and 2 x 21 x 2 = 84. The headshot bonus adds 0.01 for each started
  // group of five levels, so level 6 has 0.02 and level 21 has 0.05.
  for (const Case& c : {Case{1, 5, 2, 0.01f, 10}, Case{6, 30, 12, 0.02f, 112}, Case{21, 210, 84, 0.05f, 1945}}) {
    EXPECT_EQ(StaticDatas::CalculateTalentTrainingHp(c.level), c.hp) << c.level;
    EXPECT_EQ(StaticDatas::CalculateTalentTrainingAttack(c.level), c.attack) << c.level;
    EXPECT_FLOAT_EQ(StaticDatas::CalculateTalentTrainingHeadShotFactor(c.level), c.headShot) << c.level;
    EXPECT_EQ(StaticDatas::CalculaeTalentTrainingBuyPrice(c.level - 1), c.price) << c.level;
  }
}

TEST(GameDataFormulas, TalentTrainingPriceHoldsAtTheTopForAnyConfiguredFactor) {
  // The factors come from the remote configuration: a huge one gives the dearest price, never a wrapped one.
  const float factor = StaticDatas::TalentTrainingPriceHpFactor;
  const int dan = StaticDatas::GeneralFormulaGrowDan;
  StaticDatas::TalentTrainingPriceHpFactor = 1e30f;
  StaticDatas::GeneralFormulaGrowDan = 1;
  // The float price is far outside the int range, where a plain conversion has no defined result,
  // so the limit must be applied before converting.
  EXPECT_EQ(StaticDatas::CalculaeTalentTrainingBuyPrice(5), std::numeric_limits<int>::max());
  // With one level per tier the tier equals the level. 60000 x 60000 is 3.6 billion, already above
  // the int limit of 2147483647.
  EXPECT_EQ(StaticDatas::CalculateTalentTrainingHp(60000), std::numeric_limits<int>::max()) << "60000 x 60000 levels";
  // These constants are static and would otherwise change the figures of later tests. The checks
  // above are EXPECTs, which do not return on failure, so the restore is still reached.
  StaticDatas::TalentTrainingPriceHpFactor = factor;
  StaticDatas::GeneralFormulaGrowDan = dan;
}

TEST(GameDataFormulas, EarningsAndKillCoins) {
  // The rate is 5 coins for each started group of ten levels counted from 0, so level 9 still
  // earns 5 and level 10 earns 10. The maximum is the rate times 4320 cycles: 15 x 4320 = 64800.
  for (auto [level, perCycle, max] :
       {std::tuple{0, 5, 21600}, {9, 5, 21600}, {10, 10, 43200}, {19, 10, 43200}, {25, 15, 64800}}) {
    EXPECT_EQ(GameDataManager::GetEarningCoinPerCycle(level), perCycle) << level;
    EXPECT_EQ(GameDataManager::GetEarningMaxCoin(level), max) << level;
  }
  // The first values follow 1 + level / 3 in whole numbers, but the growth then flattens: level 30
  // gives 9 where that rule would give 11.
  for (auto [level, coins] : {std::pair{0, 1}, {2, 1}, {3, 2}, {5, 2}, {8, 3}, {30, 9}, {100, 26}})
    EXPECT_EQ(GameDataManager::GetBaseEnemyDropCoinCount(level), coins) << level;
}

TEST(GameDataFormulas, SurvivorChanceBySubLevel) {
  struct Case {
    int map, waves, subLevel;
    float chance;
  };
  // On map 0 the survivor is certain at sub-level 2 and absent at 1 and 3. On later maps the
  // chance runs from 0.04 at the first sub-level to 0.8 at the last. Maps with one wave or none
  // have no span to divide by and must give the starting 0.04.
  const Case cases[] = {{0, 5, 2, 1.0f},  {0, 5, 1, 0.0f},  {0, 5, 3, 0.0f}, {1, 10, 0, 0.04f},
                        {1, 10, 9, 0.8f}, {3, 1, 0, 0.04f}, {3, 0, 2, 0.04f}};
  for (const Case& c : cases)
    EXPECT_FLOAT_EQ(StaticDatas::GetSurvivalSubWaveProb(c.map, c.waves, c.subLevel), c.chance) << c.map << c.waves;
  // Sub-level 5 of 0 to 9 lies 5/9 of the way along: 0.04 + 0.76 x 5/9 is about 0.462.
  EXPECT_NEAR(StaticDatas::GetSurvivalSubWaveProb(1, 10, 5), 0.462f, 0.0005f);
}

TEST(GameDataFormulas, SpecialEnemyChanceByLevel) {
  const ActorRollInfo fly = StaticDatas::SpecialEnemyRollInfos[0];
  EXPECT_FALSE(fly.IsActive(4));
  EXPECT_TRUE(fly.IsActive(5));
  EXPECT_FLOAT_EQ(fly.Chance(5), 0.0135f);
  EXPECT_FLOAT_EQ(fly.Chance(6), 0.0142f);
  // Unlimited growth of 0.0007 a level would give 0.0135 + 195 x 0.0007 = 0.15, so this checks the
  // cap.
  EXPECT_FLOAT_EQ(fly.Chance(200), 0.08f);
  ActorRollInfo fixed = fly;
  // A step of 0 cannot be divided by; it means that the chance stays at its starting value on
  // every level.
  fixed.Step = 0;
  EXPECT_FLOAT_EQ(fixed.Chance(90), 0.0135f);
  // A negative step makes the chance grow towards lower levels: level 4 is six steps from the
  // start at 10, so 6 x 0.01 = 0.06.
  ActorRollInfo falling{EnemyType::Bomb, 10, -1, 0.01f, 0.0f, 0.5f, false};
  EXPECT_FLOAT_EQ(falling.Chance(10), 0.0f);
  EXPECT_FLOAT_EQ(falling.Chance(4), 0.06f);
  ActorRollInfo twoLevels = fly;
  // Only whole steps count: (8 - 5) / 2 gives 1, so the chance rises by a single 0.0007.
  twoLevels.Step = 2;
  EXPECT_FLOAT_EQ(twoLevels.Chance(8), 0.0135f + 0.0007f);
}

TEST(GameDataFormulas, DropBuffsFollowTheFixedListFirst) {
  GameRandom().Seed(3);
  // The counter is passed by reference and goes up with each call. 19 still picks from the fixed
  // list; 20 is past its end, so the next id is drawn at random from DropPropBuffIds.
  int shown = 19;
  EXPECT_EQ(StaticDatas::GetRandomDropBuffId(shown), 20045);
  EXPECT_EQ(shown, 20);
  int drawn = StaticDatas::GetRandomDropBuffId(shown);
  EXPECT_NE(std::find(StaticDatas::DropPropBuffIds.begin(), StaticDatas::DropPropBuffIds.end(), drawn),
            StaticDatas::DropPropBuffIds.end());
  EXPECT_EQ(shown, 21);
  EXPECT_EQ(StaticDatas::DropPropBuffIds.size(), 54u);
  EXPECT_EQ(StaticDatas::RescueBuffIds.size(), 52u);
  EXPECT_EQ(StaticDatas::TouchMoveFactor(false, 120), 80);
  EXPECT_EQ(StaticDatas::TouchMoveFactor(true, 120), 120);
}

using GameDataIndexes = DataFixture;

TEST_F(GameDataIndexes, WavesGoToBucketsBySize) {
  // Builds the JSON of one wave with equal spawn entries. The comma goes before each entry but the
  // first, since JSON allows none after the last.
  auto waveOf = [](int entries, int actor, int total) {
    std::string s = R"({"SpawnInfos": [)";
    for (int i = 0; i < entries; ++i)
      s += (i ? "," : "") + std::string(R"({"Actor": )") + std::to_string(actor) + R"(, "Total": )" +
           std::to_string(total) + "}";
    return s + "]}";
  };
  // The entry counts stand on both sides of the bucket limits: 5 is the last of the first bucket,
  // 6 and 8 are in the middle one and 9 opens the third.
  tables["Levels"] =
      "[" + waveOf(5, 201, 1) + "," + waveOf(6, 201, 1) + "," + waveOf(8, 201, 1) + "," + waveOf(9, 201, 1) + "]";
  // Boss totals 3, 4, 8 and 9, with entries of non-bosses that add nothing.
  tables["Boss"] = "[" + waveOf(1, 301, 3) + "," + waveOf(2, 301, 2) + "," + waveOf(1, 301, 8) + "," +
                   waveOf(3, 301, 3) + "," + waveOf(9, 201, 5) + "]";
  ASSERT_TRUE(Load()) << error;
  using Buckets = std::vector<std::vector<int>>;
  EXPECT_EQ(GameDataManager::RandomSubLevelLibrary, (Buckets{{0}, {1, 2}, {3}}));
  // With IsBossGradeByTotal on, boss waves are sorted by their number of entries, as the ordinary
  // ones are: 1, 2, 1 and 3 entries go to the first bucket and 9 to the third.
  EXPECT_EQ(GameDataManager::RandomBossLevelLibrary, (Buckets{{0, 1, 2, 3}, {}, {4}}));
  GameDataManager::Clear();
  // With the flag off, the summed Total of the boss entries decides. It is changed between Clear
  // and Load so that the buckets are built anew under it.
  StaticDatas::IsBossGradeByTotal = false;
  ASSERT_TRUE(Load()) << error;
  // Wave 1 has two entries of 2 bosses, so 4 puts it in the middle bucket. Wave 4 has 45 enemies
  // but no boss, so it counts as 0 and joins the first.
  EXPECT_EQ(GameDataManager::RandomBossLevelLibrary, (Buckets{{0, 4}, {1, 2}, {3}}));
  ASSERT_EQ(GameDataManager::RandomSubLevelDic.size(), 3u);
  // At takes a position and not a key, so this checks the order of the entries as well.
  EXPECT_EQ(GameDataManager::RandomSubLevelDic.At(0).first, 15);
  EXPECT_EQ(GameDataManager::RandomSubLevelDic.At(2).second.size(), 3u);
}

TEST_F(GameDataIndexes, TheShopListsSortByUnlockLevelAndHideWhatItMust) {
  tables["Weapons"] = R"([
      {"ID": 10, "SlotLimit": 0, "UnlockType": 3, "UnlockLevel": 1},
      {"ID": 11, "SlotLimit": 0, "UnlockType": 1, "UnlockLevel": 20},
      {"ID": 12, "SlotLimit": 0, "UnlockType": 1, "UnlockLevel": 2, "Features": [1, 8], "FeatureMask": 2},
      {"ID": 13, "SlotLimit": 5, "NoShowInLib": true},
      {"ID": 12, "SlotLimit": 1, "UnlockType": 1}])";
  // No weapon here has level rows, and loading must still succeed.
  tables["WeaponLvUp"] = "{}";
  ASSERT_TRUE(Load()) << error;
  EXPECT_EQ(GameDataManager::WeaponIds, (std::vector<int>{10, 11, 12, 13, 12}));
  // Two records share id 12. Both stay in the table and in WeaponIds, but a lookup by id reaches
  // the later one.
  EXPECT_EQ(GameDataManager::FindWeaponInfo(12), &GameDataManager::WeaponInfos[4]) << "the last record of an id";
  // The listed features are added to the mask given in the record: 1 | 8 | 2 = 11.
  EXPECT_EQ(GameDataManager::WeaponInfos[2].FeatureMask, 11);
  std::vector<int> slot0;
  for (const WeaponInfo* w : *GameDataManager::WeaponDicBySlot.Find(0)) slot0.push_back(w->ID);
  // Weapon 10 has the lowest UnlockLevel and still comes last, because its UnlockType is 3 and not
  // 1. The earlier record 12 keeps its place in slot 0 although the id now leads to the later one.
  EXPECT_EQ(slot0, (std::vector<int>{12, 11, 10}));
  ASSERT_NE(GameDataManager::WeaponDicBySlot.Find(5), nullptr);
  // A hidden weapon still creates its slot, so a reader finds an empty list there rather than
  // null. Lookup by id is not affected by hiding.
  EXPECT_TRUE(GameDataManager::WeaponDicBySlot.Find(5)->empty());
  EXPECT_NE(GameDataManager::FindWeaponInfo(13), nullptr);
}

TEST_F(GameDataIndexes, MaximaStayAtTheirStartWhenNothingExceedsThem) {
  tables["WeaponLvUp"] = R"({"1": [{"LV": 1, "Reload": 100, "Attack": 0}]})";
  ASSERT_TRUE(Load()) << error;
  EXPECT_EQ(GameDataManager::WeaponMaxAttack, 1);
  // The reload time is ReloadDuration divided by Reload, so a Reload of 100 makes it short and the
  // maximum keeps its start of 0.1.
  EXPECT_FLOAT_EQ(GameDataManager::WeaponMaxReload, 0.1f);
  EXPECT_EQ(GameDataManager::WeaponMaxSingleNumber, 0);
  GameDataManager::Clear();
  // BulletBuffProb is one field for several effects, and the weapon's attribute types decide which
  // maximum it counts towards: type 3 for frozen, type 6 for ignite. The longest reload is 3 / 1.5
  // = 2.
  tables["Weapons"] = R"([{"ID": 1, "ReloadDuration": 3, "Attr2Type": 3}, {"ID": 2, "Attr1Type": 6}])";
  tables["WeaponLvUp"] = R"({"1": [{"LV": 1, "Reload": 1.5, "Attack": 40, "BulletBuffProb": 0.3}],
                             "2": [{"LV": 1, "Reload": 1, "BulletBuffProb": 0.2, "LaserCount": 4}]})";
  ASSERT_TRUE(Load()) << error;
  EXPECT_EQ(GameDataManager::WeaponMaxAttack, 40);
  EXPECT_FLOAT_EQ(GameDataManager::WeaponMaxReload, 2.0f);
  EXPECT_FLOAT_EQ(GameDataManager::WeaponMaxFrozenProb, 0.3f);
  EXPECT_FLOAT_EQ(GameDataManager::WeaponMaxIgniteProb, 0.2f);
  EXPECT_EQ(GameDataManager::WeaponMaxLaserCount, 4);
}

TEST_F(GameDataIndexes, MapsSplitARunningLevelAndTheEndlessMapBorrowsOthers) {
  tables["BigMapData"] = R"([{"WaveCount": 10}, {"WaveCount": 10}, {"WaveCount": 15, "Infinity": true}])";
  ASSERT_TRUE(Load()) << error;
  struct Case {
    int total;
    bool containsEqual;
    int bigLevel, rest;
  };
  // bigLevel counts from 1. A total equal to a map's wave count is the end of that map, or with
  // containsEqual the start of the next. The last map takes all that is left: 45 - 10 - 10 = 25,
  // more than its own 15 waves.
  for (const Case& c : {Case{10, false, 1, 10}, Case{10, true, 2, 0}, Case{45, false, 3, 25}, Case{0, true, 1, 0}}) {
    int bigLevel = 0;
    EXPECT_EQ(GameDataManager::ExchangeTotalLevelToBigSub(c.total, c.containsEqual, bigLevel), c.rest) << c.total;
    EXPECT_EQ(bigLevel, c.bigLevel) << c.total;
  }
  GameRandom().Seed(1);
  EXPECT_EQ(GameDataManager::GetInfinityRandomBigMapIndex(), 2) << "only the last map shares its count";
  GameDataManager::Clear();
  // The draw picks among maps with the last map's wave count and leaves out the last itself, so
  // index 3 must not come up. No map is marked Infinity here, so position decides. In the table
  // before, the last map had no partner and was returned itself.
  tables["BigMapData"] = R"([{"WaveCount": 5}, {"WaveCount": 8}, {"WaveCount": 8}, {"WaveCount": 8}])";
  ASSERT_TRUE(Load()) << error;
  for (int i = 0; i < 50; ++i) {
    int index = GameDataManager::GetInfinityRandomBigMapIndex();
    EXPECT_TRUE(index == 1 || index == 2) << index;
  }
}

TEST(GameDataRecords, CloneCopiesDeeplyAndReplacesPrefilledLists) {
  AIConfig source;
  source.BTNames = {"Chase"};
  ActorInfo actor;
  actor.AIConfig = source;
  actor.SpawnPointGroup = "7";
  ActorInfo copy = GameDataManager::Clone(actor);
  ASSERT_TRUE(copy.AIConfig.has_value());
  EXPECT_EQ(copy.AIConfig->BTNames, std::vector<std::string>{"Chase"});
  EXPECT_EQ(copy.SpawnPointGroup, "7");
  // An absent optional part must stay absent and not turn into a default record.
  EXPECT_FALSE(GameDataManager::Clone(ActorInfo{}).AIConfig.has_value());
  BuffData buff;
  buff.AffectPercent = 0.1f;
  buff.TriggerEvents = {BuffTriggerEvent::OnHit};
  BuffData buffCopy = GameDataManager::Clone(buff);
  EXPECT_EQ(buffCopy.AffectPercent, 0.1f);
  // The copy's list must equal the source's. A clone that added to entries a new BuffData already
  // holds would end up with more.
  EXPECT_EQ(buffCopy.TriggerEvents, buff.TriggerEvents);
}

TEST(GameDataRecords, LanguageColumnsDoNotFallBack) {
  WeaponInfo weapon;
  weapon.CNName = "守望者";
  weapon.CTName = "守望者T";
  GameDataManager::GameLanguage = GameLanguage::EN;
  // A missing column gives an empty name, even though the other two languages have one.
  EXPECT_EQ(weapon.RealName(), "");
  GameDataManager::GameLanguage = GameLanguage::CT;
  EXPECT_EQ(weapon.RealName(), "守望者T");
  GameDataManager::GameLanguage = GameLanguage::CN;
  EXPECT_EQ(weapon.RealName(), "守望者");
  BigMapInfo map;
  map.ShowName = "Harbour";
  // The language is still CN here, and ShowName does not stand in for the missing CN text.
  EXPECT_EQ(map.RealShowName(), "");
}

TEST(GameDataRecords, AbsentMembersKeepTheirDefaults) {
  dusk::Json json;
  ASSERT_TRUE(dusk::Json::Parse(R"({"RewardType": 6})", json));
  InterveneReward reward;
  dusk::ReadContext ctx;
  ctx.strict = false;
  ASSERT_TRUE(dusk::ReadRecord(json, reward, ctx));
  EXPECT_EQ(reward.InterveneAssignFactor, -1.0f);
  EXPECT_EQ(reward.EnemyMaxCount, -1);
  ASSERT_TRUE(dusk::Json::Parse(R"({"Type": 5, "Id": 1001})", json));
  QuestRewardInfo quest;
  ASSERT_TRUE(dusk::ReadRecord(json, quest, ctx));
  EXPECT_EQ(quest.Count, 1);
  ASSERT_TRUE(dusk::Json::Parse(R"({"Id": 4, "Timelines": [{"CD": 2, "Bullet": {"Offset": [0, 1.5, 0.5]}}]})", json));
  TimelineInfo timeline;
  ASSERT_TRUE(dusk::ReadRecord(json, timeline, ctx));
  ASSERT_EQ(timeline.Timelines.size(), 1u);
  // A vector is written as an array of three numbers, and it is read here through two levels of
  // nested records.
  EXPECT_EQ(timeline.Timelines[0].Bullet.Offset, dusk::Vec3(0.0f, 1.5f, 0.5f));
  EXPECT_EQ(BattleRandomEventInfo{}.MaxShowTime, -1);
  BattleIntervene once;
  once.InterveneTimes = 2;
  // The argument is the number of times already applied, so a limit of 2 allows a call with 1 and
  // refuses one with 2. The default sets no such limit.
  EXPECT_TRUE(once.MayApply(1));
  EXPECT_FALSE(once.MayApply(2));
  EXPECT_TRUE(BattleIntervene{}.MayApply(1000));
}

}  // namespace
}  // namespace duskline::test
