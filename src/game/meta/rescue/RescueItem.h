#pragma once
// One survivor row of the rescue screen: portrait (a black silhouette until first rescued), name, rescue level and
// progress toward the next level, or the claim highlight when the top-level reward waits.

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

class RescueItem final : public dusk::Component {
 public:
  dusk::Ref<dusk::Text> TextName;
  dusk::Ref<dusk::Text> TextLevel;
  dusk::Ref<dusk::SceneObject> ImgMaxLevel;
  dusk::Ref<dusk::SceneObject> ImgUnmaxLevel;
  dusk::Ref<dusk::SceneObject> GroupLight;  ///< Highlight of a claimable reward.
  dusk::Ref<dusk::Image> ImgIcon;
  dusk::Ref<dusk::SceneObject> ImgNew;
  dusk::Ref<dusk::Text> TextProgress;
  dusk::Ref<dusk::SceneObject> ImgProgressBg;
  dusk::Ref<dusk::Image> ImgProgress;  ///< Filled bar.
  dusk::Ref<dusk::SceneObject> GroupLock;
  dusk::Ref<dusk::SceneObject> TextGetReward;

  const RescueInfo* cachedInfo = nullptr;
  dusk::Ref<RescuePanel> parentPanel;

  static void Describe(dusk::Schema<RescueItem>& schema);

  void Init(const RescueInfo* info, dusk::Ref<RescuePanel> parent);
  /// The row's tap: the screen opens the survivor's detail.
  void OnClickItem();

 private:
  void ShowProgress(bool show);
};

}  // namespace duskline
