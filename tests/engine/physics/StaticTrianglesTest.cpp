#include "PhysicsFixture.h"
#include "engine/physics/StaticTriangles.h"

namespace dusk::test {
namespace {

using StaticTrianglesTest = PhysicsTest;

/// Every triangle faces away from `inside` (clockwise seen from outside: the usual cross product points out).
void ExpectOutward(const TriangleSoup& soup, size_t first, size_t last, Vec3 inside, const char* what) {
  int wrong = 0;
  for (size_t i = first; i < last; i += 3) {
    Vec3 a = soup.vertices[soup.indices[i]], b = soup.vertices[soup.indices[i + 1]],
         c = soup.vertices[soup.indices[i + 2]];
    Vec3 n = Cross(b - a, c - a);
    if (LengthSq(n) > 0 && Dot(n, (a + b + c) / 3.0f - inside) <= 0) ++wrong;
  }
  EXPECT_EQ(wrong, 0) << what;
}

TEST_F(StaticTrianglesTest, StaticSolidCollidersBecomeOutwardFacingTriangles) {
  SceneObject& level = Make("level", {0, 0, 0});
  auto& box = Add<BoxCollider>(Make("box", {0, 1, 0}, &level.GetTransform()));
  box.SetSize({2, 2, 4});
  box.GetTransform().SetRotation(Euler(0, 30, 0));
  Add<SphereCollider>(Make("ball", {5, 0, 0}, &level.GetTransform()));
  auto& capsule = Add<CapsuleCollider>(Make("capsule", {-5, 0, 0}, &level.GetTransform()));
  capsule.SetDirection(0);
  // Left out: a trigger, a collider on a body, a disabled one, one on an inactive object, one on another layer.
  Ball("free", {0, 0, 9}).SetTrigger(true);
  Add<BoxCollider>(Make("trigger", {0, 9, 0}, &level.GetTransform())).SetTrigger(true);
  auto& moving = Add<RigidBody>(Make("crate", {0, 9, 0}, &level.GetTransform()));
  moving.SetKinematic(true);
  Add<BoxCollider>(moving.Owner());
  Add<BoxCollider>(Make("off", {0, 9, 0}, &level.GetTransform())).SetEnabled(false);
  Add<BoxCollider>(Make("hidden", {0, 9, 0}, &level.GetTransform())).Owner().SetActive(false);
  Add<BoxCollider>(Make("decor", {0, 9, 0}, &level.GetTransform())).Owner().SetLayer(3);

  TriangleSoup soup;
  CollectStaticTriangles(level, soup, ~(1u << 3));
  const size_t boxEnd = 36, sphereEnd = boxEnd + 3 * 2 * 8 * 8;
  ASSERT_EQ(soup.indices.size(), sphereEnd + 3 * 2 * 8 * 9);
  ExpectOutward(soup, 0, boxEnd, {0, 1, 0}, "box");
  ExpectOutward(soup, boxEnd, sphereEnd, {5, 0, 0}, "sphere");
  ExpectOutward(soup, sphereEnd, soup.indices.size(), {-5, 0, 0}, "capsule");
  Bounds b = Bounds::FromMinMax(soup.vertices[0], soup.vertices[0]);
  for (Vec3 v : soup.vertices) b.Encapsulate(v);
  EXPECT_NEAR(b.Max().x, 5.5f, 1e-4f);
  EXPECT_NEAR(b.Min().x, -6.0f, 1e-4f) << "the capsule lies along x";
  EXPECT_NEAR(b.Max().y, 2.0f, 1e-4f);
}

TEST_F(StaticTrianglesTest, MeshesKeepTheirFrontFacesUnderMirroring) {
  auto mesh = std::make_shared<MeshData>();
  for (Vec3 p : {Vec3(0, 0, 0), Vec3(0, 0, 1), Vec3(1, 0, 0)}) {
    MeshVertex v;
    v.position = p;
    mesh->vertices.push_back(v);
  }
  mesh->indices = {0, 1, 2};  // Clockwise seen from above: faces up.
  for (float mirror : {1.0f, -1.0f}) {
    SceneObject& floor = Make("floor", {0, 2, 0});
    floor.GetTransform().SetLocalScale({mirror * 2, 1, 1});
    Add<MeshCollider>(floor).SetMesh(Asset<MeshData>(mesh, "tri"));
    TriangleSoup soup;
    CollectStaticTriangles(floor, soup);
    ASSERT_EQ(soup.indices.size(), 3u);
    EXPECT_EQ(soup.vertices[2], Vec3(mirror * 2, 2, 0));
    ExpectOutward(soup, 0, 3, {0, 1, 0}, mirror > 0 ? "plain" : "mirrored");
    Destroy(floor);
    world.Step(0.02f);
  }
}

}  // namespace
}  // namespace dusk::test
