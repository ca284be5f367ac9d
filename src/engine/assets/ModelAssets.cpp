// Models and their meshes in the asset cache, by resource path.

#include <fmt/format.h>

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
    std::string piece = hash == std::string::npos ? "" : path.substr(hash + 1);
    Asset<Model> model = Asset<Model>::Load(path.substr(0, hash), &error);
    if (!model) return nullptr;
    const MeshData* mesh = model->Find(piece);
    if (!mesh) {
      error = fmt::format("{}.json: has no piece \"{}\"", model.Path(), piece);
      return nullptr;
    }
    // Shares the model's lifetime, so the mesh lives as long as anyone holds it.
    return std::shared_ptr<void>(std::const_pointer_cast<Model>(model.Shared()), const_cast<MeshData*>(mesh));
  });
}

}  // namespace dusk
