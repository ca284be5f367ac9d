#pragma once
// The max-level trial offer: after a rewarded video the offered weapon is used at its last level in its slot until
// the next sub-level result. Closing it leaves the offer standing on the slot button and in the weapon list.

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace dusk {
class Image;
class Text;
}  // namespace dusk

namespace duskline {

struct QuollixError;
struct QuollixPlacement;
struct WeaponInfo;

class MaxLevelWeaponTrialPanel final : public dusk::Component {
 public:
  dusk::Ref<dusk::Image> ImgWeaponIcon;
  dusk::Ref<dusk::Text> TextWeaponName;
  dusk::Ref<dusk::Image> ImgGrade;
  std::vector<std::string> ImgGradeSprites;  ///< Sprite paths, index = grade value.
  int cacheSlotId = 0;
  const WeaponInfo* cacheWeaponInfo = nullptr;

  static void Describe(dusk::Schema<MaxLevelWeaponTrialPanel>& schema);

  void Init(int weaponId);
  void OnClickTrial();
  void OnVideoReward(const QuollixPlacement* placement);
  void OnVideoEnd();
  void OnVideoFailed(const QuollixError& error);
  void OnClickClose();

 private:
};

}  // namespace duskline
