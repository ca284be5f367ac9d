#pragma once
// The popup after a quest claim: the quest's rewards, and for a quest with diamonds the choice of watching a
// rewarded video to double them. Its take button pays the diamonds (after a short delay, with their fly effect) and
// closes it; weapons and coins were given by the claim itself. It covers the whole screen, so the take button is its
// only way out.

#include <string>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace dusk {
class Image;
class SceneObject;
class Text;
}  // namespace dusk

namespace duskline {

struct QuestsStaticData;
struct QuollixError;
struct QuollixPlacement;

class QuestRewardPanel final : public dusk::Component {
 public:
  // Per reward slot, by slot index.
  std::vector<dusk::Ref<dusk::SceneObject>> QuestRewardItem;
  std::vector<dusk::Ref<dusk::Text>> TextRewardCount;
  std::vector<dusk::Ref<dusk::Text>> TextRewardName;
  std::vector<dusk::Ref<dusk::Image>> IngRewardIcon;
  std::vector<std::string> SpriteIcons;    ///< 0: the diamond icon; 1: the coin icon.
  dusk::Ref<dusk::SceneObject> BtnDouble;  ///< Watch a video to double the diamonds.
  dusk::Ref<dusk::SceneObject> BtnNormal;  ///< Take (also after the video).
  dusk::Ref<dusk::SceneObject> BtnGet;     ///< Take without the video.

  float rewardAnimTime = 0.5f;      ///< s after the video before the count climbs.
  float rewardJumpDuration = 0.2f;  ///< s the climb to twice the count takes.
  dusk::Color doubleColor{1, 120 / 255.0f, 0, 1};

  static void Describe(dusk::Schema<QuestRewardPanel>& schema);

  /// Shows the rewards of quest `id`; an id the table lacks leaves the popup empty, with a warning.
  void Init(int id);
  void OnClickBtnDouble();
  /// The take action, of BtnGet and BtnNormal alike.
  void OnClickBtnGet();

  /// What a doubled diamond count shows `t` seconds after the video.
  static int CountShownAfter(float t, int count, float animTime, float jumpDuration);

 protected:
  void OnFrame() override;

 private:
  void OnVideoReward(const QuollixPlacement* placement);
  void OnVideoEnd();
  void OnVideoFailed(const QuollixError& error);
  int DiamondCount() const;

  bool requesting_ = false;  ///< A video is on its way.

 public:
  const QuestsStaticData* questsStaticData = nullptr;  ///< The shown quest; none once taken.
  bool isDoubleReward = false;                         ///< The video was watched.
  bool isShowDouble = false;                           ///< The quest has diamonds to double.
  float startTime = 0;                                 ///< Scaled game seconds when the video was watched.
};

}  // namespace duskline
