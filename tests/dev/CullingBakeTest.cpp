// The culling bake on a small street: a building hides what stands behind it from the cells in front of it, and
// the baked culling switches that renderer as the camera moves between cells; halves that see the same are one leaf.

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

TEST_F(CullingBakeTest, BeyondTheReachNothingIsSeenAndTheCellsThatSeeTheSameAreOneLeaf) {
  Box("Ground", Vec3(0, -0.1f, 100), Vec3(10, 0.2f, 200), true, ShadowMode::Off);
  MeshRenderer* near = Box("Near", Vec3(0, 0.5f, 5), Vec3(1), false);
  Box("Far", Vec3(0, 0.5f, 195), Vec3(1), false);
  CullingBakeOptions options;
  options.cellSize = Vec3(5, 6, 10);
  options.reach = 50;
  CullingBake bake = BakeCulling(Roots(), options);
  ASSERT_EQ(bake.trees.size(), 1u);
  const duskline::BinaryTree& tree = bake.trees[0];
  // 200 m in halves down to 6.25 m, 10 m across in two: 64 cells.
  EXPECT_EQ(bake.cells, 64u);
  size_t leaves = 0;
  for (const duskline::BinaryTreeNode& node : tree.nodes) {
    if (!node.IsLeaf()) {
      // No branch is left whose halves are leaves that see the same.
      const duskline::BinaryTreeNode &left = tree.nodes[node._left], &right = tree.nodes[node._right];
      EXPECT_FALSE(left.IsLeaf() && right.IsLeaf() && left._visibleRenderers == right._visibleRenderers) << node.id;
      continue;
    }
    ++leaves;
    // Every leaf is found by the descent from the root at its own centre.
    EXPECT_EQ(tree.GetNode(tree.nodes[0], node.position).id, node.id);
  }
  EXPECT_LT(leaves, bake.cells / 2) << "the cells across and the long stretch out of reach of both boxes are merged";
  const auto seen = [&tree](float z) { return tree.GetNode(tree.nodes[0], Vec3(0, 1, z))._visibleRenderers; };
  EXPECT_EQ(seen(2), std::vector<int>{0}) << "only the near box is within 50 m";
  EXPECT_EQ(bake.renderers[0].Get(), near);
  EXPECT_EQ(seen(198), std::vector<int>{1});
  EXPECT_TRUE(seen(100).empty());
  // The reach still ends at a cell's edge: the cell from 50 to 56.25 m is within 50 m of the near box, the next not.
  EXPECT_EQ(seen(55), std::vector<int>{0});
  EXPECT_TRUE(seen(57).empty());
}

TEST(MergeSameLeaves, EveryPointFindsWhatItFoundBefore) {
  // A full tree over a 16 x 16 m square, down to 1 m cells, whose cells see renderers by a pattern: a block of four
  // cells sees one renderer more than the rest, a quarter sees nothing, one cell alone sees something else.
  duskline::BinaryTree tree;
  const auto seenFrom = [](Vec3 p) {
    if (p.x > 9 && p.x < 11 && p.z > 9 && p.z < 11) return std::vector<int>{0, 1};
    if (p.x < 8 && p.z < 8) return std::vector<int>{};
    if (p.x > 14 && p.z < 1) return std::vector<int>{2};
    return std::vector<int>{0};
  };
  const auto split = [&](auto& self, Vec3 centre, Vec3 size, int parent) -> int {
    const int index = static_cast<int>(tree.nodes.size());
    duskline::BinaryTreeNode node;
    node.id = index;
    node._parent = parent;
    node.position = centre;
    node.scale = size;
    tree.nodes.push_back(node);
    if (size.x <= 1 && size.z <= 1) {
      tree.nodes[static_cast<size_t>(index)]._visibleRenderers = seenFrom(centre);
      return index;
    }
    const int axis = size.x >= size.z ? 0 : 2;
    Vec3 half = size, offset(0.0f);
    half[axis] /= 2;
    offset[axis] = half[axis] / 2;
    const int left = self(self, centre - offset, half, index);
    const int right = self(self, centre + offset, half, index);
    tree.nodes[static_cast<size_t>(index)]._left = left;
    tree.nodes[static_cast<size_t>(index)]._right = right;
    return index;
  };
  split(split, Vec3(8, 3, 8), Vec3(16, 6, 16), -1);
  const duskline::BinaryTree full = tree;
  ASSERT_EQ(full.nodes.size(), 511u);

  MergeSameLeaves(tree);
  EXPECT_LT(tree.nodes.size(), 100u);
  for (size_t i = 0; i < tree.nodes.size(); ++i) {
    const duskline::BinaryTreeNode& node = tree.nodes[i];
    EXPECT_EQ(node.id, static_cast<int>(i));
    for (int child : {node._left, node._right})
      if (child >= 0) {
        ASSERT_LT(static_cast<size_t>(child), tree.nodes.size());
        EXPECT_EQ(tree.nodes[static_cast<size_t>(child)]._parent, node.id);
      }
  }
  for (float x = 0.25f; x < 16; x += 0.5f)
    for (float z = 0.25f; z < 16; z += 0.5f) {
      const Vec3 p(x, 2, z);
      EXPECT_EQ(tree.GetNode(tree.nodes[0], p)._visibleRenderers, full.GetNode(full.nodes[0], p)._visibleRenderers)
          << x << ", " << z;
    }
}

}  // namespace
}  // namespace dusk::dev
