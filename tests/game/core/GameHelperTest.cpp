/*
 * Checks the static GameHelper functions: comparison rules, hierarchy searches, a clamped frame
 * time, view and colour maths, and JSON files. Rules that need no scene run as plain tests, while
 * searches and frame times use the world of the core fixture. The file tests point the data folder
 * or the asset root at a scratch folder and compare what is stored there with a small described
 * record.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <limits>

#include "CoreFixture.h"
#include "ScratchFolder.h"
#include "engine/base/Base64.h"
#include "engine/base/Files.h"
#include "game/core/GameHelper.h"
#include "game/data/StaticDatas.h"
#include "game/data/UserData.h"

namespace duskline {
namespace {

using dusk::Vec3;

// Sample data for both the user files and the static tables. Describe sets the JSON member names
// and their order, and a member absent from the JSON keeps the default given here.
struct Record {
  int Id = 0;
  std::string Name;
  std::vector<float> Values;
  static void Describe(dusk::Schema<Record>& s) {
    s.Field("Id", &Record::Id).Field("Name", &Record::Name).Field("Values", &Record::Values);
  }
  bool operator==(const Record&) const = default;
};

class GameHelperTest : public test::CoreFixture {
 protected:
  dusk::SceneObject& Child(dusk::SceneObject& parent, const std::string& name) {
    return w.Create(name, &parent.GetTransform());
  }
};

TEST(GameHelperRules, CompareByTypeTable) {
  struct Case {
    int type;
    float value, target;
    bool expected;
  };
  // The rows with equal operands separate types 0 to 2, which accept equality, from 3 to 5, which
  // do not. Numbers outside 0 to 5 give false even for equal operands.
  const Case cases[] = {
      {0, 3, 3, true},  {0, 3, 4, false}, {1, 3, 3, true},  {1, 2, 3, false},  {2, 3, 3, true},
      {2, 4, 3, false}, {3, 3, 3, false}, {3, 4, 3, true},  {4, 3, 3, false},  {4, 2, 3, true},
      {5, 3, 3, false}, {5, 2, 3, true},  {6, 3, 3, false}, {-1, 3, 3, false},
  };
  for (const Case& c : cases) {
    auto type = static_cast<CompareType>(c.type);
    EXPECT_EQ(GameHelper::DoCompareByType(type, c.value, c.target), c.expected) << c.type << " " << c.value;
    // The table holds whole numbers, so the casts lose nothing and both overloads must agree.
    EXPECT_EQ(GameHelper::DoCompareByType(type, static_cast<int>(c.value), static_cast<int>(c.target)), c.expected)
        << c.type << " " << c.value;
  }
  // A gap of about 1e-7 already counts as unequal, so any tolerance has to be smaller than that.
  EXPECT_FALSE(GameHelper::DoCompareByType(CompareType::Equal, 0.1f + 0.2f, 0.3f + 1e-7f));
}

TEST(GameHelperRules, ModuleGatesAndRewardNames) {
  EXPECT_TRUE(GameHelper::CheckModuleOpen(ModuleType::Talent));
  UserData::AdditionalLevel = 9;
  EXPECT_TRUE(GameHelper::CheckModuleOpen(ModuleType::CommentGuide));
  UserData::AdditionalLevel = 6;
  EXPECT_FALSE(GameHelper::CheckModuleOpen(ModuleType::CommentGuide));
  EXPECT_FALSE(GameHelper::CheckModuleOpen(static_cast<ModuleType>(2)));

  EXPECT_EQ(GameHelper::GetRewardName(RewardType::Coin), "金币");
  EXPECT_EQ(GameHelper::GetRewardName(RewardType::Diamond), "钻石");
  EXPECT_EQ(GameHelper::GetRewardName(RewardType::Weapon), "武器");
  // This type has no display text and falls back to its identifier.
  EXPECT_EQ(GameHelper::GetRewardName(RewardType::BonusRatio), "BonusRatio");
}

TEST_F(GameHelperTest, HierarchySearchesAndLayers) {
  // Three objects are called Muzzle: one below an inactive child, one below arm and one directly
  // below root, in that order. Each search rule therefore picks a different one.
  dusk::SceneObject& root = w.Create("root");
  dusk::SceneObject& hidden = Child(root, "hidden");
  dusk::SceneObject& deepHidden = Child(hidden, "Muzzle");
  dusk::SceneObject& arm = Child(root, "arm");
  dusk::SceneObject& hand = Child(arm, "Muzzle");
  dusk::SceneObject& direct = Child(root, "Muzzle");
  hidden.SetActive(false);

  EXPECT_EQ(GameHelper::FindInChildren(&root, "root"), &root) << "the object itself counts";
  EXPECT_EQ(GameHelper::FindInChildren(&root, "hidden"), nullptr) << "inactive children are not found";
  EXPECT_EQ(GameHelper::FindInChildren(&root, "Muzzle"), &hand) << "depth first, past the inactive one";
  EXPECT_EQ(GameHelper::FindInChildren(&root.GetTransform(), "arm"), &arm.GetTransform());
  // The cast chooses an overload; a bare nullptr would fit both the object and the transform
  // version.
  EXPECT_EQ(GameHelper::FindInChildren(static_cast<dusk::SceneObject*>(nullptr), "root"), nullptr);

  EXPECT_EQ(GameHelper::FindChildByRecursion(&root, "Muzzle"), &direct) << "a direct child comes first";
  EXPECT_EQ(GameHelper::FindChildByRecursion(&hidden, "Muzzle"), &deepHidden) << "inactive ones too";
  // Unlike FindInChildren, this search does not count the starting object itself.
  EXPECT_EQ(GameHelper::FindChildByRecursion(&root, "root"), nullptr);
  EXPECT_EQ(GameHelper::FindChildByRecursion(static_cast<dusk::Transform*>(nullptr), "x"), nullptr);

  GameHelper::SetLayer(root, 9, false);
  EXPECT_EQ(root.Layer(), 9);
  EXPECT_EQ(arm.Layer(), 0);
  GameHelper::SetLayer(root, 12, true);
  EXPECT_EQ(deepHidden.Layer(), 12) << "inactive children change too";
  GameHelper::SetActive(arm.GetTransform(), false);
  EXPECT_FALSE(arm.ActiveSelf());
}

TEST_F(GameHelperTest, ClampedFrameTimeKeepsItsFirstBounds) {
  // Set before the bounds are first asked for, because they are worked out from the rate once and
  // then kept. A rate of 60 gives at most 3/60 = 0.05 s and at least 0.25/60 = 1/240 s.
  StaticDatas::targetFrameRate = 60;
  EXPECT_FLOAT_EQ(GameHelper::maxDeltaTime(), 3.0f / 60);
  StaticDatas::targetFrameRate = 30;  // a later change does not move the bounds
  EXPECT_FLOAT_EQ(GameHelper::minDeltaTime(), 0.25f / 60);
  w.Step(0.5f);
  // The step of 0.5 s is cut to 0.05 s, and the one of 0.001 s below is raised to 1/240 s, about
  // 0.0042 s.
  EXPECT_FLOAT_EQ(GameHelper::deltaTime(), 0.05f);
  w.Step(0.001f);
  EXPECT_FLOAT_EQ(GameHelper::deltaTime(), 1.0f / 240);
  float before = GameHelper::GameTime();
  w.SetTimeScale(0);
  w.Step(0.02f);
  EXPECT_FLOAT_EQ(GameHelper::deltaTime(), 1.0f / 240) << "never 0, also while paused";
  // Game time stands still while paused, although the clamped frame time does not drop to 0.
  EXPECT_EQ(GameHelper::GameTime(), before);
}

TEST(GameHelperGeometry, AnglesFieldOfViewVectorsAndColours) {
  // Whole turns are added or taken off: 270 - 360 = -90, -200 + 360 = 160 and 540 - 360 = 180.
  // Both 180 and -180 lie inside the range and stay as they are.
  EXPECT_EQ(GameHelper::NormalizeAngle(Vec3(270, -200, 540)), Vec3(-90, 160, 180));
  EXPECT_EQ(GameHelper::NormalizeAngle(Vec3(180, -180, 10)), Vec3(180, -180, 10));
  EXPECT_NEAR(GameHelper::AdaptiveFov(60, {1080, 1920}), 60, 1e-4);
  EXPECT_NEAR(GameHelper::AdaptiveFov(60), 60, 1e-4) << "without a window: the 9:16 design size";
  float tall = GameHelper::AdaptiveFov(60, {1080, 2340});
  // The tangent of half the vertical angle times width over height gives that of half the
  // horizontal angle. For 9:16 it is 0.577 * 0.5625 = 0.325; the taller screen has a ratio of
  // 0.4615, so its vertical angle grows to about 70 degrees.
  EXPECT_NEAR(std::tan(tall * dusk::kDegToRad / 2) * 1080 / 2340, std::tan(30 * dusk::kDegToRad) * 0.5625f, 1e-5)
      << "the horizontal view is that of 9:16";

  float inf = std::numeric_limits<float>::infinity();
  // 3e38 is close to the largest float but still finite, so size alone does not make a vector
  // invalid.
  EXPECT_FALSE(GameHelper::IsInvaildVector(Vec3(1, -2, 3e38f)));
  EXPECT_TRUE(GameHelper::IsInvaildVector(Vec3(0, std::nanf(""), 0)));
  EXPECT_TRUE(GameHelper::IsInvaildVector(Vec3(0, 0, -inf)));

  dusk::Color c = GameHelper::GetColorByString("#FFE94C");
  EXPECT_FLOAT_EQ(c.r, 1);
  // The hex pairs E9 and 4C are 233 and 76, scaled to the range 0 to 1.
  EXPECT_NEAR(c.g, 233 / 255.0f, 1e-6);
  EXPECT_NEAR(c.b, 76 / 255.0f, 1e-6);
  // Text that is not read as a colour shows itself by an alpha of 0.
  EXPECT_EQ(GameHelper::GetColorByString("orange").a, 0);

  // An empty list gives a zero value instead of failing.
  EXPECT_EQ(GameHelper::First(std::vector<int>{}), 0);
  EXPECT_EQ(GameHelper::First(std::vector<int>{4, 5}), 4);
  const int items[] = {1, 2, 3};
  EXPECT_TRUE(GameHelper::Contains<int>(items, 3));
  EXPECT_FALSE(GameHelper::Contains<int>(items, 4));
}

class GameHelperFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    root = duskline::test::ScratchFolder("duskline-helper");
    // Clears what an interrupted run may have left, since a test expects the data folder not to
    // exist yet.
    std::filesystem::remove_all(root);
    setenv("XDG_DATA_HOME", root.c_str(), 1);
  }
  void TearDown() override { std::filesystem::remove_all(root); }
  std::filesystem::path root;
};

TEST_F(GameHelperFiles, UserDataFilesAreBase64OfJsonAndPlainJsonReadsTheSame) {
  std::string folder = GameHelper::DataPath();
  EXPECT_EQ(folder, (root / "duskline" / "rxfendal").string() + "/");
  EXPECT_FALSE(std::filesystem::exists(folder)) << "only writing makes the folder";
  // An absent file yields an empty optional, while a file with unusable contents throws, as
  // checked at the end of this test.
  EXPECT_FALSE(GameHelper::ReadUserDataServiceRequest<Record>("absent.dat"));

  Record record{7, "夜", {0.1f, 2}};
  // The cache subfolder does not exist yet, so the write has to create it.
  GameHelper::WriteUserDataServiceRequest("cache/config.dat", record);
  std::optional<std::string> written = dusk::ReadFile(folder + "cache/config.dat");
  ASSERT_TRUE(written);
  // The stored text keeps 0.1f as 0.1, writes the whole float 2 as 2.0 and leaves the Chinese
  // character unescaped.
  EXPECT_EQ(dusk::DecodeBase64(*written).value_or(""), R"({"Id":7,"Name":"夜","Values":[0.1,2.0]})");
  EXPECT_EQ(GameHelper::ReadUserDataServiceRequest<Record>("cache/config.dat"), record);

  ASSERT_TRUE(dusk::WriteFileAtomic(folder + "plain.dat", R"({"Id":7,"Name":"夜","Values":[0.1,2],"Extra":1})"));
  EXPECT_EQ(GameHelper::ReadUserDataServiceRequest<Record>("plain.dat"), record) << "unknown members are ignored";
  ASSERT_TRUE(dusk::WriteFileAtomic(folder + "broken.dat", "not json"));
  EXPECT_THROW(GameHelper::ReadUserDataServiceRequest<Record>("broken.dat"), std::runtime_error);
  // Valid JSON, but with a string where the record has an int.
  ASSERT_TRUE(dusk::WriteFileAtomic(folder + "wrong.dat", R"({"Id":"seven"})"));
  EXPECT_THROW(GameHelper::ReadUserDataServiceRequest<Record>("wrong.dat"), std::runtime_error);
}

TEST_F(GameHelperFiles, StaticTablesAreJsonResources) {
  std::filesystem::create_directories(root / "Datas");
  ASSERT_TRUE(dusk::WriteFileAtomic((root / "Datas" / "Things.json").string(),
                                    R"([{"Id":1,"Name":"a"},{"Id":2,"Values":[3]}])"));
  // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): a copy, since SetAssetRoot changes what it names
  std::string previous = dusk::AssetRoot();
  dusk::SetAssetRoot(root.string());
  // The name is given without its extension; the file on disk is Things.json.
  auto things = GameHelper::ReadDataServiceRequest<std::vector<Record>>("Datas/Things");
  EXPECT_THROW(GameHelper::ReadDataServiceRequest<Record>("Datas/Missing"), std::runtime_error);
  // The asset root is shared by the process. It is put back before the ASSERT below, which leaves
  // the test when it fails.
  dusk::SetAssetRoot(previous);
  ASSERT_EQ(things.size(), 2u);
  EXPECT_EQ(things[1], (Record{2, "", {3}}));
  // Writing includes members the source row lacked, here the empty Values.
  EXPECT_EQ(GameHelper::ToJson(things[0]), R"({"Id":1,"Name":"a","Values":[]})");
}

}  // namespace
}  // namespace duskline
