#pragma once
// The built-in programs, compiled on first use: a vertex stage for rigid, skinned or camera-facing geometry joined
// with the fragment stage of a look.

#include <memory>

#include "engine/render/Material.h"
#include "engine/render/ShaderProgram.h"

namespace dusk {

class ProgramCache {
 public:
  enum class Vertex : uint8_t { Mesh, Skinned, Billboard, Sky, Count };
  enum class Fragment : uint8_t { Lit, SeeThrough, Unlit, Overlay, Outline, Shadow, Sky, Fxaa, Count };

  /// The fragment stage that draws a material's shader on that kind of vertices.
  static Fragment FragmentFor(ShaderId shader, Vertex vertex);
  /// Nullptr, after logging why, when the pair does not compile.
  const ShaderProgram* Get(Vertex vertex, Fragment fragment);

 private:
  static constexpr int kVertices = static_cast<int>(Vertex::Count);
  static constexpr int kFragments = static_cast<int>(Fragment::Count);
  std::unique_ptr<ShaderProgram> programs_[kVertices][kFragments];
  bool failed_[kVertices][kFragments] = {};
};

}  // namespace dusk
