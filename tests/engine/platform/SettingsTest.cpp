/*
 * Checks how settings are put together and where the application keeps its data. LoadSettings
 * reads a required defaults file, lays an optional override over it and fills a Settings only when
 * both are sound; Secret keeps key values out of printed text. PrepareDataFolder picks a folder
 * from its argument or the environment and creates it. The tests work on files in a temporary
 * folder, apart from the one that loads the shipped defaults.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>

#include "TempFolder.h"
#include "engine/base/Files.h"
#include "engine/base/SourceTree.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Settings.h"

using namespace dusk;
using dusk::test::TempFolder;

namespace {

// Leaves ConfigServer and the Attribution key empty, so an override can be seen to fill them while
// other members keep their defaults.
const char* kDefaults = R"({"ConfigServer": "", "ConfigVersion": "1", "StorePage": "https://store.test/duskline",
  "AdUnits": {"Rewarded": "r1", "Interstitial": "i1", "Banner": "b1"},
  "ServiceKeys": {"Analytics": "a-secret", "Attribution": ""}})";

/// Restores an environment variable when the test ends.
struct ScopedEnv {
  // A null value unsets the variable for the scope. Only the pointer to the name is kept, so it
  // must outlive this object, as a literal does.
  ScopedEnv(const char* name, const char* value) : name_(name) {
    // Copied before the change, because setenv may invalidate the text getenv returned.
    if (const char* old = std::getenv(name)) old_ = old;
    value ? setenv(name, value, 1) : unsetenv(name);
  }
  ~ScopedEnv() { old_.empty() ? unsetenv(name_) : setenv(name_, old_.c_str(), 1); }
  const char* name_;
  std::string old_;
};

}  // namespace

TEST(Settings, TheOverrideReplacesOnlyTheMembersItNames) {
  TempFolder folder;
  ASSERT_TRUE(WriteFileAtomic(folder / "defaults.json", kDefaults));
  ASSERT_TRUE(WriteFileAtomic(folder / "settings.json", R"({"ConfigServer": "https://config.test/v1",
    "AdUnits": {"Banner": "b2"}, "ServiceKeys": {"Attribution": "t-secret", "Crashes": "c-secret"}})"));
  Settings s;
  std::string error;
  ASSERT_TRUE(LoadSettings(folder / "defaults.json", folder / "settings.json", s, &error)) << error;
  EXPECT_EQ(s.configServer, "https://config.test/v1");
  EXPECT_EQ(s.configVersion, "1");
  EXPECT_EQ(s.storePage, "https://store.test/duskline");
  // The override names only Banner within AdUnits, so nested objects are merged member by member,
  // not replaced whole.
  EXPECT_EQ(s.adUnits.rewarded, "r1");
  EXPECT_EQ(s.adUnits.banner, "b2");
  EXPECT_EQ(s.ServiceKey("Analytics").Reveal(), "a-secret");
  EXPECT_EQ(s.ServiceKey("Attribution").Reveal(), "t-secret");
  EXPECT_EQ(s.ServiceKey("Crashes").Reveal(), "c-secret");
  // A service without a key gives an empty secret, not an error.
  EXPECT_TRUE(s.ServiceKey("Unknown").empty());

  ASSERT_TRUE(LoadSettings(folder / "defaults.json", folder / "absent.json", s, &error)) << "no override is fine";
  // The same Settings is loaded again, and the earlier override leaves no trace: the value is the
  // default once more.
  EXPECT_EQ(s.configServer, "");
}

TEST(Settings, FaultsNameTheFileAndPlaceAndChangeNothing) {
  TempFolder folder;
  ASSERT_TRUE(WriteFileAtomic(folder / "defaults.json", kDefaults));
  const std::pair<const char*, const char*> cases[] = {
      {"{\n  \"ConfigServer\": \"x\",\n  oops\n}", "line 3"},
      {R"({"ConfigVersion": 2})", "ConfigVersion should be a text"},
      {R"({"AdUnits": {"Rewarded": false}})", "AdUnits.Rewarded should be a text"},
      {R"({"ServiceKeys": ["a"]})", "ServiceKeys should be an object"},
      {R"([1, 2])", "the file should be an object"},
  };
  for (const auto& [text, expected] : cases) {
    ASSERT_TRUE(WriteFileAtomic(folder / "settings.json", text));
    Settings s;
    // A marker neither file contains, so even a partial write before the fault was found would
    // show.
    s.configServer = "untouched";
    std::string error;
    EXPECT_FALSE(LoadSettings(folder / "defaults.json", folder / "settings.json", s, &error)) << text;
    EXPECT_NE(error.find(folder / "settings.json"), std::string::npos) << error;
    EXPECT_NE(error.find(expected), std::string::npos) << error;
    EXPECT_EQ(s.configServer, "untouched");
  }
  Settings s;
  std::string error;
  // Unlike the override, the defaults file is required.
  EXPECT_FALSE(LoadSettings(folder / "missing.json", folder / "settings.json", s, &error));
  EXPECT_NE(error.find("missing.json"), std::string::npos);
}

TEST(Settings, SecretsPrintMasked) {
  Secret key("sk-live-1234");
  std::ostringstream stream;
  stream << key;
  EXPECT_EQ(stream.str(), "(hidden)");
  EXPECT_EQ(fmt::format("key {}", key), "key (hidden)");
  // An empty secret prints differently, so a log can show that a key is missing without showing
  // one that is set.
  EXPECT_EQ(fmt::format("{}", Secret()), "(none)");
  EXPECT_EQ(testing::PrintToString(key), "(hidden)") << "nor in a failed test's output";
}

TEST(Settings, TheShippedDefaultsLoadAndSendNoRequest) {
  Settings s;
  std::string error;
  // An empty override path means there is none, so this sees the shipped values alone.
  ASSERT_TRUE(LoadSettings(std::string(dusk::source_tree::AssetsDir()) + "/settings.json", "", s, &error)) << error;
  EXPECT_TRUE(s.configServer.empty());
  EXPECT_FALSE(s.adUnits.rewarded.empty());
}

TEST(DataFolder, GivenThenXdgThenHomeAndCreatedWithParents) {
  TempFolder folder;
  std::string error;
  // A folder given by the caller is used as it stands, with no application name added and the
  // environment left out of it.
  EXPECT_EQ(PrepareDataFolder(folder / "given/deep", &error), folder / "given/deep");
  EXPECT_TRUE(FileExists(folder / "given/deep"));
  {
    ScopedEnv xdg("XDG_DATA_HOME", (folder / "xdg").c_str());
    EXPECT_EQ(PrepareDataFolder("", &error), folder / "xdg/duskline");
  }
  {
    // The XDG specification has relative paths ignored, so the choice falls through to HOME.
    ScopedEnv xdg("XDG_DATA_HOME", "relative/is/ignored");
    ScopedEnv home("HOME", folder.path().c_str());
    EXPECT_EQ(PrepareDataFolder("", &error), folder / ".local/share/duskline");
    EXPECT_TRUE(FileExists(folder / ".local/share/duskline"));
  }
  // A plain file in the middle of the path makes creating the folder impossible, and the error has
  // to name that path.
  ASSERT_TRUE(WriteFileAtomic(folder / "file", "x"));
  EXPECT_FALSE(PrepareDataFolder(folder / "file/data", &error));
  EXPECT_NE(error.find("file/data"), std::string::npos);
}
