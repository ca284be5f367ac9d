/*
 * Loads textures from files and reads rendered pixels back to prove what arrived. The SVG test
 * writes its own picture and follows it from file to screen, the failure test checks the reason
 * given, and the last test checks that a resized window is read at its new size.
 */
#include <fstream>

#include "RenderFixture.h"
#include "engine/render/Texture.h"

namespace dusk::test {
namespace {

using TextureTest = RenderFixture;

TEST_F(TextureTest, SvgRasterisesAtTheAskedSize) {
  const std::string path = ::testing::TempDir() + "badge.svg";
  // The stream is a temporary, so the file is flushed and closed at the end of this statement,
  // before LoadSvg opens it.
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
  // Fog would tint the quad and blur the colour thresholds below.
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
  // Reuses the same string, so the check after it also proves that this load wrote its own reason.
  EXPECT_EQ(Texture::Load("/nonexistent.png", &error), nullptr);
  EXPECT_NE(error.find("/nonexistent.png"), std::string::npos);
}

TEST_F(TextureTest, TheWindowHasAnEs3ContextAndReadsBackAtItsNewSize) {
  std::string error;
  EXPECT_TRUE(WindowTarget::CheckContext(&error)) << error;
  // An offscreen window takes a new surface to resize: what is read must come from that one.
  window->Resize({30, 40});
  camera.targetSize = {30, 40};
  camera.clear = ClearFlags::Color;
  camera.background = {1, 0, 0, 1};
  Render();
  EXPECT_EQ(pixelSize, IVec2(30, 40));
  EXPECT_EQ(pixels.size(), 30u * 40u * 4u);
  EXPECT_GT(At(0, 0).r, 0.9f);
  // The far corner, 29 and 39 counting from zero, catches a read that stops short of the new size.
  EXPECT_GT(At(29, 39).r, 0.9f);
}

}  // namespace
}  // namespace dusk::test
