#pragma once
// The zones of a map's anchor template: where the player spawns, fights and leaves, and where enemies come in.

#include <vector>

#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace duskline {

class Actor;

/// One zone of a map.
struct ZoneTemplateInfo {
  dusk::Ref<dusk::Transform> SpawnPoint;  ///< Where the player stands and the camera faces at the start; may be none.
  dusk::Ref<dusk::Transform> ExitPoint;   ///< Where the player walks to when the zone is left by a ride; may be none.
  std::vector<dusk::Ref<dusk::Transform>> CoverPoints;  ///< In child order; index 0 is the first cover taken.
  std::vector<dusk::Ref<dusk::Transform>> EnemyPoints;  ///< Every other point, in child order.
};

/// A map's zones in zone order.
struct AnchorPointData {
  std::vector<ZoneTemplateInfo> Infos;
};

/// A queued summon request.
struct SummonInfo {
  int Id = 0;  ///< Actor id of "Datas/Actors".
  dusk::Ref<Actor> Master;
  dusk::Vec3 Pos{0.0f};
  dusk::Quat Rot = dusk::kIdentity;
};

}  // namespace duskline
