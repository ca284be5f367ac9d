#pragma once
// The advertisement service as the ads wrapper drives it: an initialisation with per-adapter state, and one object
// per advertisement that loads, shows and reports. The service may call back on any thread; the wrapper moves
// every callback to the main thread before it acts on it.

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace duskline {

struct AdapterStatus {
  std::string name;
  bool ready = false;
};

/// What an advertisement object reports; each may be empty. `earned` comes only from rewarded videos, before
/// their `closed`.
struct AdCallbacks {
  std::function<void()> loaded;
  std::function<void(const std::string& error)> failedToLoad;
  std::function<void()> opening;
  std::function<void(const std::string& error)> failedToShow;
  std::function<void(const std::string& type, int amount)> earned;
  std::function<void()> closed;
};

/// One advertisement. Destroying it cancels whatever it still had to report.
class AdObject {
 public:
  virtual ~AdObject() = default;
  virtual void Load() = 0;
  virtual bool IsLoaded() const = 0;
  virtual void Show() = 0;
  virtual void Hide() {}
};

enum class AdKind { Rewarded, Interstitial, Banner };

class AdProvider {
 public:
  virtual ~AdProvider() = default;
  virtual void Initialize(std::function<void(std::vector<AdapterStatus>)> done) = 0;
  virtual std::unique_ptr<AdObject> Create(AdKind kind, const std::string& unitId, AdCallbacks callbacks) = 0;
  /// Whether the service can reach its advertisements at all.
  virtual bool Reachable() const { return true; }
};

}  // namespace duskline
