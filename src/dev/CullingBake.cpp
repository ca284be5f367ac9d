/*
 * Works out ahead of time which scenery renderers can be seen from each part of a scene.
 * BakeCulling gathers the scenery with its sample points, takes the fixed box colliders as
 * occluders, and has Split halve the area into a tree whose leaves are the camera cells. Each leaf
 * then asks SeenFrom about each target and lists the indexes of those in view. MergeSameLeaves
 * comes last, since it removes and renumbers nodes.
 */
#include "dev/CullingBake.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/components/MeshRenderer.h"
#include "engine/render/components/StaticBatchRoot.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace dusk::dev {
namespace {

constexpr float kOccluderInset = 0.05f;  ///< m taken off each face of an occluder: a line grazing it passes.
constexpr float kBoundsInset = 0.05f;    ///< Share of a renderer's bounds its outer sample points stay inside.
constexpr float kTouching = 1.0f;        ///< m: a renderer this close to a cell is always seen from it.

struct Occluder {
  Mat4 toLocal{1.0f};
  Vec3 lo{0.0f}, hi{0.0f};  ///< In the collider's object space, shrunk.
  Bounds world;
  const SceneObject* owner = nullptr;
};

struct Target {
  Renderer* renderer = nullptr;
  Bounds bounds;
  std::vector<Vec3> points;
  std::vector<const SceneObject*> own;  ///< Its object and parents: their colliders do not hide it.
};

// The object itself counts as well as its parents.
bool HasInParents(const SceneObject& object, auto test) {
  for (const SceneObject* o = &object; o; o = o->Parent())
    if (test(*o)) return true;
  return false;
}

/// Whether the segment a..b crosses the box lo..hi, strictly between its ends (slab method).
bool SegmentHitsBox(Vec3 a, Vec3 b, Vec3 lo, Vec3 hi) {
  float t0 = 0.0f, t1 = 1.0f;
  const Vec3 d = b - a;
  for (int axis = 0; axis < 3; ++axis) {
    // Parallel to this pair of faces, where the division below would blow up: the segment either
    // misses the box whatever the other axes say, or this axis sets no limit.
    if (std::fabs(d[axis]) < 1e-8f) {
      if (a[axis] <= lo[axis] || a[axis] >= hi[axis]) return false;
      continue;
    }
    // The shares of the segment at which it enters and leaves this pair of faces: from 0 to 10
    // past a box at 2 to 4, they are 0.2 and 0.4. The box is hit only where the spans of the three
    // axes overlap.
    float n = (lo[axis] - a[axis]) / d[axis], f = (hi[axis] - a[axis]) / d[axis];
    if (n > f) std::swap(n, f);
    t0 = std::max(t0, n);
    t1 = std::min(t1, f);
    if (t0 >= t1) return false;
  }
  // A box that only reaches the first or last ten-thousandth of the segment does not block it, so
  // touching an end is no hit.
  return t1 > 1e-4f && t0 < 1.0f - 1e-4f;
}

bool InsideBox(Vec3 p, Vec3 lo, Vec3 hi) {
  return p.x > lo.x && p.x < hi.x && p.y > lo.y && p.y < hi.y && p.z > lo.z && p.z < hi.z;
}

// Gives the centre and then n points along each axis, the corners included: 28 points for n = 3.
// With n = 1 the grid is just the centre again, which also avoids dividing by zero.
std::vector<Vec3> GridPoints(Vec3 lo, Vec3 hi, int n) {
  std::vector<Vec3> points;
  const auto at = [n](float a, float b, int k) {
    return n <= 1 ? (a + b) / 2 : a + (b - a) * static_cast<float>(k) / static_cast<float>(n - 1);
  };
  // The centre first: most lines that get through at all get through from there.
  points.push_back((lo + hi) / 2.0f);
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j)
      for (int k = 0; k < n; ++k) points.emplace_back(at(lo.x, hi.x, i), at(lo.y, hi.y, j), at(lo.z, hi.z, k));
  return points;
}

float BoxDistance(const Bounds& a, const Bounds& b) {
  // At most one of the two differences is positive on an axis, and neither is where the boxes
  // overlap. Gaps of 3 in x and 4 in z give a distance of 5.
  const Vec3 gap = glm::max(Vec3(0.0f), glm::max(a.Min() - b.Max(), b.Min() - a.Max()));
  return Length(gap);
}

std::vector<Occluder> CollectOccluders(const std::vector<SceneObject*>& roots) {
  std::vector<Occluder> occluders;
  for (SceneObject* root : roots) {
    std::vector<BoxCollider*> boxes;
    root->GetComponentsInChildren(boxes);
    for (BoxCollider* box : boxes) {
      const SceneObject& owner = box->Owner();
      if (box->IsTrigger() || !box->IsActiveAndEnabled()) continue;
      // What hangs on a rigid body may move, so it cannot be counted on to hide anything.
      if (HasInParents(owner, [](const SceneObject& o) { return o.GetComponent<RigidBody>() != nullptr; })) continue;
      Occluder o;
      const Transform& t = owner.GetTransform();
      o.toLocal = t.WorldToLocal();
      const Vec3 scale = glm::max(glm::abs(t.LossyScale()), Vec3(1e-4f));
      // The inset is in metres but the box is in object units: at scale 2 it takes off 0.025
      // units. A box 0.08 m thick ends with a half size of 0 on that axis, and then neither blocks
      // a line nor holds a point.
      const Vec3 half = glm::max(box->Size() / 2.0f - kOccluderInset / scale, Vec3(0.0f));
      o.lo = box->Centre() - half;
      o.hi = box->Centre() + half;
      o.world = Bounds{box->Centre(), half}.Transformed(t.LocalToWorld());
      o.owner = &owner;
      occluders.push_back(o);
    }
  }
  return occluders;
}

bool IsScenery(const MeshRenderer& renderer) {
  if (!renderer.IsActiveAndEnabled() || !renderer.GetMesh() || renderer.GetMesh()->IsSkinned()) return false;
  // Only what draws with its shadow: switching it leaves its look alone.
  if (renderer.Shadows != ShadowMode::On) return false;
  return !HasInParents(renderer.Owner(), [](const SceneObject& o) {
    return o.GetComponent<StaticBatchRoot>() != nullptr || o.GetComponent<RigidBody>() != nullptr;
  });
}

bool SeenFrom(const Bounds& cell, const std::vector<Vec3>& eyes, const Target& target,
              const std::vector<const Occluder*>& near, float reach) {
  // The reach comes first: beyond it a target is hidden without a line being tried, even if
  // nothing stands between.
  if (BoxDistance(cell, target.bounds) > reach) return false;
  if (BoxDistance(cell, target.bounds) <= kTouching) return true;
  std::vector<const Occluder*> between;
  Bounds region = cell;
  // Every line from the cell to the target stays inside the box around both, so an occluder
  // outside it cannot block one.
  region.Encapsulate(target.bounds);
  for (const Occluder* o : near)
    if (o->world.Intersects(region) && std::find(target.own.begin(), target.own.end(), o->owner) == target.own.end())
      between.push_back(o);
  for (Vec3 eye : eyes)
    for (Vec3 point : target.points) {
      bool blocked = false;
      for (const Occluder* o : between) {
        // In the occluder's object space a turned box lies along the axes, as SegmentHitsBox
        // needs.
        const Vec3 a = Vec3(o->toLocal * Vec4(eye, 1.0f)), b = Vec3(o->toLocal * Vec4(point, 1.0f));
        if (SegmentHitsBox(a, b, o->lo, o->hi)) {
          blocked = true;
          break;
        }
      }
      // One clear line is enough; a target is hidden only when every pair of eye and point is
      // blocked.
      if (!blocked) return true;
    }
  return false;
}

// Adds a node for `box` and halves it until no side is longer than its cell size, returning the
// node's index. A box of 30 x 10 x 12 with cells of 10 is cut twice along x and once along z,
// giving 8 leaves of 7.5 x 10 x 6. A parent is added before its children, so its index is lower
// than theirs.
int Split(std::vector<duskline::BinaryTreeNode>& nodes, const Bounds& box, int parent, Vec3 cellSize) {
  const int index = static_cast<int>(nodes.size());
  duskline::BinaryTreeNode node;
  node.id = index;
  node._parent = parent;
  node.position = box.center;
  node.scale = box.Size();
  nodes.push_back(node);
  int axis = -1;
  float worst = 1.0f;
  for (int a = 0; a < 3; ++a) {
    const float ratio = node.scale[a] / std::max(cellSize[a], 0.01f);
    // The side that exceeds its cell size by the largest ratio is cut first; the small margin
    // keeps rounding from cutting a side that already fits.
    if (ratio > worst + 1e-4f) {
      worst = ratio;
      axis = a;
    }
  }
  if (axis < 0) return index;
  Vec3 half = box.extents;
  half[axis] /= 2;
  Vec3 offset(0.0f);
  offset[axis] = half[axis];
  const int left = Split(nodes, Bounds{box.center - offset, half}, index, cellSize);
  const int right = Split(nodes, Bounds{box.center + offset, half}, index, cellSize);
  // Written through the index, because the calls above grow `nodes` and may move its elements;
  // `node` is only a copy.
  nodes[static_cast<size_t>(index)]._left = left;
  nodes[static_cast<size_t>(index)]._right = right;
  return index;
}

}  // namespace

CullingBake BakeCulling(const std::vector<SceneObject*>& roots, const CullingBakeOptions& options) {
  CullingBake bake;
  std::vector<Target> targets;
  Bounds area;
  bool any = false;
  for (SceneObject* root : roots) {
    std::vector<MeshRenderer*> renderers;
    root->GetComponentsInChildren(renderers);
    for (MeshRenderer* renderer : renderers) {
      Bounds b;
      if (!renderer->IsActiveAndEnabled() || !renderer->WorldBounds(b)) continue;
      if (any)
        area.Encapsulate(b);
      else
        area = b;
      any = true;
      // A renderer that is not scenery has still widened the area that the cells will cover.
      if (!IsScenery(*renderer)) continue;
      Target t;
      t.renderer = renderer;
      t.bounds = b;
      const Vec3 inset = b.extents * kBoundsInset;
      t.points = GridPoints(b.Min() + inset, b.Max() - inset, options.samples);
      for (const SceneObject* o = &renderer->Owner(); o; o = o->Parent()) t.own.push_back(o);
      targets.push_back(std::move(t));
    }
  }
  if (!any || targets.empty()) return bake;
  // In the order of `targets`, so the indexes stored in the leaves are also indexes into
  // `bake.renderers`.
  for (const Target& t : targets) bake.renderers.emplace_back(t.renderer);

  const std::vector<Occluder> occluders = CollectOccluders(roots);
  bake.occluders = occluders.size();
  std::vector<const Occluder*> all;
  all.reserve(occluders.size());
  for (const Occluder& o : occluders) all.push_back(&o);

  const Vec3 lo(area.Min().x, area.Min().y, area.Min().z);
  // The cells rise `areaHeight` above the lowest point of the area, however high the scenery goes.
  const Vec3 hi(area.Max().x, area.Min().y + options.areaHeight, area.Max().z);
  duskline::BinaryTree tree;
  Split(tree.nodes, Bounds::FromMinMax(lo, hi), -1, options.cellSize);
  for (duskline::BinaryTreeNode& node : tree.nodes) {
    if (!node.IsLeaf()) continue;
    ++bake.cells;
    const Bounds cell{node.position, node.scale / 2.0f};
    // A camera stands in the open: sample points inside solid scenery are not places it can be.
    std::vector<Vec3> eyes;
    for (Vec3 p : GridPoints(cell.Min(), cell.Max(), options.samples))
      if (std::none_of(occluders.begin(), occluders.end(),
                       [&](const Occluder& o) { return InsideBox(Vec3(o.toLocal * Vec4(p, 1.0f)), o.lo, o.hi); }))
        eyes.push_back(p);
    // Targets are taken in rising order, so two leaves that see the same ones hold equal lists,
    // which the merge compares directly.
    for (size_t i = 0; i < targets.size(); ++i) {
      // A cell no camera can stand in draws everything, should one get there all the same.
      if (eyes.empty() || SeenFrom(cell, eyes, targets[i], all, options.reach))
        node._visibleRenderers.push_back(static_cast<int>(i));
      else
        ++bake.hiddenPairs;
    }
  }
  // `cells` and `hiddenPairs` keep their counts from before the merge.
  MergeSameLeaves(tree);
  bake.trees.push_back(std::move(tree));
  return bake;
}

// Turns a branch whose two leaves list the same renderers into a leaf, then closes the gaps. It
// relies on children having higher indexes than their parent: one backward pass can then fold a
// whole subtree, such as 7 nodes with 4 equal leaves into 1.
void MergeSameLeaves(duskline::BinaryTree& tree) {
  std::vector<duskline::BinaryTreeNode>& nodes = tree.nodes;
  std::vector<bool> kept(nodes.size(), true);
  // Backwards, so that both halves of a branch have had their own merge before it.
  for (size_t i = nodes.size(); i-- > 0;) {
    duskline::BinaryTreeNode& node = nodes[i];
    if (node._left < 0 || node._right < 0) continue;
    const duskline::BinaryTreeNode& left = nodes[static_cast<size_t>(node._left)];
    const duskline::BinaryTreeNode& right = nodes[static_cast<size_t>(node._right)];
    if (!left.IsLeaf() || !right.IsLeaf() || left._visibleRenderers != right._visibleRenderers) continue;
    node._visibleRenderers = left._visibleRenderers;
    // Only marked here: removing them now would shift the indexes that the other nodes still hold.
    kept[static_cast<size_t>(node._left)] = kept[static_cast<size_t>(node._right)] = false;
    node._left = node._right = -1;
  }
  std::vector<int> place(nodes.size(), -1);
  std::vector<duskline::BinaryTreeNode> merged;
  for (size_t i = 0; i < nodes.size(); ++i)
    if (kept[i]) {
      place[i] = static_cast<int>(merged.size());
      merged.push_back(std::move(nodes[i]));
    }
  // A negative index means no node and stays as it is. Other links of a kept node lead to kept
  // nodes, since a merged branch has dropped its links to the removed leaves.
  const auto moved = [&place](int index) { return index < 0 ? index : place[static_cast<size_t>(index)]; };
  for (size_t i = 0; i < merged.size(); ++i) {
    duskline::BinaryTreeNode& node = merged[i];
    node.id = static_cast<int>(i);
    node._left = moved(node._left);
    node._right = moved(node._right);
    node._parent = moved(node._parent);
  }
  nodes = std::move(merged);
}

}  // namespace dusk::dev
