// `bake-culling MAP`: the static culling of a map scene, baked and written into the scene file.

#include <chrono>
#include <cmath>
#include <iostream>
#include <limits>

#include "dev/CullingBake.h"
#include "dev/GameParts.h"
#include "dev/TemporaryFolder.h"
#include "engine/assets/SceneLoader.h"
#include "engine/assets/Template.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/SourceTree.h"
#include "engine/render/components/Camera.h"
#include "engine/render/components/Renderer.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace dusk::dev {
namespace {

constexpr const char* kObjectName = "Static Culling";

/// The object's path from its scene's root, as scene files name references.
std::string ScenePath(const SceneObject& object) {
  std::string path = object.Name();
  for (const SceneObject* o = object.Parent(); o; o = o->Parent()) path.insert(0, o->Name() + "/");
  return path;
}

/// What a scene file's reference of that path resolves to: the first root of its name, then children by name.
const SceneObject* Resolve(const std::vector<SceneObject*>& roots, const std::string& path) {
  const size_t slash = path.find('/');
  const std::string first = path.substr(0, slash);
  for (SceneObject* root : roots)
    if (root->Name() == first) return slash == std::string::npos ? root : root->FindChild(path.substr(slash + 1));
  return nullptr;
}

/// The scene as the map files are written, with the culling object at the end of its objects. The culling's lists
/// are long: a renderer or a tree node a line keeps the file a size that loads quickly and reads in a diff.
std::string WithCulling(const Json& scene, const Json& entry) {
  std::string text = scene.Dump(1);
  const size_t close = text.rfind("\n ]");
  std::string object = ",\n  {\n   \"name\": \"" + std::string(kObjectName) +
                       "\",\n   \"comment\": \"Which scenery each cell of the street sees; the rest casts its shadow "
                       "only. Written by duskline-dev bake-culling.\",\n   \"components\": [\n    {";
  const char* separator = "\n     ";
  for (const auto& [key, value] : entry.Members()) {
    object += separator + Json(key).Dump() + ": ";
    separator = ",\n     ";
    if (key == "_renderers" && value.IsArray() && value.Size() > 0) {
      object += "[";
      for (size_t i = 0; i < value.Size(); ++i) object += (i ? ",\n      " : "\n      ") + value[i].Dump();
      object += "\n     ]";
    } else if (key == "_trees" && value.IsArray()) {
      object += "[";
      for (size_t t = 0; t < value.Size(); ++t) {
        object += (t ? ",\n      " : "\n      ") + std::string("{\"nodes\": [");
        const Json* nodes = value[t].Find("nodes");
        for (size_t n = 0; nodes && n < nodes->Size(); ++n)
          object += (n ? ",\n       " : "\n       ") + (*nodes)[n].Dump();
        object += "\n      ]}";
      }
      object += "\n     ]";
    } else {
      object += value.Dump();
    }
  }
  object += "\n    }\n   ]\n  }";
  text.insert(close, object);
  return text + "\n";
}

Json Triple(Vec3 v) {
  Json out = Json::MakeArray();
  for (int i = 0; i < 3; ++i) out.Push(std::round(static_cast<double>(v[i]) * 100.0) / 100.0);
  return out;
}

/// Gives every static batch root of the scene's objects (and their children) the box the cameras stand in: the
/// trees' roots together, widened to whole centimetres.
void SetViewArea(Json::Array& objects, Vec3 lo, Vec3 hi) {
  for (Json& object : objects) {
    if (Json* components = object.Find("components")) {
      for (Json& component : components->Items()) {
        const Json* type = component.Find("type");
        if (type == nullptr || type->AsString() != "StaticBatchRoot") continue;
        component["ViewCentre"] = Triple((lo + hi) * 0.5f);
        component["ViewSize"] = Triple(hi - lo);
      }
    }
    if (Json* children = object.Find("children")) SetViewArea(children->Items(), lo, hi);
  }
}

void SetViewArea(Json& scene, const std::vector<duskline::BinaryTree>& trees) {
  Vec3 lo(std::numeric_limits<float>::max()), hi(-std::numeric_limits<float>::max());
  for (const duskline::BinaryTree& tree : trees) {
    if (tree.nodes.empty()) continue;
    const duskline::BinaryTreeNode& root = tree.nodes.front();
    lo = glm::min(lo, glm::floor((root.position - root.scale * 0.5f) * 100.0f) / 100.0f);
    hi = glm::max(hi, glm::ceil((root.position + root.scale * 0.5f) * 100.0f) / 100.0f);
  }
  if (lo.x <= hi.x) SetViewArea(scene["objects"].Items(), lo, hi);
}

}  // namespace

int RunBakeCulling(const std::string& map, CullingBakeOptions options, bool reachGiven) {
  TemporaryFolder data;
  EngineOptions engineOptions;
  engineOptions.dataFolder = data.Path();
  engineOptions.offscreen = true;
  engineOptions.virtualClock = true;
  engineOptions.size = {64, 64};
  engineOptions.assetRoot = source_tree::AssetsDir();
  Engine engine(engineOptions);
  std::string error;
  if (!engine.Start(error)) {
    std::cerr << "the engine did not start: " << error << '\n';
    return 1;
  }
  StartGameParts(1);
  if (!reachGiven) {
    Asset<Template> rig = Template::Load("ScenePrefabs/SceneCamera");
    const Camera* camera = rig ? rig->Prototype().GetComponentInChildren<Camera>() : nullptr;
    if (!camera) {
      std::cerr << "ScenePrefabs/SceneCamera has no camera: give --reach\n";
      return 1;
    }
    options.reach = camera->FarClip;
  }

  // An earlier bake goes first: it would hide the scenery it lists while this one looks at it.
  const std::string file = AssetRoot() + "/" + map + ".json";
  Json scene;
  if (!ReadJsonAsset(map, scene, error)) {
    std::cerr << error << '\n';
    return 1;
  }
  Json::Array& objects = scene["objects"].Items();
  std::erase_if(objects, [](const Json& o) { return o.Find("name") && o.Find("name")->AsString() == kObjectName; });
  if (!WriteFileAtomic(file, scene.Dump(1) + "\n", &error)) {
    std::cerr << file << ": " << error << '\n';
    return 1;
  }
  Scene* loaded = SceneLoader::LoadNow(map, true);
  if (!loaded) {
    std::cerr << map << ": the scene does not load\n";
    return 1;
  }
  const std::vector<SceneObject*> roots = loaded->Roots();

  const auto started = std::chrono::steady_clock::now();
  CullingBake bake = BakeCulling(roots, options);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  // Only renderers that a reference in the scene file finds again can be kept.
  std::vector<Ref<Renderer>> kept;
  size_t unnamed = 0;
  for (const Ref<Renderer>& r : bake.renderers)
    if (Resolve(roots, ScenePath(r->Owner())) == &r->Owner())
      kept.push_back(r);
    else
      ++unnamed;
  if (unnamed > 0)
    std::cerr << map << ": " << unnamed << " renderers share a path with another object; baking without them\n";
  if (kept.size() != bake.renderers.size()) {
    // Indices in the leaves are into the full list: map them onto the kept one.
    std::vector<int> index(bake.renderers.size(), -1);
    for (size_t i = 0, k = 0; i < bake.renderers.size(); ++i)
      if (k < kept.size() && kept[k] == bake.renderers[i]) index[i] = static_cast<int>(k++);
    for (duskline::BinaryTree& tree : bake.trees)
      for (duskline::BinaryTreeNode& node : tree.nodes) {
        std::vector<int> visible;
        for (int i : node._visibleRenderers)
          if (index[static_cast<size_t>(i)] >= 0) visible.push_back(index[static_cast<size_t>(i)]);
        node._visibleRenderers = std::move(visible);
      }
    // Leaves that differed only by a renderer left out may see the same now.
    for (duskline::BinaryTree& tree : bake.trees) MergeSameLeaves(tree);
  }
  if (kept.empty()) {
    std::cout << map << ": no scenery to cull; the scene is left without static culling\n";
    return 0;
  }

  duskline::StaticCulling& culling = duskline::StaticCulling::Create(kept, bake.trees, options.cellSize, {});
  WriteContext context;
  context.refPath = [](const Object* o) {
    const auto* component = dynamic_cast<const Component*>(o);
    return component ? ScenePath(component->Owner()) : std::string();
  };
  Json component = Schema<duskline::StaticCulling>::Get().WriteFields(&culling, context);
  Json entry = Json::MakeObject();
  entry["type"] = "StaticCulling";
  for (auto& [key, value] : component.Members()) entry[key] = std::move(value);
  SetViewArea(scene, bake.trees);
  if (!WriteFileAtomic(file, WithCulling(scene, entry), &error)) {
    std::cerr << file << ": " << error << '\n';
    return 1;
  }
  size_t leaves = 0;
  for (const duskline::BinaryTree& tree : bake.trees)
    for (const duskline::BinaryTreeNode& node : tree.nodes) leaves += node.IsLeaf() ? 1 : 0;
  std::cout << map << ": " << kept.size() << " renderers, " << bake.cells << " cells in " << leaves << " leaves, "
            << bake.occluders << " occluders, " << bake.hiddenPairs << " hidden cell-renderer pairs, " << seconds
            << " s\n";
  return 0;
}

}  // namespace dusk::dev
