#pragma once
// A row of star images: the weapon list cells and the detail panel light as many as the level's star count.

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace dusk {
class SceneObject;
class Transform;
}  // namespace dusk

namespace duskline {

class GroupStarCtrl final : public dusk::Component {
 public:
  std::vector<dusk::Ref<dusk::SceneObject>> ImgStar;  ///< In order; the row may hold fewer than the star thresholds.
  dusk::Ref<dusk::Transform> StarParent;

  static void Describe(dusk::Schema<GroupStarCtrl>& schema);

  /// Hides every star, then shows the first `count` of those that exist.
  void InitStar(int count);
  /// Hides as many stars as `StarParent` has children.
  void ClearStars();
  /// Stars shown now.
  int LitCount() const;
};

}  // namespace duskline
