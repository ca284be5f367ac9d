#pragma once
// The multiplier reel of the win panel: a vertical column of numbers that spins along a curve for a random whole
// number of seconds and stops on a random entry, reported through a callback. Items wrap from the top to below the
// lowest one, so the column looks endless. Runs on real time: the result panels show while the game is paused.

#include <functional>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Curve.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"

namespace dusk {
class SceneObject;
class Transform;
}  // namespace dusk

namespace duskline {

class PositionController final : public dusk::Component {
 public:
  dusk::Curve animationCurve;  ///< Progress 0..1 over normalised time 0..1.
  std::vector<dusk::Ref<dusk::Transform>> sprites;
  float MaxSpeed = 0;      ///< Full turns of the reel per second of spin.
  float itemDistance = 0;  ///< Canvas units between items.
  int MinDuration = 0;     ///< s
  int MaxDuration = 0;     ///< s, exclusive.
  std::vector<int> multipleList;
  dusk::Ref<dusk::SceneObject> TextMultiplePrefab;  ///< One item: a text.

  dusk::Ref<dusk::Transform> lastSprite;  ///< The lowest item.
  int indexResetPos = 0;                  ///< The item that wraps next (the one at the top).
  bool isMoving = false;
  int SelectedIndex = 0;
  std::function<void(int)> onEnd;

  static void Describe(dusk::Schema<PositionController>& schema);

  /// Rebuilds the items from `multipleList`.
  void Init();
  /// Spins and calls back with the chosen entry; ignored while spinning.
  void StartMave(std::function<void(int)> callBack);
  void StartMove() { StartMave(nullptr); }
  /// The distance a spin of `duration` seconds moves, ending with the selected entry next to wrap.
  float SpinDistance(int duration) const;

 private:
  dusk::Routine Spin(float duration, float distance);
  void Wrap();
};

}  // namespace duskline
