// 3D particle effects inside the UI: an effect below a canvas bound to a camera is drawn by that camera, under the
// canvas's graphics, and starts afresh each time it is shown.

#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/platform/Window.h"
#include "engine/render/Material.h"
#include "engine/render/Register.h"
#include "engine/render/Texture.h"
#include "engine/render/components/Camera.h"
#include "engine/render/components/ParticleSystem.h"
#include "engine/render/components/RenderSystem.h"

using namespace dusk;

namespace {

class UiEffectTest : public dusk::testing::UiTest {};

TEST_F(UiEffectTest, EffectUnderAnIconOnACameraBoundCanvas) {
  std::string error;
  auto window = platform::Window::Create({"effect", {270, 480}, true, false}, &error);
  ASSERT_NE(window, nullptr) << error;
  RegisterRender();
  const IVec2 screen = window->DrawableSize();
  RenderSystem::Get().SetScreenSize(screen);
  UiSystem::Get().SetScreenSize(screen);

  // The UI's camera: orthographic, a world unit to a pixel, looking along +Z at the canvas.
  SceneObject& eye = World::Get().Create("UiCamera");
  eye.GetTransform().SetPose({0, 0, -100}, kIdentity);
  Camera* camera = eye.AddComponent<Camera>();
  camera->Orthographic = true;
  camera->OrthographicSize = 240;
  camera->Clear = ClearFlags::Color;
  camera->Background = {0, 0, 0.25f, 1};
  camera->Fog = false;
  Canvas& canvas = MakeCanvas();
  canvas.Mode = CanvasMode::WorldSpace;
  canvas.WorldCamera = camera;
  canvas.Rect().SetSizeDelta({270, 480});
  canvas.GetTransform().SetPose({0, 0, 0}, kIdentity);  // Where the screen-space fit had put it.
  canvas.GetTransform().SetLocalScale({1, 1, 1});

  RectTransform& effectNode = Node("Glow", canvas, {0, 0}, {0, 0});
  effectNode.Owner().SetActive(false);
  auto* effect = effectNode.Owner().AddComponent<ParticleSystem>();
  effect->Settings.rate = 0;
  effect->Settings.bursts = {{0, 8}};
  effect->Settings.looping = false;
  effect->Settings.lifetime = {10, 10};
  effect->Settings.speed = {0, 0};
  effect->Settings.size = {80, 80};
  effect->Settings.endSize = 1;
  effect->Settings.startColor = effect->Settings.endColor = {1, 1, 1, 1};
  effect->SetSharedMaterials({std::make_shared<Material>(ShaderId::Billboard, BlendMode::Additive)});
  // A red icon drawn after the effect, over its left half.
  Box("Icon", canvas, {-30, 0}, {60, 120}).SetColor({1, 0, 0, 1});

  effectNode.Owner().SetActive(true);
  World::Get().Step(0.02f);
  EXPECT_EQ(effect->ParticleCount(), 8u);
  RenderSystem::Get().Draw();
  UiSystem::Get().Draw();
  std::vector<uint8_t> pixels;
  IVec2 size;
  ASSERT_TRUE(WindowTarget::ReadPixels(*window, pixels, size));
  const auto at = [&](Vec2 canvasPoint) {  // From the canvas's centre, y up.
    const IVec2 p{static_cast<int>(canvasPoint.x) + size.x / 2, static_cast<int>(canvasPoint.y) + size.y / 2};
    const size_t i =
        (static_cast<size_t>(size.y - 1 - p.y) * static_cast<size_t>(size.x) + static_cast<size_t>(p.x)) * 4;
    return glm::ivec3(pixels[i], pixels[i + 1], pixels[i + 2]);
  };
  EXPECT_GT(at({8, 4}).g, 120) << "the effect shows where no icon covers it";
  EXPECT_EQ(at({-15, 4}), glm::ivec3(255, 0, 0)) << "the icon is drawn over the effect";
  EXPECT_EQ(at({0, 150}), glm::ivec3(0, 0, 64)) << "the camera's background elsewhere";

  // Hidden and shown again, the effect starts over from its burst.
  effect->Emit(3);
  EXPECT_EQ(effect->ParticleCount(), 11u);
  effectNode.Owner().SetActive(false);
  effectNode.Owner().SetActive(true);
  World::Get().Step(0.02f);
  EXPECT_EQ(effect->ParticleCount(), 8u);

  World::Reset();
  UiSystem::Reset();
  RenderSystem::Get().ReleaseGpu();
}

}  // namespace
