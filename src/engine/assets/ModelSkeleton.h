#pragma once
// The bones a model is skinned to, at rest: read from a skeleton file or from a model's own "bones" list.

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Math.h"

namespace dusk {

class Json;

struct ModelBone {
  std::string name;
  int parent = -1;  ///< Index of an earlier bone, or -1 for a root.
  Mat4 rest{1.0f};  ///< Model space at rest.
};

class ModelSkeleton {
 public:
  /// Reads [{"name", "parent", "position", "rotation"}...]: positions in metres and rotations in Euler degrees,
  /// both local to the parent, which must come earlier. False with the place in `error`
  /// ("Skeletons/Humanoid.json: bones[2].parent: ...").
  bool Read(const Json& bones, const std::string& file, std::string& error);

  /// Index of the bone, or -1.
  int Find(std::string_view name) const;
  const std::vector<ModelBone>& Bones() const { return bones_; }
  bool Empty() const { return bones_.empty(); }

 private:
  std::vector<ModelBone> bones_;
};

}  // namespace dusk
