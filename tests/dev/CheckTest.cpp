/*
 * Runs the asset checker over small asset folders written for each test, once with content that
 * must pass and once with a fault in nearly every file. A test writes its files first, then calls
 * Check, which starts an engine on that folder and returns the checker's errors and counts. A kind
 * and a rule for .txt notes are registered while the program's statics are initialised, so both
 * tests run with them in place. Faults are looked up by searching the error texts.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "TempAssets.h"
#include "dev/Checks.h"
#include "engine/runtime/Engine.h"

using namespace dusk;
using namespace dusk::dev;

namespace {

/// Counts the notes files it is shown and finds fault with those that say so: a kind registered from outside.
int g_notes = 0;
// The constant exists only so that its initialiser runs before main. The registry is shared by the
// whole process, so any .txt asset checked in this program falls under the kind and the rule
// below.
const bool kNotes = [] {
  // A rule between files: every note has a model of its name.
  Checks::Get().AddRule({"notes have models", [](const std::vector<AssetEntry>& all, std::vector<std::string>& errors) {
                           for (const AssetEntry& note : all) {
                             if (note.extension != ".txt") continue;
                             // The resource path has no extension, so Notes/Block gives
                             // Models/Block. Without a slash, rfind returns npos, adding 1 wraps
                             // to 0 and the whole name is kept.
                             const std::string model = "Models/" + note.resource.substr(note.resource.rfind('/') + 1);
                             bool found = false;
                             for (const AssetEntry& e : all) found = found || e.resource == model;
                             if (!found) errors.push_back(note.file + ": no " + model);
                           }
                         }});
  Checks::Get().Add({"notes", [](const AssetEntry& e) { return e.extension == ".txt"; },
                     [](const AssetEntry& e, std::vector<std::string>& errors) {
                       ++g_notes;
                       if (e.resource == "Notes/Bad") errors.push_back(e.file + ": a bad note");
                     }});
  return true;
}();

class CheckTest : public ::testing::Test {
 protected:
  // The engine goes before the temporary folders it was started on; the member order below gives
  // the same sequence on destruction.
  void TearDown() override { engine.reset(); }
  void Write(const std::string& path, const std::string& text) { assets.Write(path, text); }
  // A failed start is recorded but does not stop the call, so the assets are checked all the same.
  CheckResult Check() {
    engine = std::make_unique<Engine>(test::ScratchEngineOptions(assets, data));
    std::string error;
    EXPECT_TRUE(engine->Start(error)) << error;
    return CheckAssets(assets.path());
  }
  /// The errors that name this file.
  static std::vector<std::string> About(const CheckResult& r, const std::string& name) {
    std::vector<std::string> found;
    for (const std::string& e : r.errors)
      if (e.find(name) != std::string::npos) found.push_back(e);
    return found;
  }

  test::TempAssets assets, data;
  std::unique_ptr<Engine> engine;
};

}  // namespace

TEST_F(CheckTest, WholeContentPasses) {
  Write("Prefabs/Base.json", R"({"name": "Base", "children": [{"name": "Head"}]})");
  Write("Prefabs/Child.json", R"({"inherits": "Prefabs/Base", "children": [{"name": "Head", "tag": "Hit"}]})");
  Write("Scenes/Street.json", R"({"objects": [{"name": "Lamp"}, {"name": "Car", "children": [{"name": "Door"}]}]})");
  Write("Graphs/Idle.json", R"({"kind": "fsm", "start": "Idle", "states": [{"name": "Idle"}]})");
  Write("Lists/Table.json", R"([{"id": 1}])");
  // The rule looks for Models/Block because of this note; without the model written next, the test
  // would report an error.
  Write("Notes/Block.txt", "fine");
  Write("Models/Block.json", R"({"parts": [{"shape": "box", "size": [1, 1, 1], "color": "#808080"}]})");
  Write("Audio/Tick.json", R"({"layers": [{"wave": "sine", "freq": 880}]})");
  Write("Sprites/Dot.svg",
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"><circle cx="4" cy="4" r="3"/></svg>)");
  // The counter outlives a test, so a repeated run in the same process would otherwise start above
  // zero.
  g_notes = 0;
  CheckResult r = Check();
  // The message is evaluated only on failure, when the list has a first error to show.
  EXPECT_TRUE(r.errors.empty()) << r.errors.front();
  EXPECT_EQ(r.files, 9);
  EXPECT_EQ(g_notes, 1);
  // These add up to 7 of the 9 files; the list table and the sprite count as files but are not
  // looked for here.
  const std::vector<std::pair<std::string, int>> kinds = {{"templates", 2}, {"scenes", 1}, {"graphs", 1},
                                                          {"notes", 1},     {"models", 1}, {"sounds", 1}};
  for (const auto& kind : kinds)
    EXPECT_NE(std::find(r.kinds.begin(), r.kinds.end(), kind), r.kinds.end()) << kind.first;
}

TEST_F(CheckTest, EveryFaultIsReportedWithItsFile) {
  Write("Lists/Broken.json", "{\n  \"a\": ,\n}");
  Write("Datas/Levels.json", "[]");  // The game's tables, of which all but one are missing.
  Write("Prefabs/Unknown.json", R"({"components": [{"type": "NoSuchComponent"}]})");
  Write("Prefabs/Orphan.json", R"({"inherits": "Prefabs/Missing"})");
  Write("Scenes/Street.json", R"({"objects": [{"name": "Lamp", "components": [{"type": "Glow"}]}]})");
  Write("Graphs/Walk.json", R"({"kind": "tree", "root": {"node": "Stroll"}})");
  // The start state Sit is not among the states, which hold only Idle.
  Write("Graphs/Stand.json", R"({"kind": "fsm", "start": "Sit", "states": [{"name": "Idle"}]})");
  Write("Notes/Bad.txt", "bad");  // And no model Bad: the rule finds fault too.
  Write("Models/Blob.json", R"({"parts": [{"shape": "blob"}]})");
  Write("Skeletons/Loose.json", R"({"bones": [{"name": "Hips", "parent": "Root"}]})");
  Write("Animations/Stumble.json", R"({"length": -1, "bones": {}})");
  Write("Animations/Brain.json", R"({"layers": [{"name": "Base", "default": "Nowhere", "states": []}]})");
  Write("Audio/Kazoo.json", R"({"layers": [{"wave": "kazoo"}]})");
  Write("Materials/Odd.json", R"({"Shader": "Shiny"})");
  Write("Sprites/Torn.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"8\"");
  CheckResult r = Check();
  // Exactly one error each: a second report of the same fault would fail here too.
  for (const char* file : {"Blob", "Loose", "Stumble", "Brain", "Kazoo", "Odd", "Torn"})
    EXPECT_EQ(About(r, file).size(), 1u) << file;
  EXPECT_EQ(About(r, "Broken.json").size(), 1u);
  EXPECT_NE(About(r, "Broken.json").at(0).find("line 2"), std::string::npos) << About(r, "Broken.json").at(0);
  EXPECT_FALSE(About(r, "Prefabs/Unknown").empty());
  EXPECT_FALSE(About(r, "NoSuchComponent").empty());
  EXPECT_FALSE(About(r, "Prefabs/Missing").empty());
  EXPECT_FALSE(About(r, "Glow").empty());
  EXPECT_FALSE(About(r, "Stroll").empty());
  EXPECT_FALSE(About(r, "Sit").empty());
  // Both errors begin with the same file name, so each is told apart by its own words.
  EXPECT_EQ(About(r, "a bad note").size(), 1u);
  EXPECT_EQ(About(r, "no Models/Bad").size(), 1u);
  EXPECT_FALSE(About(r, "Datas/").empty()) << "the tables do not load";
}
