/*
 * Checks that a graph whose actor is switched off and on inside the graph's own tick is still
 * ticked at most once in a later frame. One action does the switching, and g_updates counts the
 * updates of both actions. The world and the asset cache are global, so the test empties them at
 * the end.
 */
#include <gtest/gtest.h>

#include "engine/behaviour/Blackboard.h"
#include "engine/behaviour/GraphOwner.h"
#include "engine/behaviour/Register.h"
#include "engine/scene/World.h"

using namespace dusk;

namespace {
int g_updates = 0;
class Bounce final : public ActionTask {
 public:
  bool Hide = false;
  static void Describe(Schema<Bounce>& s) { s.Field("Hide", &Bounce::Hide); }

 protected:
  void OnExecute() override {
    // Shared by all instances and kept for the whole process, so the restarted graph does not
    // bounce again.
    static bool once = false;
    if (Hide && !once) {  // the actor is returned to a pool and spawned again inside this tick
      Agent().SetActive(false);
      Agent().SetActive(true);
      once = true;
    }
  }
  void OnUpdate() override { ++g_updates; }
};

GraphOwner& MakeOwner(const std::string& graph) {
  auto asset = std::make_shared<GraphAsset>();
  asset->path = "Graphs/Review";
  std::string error;
  EXPECT_TRUE(Json::Parse(graph, asset->json, &error)) << error;
  AssetCache::Put(typeid(GraphAsset), "Graphs/Review", asset);
  SceneObject& o = World::Get().Create("zombie");
  auto* owner = o.AddComponent<GraphOwner>();
  owner->Graph = Asset<GraphAsset>(asset, "Graphs/Review");
  return *owner;
}

TEST(GraphReentry, RestartInsideOwnTickTicksOncePerFrame) {
  RegisterBehaviour();
  TaskTypes::Add<Bounce>("Bounce");
  MakeOwner(R"({"kind": "tree", "root": {"node": "Sequence", "children": [
      {"node": "Action", "task": {"type": "Bounce", "Hide": true}},
      {"node": "Action", "task": {"type": "Bounce"}}]}})");
  World::Get().Step(0.02f);
  World::Get().Step(0.02f);  // first tick: bounce
  // Drops the updates of the bouncing frame. Neither action ends itself, so a count of 2 below
  // would mean a second tick.
  g_updates = 0;
  World::Get().Step(0.02f);
  EXPECT_LE(g_updates, 1) << "ticked " << g_updates << " times in one frame";
  World::Reset();
  AssetCache::Clear();
}
}  // namespace
