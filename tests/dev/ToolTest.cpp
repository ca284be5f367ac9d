// The tool as a process: what CI runs.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "TempAssets.h"
#include "ToolPath.h"
#include "engine/platform/PreferenceStore.h"

namespace {

struct Outcome {
  int code = -1;
  std::string output;  ///< Standard output and error together.
};

/// Runs the tool with `args`, feeding `input` to its standard input.
Outcome Tool(const std::string& args, const std::string& input = "") {
  // The folder goes when this function returns, so the output is read into the string before then.
  dusk::test::TempAssets scratch;
  const std::string in = scratch.path() + "/in", out = scratch.path() + "/out";
  // The temporary stream closes at the end of this statement, which flushes the input before the
  // tool opens it.
  std::ofstream(in) << input;
  Outcome o;
  // The shell splits `args` into words, so a caller must quote an argument that holds spaces.
  // Standard error is redirected after standard output, which sends both to the same file.
  const int status =
      std::system((std::string("'") + dusk::dev::ToolPath() + "' " + args + " <" + in + " >" + out + " 2>&1").c_str());
  // std::system returns a wait status, not the exit code itself; -1 stands for a process that did
  // not exit normally.
  o.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  std::ifstream file(out);
  // Stream buffer iterators skip no white space, so tests can compare the output exactly, newlines
  // included.
  o.output.assign(std::istreambuf_iterator<char>(file), {});
  return o;
}

}  // namespace

TEST(ToolTest, DriveReadsStandardInputAndFailsNamingTheLine) {
  Outcome ok = Tool("drive --seed 7 --fps 60 -", "wait 0.5\nexpect seconds == 0.5\nstate\n");
  EXPECT_EQ(ok.code, 0) << ok.output;
  // The comma after 0.5 matters: a clock that had drifted to 0.5000001 would not match.
  EXPECT_NE(ok.output.find("\"seconds\":0.5,"), std::string::npos) << ok.output;

  Outcome failed = Tool("drive -", "wait 0.1\n\nexpect coins > 0\nstate\n");
  EXPECT_EQ(failed.code, 1);
  EXPECT_EQ(failed.output, "-:3: expect coins > 0: coins is 0\n");
}

TEST(ToolTest, DriveKeepsItsLogInTheDataFolderGiven) {
  dusk::test::TempAssets data;
  Outcome run = Tool("drive --data-dir " + data.path() + " -", "wait 0.1\n");
  EXPECT_EQ(run.code, 0) << run.output;
  EXPECT_TRUE(std::filesystem::exists(data.path() + "/duskline.log"));
}

TEST(ToolTest, PrefsAreStoredBeforeTheGameStarts) {
  dusk::test::TempAssets data;
  Outcome run = Tool("drive --data-dir " + data.path() + " -",
                     "pref coins 500\npref name \"Ada Lee\"\npref volume 0.5\nwait 0.1\n");
  ASSERT_EQ(run.code, 0) << run.output;
  std::string error;
  // The tool has exited by now, so the values come from what it left in the folder. Each is read
  // back by its own type: whole number, text and fraction.
  auto store = dusk::PreferenceStore::Open(data.path(), &error);
  ASSERT_NE(store, nullptr) << error;
  EXPECT_EQ(store->GetInt("coins"), 500);
  EXPECT_EQ(store->GetString("name"), "Ada Lee");
  EXPECT_FLOAT_EQ(store->GetFloat("volume"), 0.5f);
}

TEST(ToolTest, CheckFailsOnABrokenAssetAndPassesTheProjectsOwn) {
  dusk::test::TempAssets assets;
  // The JSON stops inside an open array, so parsing must fail on the file's only line.
  assets.Write("Prefabs/Broken.json", "{\"children\": [");
  Outcome broken = Tool("check " + assets.path());
  EXPECT_EQ(broken.code, 1);
  EXPECT_NE(broken.output.find("Prefabs/Broken.json: line 1"), std::string::npos) << broken.output;

  Outcome project = Tool("check");
  EXPECT_EQ(project.code, 0) << project.output;
  // The colon and space before the 0 keep a count such as "10 errors" from matching.
  EXPECT_NE(project.output.find(": 0 errors"), std::string::npos) << project.output;
}

TEST(ToolTest, BenchPrintsALinePerNamedBenchAndRefusesAnUnknownName) {
  Outcome start = Tool("bench start");
  EXPECT_EQ(start.code, 0) << start.output;
  // The match stops before the time itself, which differs from run to run.
  EXPECT_NE(start.output.find("{\"name\":\"start\",\"ms\":"), std::string::npos) << start.output;
  // The known name comes first, so a tool that checked names one by one while running would
  // already have printed the start line.
  Outcome unknown = Tool("bench start frobnicate");
  EXPECT_EQ(unknown.code, 1);
  EXPECT_EQ(unknown.output.find("\"name\":\"start\""), std::string::npos) << "nothing runs before the names are known";
}
