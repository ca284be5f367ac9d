#pragma once
// The weapon list of one slot: a two-column scrolling grid with a cell per weapon of the slot, scrolled so that the
// equipped weapon is in view. Its detail panel is a child view shown on the weapon a cell selects.

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"

namespace dusk {
class ScrollView;
class SceneObject;
class Transform;
}  // namespace dusk

namespace duskline {

struct WeaponInfo;
class WeaponListItem;
class WeaponListPanel;

/// What the list hands its detail panel with the message "Init" when it shows a weapon.
struct WeaponInfoRequest {
  int slotId = 0;
  int weaponId = 0;
  dusk::Ref<WeaponListPanel> parentPanel;  ///< Source of the grade sprites.
};

class WeaponListPanel final : public dusk::Component {
 public:
  dusk::Ref<dusk::ScrollView> WeaponSR;
  dusk::Ref<dusk::Transform> WeaponListItemParent;
  dusk::Ref<dusk::SceneObject> WeaponListItem;  ///< The cell template.
  dusk::Ref<dusk::SceneObject> WeaponInfoPanel;
  std::vector<std::string> ImgGradeSprites;  ///< Sprite paths, index = grade value.

  int CacheSlotId = 0;
  std::vector<const WeaponInfo*> cacheWeaponList;
  int contentMaxCount = 4;  ///< Rows visible at once.
  std::vector<dusk::Ref<duskline::WeaponListItem>> cachedItems;

  static void Describe(dusk::Schema<WeaponListPanel>& schema);

  void Init(int slotId);
  void ShowWeaponInfo(int weaponId);
  void OnClickClose();

  /// The scroll position (1 = top) that brings the cell at `index` of `count` cells into view, two to a row.
  static float ScrollPositionFor(int index, int count, int maxRows);

 protected:
  void OnCreated() override;
  void OnDestroyed() override;

 private:
  void Subscribe(bool add);
  dusk::Routine ApplyScroll(float position);
  dusk::RoutineHandle scroll_;
};

}  // namespace duskline
