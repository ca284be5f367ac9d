/*
 * Draws only the renderers listed for the tree cell each camera is in, and leaves the others as
 * shadow casters. DoUpdate finds the tree and leaf for every camera, MarkVisible gathers the union
 * of their lists in the current set, and ApplySets switches the renderers that changed and swaps
 * the two sets. Whenever a cell can't be determined, because there are no cameras, a camera is
 * outside the trees or the data is bad, everything is drawn instead.
 */
#include "game/hud/StaticCulling.h"

#include <stdexcept>
#include <string>

#include "engine/base/Log.h"
#include "engine/render/components/Camera.h"
#include "engine/render/components/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

namespace duskline {

namespace {

/// Bad tree data met during a pass.
class BadCullingData : public std::out_of_range {
 public:
  using std::out_of_range::out_of_range;
};

const BinaryTreeNode& NodeAt(const BinaryTree& tree, int index) {
  // The negative test comes first because the cast would turn -1, used for a missing child, into a
  // huge index.
  if (index < 0 || static_cast<size_t>(index) >= tree.nodes.size())
    throw BadCullingData("node index " + std::to_string(index) + " outside a tree of " +
                         std::to_string(tree.nodes.size()) + " nodes");
  return tree.nodes[static_cast<size_t>(index)];
}

}  // namespace

bool BinaryTreeNode::Contains(dusk::Vec3 point) const {
  // The scale is the full edge length: position 0 and scale 10 cover -5 to 5, both ends included.
  // A point on a shared face is in both boxes, so the order of the tests decides.
  const dusk::Vec3 lo = position - scale / 2.0f, hi = position + scale / 2.0f;
  return lo.x <= point.x && point.x <= hi.x && lo.y <= point.y && point.y <= hi.y && lo.z <= point.z && point.z <= hi.z;
}

void BinaryTreeNode::Describe(dusk::Schema<BinaryTreeNode>& s) {
  s.Field("id", &BinaryTreeNode::id).Field("_left", &BinaryTreeNode::_left).Field("_right", &BinaryTreeNode::_right);
  s.Field("_parent", &BinaryTreeNode::_parent).Field("_visibleRenderers", &BinaryTreeNode::_visibleRenderers);
  s.Field("position", &BinaryTreeNode::position).Field("scale", &BinaryTreeNode::scale);
}

// Only the left child is tested; the right one is taken whenever the left is missing or doesn't
// contain the point. A node with neither a fitting left nor a valid right child ends in
// BadCullingData from NodeAt.
const BinaryTreeNode& BinaryTree::GetNode(const BinaryTreeNode& parent, dusk::Vec3 point) const {
  const BinaryTreeNode* node = &parent;
  // A tree of n nodes is at most n deep; more steps mean the links go round in a circle.
  for (size_t steps = 0; !node->IsLeaf(); ++steps) {
    if (steps > nodes.size()) throw BadCullingData("the tree's links go round in a circle");
    if (node->_left >= 0 && NodeAt(*this, node->_left).Contains(point))
      node = &NodeAt(*this, node->_left);
    else
      node = &NodeAt(*this, node->_right);
  }
  return *node;
}

void BinaryTree::Describe(dusk::Schema<BinaryTree>& s) { s.Field("nodes", &BinaryTree::nodes); }

void StaticCulling::Describe(dusk::Schema<StaticCulling>& s) {
  s.Field("_renderers", &StaticCulling::_renderers).Field("_trees", &StaticCulling::_trees);
  s.Field("_cameras", &StaticCulling::_cameras).Field("_enableFrustum", &StaticCulling::_enableFrustum);
  s.Field("_cellSize", &StaticCulling::_cellSize);
}

void StaticCulling::OnCreated() {
  instance_ = this;
  // Two sets, as currentIdx alternates between 0 and 1.
  _visibleRenderers.assign(2, RendererSet());
  for (const auto& ref : _renderers)
    if (dusk::Renderer* renderer = ref.Get()) renderer->Shadows = dusk::ShadowMode::ShadowsOnly;
}

void StaticCulling::OnStart() { CheckCameras(); }

void StaticCulling::OnDestroyed() {
  // Leaves the reference alone if another instance has taken it over since.
  if (instance_.Get() == this) instance_.Reset();
}

StaticCulling& StaticCulling::Create(std::vector<dusk::Ref<dusk::Renderer>> renderers, std::vector<BinaryTree> trees,
                                     dusk::Vec3 cellSize, const std::vector<dusk::Camera*>& cameras) {
  dusk::SceneObject& object = dusk::World::Get().Create("Static Culling");
  // Kept inactive while the fields are filled, because OnCreated goes through _renderers to set
  // their starting shadow mode.
  object.SetActive(false);
  StaticCulling* culling = object.AddComponent<StaticCulling>();
  culling->_renderers = std::move(renderers);
  culling->_trees = std::move(trees);
  culling->_cellSize = cellSize;
  object.SetActive(true);
  for (dusk::Camera* camera : cameras) culling->AddCamera(camera);
  return *culling;
}

void StaticCulling::AddCamera(dusk::Camera* camera) {
  if (!camera) return;
  bool listed = false;
  for (const auto& c : _cameras) listed = listed || c.Get() == camera;
  if (!listed) _cameras.emplace_back(camera);
  // Culling switches itself off when the last camera goes, so a new camera has to switch it on
  // again.
  if (!Enabled()) {
    SetEnabled(true);
    CheckCameras();
  }
}

void StaticCulling::RemoveCamera(dusk::Camera* camera) {
  for (auto it = _cameras.begin(); it != _cameras.end(); ++it)
    if (it->Get() == camera) {
      _cameras.erase(it);
      break;
    }
  CheckCameras();
}

void StaticCulling::Enable() {
  SetEnabled(true);
  CheckCameras();
}

void StaticCulling::Disable() {
  // Everything must be made visible before switching off, since DoUpdate does nothing while
  // disabled and hidden renderers would stay hidden.
  MarkAllVisible();
  ApplySets();
  SetEnabled(false);
}

bool StaticCulling::CheckCameras() {
  if (!_cameras.empty()) return true;
  dusk::log::Warning("StaticCulling::no cameras assigned");
  Disable();
  return false;
}

bool StaticCulling::MarkVisible(int i) {
  if (i < 0 || static_cast<size_t>(i) >= _renderers.size()) return false;
  if (!Current().Contains(i)) Current()[i] = _renderers[static_cast<size_t>(i)];
  // What is left in the previous set after a pass is what went out of view. If the last pass
  // showed {1, 2} and this one marks 2 and 3, only 1 remains there, and ApplySets hides it.
  Previous().Erase(i);
  return true;
}

void StaticCulling::MarkAllVisible() {
  for (size_t i = 0; i < _renderers.size(); ++i) MarkVisible(static_cast<int>(i));
}

void StaticCulling::ApplySets() {
  for (const auto& [i, ref] : Previous())
    if (dusk::Renderer* renderer = ref.Get()) renderer->Shadows = dusk::ShadowMode::ShadowsOnly;
  Previous().clear();
  for (const auto& [i, ref] : Current())
    if (dusk::Renderer* renderer = ref.Get()) renderer->Shadows = dusk::ShadowMode::On;
  // The set just shown becomes the previous one, and the emptied set collects the next pass.
  currentIdx = (currentIdx + 1) % 2;
}

void StaticCulling::GiveUp(const char* what) {
  dusk::log::Warning("StaticCulling::get exception");
  dusk::log::Warning("Cause : {} ", what);
  dusk::log::Warning("-----------------------------------");
  Disable();
}

void StaticCulling::DoUpdate() {
  // Disabled culling has drawn everything and leaves it so until a camera is added or it is enabled.
  if (!IsActiveAndEnabled()) return;
  try {
    for (size_t c = 0; c < _cameras.size();) {
      const dusk::Camera* camera = _cameras[c].Get();
      if (!camera) {
        dusk::log::Warning("StaticCulling::looks like camera was destroyed");
        _cameras.erase(_cameras.begin() + static_cast<std::ptrdiff_t>(c));
        if (!CheckCameras()) return;
        // The erase moved the next camera into slot c, so c isn't advanced.
        continue;
      }
      const dusk::Vec3 point = camera->GetTransform().Position();
      const BinaryTree* tree = nullptr;
      for (const BinaryTree& t : _trees) {
        if (t.nodes.empty()) throw BadCullingData("a tree without nodes");
        if (t.nodes.front().Contains(point)) {
          tree = &t;
          break;
        }
      }
      if (!tree) {
        // One camera outside all trees needs everything drawn, so the remaining cameras can't add
        // anything.
        MarkAllVisible();
        ApplySets();
        return;
      }
      for (int i : tree->GetNode(tree->nodes.front(), point)._visibleRenderers)
        if (!MarkVisible(i))
          throw BadCullingData("renderer index " + std::to_string(i) + " outside " + std::to_string(_renderers.size()) +
                               " renderers");
      ++c;
    }
    ApplySets();
  } catch (const std::exception& e) {
    // The throw may leave a half-marked set; Disable marks the rest as visible before applying it.
    GiveUp(e.what());
  }
}

}  // namespace duskline
