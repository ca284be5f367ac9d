#pragma once
// The reward wheel: each spin is paid for by a rewarded video; the disc turns along the ease curve for a random whole
// number of seconds and stops with the drawn slice under the pointer, whose reward goes to the menu's wallet with a
// fly effect. Between spins the slices and pegs run the idle lights; pegs that brush the pointer click and light.
// SpinWheelSimple shows the same skin and lights and nothing else.

#include <functional>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Curve.h"
#include "game/meta/rewards/WheelParts.h"

namespace dusk {
class AudioSource;
}

namespace duskline {

struct QuollixError;
struct QuollixPlacement;

enum class SpinOrigin { LevelWin = 0, CollectionDiamond = 1 };

class SpinWheel final : public WheelBody {
 public:
  static SpinWheel* Instance() { return instance_.Get(); }

  dusk::Asset<dusk::AudioClip> pointHitSound;
  dusk::Curve animationCurve;  ///< Share of the turn over normalised time, 0 to 1.
  dusk::Ref<dusk::SceneObject> DiamondEffectPoint;
  dusk::Ref<dusk::SceneObject> MessagePanel;
  dusk::Ref<dusk::SceneObject> MessageImgSkill;
  dusk::Ref<dusk::SceneObject> MessageImgDiamond;
  dusk::Ref<dusk::SceneObject> MessageImgCannon;
  dusk::Ref<dusk::Text> MessageTextContent;
  dusk::Ref<dusk::Text> TextNext;
  dusk::Ref<dusk::SceneObject> BtnBack;
  dusk::Ref<dusk::SceneObject> TextTrialCannon;
  dusk::Ref<dusk::SceneObject> EffectReward;
  dusk::Ref<dusk::SceneObject> ImgTrial;

  bool spinning = false;
  int randomTime = 0;                                   ///< This spin's length, seconds.
  std::vector<dusk::Ref<dusk::AudioSource>> audSource;  ///< Five peg-click voices.
  int SelectedReward = 0;
  int BaseCoin = 0;
  int BaseDiamond = 0;
  std::function<void()> OnClose;
  SpinOrigin originFrom = SpinOrigin::LevelWin;

  static void Describe(dusk::Schema<SpinWheel>& schema);
  /// Keeps `onClose` when none is given.
  void Init(int baseCoin, int baseDiamond, std::function<void()> onClose, SpinOrigin origin);
  /// Asks for the video that pays for a spin; ignored while turning or without a usable setup.
  void OnClickStartSpin();
  void OnClickBack();
  /// Hides the message panel; pays only a reward this spin still owes.
  void OnClickGetReward();
  void OnThemeChanged(int themeID) { SetWheelTheme(themeID); }
  void SetWheelTheme(int index);
  void HitStart(dusk::Image& image);
  void HitEnd(dusk::Image& image);
  void OnVideoReward(const QuollixPlacement* placement);
  void OnVideoEnd();
  void OnVideoFailed(const QuollixError& error);
  /// Draws the length and the slice and starts turning.
  void StartSpin();
  void RewardPlayer();

  /// Slices that can win: the setup's entries that have a slice; 0 without a usable setup.
  int UsableSlices() const;
  /// The disc's end angle for a slice and a length, from any start.
  float TargetAngle(int slice, int seconds) const;

 protected:
  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override;
  void OnFrame() override;
  void OnDestroyed() override;

 private:
  void SetupWheel();
  void ShowReward();
  dusk::Routine Spin(float duration, float target);
  dusk::Routine BlinkWon(int slice);
  dusk::Routine HideLater();
  /// Pointer contact by angle: pegs and slices that enter or leave the pointer's reach.
  void UpdateContacts();

  bool rewardOwed_ = false;  ///< The drawn slice has not paid yet.
  bool closing_ = false;     ///< Back was tapped; the wheel hides shortly.
  float spinTarget_ = 0;     ///< Degrees the running spin ends at.
  std::vector<dusk::Ref<dusk::Image>> touchedPegs_;
  dusk::Ref<ChunkSlice> sliceUnderPointer_;
  static inline dusk::Ref<SpinWheel> instance_;
};

class SpinWheelSimple final : public WheelBody {
 public:
  static void Describe(dusk::Schema<SpinWheelSimple>& schema);

 protected:
  void OnCreated() override;
  void OnEnabled() override { WheelAnimation(true); }
  void OnDisabled() override { WheelAnimation(false); }
};

}  // namespace duskline
