#include <fstream>

#include "RenderFixture.h"
#include "engine/render/Texture.h"

namespace dusk::test {
namespace {

using TextureTest = RenderFixture;

TEST_F(TextureTest, SvgRasterisesAtTheAskedSize) {
  const std::string path = ::testing::TempDir() + "badge.svg";
  std::ofstream(path) << R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10" viewBox="0 0 10 10">
    <rect x="0" y="0" width="10" height="5" fill="#ff0000"/><rect x="0" y="5" width="10" height="5" fill="#0000ff"/>
  </svg>)";
  std::string error;
  auto texture = Texture::LoadSvg(path, {64, 64}, &error);
  ASSERT_NE(texture, nullptr) << error;
  EXPECT_EQ(texture->Size(), IVec2(64, 64));
  // Shown on a quad: the top half red, the bottom half blue.
  auto material = std::make_shared<Material>(ShaderId::Unlit);
  material->SetTexture("_MainTex", texture);
  const Mesh* quad = AddMesh(MakeQuad({2.0f, 2.0f}));
  camera.position = {0, 0, -3};
  camera.fog = false;
  world->Submit({.mesh = quad, .materials = std::vector<std::shared_ptr<const Material>>{material}});
  Render();
  EXPECT_GT(AtWorld({0, 0.5f, 0}).r, 0.9f);
  EXPECT_GT(AtWorld({0, -0.5f, 0}).b, 0.9f);
}

TEST_F(TextureTest, MissingFilesGiveAReason) {
  std::string error;
  EXPECT_EQ(Texture::LoadSvg("/nonexistent.svg", {8, 8}, &error), nullptr);
  EXPECT_NE(error.find("/nonexistent.svg"), std::string::npos);
  EXPECT_EQ(Texture::Load("/nonexistent.png", &error), nullptr);
  EXPECT_NE(error.find("/nonexistent.png"), std::string::npos);
}

}  // namespace
}  // namespace dusk::test
