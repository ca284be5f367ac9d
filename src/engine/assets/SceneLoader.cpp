/*
 * Builds a scene from a JSON asset, either at once or when Update next runs the queue that
 * LoadAsync fills. The objects are first read as prototypes under a holder, then cloned into a new
 * scene once their references are resolved. Errors are gathered and logged together, and no scene
 * is created if there are any.
 */
#include "engine/assets/SceneLoader.h"

#include <vector>

#include "engine/assets/Template.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"

namespace dusk {
namespace {
std::vector<std::shared_ptr<SceneLoad>>& Pending() {
  static std::vector<std::shared_ptr<SceneLoad>> pending;
  return pending;
}

Scene* Build(const std::string& path, bool makeActive) {
  Json json;
  std::string error;
  if (!ReadJsonAsset(path, json, error)) {
    log::Error("{}", error);
    return nullptr;
  }
  World& world = World::Get();
  // Build the objects as prototypes first, so that references resolve before any hook runs.
  SceneObject& holder = world.CreatePrototype(path);
  ObjectReader reader(path);
  const Json* objects = json.Find("objects");
  if (!objects || !objects->IsArray()) reader.Errors().push_back(path + ": expected a list \"objects\"");
  ReadContext repeatContext;
  repeatContext.file = path;
  Json::Array expanded = objects ? ExpandRepeats(*objects, repeatContext) : Json::Array{};
  // Reading goes on after an error, so one load reports as many problems as it can.
  for (auto& e : repeatContext.errors) reader.Errors().push_back(e);
  for (const Json& o : expanded) {
    SceneObject* root = nullptr;
    if (const Json* base = o.Find("inherits")) {
      Asset<Template> t = Template::Load(base->AsString());
      if (t)
        root = world.CloneGroup({&t->Prototype()}, &holder.GetTransform(), true)[0];
      else
        reader.Errors().push_back(path + ": inherits: \"" + base->AsString() + "\" cannot be loaded");
    }
    // Also reached when the inherited template failed to load, so the object's own errors still
    // come out.
    if (!root) root = &world.CreatePrototype("", &holder.GetTransform());
    reader.Read(o, *root);
  }
  reader.ResolveReferences(holder);
  if (!reader.Errors().empty()) {
    for (auto& e : reader.Errors()) log::Error("{}", e);
    world.Destroy(holder);
    return nullptr;
  }
  Scene& scene = world.CreateScene(path);
  Scene& previous = world.ActiveScene();
  // Taken before the switch, so that a load that stays inactive can put back both the scene and
  // its time.
  float sceneTime = world.GetTime().sceneTime;
  // New objects go into the active scene, so the switch has to come before the cloning.
  world.SetActiveScene(scene);
  std::vector<const SceneObject*> roots;
  for (Transform* t : holder.GetTransform().Children()) roots.push_back(&t->Owner());
  world.CloneGroup(roots);
  // Only now, because `roots` points at the holder's children.
  world.Destroy(holder);
  if (!makeActive) {
    world.SetActiveScene(previous);
    world.GetTime().sceneTime = sceneTime;
  }
  return &scene;
}
}  // namespace

std::shared_ptr<SceneLoad> SceneLoader::LoadAsync(std::string_view path, bool makeActive) {
  auto load = std::make_shared<SceneLoad>();
  load->path_ = std::string(path);
  load->makeActive_ = makeActive;
  Pending().push_back(load);
  return load;
}

Scene* SceneLoader::LoadNow(std::string_view path, bool makeActive) { return Build(std::string(path), makeActive); }

void SceneLoader::Update() {
  // The queue is emptied before any scene is built, so a LoadAsync called during a build waits for
  // the next Update instead of changing the list being walked.
  auto pending = std::move(Pending());
  // A moved-from vector has no guaranteed contents, hence the explicit clear.
  Pending().clear();
  for (auto& load : pending) {
    load->scene_ = Build(load->path_, load->makeActive_);
    load->state_ = load->scene_ ? SceneLoad::State::Done : SceneLoad::State::Failed;
  }
}

}  // namespace dusk
