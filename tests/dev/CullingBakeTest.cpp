// The culling bake on a small street: a building hides what stands behind it from the cells in front of it, and
// the baked culling switches that renderer as the camera moves between cells.

#include <gtest/gtest.h>

#include <memory>

#include "dev/CullingBake.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Register.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Primitives.h"
#include "engine/render/Register.h"
#include "engine/render/components/Camera.h"
#include "engine/render/components/MeshRenderer.h"
#include "engine/render/components/StaticBatchRoot.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "game/hud/Register.h"
#include "game/hud/StaticCulling.h"

namespace dusk::dev {
namespace {

class CullingBakeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterRender();
    RegisterPhysicsComponents();
    duskline::RegisterHud();
  }
  void TearDown() override { World::Reset(); }

  /// A box that draws `size` at `position`, with that shadow mode, and a solid collider of its size when asked.
  MeshRenderer* Box(const std::string& name, Vec3 position, Vec3 size, bool solid, ShadowMode shadows = ShadowMode::On,
                    Transform* parent = nullptr) {
    SceneObject& o = w.Create(name, parent);
    o.GetTransform().SetPosition(position);
    auto* r = o.AddComponent<MeshRenderer>();
    r->SetMesh(std::make_shared<MeshData>(MakeBox(size)));
    r->Shadows = shadows;
    if (solid) o.AddComponent<BoxCollider>()->SetSize(size);
    roots.push_back(&o);
    return r;
  }

  std::vector<SceneObject*> Roots() const {
    std::vector<SceneObject*> top;
    for (SceneObject* o : roots)
      if (!o->Parent()) top.push_back(o);
    return top;
  }

  World& w = World::Get();
  std::vector<SceneObject*> roots;
};

TEST_F(CullingBakeTest, ARendererBehindABuildingCastsItsShadowOnlyFromTheCellsItHidesIn) {
  // Ground 40 x 60 m (drawn without a shadow: the area, not scenery to switch), a 6 m wide, 10 m tall front at
  // z = 10 and a crate behind it at z = 20.
  Box("Ground", Vec3(0, -0.1f, 10), Vec3(40, 0.2f, 60), true, ShadowMode::Off);
  MeshRenderer* building = Box("Building", Vec3(0, 5, 10), Vec3(6, 10, 3), true);
  MeshRenderer* crate = Box("Crate", Vec3(0, 0.5f, 20), Vec3(1), true);
  // Neither a merged original nor a moving body is scenery to switch; the ground is left alone too.
  SceneObject& batch = w.Create("Batch");
  batch.AddComponent<StaticBatchRoot>();
  roots.push_back(&batch);
  Box("Merged", Vec3(-8, 0.5f, 0), Vec3(1), false, ShadowMode::On, &batch.GetTransform());
  Box("Drum", Vec3(8, 0.5f, 0), Vec3(1), false)->Owner().AddComponent<RigidBody>();

  CullingBakeOptions options;
  options.cellSize = Vec3(4);
  CullingBake bake = BakeCulling(Roots(), options);
  ASSERT_EQ(bake.renderers.size(), 2u);
  EXPECT_EQ(bake.renderers[0].Get(), building);
  EXPECT_EQ(bake.renderers[1].Get(), crate);
  ASSERT_EQ(bake.trees.size(), 1u);
  EXPECT_GT(bake.hiddenPairs, 0u);

  SceneObject& eye = w.Create("Camera");
  eye.GetTransform().SetPosition(Vec3(0, 1.5f, 0));
  auto* camera = eye.AddComponent<Camera>();
  duskline::StaticCulling& culling =
      duskline::StaticCulling::Create(bake.renderers, bake.trees, options.cellSize, {camera});
  w.Step(0.02f);

  // Straight in front of the building: the crate is hidden.
  culling.DoUpdate();
  EXPECT_EQ(building->Shadows, ShadowMode::On);
  EXPECT_EQ(crate->Shadows, ShadowMode::ShadowsOnly);
  // Off to the side, past the building's end, the crate is in sight.
  eye.GetTransform().SetPosition(Vec3(14, 1.5f, 2));
  culling.DoUpdate();
  EXPECT_EQ(crate->Shadows, ShadowMode::On);
  // Beside the crate, behind the building: both in sight.
  eye.GetTransform().SetPosition(Vec3(0, 1.5f, 24));
  culling.DoUpdate();
  EXPECT_EQ(crate->Shadows, ShadowMode::On);
  EXPECT_EQ(building->Shadows, ShadowMode::On);
}

TEST_F(CullingBakeTest, BeyondTheReachNothingIsSeenAndEveryLeafKeepsToTheCellSize) {
  Box("Ground", Vec3(0, -0.1f, 100), Vec3(10, 0.2f, 200), true, ShadowMode::Off);
  MeshRenderer* near = Box("Near", Vec3(0, 0.5f, 5), Vec3(1), false);
  Box("Far", Vec3(0, 0.5f, 195), Vec3(1), false);
  CullingBakeOptions options;
  options.cellSize = Vec3(5, 6, 10);
  options.reach = 50;
  CullingBake bake = BakeCulling(Roots(), options);
  ASSERT_EQ(bake.trees.size(), 1u);
  const duskline::BinaryTree& tree = bake.trees[0];
  for (const duskline::BinaryTreeNode& node : tree.nodes) {
    if (!node.IsLeaf()) continue;
    EXPECT_LE(node.scale.x, 5.001f);
    EXPECT_LE(node.scale.z, 10.001f);
    // Every leaf is found by the descent from the root at its own centre.
    EXPECT_EQ(tree.GetNode(tree.nodes[0], node.position).id, node.id);
  }
  const duskline::BinaryTreeNode& start = tree.GetNode(tree.nodes[0], Vec3(0, 1, 2));
  EXPECT_EQ(start._visibleRenderers, std::vector<int>{0}) << "only the near box is within 50 m";
  EXPECT_EQ(bake.renderers[0].Get(), near);
  const duskline::BinaryTreeNode& end = tree.GetNode(tree.nodes[0], Vec3(0, 1, 198));
  EXPECT_EQ(end._visibleRenderers, std::vector<int>{1});
}

}  // namespace
}  // namespace dusk::dev
