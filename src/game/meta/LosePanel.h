#pragma once
// The defeat, on the battle HUD: a revival for a rewarded video while the battle has revivals left (Retry shows a
// second later), else only Retry, which the template binds to leaving the battle as failed.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace dusk {
class SceneObject;
}  // namespace dusk

namespace duskline {

struct QuollixError;
struct QuollixPlacement;

class LosePanel final : public dusk::Component {
 public:
  dusk::Ref<dusk::SceneObject> BtnContinue;
  dusk::Ref<dusk::SceneObject> BtnRetry;

  static void Describe(dusk::Schema<LosePanel>& schema);

  void Init();
  void OnClickContinue();
  /// Retry: leaves the battle as failed.
  void OnClickRetry();
  void OnVideoReward(const QuollixPlacement* placement);
  void OnVideoEnd();
  void OnVideoFailed(const QuollixError& error);

  /// Whether a battle with `reliveTimes` revivals so far may revive again.
  static bool CanRelive(int reliveTimes, int maxTimes) { return maxTimes < 0 || reliveTimes < maxTimes; }

 private:
  int opening_ = 0;  ///< Counts the openings, so a late Retry reveal of an old one does nothing.
};

}  // namespace duskline
