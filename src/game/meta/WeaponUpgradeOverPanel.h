#pragma once
// Shown after the video upgrade: the weapon and the level it reached.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace dusk {
class Image;
class Text;
}  // namespace dusk

namespace duskline {

struct WeaponInfo;

class WeaponUpgradeOverPanel final : public dusk::Component {
 public:
  dusk::Ref<dusk::Image> ImgWeaponIcon;
  dusk::Ref<dusk::Text> TextWeaponName;
  dusk::Ref<dusk::Text> TextLevelUpTo;
  const WeaponInfo* cacheWeaponinfo = nullptr;

  static void Describe(dusk::Schema<WeaponUpgradeOverPanel>& schema);

  void Init(int weaponId);
  void OnClickClose();
};

}  // namespace duskline
