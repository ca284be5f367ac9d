// The shipped tables load, agree with each other and with the constants, and share records by reference.

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <set>

#include "game/data/DataFixture.h"
#include "game/data/GameDataManager.h"
#include "game/data/StaticDatas.h"

namespace duskline {
namespace {

class ShippedTables : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { test::LoadShippedTables(); }
  static void TearDownTestSuite() { GameDataManager::Clear(); }

  static std::vector<int> NamedWeaponIds() {
    std::vector<int> ids = StaticDatas::FixedTrialWeaponIds;
    for (const auto& [slot, id] : StaticDatas::DefaultWeaponIdDic) ids.push_back(id);
    for (const auto& [slot, id] : StaticDatas::DefualtSpecialSlotWeaponDic) ids.push_back(id);
    for (const RewardInfo& reward : StaticDatas::LoginRewards)
      if (reward.Type == RewardType::Weapon) ids.push_back(reward.WeaponId);
    ids.push_back(StaticDatas::DefualtGrenadeWeaponId);
    ids.push_back(StaticDatas::BoomWeaponInfoId);
    return ids;
  }
};

TEST_F(ShippedTables, EveryWeaponTheConstantsNameHasARecordAndLevels) {
  for (int id : NamedWeaponIds()) {
    EXPECT_NE(GameDataManager::FindWeaponInfo(id), nullptr) << id;
    EXPECT_NE(GameDataManager::GetWeaponLevelInfo(id, 0), nullptr) << id;
  }
  for (const WeaponInfo& weapon : GameDataManager::WeaponInfos) {
    for (int buffId : weapon.BuffIds) EXPECT_NE(GameDataManager::FindBuffData(buffId), nullptr) << weapon.ID;
    if (!weapon.NoShowInLib) {
      // Five stars need 61 levels.
      EXPECT_GE(GameDataManager::WeaponLevelInfos.Find(weapon.ID)->size(), 61u) << weapon.ID;
    }
  }
}

TEST_F(ShippedTables, EveryActorSurvivorAndBuffTheTablesAndConstantsNameExists) {
  std::vector<int> actorIds = {StaticDatas::DefaultActorId, StaticDatas::DroneId};
  actorIds.insert(actorIds.end(), StaticDatas::RandomEnemyRoleIdList.begin(), StaticDatas::RandomEnemyRoleIdList.end());
  actorIds.insert(actorIds.end(), StaticDatas::RandomBossRoleIdList.begin(), StaticDatas::RandomBossRoleIdList.end());
  for (const auto* library : {&GameDataManager::LevelInfos, &GameDataManager::BossInfos})
    for (const WaveInfo& wave : *library)
      for (const SpawnInfo& entry : wave.SpawnInfos) actorIds.push_back(entry.Actor);
  for (const SpecialEnemySpawnInfo& special : GameDataManager::SpecialEnemySpawnInfos)
    actorIds.insert(actorIds.end(), special.CanUseActorIds.begin(), special.CanUseActorIds.end());
  for (const auto& [id, rescue] : GameDataManager::RescueInfoDic) actorIds.push_back(rescue.ActorId);
  for (int id : actorIds) EXPECT_NE(GameDataManager::FindActorInfo(id), nullptr) << id;

  EXPECT_NE(GameDataManager::FindRescueInfo(StaticDatas::FirstLevelRescueId), nullptr);
  std::vector<int> buffIds = StaticDatas::DefaultBuffAttachedIds;
  for (const auto* list : {&StaticDatas::AssignDropPropIds, &StaticDatas::DropPropBuffIds, &StaticDatas::RescueBuffIds})
    buffIds.insert(buffIds.end(), list->begin(), list->end());
  for (const auto& [id, rescue] : GameDataManager::RescueInfoDic)
    if (rescue.BuffId > 0) buffIds.push_back(rescue.BuffId);
  for (int id : buffIds) EXPECT_NE(GameDataManager::FindBuffData(id), nullptr) << id;
  EXPECT_EQ(GameDataManager::SpecialEnemySpawnInfoDicByActorType.size(), 3u);
}

TEST_F(ShippedTables, TheCampaignAddsUpAndTheEndlessMapHasPartners) {
  const auto& maps = GameDataManager::BigMapInfos;
  ASSERT_EQ(maps.size(), 7u);
  int unlock = 0;
  for (const BigMapInfo& map : maps) {
    EXPECT_EQ(map.UnlockLevel, unlock) << map.ShowName;
    unlock += map.WaveCount;
  }
  EXPECT_EQ(maps.front().ShowName, "Main Street");
  EXPECT_EQ(maps.front().WaveCount, 5);
  EXPECT_TRUE(maps.back().Infinity);
  EXPECT_GT(GameDataManager::InfinityRandomBigMapIndexs.size(), 1u);
  EXPECT_GE(GameDataManager::LevelInfos.size(), static_cast<size_t>(maps.front().WaveCount));
  for (int bucket = 0; bucket < 3; ++bucket) {
    EXPECT_FALSE(GameDataManager::RandomSubLevelLibrary[bucket].empty()) << bucket;
    EXPECT_FALSE(GameDataManager::RandomBossLevelLibrary[bucket].empty()) << bucket;
  }
}

TEST_F(ShippedTables, TheTutorialWeaponsComeFirstInTheirSlots) {
  EXPECT_EQ(GameDataManager::WeaponDicBySlot.Find(0)->front()->ID, 1001);
  EXPECT_EQ(GameDataManager::WeaponDicBySlot.Find(1)->front()->ID, 1023);
  // The first upgrade of the middle weapon is affordable early.
  EXPECT_LE(GameDataManager::GetWeaponLevelInfo(1023, 0)->Coins, 200);
}

// The weapons a player can own show between them every type, grade, feature, shop attribute and way of unlocking: a
// value no weapon uses is a part of the shop and of the battle nobody ever sees.
TEST_F(ShippedTables, TheOwnableWeaponsUseEveryTypeGradeFeatureAttributeAndUnlock) {
  std::set<int> types, grades, features, attributes, unlocks;
  for (const WeaponInfo& weapon : GameDataManager::WeaponInfos) {
    if (weapon.NoShowInLib) continue;
    types.insert(static_cast<int>(weapon.Type));
    grades.insert(static_cast<int>(weapon.Grade));
    unlocks.insert(static_cast<int>(weapon.UnlockType));
    for (int bit = 1; bit <= static_cast<int>(WeaponFeatureType::Through); bit <<= 1)
      if (weapon.FeatureMask & bit) features.insert(bit);
    // The detail panel always shows attack and reload; the three attribute rows show the rest.
    for (WeaponAttrType shown :
         {WeaponAttrType::Attack, WeaponAttrType::Reload, weapon.Attr1Type, weapon.Attr2Type, weapon.Attr3Type})
      if (shown != WeaponAttrType::None) attributes.insert(static_cast<int>(shown));
  }
  auto range = [](int first, int last) {
    std::set<int> all;
    for (int v = first; v <= last; ++v) all.insert(v);
    return all;
  };
  EXPECT_EQ(types, range(0, static_cast<int>(WeaponMasterType::Explosive)));
  EXPECT_EQ(grades, range(0, static_cast<int>(WeaponGrade::Special)));
  EXPECT_EQ(features, (std::set<int>{1, 2, 4, 8}));
  EXPECT_EQ(attributes, range(1, static_cast<int>(WeaponAttrType::AdsorptionDuration)));
  // None is no way of getting a weapon: one that has it can never be had.
  EXPECT_EQ(unlocks, range(1, static_cast<int>(WeaponUnlockType::Quest)));
}

// The Rooftops lend the sniper rifle at the level the player raised it to, for sub-levels 14 to 17 (player levels 13
// to 16), where each of its shots costs seconds of slowed time: unraised it needs many body shots a zombie, raised
// three times one.
TEST_F(ShippedTables, TheRoofsRifleNeedsManyShotsUnraisedAndOneOnceRaised) {
  const BigMapInfo& roofs = GameDataManager::BigMapInfos[2];
  ASSERT_TRUE(roofs.SniperMode);
  int rifle = 0;
  for (const auto& [slot, id] : roofs.AssignSlotWeaponDic) rifle = id;
  int weakest = std::numeric_limits<int>::max();
  int strongest = 0;
  for (const WaveInfo& wave : GameDataManager::LevelInfos)
    for (const SpawnInfo& entry : wave.SpawnInfos) {
      const ActorInfo* actor = GameDataManager::FindActorInfo(entry.Actor);
      if (!actor || actor->IsBoss) continue;
      for (int level = roofs.UnlockLevel; level < roofs.UnlockLevel + roofs.WaveCount; ++level) {
        const int n = level + 1;
        const int sections = (n + StaticDatas::EnemyHPLevelSection - 1) / StaticDatas::EnemyHPLevelSection;
        const int health =
            static_cast<int>(StaticDatas::EnemyHpDynamicFactor *
                             static_cast<float>(actor->HP + static_cast<int>(StaticDatas::EnemyHPFactor *
                                                                             static_cast<float>(n * sections))));
        weakest = std::min(weakest, health);
        strongest = std::max(strongest, health);
      }
    }
  ASSERT_GT(strongest, 0);
  EXPECT_EQ(GameDataManager::FindWeaponInfo(rifle)->LevelAttackGrow, 0);
  EXPECT_LT(GameDataManager::GetWeaponLevelInfo(rifle, 0)->Attack * 5, weakest);
  EXPECT_GE(GameDataManager::GetWeaponLevelInfo(rifle, 3)->Attack, strongest);
}

TEST_F(ShippedTables, IndexesHoldTheTablesOwnRecords) {
  for (WeaponInfo& weapon : GameDataManager::WeaponInfos)
    if (*GameDataManager::WeaponInfoDic.Find(weapon.ID) != &weapon) ADD_FAILURE() << weapon.ID;
  for (const auto& [slot, weapons] : GameDataManager::WeaponDicBySlot)
    for (const WeaponInfo* w : weapons) EXPECT_EQ(w, GameDataManager::FindWeaponInfo(w->ID));
  for (BuffData& buff : GameDataManager::BuffDatas) EXPECT_EQ(GameDataManager::FindBuffData(buff.Id), &buff);
  for (TalentInfo& talent : GameDataManager::Talents) {
    const TalentInfo* found = talent.TalentType == TalentType::Training
                                  ? GameDataManager::GetTalentTrainingInfoById(talent.Id)
                                  : GameDataManager::GetTalentStudyInfoById(talent.Id);
    EXPECT_EQ(found, &talent);
  }
  // A gun writes its weapon's record in place; every reader sees it.
  WeaponInfo* pistol = GameDataManager::FindWeaponInfo(1001);
  pistol->MagazineSize = 77;
  EXPECT_EQ(GameDataManager::WeaponInfos.front().MagazineSize, 77);
  EXPECT_EQ(GameDataManager::IndexOfBigMap(&GameDataManager::BigMapInfos[3]), 3);
  // Loading again keeps every record where it is.
  std::string error;
  EXPECT_TRUE(GameDataManager::LoadStaticDatas(error));
  EXPECT_EQ(GameDataManager::FindWeaponInfo(1001), pistol);
}

}  // namespace
}  // namespace duskline
