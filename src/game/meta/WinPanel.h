#pragma once
// The result of a cleared sub-level (the wave result) or of a whole map (the map result), on the battle HUD: the
// coins the run's kills earned, and a multiplier for a rewarded video drawn by the reel, counted up and paid on Get.
// Next closes it: the wave result lets the spawner go on, the map result leaves the battle.

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace dusk {
class ClipAnimation;
class SceneObject;
class Text;
}  // namespace dusk

namespace duskline {

class PositionController;
struct QuollixError;
struct QuollixPlacement;

class WinPanel final : public dusk::Component {
 public:
  dusk::Ref<dusk::Text> TextCurrentLevel;
  dusk::Ref<dusk::Text> TextHeadKillCoin;
  dusk::Ref<dusk::Text> TextNormalKillCoin;
  dusk::Ref<dusk::Text> TextTotalCoin;
  dusk::Ref<dusk::Text> TextRatio;
  dusk::Ref<dusk::SceneObject> BtnMutiple;
  dusk::Ref<dusk::SceneObject> BtnGet;
  dusk::Ref<dusk::SceneObject> BtnNext;
  dusk::Ref<dusk::SceneObject> GroupLightGold;
  dusk::Ref<dusk::SceneObject> GroupMultipleRatio;
  dusk::Ref<dusk::SceneObject> ImgMultipleVideoBg;
  dusk::Ref<dusk::SceneObject> ImgMultipleRitioBg;
  dusk::Ref<PositionController> Reel;  ///< The template's "PositionController".
  dusk::Ref<dusk::ClipAnimation> MultipleAnim;

  float multipleStartTime = 0;  ///< Real time at which the reel stopped.
  int multiple = 1;             ///< 1 until a reel result arrives.
  int cachedHeadKillCoin = 0;
  int cachedNormalKillCoin = 0;
  float rewardAnimTime = 0.5f;      ///< s after the reel stops before the count-up.
  float rewardJumpDuration = 1.0f;  ///< s of the count-up.
  bool clickedMultiple = false;     ///< A video reward for the multiplier was received.
  bool coinChangeOver = false;
  bool isBigMapResult = false;
  bool reelStopped = false;  ///< The reel has given its result: the count-up runs.

  static void Describe(dusk::Schema<WinPanel>& schema);

  /// `isResult`: the map result; else the wave result.
  void Init(bool isResult);
  void OnClickBtnDouble();
  void OnClickGet();
  void OnClickNext();
  void OnVideoReward(const QuollixPlacement* placement);
  void OnVideoEnd();
  void OnVideoFailed(const QuollixError& error);
  void OnMultipleRollEnd(int mul);

  /// The caption for a player level: map number, or the endless word, and the sub-level.
  static std::string LevelCaption(int additionalLevel);
  /// `coins` counted up `t` seconds after the reel stopped, saturated to 32 bits.
  static int CountedCoins(float t, float waitTime, float duration, int multiple, int coins);

 protected:
  void OnFrame() override;

 private:
  void ShowCoins(int head, int normal);
  bool paid_ = false;    ///< Get was paid for this opening.
  bool closed_ = false;  ///< Next or Get closed this opening.
};

}  // namespace duskline
