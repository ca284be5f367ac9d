// Static culling at run time: the tree descent, the two alternating sets, cameras and bad data.

#include <memory>

#include "engine/render/Primitives.h"
#include "engine/render/Register.h"
#include "engine/render/components/Camera.h"
#include "engine/render/components/MeshRenderer.h"
#include "game/core/CoreFixture.h"
#include "game/hud/Register.h"
#include "game/hud/StaticCulling.h"

namespace duskline::test {
namespace {

using dusk::ShadowMode;
using dusk::Vec3;

BinaryTreeNode Node(int id, int left, int right, int parent, Vec3 position, Vec3 scale, std::vector<int> visible = {}) {
  BinaryTreeNode n;
  n.id = id;
  n._left = left;
  n._right = right;
  n._parent = parent;
  n.position = position;
  n.scale = scale;
  n._visibleRenderers = std::move(visible);
  return n;
}

/// A 20 m box round the origin split across x at 0: the west leaf sees renderers 0 and 1, the east one 1 and 2.
BinaryTree Street() {
  BinaryTree tree;
  tree.nodes = {Node(0, 1, 2, -1, Vec3(0), Vec3(20)), Node(1, -1, -1, 0, Vec3(-5, 0, 0), Vec3(10, 20, 20), {0, 1}),
                Node(2, -1, -1, 0, Vec3(5, 0, 0), Vec3(10, 20, 20), {1, 2})};
  return tree;
}

class StaticCullingTest : public CoreFixture {
 protected:
  void SetUp() override {
    CoreFixture::SetUp();
    dusk::RegisterRender();
    RegisterHud();
    for (int i = 0; i < 3; ++i) {
      auto* r = w.Create("Scenery " + std::to_string(i)).AddComponent<dusk::MeshRenderer>();
      r->SetMesh(std::make_shared<dusk::MeshData>(dusk::MakeBox(Vec3(1))));
      renderers.emplace_back(r);
    }
  }

  dusk::Camera* MakeCamera(const char* name, Vec3 position) {
    dusk::SceneObject& o = w.Create(name);
    o.GetTransform().SetPosition(position);
    return o.AddComponent<dusk::Camera>();
  }

  StaticCulling& Make(std::vector<BinaryTree> trees, const std::vector<dusk::Camera*>& cameras) {
    StaticCulling& c = StaticCulling::Create(renderers, std::move(trees), Vec3(10), cameras);
    Frames(1);
    return c;
  }

  std::vector<ShadowMode> Modes() const {
    std::vector<ShadowMode> modes;
    for (const auto& r : renderers) modes.push_back(r->Shadows);
    return modes;
  }

  static constexpr ShadowMode On = ShadowMode::On, Off = ShadowMode::ShadowsOnly;
  std::vector<dusk::Ref<dusk::Renderer>> renderers;
};

TEST_F(StaticCullingTest, ABoxHoldsItsFacesAndTheDescentTriesTheLeftChildFirst) {
  const BinaryTree tree = Street();
  const BinaryTreeNode& root = tree.nodes[0];
  EXPECT_TRUE(root.Contains(Vec3(10, -10, 10)));
  EXPECT_FALSE(root.Contains(Vec3(10.01f, 0, 0)));
  // x = 0 lies on both leaves' shared face: the left one takes it.
  EXPECT_EQ(tree.GetNode(root, Vec3(0, 0, 0)).id, 1);
  EXPECT_EQ(tree.GetNode(root, Vec3(0.01f, 0, 0)).id, 2);
  // Outside every child the descent still ends in the right branch.
  EXPECT_EQ(tree.GetNode(root, Vec3(50, 0, 0)).id, 2);
}

TEST_F(StaticCullingTest, OnlyWhatTheCamerasCellSeesIsDrawnAndTheRestCastsItsShadow) {
  dusk::Camera* camera = MakeCamera("Camera", Vec3(-3, 1, 0));
  StaticCulling& culling = Make({Street()}, {camera});
  EXPECT_EQ(StaticCulling::Instance(), &culling);
  EXPECT_EQ(Modes(), (std::vector{Off, Off, Off})) << "all shadows-only until the first pass";

  culling.DoUpdate();
  EXPECT_EQ(Modes(), (std::vector{On, On, Off}));
  // Renderer 1 is seen again in the next pass and stays drawn; renderer 0 was seen in the first pass only.
  camera->GetTransform().SetPosition(Vec3(3, 1, 0));
  culling.DoUpdate();
  EXPECT_EQ(Modes(), (std::vector{Off, On, On}));
  culling.DoUpdate();
  EXPECT_EQ(Modes(), (std::vector{Off, On, On}));

  // A second camera in the other cell: what either sees is drawn.
  culling.AddCamera(MakeCamera("Second", Vec3(-3, 1, 0)));
  culling.DoUpdate();
  EXPECT_EQ(Modes(), (std::vector{On, On, On}));

  // Outside every tree everything is drawn for that pass.
  camera->GetTransform().SetPosition(Vec3(40, 1, 0));
  culling.DoUpdate();
  EXPECT_EQ(Modes(), (std::vector{On, On, On}));
}

TEST_F(StaticCullingTest, ADestroyedCameraIsDroppedAndWithoutCamerasCullingIsOffWithEverythingDrawn) {
  dusk::Camera* camera = MakeCamera("Camera", Vec3(-3, 1, 0));
  StaticCulling& culling = Make({Street()}, {camera});
  culling.DoUpdate();
  dusk::Destroy(camera->Owner());
  Frames(1);
  culling.DoUpdate();
  EXPECT_TRUE(Logged("StaticCulling::looks like camera was destroyed"));
  EXPECT_TRUE(Logged("StaticCulling::no cameras assigned"));
  EXPECT_FALSE(culling.Enabled());
  EXPECT_EQ(Modes(), (std::vector{On, On, On}));
  // Disabled, the passes the battle world goes on asking for leave everything drawn.
  culling.DoUpdate();
  culling.DoUpdate();
  EXPECT_EQ(Modes(), (std::vector{On, On, On}));

  // A camera added later switches culling on again.
  culling.AddCamera(MakeCamera("Later", Vec3(3, 1, 0)));
  EXPECT_TRUE(culling.Enabled());
  culling.DoUpdate();
  EXPECT_EQ(Modes(), (std::vector{Off, On, On}));
  culling.RemoveCamera(culling._cameras.front().Get());
  EXPECT_FALSE(culling.Enabled());
  EXPECT_EQ(Modes(), (std::vector{On, On, On}));
}

TEST_F(StaticCullingTest, ASceneWithoutCamerasSwitchesCullingOffOnItsFirstFrame) {
  StaticCulling& culling = Make({Street()}, {});
  EXPECT_TRUE(Logged("StaticCulling::no cameras assigned"));
  EXPECT_FALSE(culling.Enabled());
  EXPECT_EQ(Modes(), (std::vector{On, On, On}));
}

TEST_F(StaticCullingTest, BadTreeDataIsLoggedAndLeavesEverythingDrawnWithCullingOff) {
  BinaryTree noRight = Street();
  noRight.nodes[0]._right = -1;
  BinaryTree badIndex = Street();
  badIndex.nodes[2]._visibleRenderers = {1, 7};
  BinaryTree childOutside = Street();
  childOutside.nodes[0]._right = 9;
  const struct {
    const char* name;
    std::vector<BinaryTree> trees;
  } cases[] = {{"no right child", {noRight}},
               {"renderer index out of range", {badIndex}},
               {"child outside the nodes", {childOutside}},
               {"empty tree", {BinaryTree{}, Street()}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    logged.clear();
    StaticCulling& culling = Make(c.trees, {MakeCamera("Camera", Vec3(3, 1, 0))});
    culling.DoUpdate();
    EXPECT_TRUE(Logged("StaticCulling::get exception"));
    EXPECT_TRUE(Logged("Cause : "));
    EXPECT_FALSE(culling.Enabled());
    EXPECT_EQ(Modes(), (std::vector{On, On, On}));
    dusk::Destroy(culling.Owner());
    Frames(1);
    EXPECT_EQ(StaticCulling::Instance(), nullptr);
  }
}

TEST_F(StaticCullingTest, ASceneryRendererThatWasDestroyedIsSkipped) {
  StaticCulling& culling = Make({Street()}, {MakeCamera("Camera", Vec3(-3, 1, 0))});
  dusk::Destroy(renderers[0]->Owner());
  Frames(1);
  culling.DoUpdate();
  EXPECT_TRUE(culling.Enabled());
  EXPECT_EQ(renderers[1]->Shadows, On);
  EXPECT_EQ(renderers[2]->Shadows, Off);
}

}  // namespace
}  // namespace duskline::test
