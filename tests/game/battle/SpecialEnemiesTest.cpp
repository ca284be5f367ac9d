// The spawner's specials: which enemies become carried or bomb-carrying variants, the roll tables by player level,
// and where in a sub-level the air drop falls.

#include <algorithm>

#include "SpawnerFixture.h"
#include "game/battle/BalloonHandler.h"

namespace duskline::test {
namespace {

class SpecialEnemies : public SpawnerFixture {
 protected:
  void SetUp() override {
    SpawnerFixture::SetUp();
    savedRules_ = StaticDatas::SpecialEnemyRollInfos;
    savedDropBase_ = StaticDatas::PropDropProbBase;
    savedEnemyRoles_ = StaticDatas::RandomEnemyRoleIdList;
    savedBossRoles_ = StaticDatas::RandomBossRoleIdList;
  }
  void TearDown() override {
    StaticDatas::SpecialEnemyRollInfos = savedRules_;
    StaticDatas::PropDropProbBase = savedDropBase_;
    StaticDatas::RandomEnemyRoleIdList = savedEnemyRoles_;
    StaticDatas::RandomBossRoleIdList = savedBossRoles_;
    SpawnerFixture::TearDown();
  }

  /// A spawner whose set-up and variant choice the test calls directly.
  struct Probe final : EnemySpawner {
    using EnemySpawner::ChooseModelAndVariant;
    using EnemySpawner::DrawAirDrop;
    using EnemySpawner::InitRollTables;
    static void Describe(dusk::Schema<Probe>&) {}
  };
  Probe& MakeProbe() { return *w.Create("Probe").AddComponent<Probe>(); }

  void AddSpecial(EnemyType type, std::vector<int> actors, bool single) {
    SpecialEnemySpawnInfo& info = GameDataManager::SpecialEnemySpawnInfos.emplace_back();
    info.EnemyType = type;
    info.CanUseActorIds = std::move(actors);
    info.CanUseAnchorIds = {"1", "2"};
    info.IsSingleInWave = single;
  }
  void IndexSpecials() {
    for (SpecialEnemySpawnInfo& info : GameDataManager::SpecialEnemySpawnInfos)
      GameDataManager::SpecialEnemySpawnInfoDicByActorType[info.EnemyType] = &info;
  }

 private:
  std::vector<ActorRollInfo> savedRules_;
  float savedDropBase_ = 0;
  std::vector<int> savedEnemyRoles_, savedBossRoles_;
};

TEST_F(SpecialEnemies, TheSecondAndThirdLevelsBringTheScriptedBombAndBalloonsAtFixedPlacesInTheSubLevel) {
  struct Case {
    int level;
    std::vector<int> bombs, balloons;  // spawn numbers, from 1
  };
  for (const Case& c : {Case{1, {}, {}}, Case{2, {8}, {}}, Case{3, {}, {4, 5}}}) {
    SCOPED_TRACE(c.level);
    UserData::AdditionalLevel = c.level;
    Probe& probe = MakeProbe();
    probe.totalSubLevelEnemyExceptBossCount = 10;
    std::vector<int> bombs, balloons;
    for (int n = 1; n <= 10; ++n) {
      probe.remainSubLevelEnemyExceptBossCount = 11 - n;  // still counting the enemy being spawned
      std::string prefab;
      const EnemyType type = probe.ChooseModelAndVariant(kZombie, "1", GameDataManager::ActorInfos[kZombie], prefab);
      if (type == EnemyType::Bomb) bombs.push_back(n);
      if (type == EnemyType::Fly) balloons.push_back(n);
      EXPECT_EQ(prefab, "TestZombie") << "model ids missing from the table keep the record's own";
    }
    EXPECT_EQ(bombs, c.bombs);
    EXPECT_EQ(balloons, c.balloons);
  }
}

TEST_F(SpecialEnemies, TheRollTablesFollowThePlayerLevelAndASingleVariantComesOncePerBattle) {
  UserData::AdditionalLevel = 20;
  Probe& defaults = MakeProbe();
  defaults.InitRollTables();
  ASSERT_EQ(defaults.SpecialEnemyTypes,
            (std::vector<EnemyType>{EnemyType::Fly, EnemyType::Bomb, EnemyType::Propeller}));
  EXPECT_NEAR(defaults.SpecialEnemyProb[0], 0.024f, 1e-5f);
  EXPECT_NEAR(defaults.SpecialEnemyProb[1], 0.02f, 1e-5f);
  EXPECT_NEAR(defaults.SpecialEnemyProb[2], 0.0195f, 1e-5f);
  EXPECT_TRUE(defaults.SpecialBossTypes.empty());

  // A bomb that always rolls and is single, then a balloon that always would: once the bomb has come, a later
  // successful roll gives a plain enemy instead of trying the balloon. A step of 0 keeps the chance at its least.
  StaticDatas::SpecialEnemyRollInfos = {{EnemyType::Bomb, 5, 0, 0.5f, 1.0f, 1.0f, false},
                                        {EnemyType::Fly, 5, 1, 0.0f, 1.0f, 1.0f, false}};
  GameDataManager::ActorInfos.Reserve(8);
  AddActor(3, "TestBomber", false);
  AddSpecial(EnemyType::Bomb, {3}, true);
  AddSpecial(EnemyType::Fly, {kZombie}, false);
  IndexSpecials();
  Probe& probe = MakeProbe();
  probe.InitRollTables();
  ASSERT_EQ(probe.SpecialEnemyProb, (std::vector<float>{1.0f, 1.0f}));
  const ActorInfo& zombie = GameDataManager::ActorInfos[kZombie];
  std::string prefab = zombie.Prefab;
  EXPECT_EQ(probe.DoRollActorType(kZombie, "1", zombie, prefab), EnemyType::Bomb);
  EXPECT_EQ(prefab, "TestBomber") << "a variant wears one of its own models";
  prefab = zombie.Prefab;
  EXPECT_EQ(probe.DoRollActorType(kZombie, "1", zombie, prefab), EnemyType::Normal);
  EXPECT_EQ(prefab, "TestZombie");
  EXPECT_EQ(probe.specialEnemyTypeTempList, std::vector<EnemyType>{EnemyType::Bomb});

  // Without its record, or away from its anchors, a rolled variant stays plain.
  GameDataManager::SpecialEnemySpawnInfoDicByActorType.clear();
  Probe& bare = MakeProbe();
  bare.InitRollTables();
  EXPECT_EQ(bare.DoRollActorType(kZombie, "1", zombie, prefab), EnemyType::Normal);
  IndexSpecials();
  EXPECT_EQ(bare.DoRollActorType(kZombie, "3", zombie, prefab), EnemyType::Normal);
}

TEST_F(SpecialEnemies, BadModelDataKeepsTheLookItHasAndAVariantWithoutModelsStaysPlain) {
  UserData::AdditionalLevel = 1;  // no variant: only the look is chosen
  Probe& probe = MakeProbe();
  const ActorInfo& zombie = GameDataManager::ActorInfos[kZombie];
  const ActorInfo& boss = GameDataManager::ActorInfos[kBoss];
  std::string prefab;

  // An empty list of looks, or one naming no actor record, keeps the record's own.
  for (const std::vector<int>& roles : {std::vector<int>{}, std::vector<int>{77}}) {
    StaticDatas::RandomEnemyRoleIdList = roles;
    EXPECT_EQ(probe.ChooseModelAndVariant(kZombie, "1", zombie, prefab), EnemyType::Normal);
    EXPECT_EQ(prefab, "TestZombie");
  }

  // In the map's last sub-level the boss comes big when its big template exists, else as it is.
  StaticDatas::RandomBossRoleIdList.clear();
  BigMapInfo oneSubLevel;
  oneSubLevel.WaveCount = menu->CurrentSubLevel + 1;
  const BigMapInfo* battleMap = world->BigMapInfo;
  world->BigMapInfo = &oneSubLevel;
  logged.clear();
  probe.ChooseModelAndVariant(kBoss, "1", boss, prefab);
  EXPECT_EQ(prefab, "TestBoss");
  EXPECT_TRUE(Logged("TestBoss_BigBoss")) << "the missing template is named";
  PutTemplate("Avatars/TestBoss_BigBoss");
  probe.ChooseModelAndVariant(kBoss, "1", boss, prefab);
  EXPECT_EQ(prefab, "TestBoss_BigBoss");
  world->BigMapInfo = battleMap;

  // A variant that always rolls for an actor it has no model for, with no models at all: a plain enemy, logged.
  StaticDatas::SpecialEnemyRollInfos = {{EnemyType::Bomb, 0, 0, 0.0f, 1.0f, 1.0f, false}};
  AddSpecial(EnemyType::Bomb, {}, false);
  IndexSpecials();
  UserData::AdditionalLevel = 10;
  Probe& roller = MakeProbe();
  roller.InitRollTables();
  logged.clear();
  EXPECT_EQ(roller.ChooseModelAndVariant(kZombie, "1", zombie, prefab), EnemyType::Normal);
  EXPECT_EQ(prefab, "TestZombie");
  EXPECT_TRUE(Logged("no models"));
  EXPECT_TRUE(roller.specialEnemyTypeTempList.empty());
}

TEST_F(SpecialEnemies, TheAirDropFallsAfterASpawnWithinTheFirstFortyPercentOfTheSubLevel) {
  Probe& probe = MakeProbe();
  StaticDatas::PropDropProbBase = 1;
  std::vector<int> seen;
  for (int i = 0; i < 200; ++i) {
    probe.sublevelSpawnRemain = 10;
    probe.DrawAirDrop();
    seen.push_back(probe.airDropIndex);
  }
  // The crate follows spawn k + 1 for k in 0..3: the remaining count is then 9 down to 6.
  EXPECT_EQ(*std::min_element(seen.begin(), seen.end()), 6);
  EXPECT_EQ(*std::max_element(seen.begin(), seen.end()), 9);
  probe.sublevelSpawnRemain = 0;
  probe.DrawAirDrop();
  EXPECT_EQ(probe.airDropIndex, -1) << "no crate in a sub-level without spawns";
  StaticDatas::PropDropProbBase = -1;
  probe.sublevelSpawnRemain = 10;
  probe.DrawAirDrop();
  EXPECT_EQ(probe.airDropIndex, -1);
}

}  // namespace
}  // namespace duskline::test
