#pragma once
// The detail of one survivor over the rescue screen: portrait, name, level and the effect at that level; for a
// survivor with a top-level reward also the reward and, once earned, the button that claims it.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace dusk {
class Image;
class SceneObject;
class Text;
}  // namespace dusk

namespace duskline {

struct RescueInfo;
class RescuePanel;

class RescueInfoPanel final : public dusk::Component {
 public:
  // The layout of a survivor with a top-level reward, then the one without.
  dusk::Ref<dusk::SceneObject> GroupHasReward;
  dusk::Ref<dusk::SceneObject> GroupLevelHasReward;
  dusk::Ref<dusk::Text> TextLevelHasReward;
  dusk::Ref<dusk::SceneObject> ImgMaxLevelHasReward;
  dusk::Ref<dusk::SceneObject> ImgUnmaxLevelHasReward;
  dusk::Ref<dusk::SceneObject> GroupLockHasReward;
  dusk::Ref<dusk::Image> ImgIconHasReward;
  dusk::Ref<dusk::Text> TextNameHasReward;
  dusk::Ref<dusk::Text> TextDescHasReward;
  dusk::Ref<dusk::SceneObject> BtnGetReward;
  dusk::Ref<dusk::Image> ImgRewardIcon;
  dusk::Ref<dusk::Text> TextRewardName;
  dusk::Ref<dusk::SceneObject> GroupNoReward;
  dusk::Ref<dusk::SceneObject> GroupLevelNoReward;
  dusk::Ref<dusk::Text> TextLevelNoReward;
  dusk::Ref<dusk::SceneObject> ImgMaxLevelNoReward;
  dusk::Ref<dusk::SceneObject> ImgUnmaxLevelNoReward;
  dusk::Ref<dusk::SceneObject> GroupLockNoReward;
  dusk::Ref<dusk::Image> ImgIconNoReward;
  dusk::Ref<dusk::Text> TextNameNoReward;
  dusk::Ref<dusk::Text> TextDescNoReward;

  const RescueInfo* cacheRescueInfo = nullptr;
  dusk::Ref<RescuePanel> parentPanel;

  static void Describe(dusk::Schema<RescueInfoPanel>& schema);

  void Init(const RescueInfo* info, dusk::Ref<RescuePanel> parent);
  /// Claims the survivor's top-level reward once; nothing unless it is waiting.
  void OnClickGetReward();
  void OnClickClose();
};

}  // namespace duskline
