#pragma once
// A hidden window with a GL ES 3 context, a render world and helpers to read back what was drawn.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/platform/Window.h"
#include "engine/render/CameraView.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/Texture.h"

namespace dusk::test {

class RenderFixture : public ::testing::Test {
 protected:
  static constexpr IVec2 kSize{160, 240};

  void SetUp() override {
    std::string error;
    window = platform::Window::Create({"test", kSize, true, false}, &error);
    ASSERT_NE(window, nullptr) << error;
    world = std::make_unique<RenderWorld>();
    camera.targetSize = kSize;
  }
  void TearDown() override {
    world.reset();
    meshes.clear();
    window.reset();
  }

  const Mesh* AddMesh(const MeshData& data) {
    meshes.push_back(std::make_unique<Mesh>(data));
    return meshes.back().get();
  }

  void Render(std::vector<CameraView*> cameras = {}) {
    if (cameras.empty()) cameras.push_back(&camera);
    world->Render(cameras, window->DrawableSize());
    IVec2 size;
    ASSERT_TRUE(WindowTarget::ReadPixels(*window, pixels, size));
    pixelSize = size;
  }

  /// Colour at x, y pixels from the top left, each channel 0..1.
  Vec3 At(int x, int y) const {
    const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(pixelSize.x) + static_cast<size_t>(x)) * 4;
    return Vec3(pixels[i], pixels[i + 1], pixels[i + 2]) / 255.0f;
  }
  /// Colour where a world point lands on the screen.
  Vec3 AtWorld(Vec3 world) const {
    const Vec3 screen = camera.WorldToScreen(world);
    return At(static_cast<int>(screen.x), pixelSize.y - 1 - static_cast<int>(screen.y));
  }
  static float Luma(Vec3 c) { return 0.3f * c.r + 0.59f * c.g + 0.11f * c.b; }

  void Save(const std::string& name) const {
    const std::string path = ::testing::TempDir() + name;
    ASSERT_TRUE(platform::SavePng(path, pixels, pixelSize));
  }

  std::unique_ptr<platform::Window> window;
  std::unique_ptr<RenderWorld> world;
  std::vector<std::unique_ptr<Mesh>> meshes;
  CameraView camera;
  std::vector<uint8_t> pixels;
  IVec2 pixelSize{0, 0};
};

}  // namespace dusk::test
