// Checkers of the engine's own asset kinds: templates, scene files and behaviour graphs.

#include "dev/Checks.h"
#include "engine/assets/SceneLoader.h"
#include "engine/assets/Template.h"
#include "engine/behaviour/Graph.h"
#include "engine/behaviour/GraphOwner.h"
#include "engine/scene/World.h"

namespace dusk::dev {
namespace {

bool IsGraph(const AssetEntry& e) {
  const Json* kind = e.parsed && e.json.IsObject() ? e.json.Find("kind") : nullptr;
  return kind && (kind->AsString() == "tree" || kind->AsString() == "fsm");
}

const bool kRegistered = [] {
  Checks& c = Checks::Get();
  c.Add({"templates",
         [](const AssetEntry& e) {
           return HoldsAny(e, {"components", "children", "inherits"}) && !HoldsAny(e, {"objects"}) && !IsGraph(e);
         },
         [](const AssetEntry& e, std::vector<std::string>& errors) {
           // Through the cache, so a base template is built once and its faults are its own file's.
           std::string error;
           if (!Asset<Template>::Load(e.resource, &error) && !error.empty()) errors.push_back(error);
         }});
  c.Add({"scenes", [](const AssetEntry& e) { return HoldsAny(e, {"objects"}); },
         [](const AssetEntry& e, std::vector<std::string>&) {
           // Errors are logged; a built scene stays until the engine goes.
           SceneLoader::LoadNow(e.resource);
         }});
  c.Add({"graphs", IsGraph, [](const AssetEntry& e, std::vector<std::string>& errors) {
           SceneObject& holder = World::Get().CreatePrototype("check");
           auto* owner = holder.AddComponent<GraphOwner>();
           GraphBuilder builder(*owner, e.resource);
           if (!builder.Build(e.json))
             for (const std::string& error : builder.Errors()) errors.push_back(error);
           World::Get().Destroy(holder);
         }});
  return true;
}();

}  // namespace
}  // namespace dusk::dev
