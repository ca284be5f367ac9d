/*
 * Takes points from the world to the viewport and the screen and back, and tests boxes against the
 * frustum planes. The tests look through one portrait lens, moved and turned off the axes so that
 * a mapping which ignored the pose would fail. Lens returns a new camera by value, so a test may
 * change its own freely.
 */
#include <gtest/gtest.h>

#include "engine/render/CameraView.h"

namespace dusk {
namespace {

CameraView Lens() {
  CameraView camera;
  camera.position = {1, 2, 3};
  camera.rotation = Euler(10.0f, 30.0f, 0.0f);
  camera.targetSize = {720, 1280};
  return camera;
}

void ExpectNear(Vec3 a, Vec3 b, float tolerance = 1e-3f) {
  EXPECT_NEAR(a.x, b.x, tolerance);
  EXPECT_NEAR(a.y, b.y, tolerance);
  EXPECT_NEAR(a.z, b.z, tolerance);
}

TEST(CameraViewTest, WorldToViewportHasSignedDepthAndMirrorsBehind) {
  CameraView camera = Lens();
  // The offset is in the camera's own space before it is rotated and moved, so its z is the depth
  // to expect: 4 ahead, -4 behind.
  const Vec3 ahead = camera.position + Rotate(camera.rotation, Vec3(0.5f, 0.3f, 4.0f));
  const Vec3 behind = camera.position + Rotate(camera.rotation, Vec3(0.5f, 0.3f, -4.0f));
  const Vec3 a = camera.WorldToViewport(ahead), b = camera.WorldToViewport(behind);
  EXPECT_NEAR(a.z, 4.0f, 1e-4f);
  EXPECT_NEAR(b.z, -4.0f, 1e-4f);
  EXPECT_GT(a.x, 0.5f);
  EXPECT_LT(b.x, 0.5f) << "a point behind comes out mirrored";
  ExpectNear(camera.WorldToViewport(camera.position + camera.Forward() * 7.0f), {0.5f, 0.5f, 7.0f});
}

TEST(CameraViewTest, ViewportAndScreenPointsGoBackToTheWorld) {
  for (bool orthographic : {false, true}) {
    CameraView camera = Lens();
    camera.orthographic = orthographic;
    camera.rect = {0.25f, 0.0f, 0.5f, 1.0f};
    const Vec3 world{2.5f, 1.0f, 9.0f};
    ExpectNear(camera.ViewportToWorld(camera.WorldToViewport(world)), world);
    ExpectNear(camera.ScreenToWorld(camera.WorldToScreen(world)), world);
    const Vec3 screen = camera.ViewportToScreen({0.0f, 1.0f, 2.0f});
    // The rect starts a quarter of the way across 720 pixels, so viewport x 0 lands at 180; y 1 is
    // the full 1280, and the depth passes through.
    ExpectNear(screen, {180.0f, 1280.0f, 2.0f});
    const Ray ray = camera.ViewportPointToRay({0.5f, 0.5f});
    ExpectNear(ray.direction, camera.Forward());
  }
}

TEST(CameraViewTest, FrustumPlanesKeepWhatTheLensSees) {
  CameraView camera = Lens();
  Plane planes[6];
  camera.FrustumPlanes(planes);
  const Vec3 f = camera.Forward();
  EXPECT_TRUE(TestPlanesAABB(planes, {camera.position + f * 10.0f, Vec3(0.5f)}));
  EXPECT_FALSE(TestPlanesAABB(planes, {camera.position - f * 10.0f, Vec3(0.5f)}));
  EXPECT_FALSE(TestPlanesAABB(planes, {camera.position + f * 300.0f, Vec3(0.5f)})) << "past the far plane";
  // A 60° portrait lens is narrower across than up and down.
  const Vec3 right = Rotate(camera.rotation, kRight), up = Rotate(camera.rotation, kUp);
  // At 10 m the view reaches 10 x tan 30° = 5.8 m up but only 5.8 x 720 / 1280 = 3.2 m across, so
  // 5 m is out to the right and in upward.
  EXPECT_FALSE(TestPlanesAABB(planes, {camera.position + f * 10.0f + right * 5.0f, Vec3(0.1f)}));
  EXPECT_TRUE(TestPlanesAABB(planes, {camera.position + f * 10.0f + up * 5.0f, Vec3(0.1f)}));
}

}  // namespace
}  // namespace dusk
