// `mesh MODEL OUT.json`: a model's pieces as built at load, for the scripts that draw pictures of the models outside
// the game (the weapon icons). Each vertex is [x, y, z, normal x, y, z, red, green, blue, unlit]; each triangle
// [a, b, c, material slot].

#include <fmt/format.h>

#include <filesystem>
#include <fstream>
#include <iostream>

#include "dev/TemporaryFolder.h"
#include "dev/Tool.h"
#include "engine/assets/Model.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Asset.h"

namespace dusk::dev {

namespace {

std::string Number(float v) { return fmt::format("{:.5g}", v); }

std::string MeshJson(const Model& model) {
  std::string out = "{\"materials\": [";
  for (size_t i = 0; i < model.materials.size(); ++i) out += fmt::format("{}\"{}\"", i ? ", " : "", model.materials[i]);
  out += "],\n \"pieces\": {";
  for (size_t p = 0; p < model.pieces.size(); ++p) {
    const MeshData& mesh = model.pieces[p].mesh;
    out += fmt::format("{}\n  \"{}\": {{\"vertices\": [", p ? "," : "", model.pieces[p].name);
    for (size_t i = 0; i < mesh.vertices.size(); ++i) {
      const MeshVertex& v = mesh.vertices[i];
      out += fmt::format("{}\n   [{}, {}, {}, {}, {}, {}, {}, {}, {}, {}]", i ? "," : "", Number(v.position.x),
                         Number(v.position.y), Number(v.position.z), Number(v.normal.x), Number(v.normal.y),
                         Number(v.normal.z), Number(v.color.r), Number(v.color.g), Number(v.color.b), Number(v.unlit));
    }
    // Each triangle with its material slot.
    out += "],\n   \"triangles\": [";
    bool first = true;
    for (size_t slot = 0; slot < mesh.subMeshes.size(); ++slot) {
      const SubMesh& sub = mesh.subMeshes[slot];
      for (uint32_t i = sub.firstIndex; i + 2 < sub.firstIndex + sub.indexCount; i += 3) {
        out += fmt::format("{}[{}, {}, {}, {}]", first ? "" : ", ", mesh.indices[i], mesh.indices[i + 1],
                           mesh.indices[i + 2], slot);
        first = false;
      }
    }
    out += "]}";
  }
  return out + "}}\n";
}

}  // namespace

int RunMesh(const std::string& path, const std::string& out, const std::string& assetsDir) {
  TemporaryFolder data;
  EngineOptions eo;
  eo.dataFolder = data.Path();
  eo.offscreen = true;
  eo.virtualClock = true;
  eo.assetRoot = assetsDir;
  Engine engine(eo);
  std::string error;
  if (!engine.Start(error)) {
    std::cerr << error << '\n';
    return 1;
  }
  Asset<Model> model = Asset<Model>::Load(path, &error);
  if (!model) {
    std::cerr << error << '\n';
    return 1;
  }
  const std::filesystem::path parent = std::filesystem::path(out).parent_path();
  if (!parent.empty()) std::filesystem::create_directories(parent);
  std::ofstream file(out);
  file << MeshJson(*model);
  if (!file) {
    std::cerr << out << ": cannot write it\n";
    return 1;
  }
  return 0;
}

}  // namespace dusk::dev
