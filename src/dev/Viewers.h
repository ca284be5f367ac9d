#pragma once
// What `view` can draw: each asset kind registers how to put one of its files into the world, beside the checkers
// of `check`. The view then frames every renderer in the world with a camera under the dusk light.

#include <functional>
#include <string>
#include <vector>

#include "dev/Checks.h"

namespace dusk {
class SceneObject;
}

namespace dusk::dev {

struct Viewer {
  std::string kind;
  std::function<bool(const AssetEntry&)> claims;
  /// Puts the asset into the active scene; the root it made (nullptr for a scene of many roots), or nullptr with
  /// `error` set.
  std::function<SceneObject*(const AssetEntry&, std::string& error)> place;
  bool ground = true;   ///< Stands on a ground of its own (a single thing; a map brings its ground).
  bool screen = false;  ///< Interface: drawn over the screen as the game lays it out, with no camera to frame it.
  bool plays = false;   ///< A clip: what was placed plays the asset itself, as a strip of frames.
  bool still = false;   ///< A whole scene: one frame, though effects play in it, as its camera stands still.
};

class Viewers {
 public:
  static Viewers& Get();
  void Add(Viewer viewer) { viewers_.push_back(std::move(viewer)); }
  /// The first viewer that claims the asset, or nullptr.
  const Viewer* Find(const AssetEntry& entry) const;

 private:
  std::vector<Viewer> viewers_;
};

/// A model as the game draws it: one renderer per piece, skinned pieces on bone objects made from the skeleton
/// its file names (directly or through the models it inherits).
SceneObject* PlaceModel(const std::string& resource, std::string& error);

}  // namespace dusk::dev
