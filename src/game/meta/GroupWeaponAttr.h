#pragma once
// One attribute row of the weapon detail: the label, the value at the level shown, the gain at the next level and a
// bar against the game-wide maximum of that attribute.

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/data/DataEnums.h"

namespace dusk {
class Image;
class Text;
}  // namespace dusk

namespace duskline {

struct WeaponInfo;
struct WeaponLevelInfo;

/// What a row shows; `known` is false for a type that writes its label only.
struct WeaponAttrValues {
  bool known = false;
  std::string number;
  std::string add;
  float fill = 0;  ///< 0..1 of the bar.
};

class GroupWeaponAttr final : public dusk::Component {
 public:
  dusk::Ref<dusk::Text> TextName;
  dusk::Ref<dusk::Image> ImgProgressFG;  ///< A filled image.
  dusk::Ref<dusk::Text> TextNumber;
  dusk::Ref<dusk::Text> TextNumberAdd;

  static void Describe(dusk::Schema<GroupWeaponAttr>& schema);

  /// Fills the row for the weapon at level index `showWeaponLevel` (clamped to its levels).
  void Init(int weaponId, WeaponAttrType attrType, const std::string& attrName, int showWeaponLevel);

  /// The row's texts and bar for `shown` and `next` (the same record at the last level).
  static WeaponAttrValues Compute(const WeaponInfo& weapon, WeaponAttrType type, const WeaponLevelInfo& shown,
                                  const WeaponLevelInfo& next);
  /// `value` × 10^`decimals` rounded to the nearest integer (halves to even), divided back.
  static float RoundTo(float value, int decimals);
  /// 0.25 -> "25%".
  static std::string Percent(float value);
};

}  // namespace duskline
