#pragma once
// Reads model files: shapes with colours and bones, inheritance, reusable groups and models, mirroring, palettes
// and proportions, merged into one mesh per piece. The format is described in docs/content.md.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/assets/Model.h"

namespace dusk {

class Json;
class JsonPlace;

class ModelLoader {
 public:
  /// Parses the JSON file at a resource path ("Models/Zombies/Walker"); false with the file and the reason in `error`.
  using JsonReader = std::function<bool(std::string_view resourcePath, Json& out, std::string& error)>;

  /// Reads from the asset folder unless told otherwise (tests hand in files from memory).
  explicit ModelLoader(JsonReader read = {});
  ~ModelLoader();

  /// The model, or nothing with `error` naming the file and the place: "Models/Crate.json: parts[2].size: ...".
  /// Files are parsed once per loader, so one loader serves a whole load of many models.
  std::optional<Model> Load(std::string_view resourcePath, std::string& error);

  /// Registers Model and MeshData with the asset cache: "Models/Crate" is a model and its main piece's mesh,
  /// "Models/Zombies/Walker#Head" the mesh of its piece "Head", and "Models/Zombies/Walker#+Head" the main piece
  /// with the piece "Head" merged in as a part that can be hidden (drawn with the main piece in one call).
  static void RegisterAssetLoaders();

 private:
  struct List;
  struct Def;
  struct Context;
  struct Build;

  const Json* ReadJson(const std::string& path, std::string& error);
  const Def* Resolve(const std::string& path, std::string& error);
  bool ReadDef(const std::string& path, const Json& root, Def& def, std::string& error);
  bool Flatten(const List& list, const Context& context, Build& build);
  bool FlattenUse(JsonPlace& p, const Context& context, Build& build);
  bool EmitPart(JsonPlace& p, const Context& context, Build& build);

  JsonReader read_;
  std::unordered_map<std::string, std::unique_ptr<Json>> files_;
  std::unordered_map<std::string, std::unique_ptr<Def>> defs_;
  std::vector<std::string> resolving_;  ///< Files being resolved, to catch inheritance that loops.
};

}  // namespace dusk
