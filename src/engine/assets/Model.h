#pragma once
// A model built from shapes: one mesh per piece, sharing the model's material slots.

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/MeshData.h"

namespace dusk {

struct ModelPiece {
  std::string name;  ///< Empty for the main piece; others are drawn by a child of that name ("Head").
  MeshData mesh;
};

struct Model {
  /// Material names by slot; slot 0 is "Default", for parts that name none. A piece's sub-meshes run up to the
  /// highest slot it uses; unused slots below that are empty ranges.
  std::vector<std::string> materials{"Default"};
  std::vector<ModelPiece> pieces;  ///< The main piece first when it has any parts, then in order of appearance.

  /// The piece's mesh, or nullptr.
  const MeshData* Find(std::string_view piece = "") const;
  size_t TriangleCount() const;
};

}  // namespace dusk
