// Models and their meshes in the asset cache, by resource path.

#include <fmt/format.h>

#include <span>
#include <string>
#include <vector>

#include "engine/assets/ModelLoader.h"
#include "engine/scene/Asset.h"

namespace dusk {

void ModelLoader::RegisterAssetLoaders() {
  AssetCache::SetLoader(typeid(Model), [](const std::string& path, std::string& error) -> std::shared_ptr<void> {
    std::optional<Model> model = ModelLoader().Load(path, error);
    return model ? std::make_shared<Model>(std::move(*model)) : nullptr;
  });
  AssetCache::SetLoader(typeid(MeshData), [](const std::string& path, std::string& error) -> std::shared_ptr<void> {
    size_t hash = path.find('#');
    std::string pieces = hash == std::string::npos ? "" : path.substr(hash + 1);
    Asset<Model> model = Asset<Model>::Load(path.substr(0, hash), &error);
    if (!model) return nullptr;
    // "Piece+Other+...": the first piece with the others merged in as parts.
    std::vector<std::string> names;
    for (size_t start = 0;;) {
      const size_t plus = pieces.find('+', start);
      names.push_back(pieces.substr(start, plus == std::string::npos ? std::string::npos : plus - start));
      if (plus == std::string::npos) break;
      start = plus + 1;
    }
    std::vector<const MeshData*> meshes;
    for (const std::string& name : names) {
      const MeshData* mesh = model->Find(name);
      if (!mesh) {
        error = fmt::format("{}.json: has no piece \"{}\"", model.Path(), name);
        return nullptr;
      }
      meshes.push_back(mesh);
    }
    if (meshes.size() > 1) {
      return std::make_shared<MeshData>(
          MergePieces(*meshes[0], std::span(meshes).subspan(1), std::span(names).subspan(1)));
    }
    // Shares the model's lifetime, so the mesh lives as long as anyone holds it.
    return std::shared_ptr<void>(std::const_pointer_cast<Model>(model.Shared()), const_cast<MeshData*>(meshes[0]));
  });
}

}  // namespace dusk
