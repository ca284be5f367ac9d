#pragma once
// The built-in programs, compiled on first use: a vertex stage for rigid, skinned or camera-facing geometry joined
// with the fragment stage of a look.

#include <memory>

#include "engine/render/Material.h"
#include "engine/render/ShaderProgram.h"

namespace dusk {

class ProgramCache {
 public:
  /// Instanced: rigid meshes drawn many at once, each with its model matrix from an instance buffer.
  enum class Vertex : uint8_t { Mesh, Skinned, Instanced, Billboard, Sky, Count };
  /// LitPlain is Lit without a texture or dissolving: with nothing to discard, hidden fragments are dropped before
  /// they are shaded. The Unshadowed twins light the same but look nothing up in the shadow map, for draws that no
  /// shadow can reach.
  enum class Fragment : uint8_t {
    Lit,
    LitPlain,
    LitUnshadowed,
    LitPlainUnshadowed,
    SeeThrough,
    Unlit,
    Overlay,
    Outline,
    Shadow,
    Sky,
    Fxaa,
    Count
  };

  /// The fragment stage that draws a material's shader on that kind of vertices; `plain` for a material that has
  /// no texture and is not dissolving.
  static Fragment FragmentFor(ShaderId shader, Vertex vertex, bool plain = false);
  /// The twin of a lit stage that reads no shadow; any other stage is its own.
  static Fragment Unshadowed(Fragment fragment);
  /// Nullptr, after logging why, when the pair does not compile.
  const ShaderProgram* Get(Vertex vertex, Fragment fragment);

 private:
  static constexpr int kVertices = static_cast<int>(Vertex::Count);
  static constexpr int kFragments = static_cast<int>(Fragment::Count);
  std::unique_ptr<ShaderProgram> programs_[kVertices][kFragments];
  bool failed_[kVertices][kFragments] = {};
};

}  // namespace dusk
