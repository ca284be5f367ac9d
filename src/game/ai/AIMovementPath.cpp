// Paths of the movement component, the navigation-mesh free-way test and the move primitive.

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/ai/AIMovement.h"
#include "game/ai/AIUtil.h"
#include "game/ai/Util.h"
#include "game/characters/CharacterMotor.h"

namespace duskline {

void AIMovement::calculatePath() {
  const dusk::Vec3 position = GetTransform().Position();
  const dusk::Vec3 start = position + sourceOffset_;
  sourceOffset_ = dusk::Vec3(0.0f);
  AIUtil::Path(path_, start, target_);
  pathLength_ = std::min(static_cast<int>(path_.corners.size()), MaxPathCorners);
  std::copy_n(path_.corners.begin(), pathLength_, pathPoints_.begin());
  pathIndex_ = 0;
  if (pathLength_ > 1) {
    // The path starts where the actor stands, so that the first segment measures its deviation.
    if (dusk::Distance(pathPoints_[0], position) > 0.1f) {
      std::copy_backward(pathPoints_.begin(), pathPoints_.begin() + pathLength_, pathPoints_.begin() + pathLength_ + 1);
      pathPoints_[0] = position;
      ++pathLength_;
    }
    if (dusk::Distance(pathPoints_[1], pathPoints_[0]) > 0.3f)
      updateDirection(Util::SafeNormalize(pathPoints_[1] - pathPoints_[0]), true);
  }
  // The check is decided once per destination: a path found anew for the same one (a blocked last leg finds it
  // every frame) does not report it again.
  if (!(positionToTest_ == target_)) {
    reachabilityDecided_ = false;
    positionToTest_ = target_;
  }
}

bool AIMovement::isNavFree(dusk::Vec3 vector) const { return !AIUtil::IsNavBlocked(GetTransform().Position(), vector); }

void AIMovement::move(dusk::Vec3 direction, float speed, bool noPath) {
  const dusk::Vec3 origin = GetTransform().Position() + dusk::kUp * 0.5f;
  disableObstacle();
  if (!Util::IsFree(Owner(), origin, direction, 0.5f, false, true)) {
    if (noPath) {
      const dusk::Vec3 side = dusk::Cross(direction, dusk::kUp);
      if (Util::IsFree(Owner(), origin, side, 0.5f, false, true))
        direction = side;
      else if (Util::IsFree(Owner(), origin, -side, 0.5f, false, true))
        direction = -side;
    } else if (mode_ == Mode::toPosition) {
      // Only a walk to a position has a path to find anew.
      calculatePath();
    }
  }
  motor_->InputMovement(CharacterMovement(direction, speed, 0, false));
  isMoving_ = true;
}

void AIMovement::setNavPoints(dusk::Vec3 a, dusk::Vec3 b) {
  std::vector<dusk::Vec3>& points = motor_->NavPoints;
  points.clear();
  points.push_back(a);
  points.push_back(b);
}

}  // namespace duskline
