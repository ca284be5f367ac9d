#pragma once
// The seven-day sign-in: seven tiles, one claim per calendar date, each claim paying the next day's reward whatever
// the days between; after the last day the panel is never offered again.

#include <vector>

#include "engine/platform/DateTime.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace dusk {
class Image;
class SceneObject;
class Text;
}  // namespace dusk

namespace duskline {

class LoginRewardItem final : public dusk::Component {
 public:
  dusk::Ref<dusk::SceneObject> ImgBGNormal;
  dusk::Ref<dusk::SceneObject> ImgBGGotten;   ///< Claimed mark.
  dusk::Ref<dusk::SceneObject> ImgBGCurrent;  ///< Claimable highlight.
  dusk::Ref<dusk::Text> TextDay;
  dusk::Ref<dusk::Image> ImgIcon;
  dusk::Ref<dusk::Text> TextCount;
  int cacheIndex = 0;  ///< Day index, 0 to 6.

  static void Describe(dusk::Schema<LoginRewardItem>& schema);
  void Init(int index);
};

class LoginRewardPanel final : public dusk::Component {
 public:
  std::vector<dusk::Ref<LoginRewardItem>> LoginRewardItems;  ///< Day order.

  static void Describe(dusk::Schema<LoginRewardPanel>& schema);
  void Init();
  /// Pays the day's reward once, records and saves the claim, and closes the panel.
  void OnClickGet();

  /// Today's date by the game clock.
  static dusk::DateTime Today();
  /// A day is left and today's claim is still open: what the menu offers the panel on.
  static bool CanClaimToday();
};

}  // namespace duskline
