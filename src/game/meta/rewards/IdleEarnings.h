#pragma once
// Idle earnings: coins accrue per cycle of wall-clock time up to a cap, also while the game is closed. The menu widget
// accrues and collects; from a large enough pot collecting opens the panel that offers the pot multiplied for a video.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace dusk {
class Image;
class Text;
}  // namespace dusk

namespace duskline {

struct QuollixError;
struct QuollixPlacement;

/// The pot after accruing whole cycles from `cycleStart` to `now` (both local seconds since year 1).
struct EarningAccrual {
  int total = 0;          ///< Coins in the pot.
  double cycleStart = 0;  ///< Start of the running cycle.
  float fraction = 0;     ///< Progress of the running cycle; negative while the clock is behind the cycle start.
};

/// Cycles past the cap are lost; a clock set back accrues nothing; any span, however long, neither overflows nor
/// wraps round.
EarningAccrual AccrueEarning(int total, double cycleStart, double now, float cycleSeconds, int coinsPerCycle,
                             int capCoins);
/// Coins per cycle and the cap, at the player's level now.
int EarningCoinsPerCycle();
int EarningCapCoins();

class EarningHandler final : public dusk::Component {
 public:
  dusk::Ref<dusk::Image> ImgPBSmall;  ///< Progress of the running cycle.
  dusk::Ref<dusk::Image> ImgPBBig;    ///< Pot over cap.
  dusk::Ref<dusk::Text> TextCoinCount;
  dusk::Ref<dusk::Text> TextGet;

  static void Describe(dusk::Schema<EarningHandler>& schema);
  /// Accrues by the clock and redraws.
  void CalculateEarning();
  /// Collects a small pot at once; a large one opens the multiplied-collection panel.
  void OnClickGetEarning();

 protected:
  void OnCreated() override;
  void OnFrame() override { CalculateEarning(); }
};

class MultiplicityEarningPanel final : public dusk::Component {
 public:
  dusk::Ref<dusk::Image> ImgNormalCoin;        ///< Where the plain collect's coins fly from.
  dusk::Ref<dusk::Image> ImgMultiplicityCoin;  ///< Where the multiplied collect's coins fly from.
  dusk::Ref<dusk::Text> TextEarnings;
  dusk::Ref<dusk::Text> TextMultiplicityEarnings;

  static void Describe(dusk::Schema<MultiplicityEarningPanel>& schema);
  void Init();
  /// Pays the pot accrued at this moment times `power`, and empties it.
  void DoAddEarning(int power);
  void OnClickNormalGet();
  void OnClickVideoGet();
  void OnVideoReward(const QuollixPlacement* placement);
  void OnVideoEnd();
  void OnVideoFailed(const QuollixError& error);

 private:
};

}  // namespace duskline
