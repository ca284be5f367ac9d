/*
 * Holds one process-wide table of loaders by type and one of assets by type and path. A request is
 * answered from the assets first, and a loader runs only on a miss.
 */
#include "engine/scene/Asset.h"

#include <map>
#include <unordered_map>

namespace dusk {
namespace {
struct Cache {
  std::unordered_map<std::type_index, AssetCache::Loader> loaders;
  std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>> assets;
};
Cache& Get() {
  static Cache cache;
  return cache;
}
}  // namespace

void AssetCache::SetLoader(std::type_index type, Loader loader) { Get().loaders[type] = std::move(loader); }

std::shared_ptr<void> AssetCache::Load(std::type_index type, const std::string& path, std::string& error) {
  Cache& c = Get();
  auto key = std::make_pair(type, path);
  if (auto it = c.assets.find(key); it != c.assets.end()) return it->second;
  auto loader = c.loaders.find(type);
  if (loader == c.loaders.end()) {
    error = std::string("no loader for assets of type ") + type.name();
    return nullptr;
  }
  std::shared_ptr<void> asset = loader->second(path, error);
  // A failure is not remembered: the next request for the path runs the loader again.
  if (asset) c.assets.emplace(key, asset);
  return asset;
}

void AssetCache::Put(std::type_index type, const std::string& path, std::shared_ptr<void> asset) {
  Get().assets[std::make_pair(type, path)] = std::move(asset);
}

// The loaders stay registered, and an asset still held elsewhere lives on through its shared
// pointer.
void AssetCache::Clear() { Get().assets.clear(); }

}  // namespace dusk
