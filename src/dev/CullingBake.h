#pragma once
// The preparation step of static culling: divides a map's area into cells kept in a binary tree and works out, for
// each cell, which scenery renderers can be seen from anywhere inside it. Two halves that see the same become one
// leaf, so that open ground and stretches out of everything's reach cost the map's load a few nodes, not thousands.
//
// Scenery here means mesh renderers that are drawn with their shadow, stand still (no rigid body above them) and are
// not merged by a static batch (a merged original no longer draws, so switching it would do nothing). A renderer is
// seen from a cell when it lies within the camera's reach of the cell's box and some line from a sample point of the
// cell to a sample point of its bounds misses every solid box collider of the scenery (its own and its parents'
// excepted). Occluders are shrunk a little and a renderer touching the cell is always seen, so the step errs toward
// drawing.

#include <string>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Ref.h"
#include "game/hud/StaticCulling.h"

namespace dusk {
class Renderer;
class SceneObject;
}  // namespace dusk

namespace dusk::dev {

struct CullingBakeOptions {
  Vec3 cellSize{8.0f, 6.0f, 8.0f};  ///< Largest cell worked out, m.
  float reach = 125.0f;             ///< m a camera sees: the battle camera's far clip.
  float areaHeight = 6.0f;          ///< m above the lowest scenery that cameras stand in.
  int samples = 3;                  ///< Sample points along each axis of a cell and of a renderer's bounds.
};

struct CullingBake {
  std::vector<Ref<Renderer>> renderers;
  std::vector<duskline::BinaryTree> trees;
  size_t occluders = 0;
  size_t cells = 0;        ///< Worked out, before halves that see the same were merged.
  size_t hiddenPairs = 0;  ///< Leaf and renderer pairs where it is not drawn.
};

/// Bakes the scenery below these roots (a loaded scene's root objects).
CullingBake BakeCulling(const std::vector<SceneObject*>& roots, const CullingBakeOptions& options);

/// Makes each branch whose two halves are leaves seeing the same renderers a leaf itself, from the bottom up, and
/// drops the halves: every point finds the same renderers as before. Children must come after their parent in the
/// nodes, as the bake lists them; ids are the nodes' new places.
void MergeSameLeaves(duskline::BinaryTree& tree);

/// `bake-culling MAP`: loads the scene file `MAP` (a resource path such as "Maps/MainStreet/MainStreet"), drops an
/// earlier "Static Culling" object, bakes, and writes the scene back with the new object at its end. Without a
/// reach it takes the far clip of the battle's camera rig, "ScenePrefabs/SceneCamera".
int RunBakeCulling(const std::string& map, CullingBakeOptions options, bool reachGiven);

}  // namespace dusk::dev
