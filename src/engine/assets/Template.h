#pragma once
// Templates: objects described in JSON, loaded once as inactive prototypes and copied into scenes.
//
//   {
//     "inherits": "Prefabs/ZombieBase",          another template this one starts from (optional)
//     "name": "Zombie", "tag": "Enemy", "layer": 9, "active": true,
//     "position": [0, 0, 0], "rotation": [0, 90, 0], "scale": [1, 1, 1],
//     "components": [{"type": "Actor", "Speed": 2, "Head": "avatar/Head"}],
//     "children": [{"name": "avatar", "children": [{"name": "Head"}]}],
//     "remove": ["OldChild"]                      children of the base to drop (inheriting templates)
//   }
//
// In an inheriting template, a component entry overrides the fields of the base's first component of that type
// (or adds one when the base has none, or when the entry says "add": true), and a child entry with the name of a
// base child overrides that child. References are paths from the template's root ("." is the root itself);
// fields of type Asset<Template> name other templates.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Json.h"
#include "engine/scene/Asset.h"
#include "engine/scene/Ref.h"
#include "engine/scene/World.h"

namespace dusk {

class Template {
 public:
  explicit Template(std::string path, SceneObject& prototype) : path_(std::move(path)), prototype_(&prototype) {}

  const std::string& Path() const { return path_; }
  /// The template's own object, never active.
  SceneObject& Prototype() const { return *prototype_; }
  const std::string& Name() const { return prototype_->Name(); }

  /// A live copy, its hooks run inside the call.
  SceneObject& Instantiate(Transform* parent = nullptr) const;
  SceneObject& Instantiate(Vec3 position, Quat rotation, Transform* parent = nullptr) const;

  /// Builds a template from JSON; nullptr when anything is wrong, with every error in `errors`.
  static std::shared_ptr<Template> FromJson(const std::string& path, const Json& json,
                                            std::vector<std::string>& errors);
  /// Loads `assets/<path>.json` through the asset cache; logs each error naming the file and the place.
  static Asset<Template> Load(std::string_view path);
  /// Registers the loader with the asset cache.
  static void RegisterLoader();

 private:
  std::string path_;
  Ref<SceneObject> prototype_;
};

/// Entries with "repeat" become their copies: {"count": 4, "step": [0, 0, 10]} is a row of four, 10 m apart;
/// {"count": [2, 3], "step": [[6, 0, 0], [0, 0, 10]]} a grid. Copies after the first get " 2", " 3"... after their
/// name.
Json::Array ExpandRepeats(const Json& list, ReadContext& ctx);

/// Builds objects from the template format under `parent` (nullptr: roots) as prototypes; the caller resolves
/// references with ResolveReferences. Used for templates and for scene files.
class ObjectReader {
 public:
  explicit ObjectReader(std::string file);
  /// Reads one object description onto `target` (a fresh or inherited prototype).
  void Read(const Json& json, SceneObject& target);
  /// Resolves the reference paths read so far, relative to `root`.
  void ResolveReferences(SceneObject& root);
  std::vector<std::string>& Errors() { return ctx_.errors; }

 private:
  struct Pending {
    SceneObject* base;
    std::string path;
    std::function<bool(Object*)> assign;
  };
  void ReadComponents(const Json& list, SceneObject& target);
  ReadContext ctx_;
  SceneObject* current_ = nullptr;
  std::vector<Pending> pending_;
};

}  // namespace dusk
