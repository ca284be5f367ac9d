#include "engine/render/ProgramCache.h"

#include <string>

#include "engine/base/Log.h"
#include "engine/render/ShaderSources.h"

namespace dusk {
namespace {

/// The lit stage that differs from this one only in reading the shadow map; any other stage is its own.
ProgramCache::Fragment ShadowTwin(ProgramCache::Fragment fragment) {
  using Fragment = ProgramCache::Fragment;
  switch (fragment) {
    case Fragment::Lit: return Fragment::LitUnshadowed;
    case Fragment::LitPlain: return Fragment::LitPlainUnshadowed;
    case Fragment::LitUnshadowed: return Fragment::Lit;
    case Fragment::LitPlainUnshadowed: return Fragment::LitPlain;
    default: return fragment;
  }
}

}  // namespace

ProgramCache::Fragment ProgramCache::FragmentFor(ShaderId shader, Vertex vertex, bool plain) {
  // Camera-facing geometry has no normals, so it is always drawn unlit.
  if (vertex == Vertex::Billboard) return Fragment::Unlit;
  switch (shader) {
    case ShaderId::Lit: return plain ? Fragment::LitPlain : Fragment::Lit;
    case ShaderId::SeeThrough: return Fragment::SeeThrough;
    case ShaderId::Overlay: return Fragment::Overlay;
    case ShaderId::Outline: return Fragment::Outline;
    case ShaderId::Unlit:
    case ShaderId::Billboard: return Fragment::Unlit;
  }
  return Fragment::Unlit;
}

ProgramCache::Fragment ProgramCache::Unshadowed(Fragment fragment) {
  return fragment == Fragment::Lit || fragment == Fragment::LitPlain ? ShadowTwin(fragment) : fragment;
}

const ShaderProgram* ProgramCache::Get(Vertex vertex, Fragment fragment) {
  const int v = static_cast<int>(vertex), f = static_cast<int>(fragment);
  if (programs_[v][f] != nullptr) return programs_[v][f].get();
  if (failed_[v][f]) return nullptr;
  std::string defines = "#define SHADOW_OFFSET " + std::to_string(shaders::kShadowOffset) + "\n";
  std::string_view vertexSource = shaders::kMeshVertex;
  if (vertex == Vertex::Skinned)
    defines += "#define SKINNED\n#define MAX_BONES " + std::to_string(shaders::kMaxBones) + "\n";
  if (vertex == Vertex::Instanced) defines += "#define INSTANCED\n";
  if (vertex == Vertex::Billboard) vertexSource = shaders::kBillboardVertex;
  if (vertex == Vertex::Sky) vertexSource = shaders::kSkyVertex;
  std::string_view fragmentSource = shaders::kUnlitFragment;
  switch (fragment) {
    case Fragment::Lit: fragmentSource = shaders::kLitFragment; break;
    case Fragment::LitPlain:
      fragmentSource = shaders::kLitFragment;
      defines += "#define PLAIN\n";
      break;
    case Fragment::LitUnshadowed:
      fragmentSource = shaders::kLitFragment;
      defines += "#define UNSHADOWED\n";
      break;
    case Fragment::LitPlainUnshadowed:
      fragmentSource = shaders::kLitFragment;
      defines += "#define PLAIN\n#define UNSHADOWED\n";
      break;
    case Fragment::SeeThrough:
      fragmentSource = shaders::kLitFragment;
      defines += "#define SEE_THROUGH\n";
      break;
    case Fragment::Unlit:
      // Camera-facing geometry carries its colours as authored; meshes carry a model's linear ones.
      if (vertex != Vertex::Billboard) defines += "#define LINEAR_COLORS\n";
      break;
    case Fragment::Overlay: fragmentSource = shaders::kOverlayFragment; break;
    case Fragment::Outline:
      fragmentSource = shaders::kOutlineFragment;
      defines += "#define OUTLINE\n";
      break;
    case Fragment::Shadow: fragmentSource = shaders::kShadowFragment; break;
    case Fragment::Sky: fragmentSource = shaders::kSkyFragment; break;
    case Fragment::Fxaa: fragmentSource = shaders::kFxaaFragment; break;
    case Fragment::Count: break;
  }
  std::string fragmentText(fragmentSource);
  constexpr std::string_view kMarker = "#pragma lighting";
  if (size_t at = fragmentText.find(kMarker); at != std::string::npos) {
    fragmentText.replace(at, kMarker.size(), shaders::kLighting);
  }
  std::string error;
  auto program = std::make_unique<ShaderProgram>(vertexSource, fragmentText, defines, &error);
  if (!program->Valid()) {
    log::Error("shader {}/{} does not build: {}", v, f, error);
    failed_[v][f] = true;
    return nullptr;
  }
  programs_[v][f] = std::move(program);
  // A material that starts dissolving turns to the full stage mid-battle: it is built with the plain one. Plain
  // rigid meshes that come to be drawn many at once switch to the instanced stage: it is built with theirs. A draw
  // that walks into or out of the shadows' reach switches twins: each is built with the other.
  if (vertex != Vertex::Instanced && fragment == Fragment::LitPlain) Get(vertex, Fragment::Lit);
  if (vertex != Vertex::Instanced && fragment == Fragment::LitPlainUnshadowed) Get(vertex, Fragment::LitUnshadowed);
  if (vertex == Vertex::Mesh &&
      (fragment == Fragment::LitPlain || fragment == Fragment::LitPlainUnshadowed || fragment == Fragment::Shadow))
    Get(Vertex::Instanced, fragment);
  if (const Fragment twin = ShadowTwin(fragment); twin != fragment) Get(vertex, twin);
  return programs_[v][f].get();
}

}  // namespace dusk
