#pragma once
// Shared, immutable resources loaded by resource path ("Models/Zombie", "Audio/Ui/Click") and kept for the process.
// Each module registers a loader for its own types; a second request for a path returns the cached copy.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

namespace dusk {

class AssetCache {
 public:
  using Loader = std::function<std::shared_ptr<void>(const std::string& path, std::string& error)>;
  static void SetLoader(std::type_index type, Loader loader);
  /// The cached or freshly loaded asset; nullptr with a reason when it is missing or malformed.
  static std::shared_ptr<void> Load(std::type_index type, const std::string& path, std::string& error);
  /// Puts an asset made in code under a path (tests, generated content).
  static void Put(std::type_index type, const std::string& path, std::shared_ptr<void> asset);
  static void Clear();
};

template <typename T>
class Asset {
 public:
  Asset() = default;
  Asset(std::shared_ptr<const T> asset, std::string path) : asset_(std::move(asset)), path_(std::move(path)) {}

  /// Loads through the cache; empty with `error` set when missing or malformed.
  static Asset Load(std::string_view path, std::string* error = nullptr) {
    std::string reason;
    std::string p(path);
    auto any = AssetCache::Load(typeid(T), p, reason);
    if (error) *error = reason;
    return any ? Asset(std::static_pointer_cast<const T>(any), p) : Asset();
  }

  const T* Get() const { return asset_.get(); }
  const T* operator->() const { return asset_.get(); }
  const T& operator*() const { return *asset_; }
  explicit operator bool() const { return asset_ != nullptr; }
  const std::string& Path() const { return path_; }
  const std::shared_ptr<const T>& Shared() const { return asset_; }
  bool operator==(const Asset& o) const { return asset_ == o.asset_; }

 private:
  std::shared_ptr<const T> asset_;
  std::string path_;
};

}  // namespace dusk
