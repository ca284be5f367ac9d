/*
 * Writes small JSON files under a temporary asset root, loads them as templates or scenes, and
 * inspects the objects that come out. Component types, the template loader and the asset root must
 * be in place before a load, which the fixture sees to. Most checks concern references: a path in
 * the file has to end up pointing at the object or component built from that same file.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/assets/SceneLoader.h"
#include "engine/assets/Template.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"

using namespace dusk;

namespace {

// Carries a plain number, a reference to an object and one to a component, so a path can be seen
// resolving to either kind.
class Door : public Component {
 public:
  float Speed = 1;
  Ref<SceneObject> Panel;
  Ref<Door> Twin;
  // The names given here are the keys a file uses.
  static void Describe(Schema<Door>& s) {
    s.Field("Speed", &Door::Speed).Field("Panel", &Door::Panel).Field("Twin", &Door::Twin);
  }
};

class TemplateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes that run side by side out of each other's files.
    root_ = std::filesystem::temp_directory_path() / ("templates-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root_ / "Prefabs");
    SetAssetRoot(root_.string());
    ComponentTypes::Add<Door>("Door");
    Template::RegisterLoader();
  }
  void TearDown() override {
    // The world is emptied before the cache is cleared, and the files go last.
    World::Reset();
    AssetCache::Clear();
    std::filesystem::remove_all(root_);
  }
  void Write(const std::string& path, const std::string& text) {
    ASSERT_TRUE(WriteFileAtomic(AssetFile(path, ".json"), text));
  }
  std::filesystem::path root_;
};

}  // namespace

TEST_F(TemplateTest, InheritsOverridesAndResolvesReferences) {
  Write("Prefabs/Base", R"({"name": "Base", "layer": 3,
    "components": [{"type": "Door", "Speed": 2, "Panel": "Frame/Panel"}],
    "children": [{"name": "Frame", "children": [{"name": "Panel", "position": [0, 1, 0]}]}]})");
  // Children are matched by name and components by type: Frame and Door are merged into the
  // inherited ones, while Extra is added.
  Write("Prefabs/Fast", R"({"inherits": "Prefabs/Base", "name": "Fast",
    "components": [{"type": "Door", "Speed": 5}],
    "children": [{"name": "Frame", "scale": [2, 2, 2]}, {"name": "Extra", "components": [{"type": "Door", "Twin": "."}]}]})");
  Asset<Template> fast = Template::Load("Prefabs/Fast");
  ASSERT_TRUE(fast);
  SceneObject& o = fast->Instantiate(Vec3(0, 0, 10), kIdentity);
  Door* door = o.GetComponent<Door>();
  ASSERT_NE(door, nullptr);
  EXPECT_EQ(door->Speed, 5.0f);
  EXPECT_EQ(o.Layer(), 3);
  ASSERT_TRUE(door->Panel);
  EXPECT_EQ(door->Panel.Get(), o.FindChild("Frame/Panel")) << "inherited references point into the copy";
  // Frame's scale of 2 turns Panel's local (0, 1, 0) into (0, 2, 0), and the root's (0, 0, 10) is
  // added to that.
  EXPECT_EQ(door->Panel->GetTransform().Position(), Vec3(0, 2, 10));
  // Extra has a Door of its own, so getting the root's shows that "." is read from the template's
  // root and not from the object holding the reference.
  EXPECT_EQ(o.FindChild("Extra")->GetComponent<Door>()->Twin.Get(), door);
}

TEST_F(TemplateTest, ErrorsNameTheFileAndThePlace) {
  // One file holds three faults, and each must be reported: loading may not stop at the first.
  Write("Prefabs/Bad", R"({"components": [{"type": "Door", "Speed": "fast"}, {"type": "Nothing"}],
    "children": [{"name": "A", "components": [{"type": "Door", "Panel": "Missing/Child"}]}]})");
  std::vector<std::string> errors;
  log::SetObserver([&](LogLevel level, std::string_view m) {
    if (level == LogLevel::Error) errors.emplace_back(m);
  });
  EXPECT_FALSE(Template::Load("Prefabs/Bad"));
  EXPECT_FALSE(Template::Load("Prefabs/Absent"));
  // The observer writes to a local vector, so it has to be removed before the test returns.
  log::SetObserver(nullptr);
  std::string all;
  for (auto& e : errors) all += e + "\n";
  EXPECT_NE(all.find("Prefabs/Bad: components[0].Speed: expected a number"), std::string::npos) << all;
  EXPECT_NE(all.find("components[1]: no component type \"Nothing\""), std::string::npos) << all;
  EXPECT_NE(all.find("\"Missing/Child\" does not resolve"), std::string::npos) << all;
  EXPECT_NE(all.find("Prefabs/Absent.json: missing"), std::string::npos) << all;
}

TEST_F(TemplateTest, SceneFilesLoadOnALaterFrameWithReferencesAcrossRoots) {
  Write("Prefabs/Street", R"({"objects": [
    {"name": "Gate", "components": [{"type": "Door", "Panel": "Lamp"}]},
    {"name": "Lamp", "position": [1, 2, 3]}]})");
  auto load = SceneLoader::LoadAsync("Prefabs/Street");
  EXPECT_FALSE(load->IsDone());
  SceneLoader::Update();
  ASSERT_EQ(load->GetState(), SceneLoad::State::Done);
  Scene* scene = load->GetScene();
  ASSERT_EQ(scene->Roots().size(), 2u);
  Door* gate = scene->Roots()[0]->GetComponent<Door>();
  // Gate comes before Lamp in the file, so its reference can only be resolved once the later root
  // exists.
  EXPECT_EQ(gate->Panel.Get(), scene->Roots()[1]);
  EXPECT_EQ(World::Get().Find("Lamp")->GetTransform().Position(), Vec3(1, 2, 3));
}

TEST_F(TemplateTest, RowsAndGridsOfRepeatedObjects) {
  Write("Prefabs/Lane", R"({"objects": [
    {"name": "Road", "position": [0, 0, 5], "repeat": {"count": 3, "step": [0, 0, 10]}},
    {"name": "Crate", "repeat": {"count": [2, 2], "step": [[2, 0, 0], [0, 1, 0]]}}]})");
  Scene* scene = SceneLoader::LoadNow("Prefabs/Lane");
  ASSERT_NE(scene, nullptr);
  // Three roads and a 2 by 2 grid of crates: 3 + 4 = 7 roots, in the order of the file.
  ASSERT_EQ(scene->Roots().size(), 7u);
  EXPECT_EQ(scene->Roots()[2]->Name(), "Road 3");
  // The first copy stays at the written position and each later one adds a step: z is 5, 15, then
  // 25. Names count from 1.
  EXPECT_EQ(scene->Roots()[2]->GetTransform().Position(), Vec3(0, 0, 25));
  // The last crate is one step along both axes, whichever of them runs faster.
  EXPECT_EQ(scene->Roots()[6]->GetTransform().Position(), Vec3(2, 1, 0));
}

namespace {
// Holds references inside a list, a list of records and an optional record, where resolving has to
// go down through each container.
class Rack : public Component {
 public:
  std::vector<Ref<SceneObject>> Slots;
  struct Hook {
    Ref<SceneObject> At;
    static void Describe(Schema<Hook>& s) { s.Field("At", &Hook::At); }
  };
  std::vector<Hook> Hooks;
  std::optional<Hook> Spare;
  static void Describe(Schema<Rack>& s) {
    s.Field("Slots", &Rack::Slots).Field("Hooks", &Rack::Hooks).Field("Spare", &Rack::Spare);
  }
};
}  // namespace

TEST_F(TemplateTest, ReferencesInsideListsRecordsAndOptionalsResolve) {
  // The fixture registers only Door, so this type must be added before the file naming it is
  // loaded.
  ComponentTypes::Add<Rack>("Rack");
  Write("Prefabs/Rack", R"({"components": [{"type": "Rack", "Slots": ["A", "B", "A"],
    "Hooks": [{"At": "B"}, {"At": "A"}], "Spare": {"At": "."}}],
    "children": [{"name": "A"}, {"name": "B"}]})");
  Asset<Template> t = Template::Load("Prefabs/Rack");
  ASSERT_TRUE(t);
  SceneObject& o = t->Instantiate();
  Rack* r = o.GetComponent<Rack>();
  // "A" is listed twice and both entries are kept.
  ASSERT_EQ(r->Slots.size(), 3u);
  EXPECT_EQ(r->Slots[0].Get(), o.FindChild("A"));
  EXPECT_EQ(r->Slots[1].Get(), o.FindChild("B"));
  ASSERT_EQ(r->Hooks.size(), 2u);
  EXPECT_EQ(r->Hooks[0].At.Get(), o.FindChild("B"));
  EXPECT_EQ(r->Hooks[1].At.Get(), o.FindChild("A"));
  ASSERT_TRUE(r->Spare);
  EXPECT_EQ(r->Spare->At.Get(), &o);
}
