#pragma once
// Precomputed visibility of a map's static scenery. The map's preparation step divides the scenery's area into boxes
// kept in binary trees, each leaf listing the renderers seen from anywhere inside it. Once a frame the battle world
// asks for a pass: each registered camera's leaf is looked up and only the renderers listed there are drawn; the
// others are set to cast their shadow only, so that shadows on the visible ground stay in place. A camera outside
// every tree sees everything.
//
// Bad data (an empty tree, a branch without its right child, a child or renderer index outside the lists) costs the
// culling alone: it is logged once and culling goes off with everything drawn.

#include <vector>

#include "engine/base/OrderedMap.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace dusk {
class Camera;
class Renderer;
}  // namespace dusk

namespace duskline {

struct BinaryTreeNode {
  int id = 0;
  int _left = -1;                      ///< Index in the tree's nodes; negative: none.
  int _right = -1;                     ///< Index in the tree's nodes; negative: none.
  int _parent = -1;                    ///< Index in the tree's nodes; negative: none (the root).
  std::vector<int> _visibleRenderers;  ///< Indices into the culling's renderers; filled for leaves.
  dusk::Vec3 position{0.0f};           ///< The box's centre, m.
  dusk::Vec3 scale{0.0f};              ///< The box's full size, m.

  bool IsLeaf() const { return _left < 0 && _right < 0; }
  /// Inside the box, its faces included.
  bool Contains(dusk::Vec3 point) const;

  static void Describe(dusk::Schema<BinaryTreeNode>& s);
};

struct BinaryTree {
  std::vector<BinaryTreeNode> nodes;  ///< The first is the root, whose box holds the whole area.

  /// The leaf below `parent` for a point: the left child when it holds the point, else the right one. Throws
  /// `std::out_of_range` on a branch whose child to take is missing or outside the nodes.
  const BinaryTreeNode& GetNode(const BinaryTreeNode& parent, dusk::Vec3 point) const;

  static void Describe(dusk::Schema<BinaryTree>& s);
};

class StaticCulling final : public dusk::Component {
 public:
  /// The component of the loaded map scene; nullptr when there is none.
  static StaticCulling* Instance() { return instance_.Get(); }

  std::vector<dusk::Ref<dusk::Renderer>> _renderers;  ///< The scenery; a renderer is known by its index here.
  std::vector<BinaryTree> _trees;                     ///< One tree per culling area.
  std::vector<dusk::Ref<dusk::Camera>> _cameras;      ///< Cameras to cull for.
  bool _enableFrustum = false;                        ///< Preparation setting, unused at run time.
  dusk::Vec3 _cellSize{8.0f, 6.0f, 8.0f};             ///< Preparation setting: largest cell worked out, m.
  int currentIdx = 0;                                 ///< Which of the two sets is the current one.

  /// Adds a camera once; a disabled culling is enabled again and checks its cameras.
  void AddCamera(dusk::Camera* camera);
  /// Removes a camera when present, then checks the cameras.
  void RemoveCamera(dusk::Camera* camera);
  /// The pass, called by the battle world each frame it is not suspended. Does nothing while disabled.
  void DoUpdate();
  void Enable();
  /// Draws every renderer again and switches culling off.
  void Disable();
  /// True with at least one camera; otherwise logs, switches culling off and returns false.
  bool CheckCameras();
  const std::vector<dusk::Ref<dusk::Renderer>>& Renderers() const { return _renderers; }

  /// For the preparation step: an object "Static Culling" with the component and this data, each camera added.
  static StaticCulling& Create(std::vector<dusk::Ref<dusk::Renderer>> renderers, std::vector<BinaryTree> trees,
                               dusk::Vec3 cellSize, const std::vector<dusk::Camera*>& cameras);

  static void Describe(dusk::Schema<StaticCulling>& s);

 protected:
  void OnCreated() override;
  void OnStart() override;
  void OnDestroyed() override;

 private:
  using RendererSet = dusk::OrderedMap<int, dusk::Ref<dusk::Renderer>>;
  RendererSet& Current() { return _visibleRenderers[static_cast<size_t>(currentIdx)]; }
  RendererSet& Previous() { return _visibleRenderers[static_cast<size_t>((currentIdx + 1) % 2)]; }
  /// Marks renderer i visible in this pass; false for an index outside the renderers.
  bool MarkVisible(int i);
  void MarkAllVisible();
  void ApplySets();
  /// Logs bad data and switches culling off.
  void GiveUp(const char* what);

  std::vector<RendererSet> _visibleRenderers;  ///< Exactly two once created.
  static inline dusk::Ref<StaticCulling> instance_;
};

}  // namespace duskline
