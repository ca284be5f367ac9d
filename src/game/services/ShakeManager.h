#pragma once
// Haptic pulses of the game. Gameplay asks for a pulse whenever it likes; the main menu plays the pending one at most
// every 0.2 s, so a fast gun gives one pulse per interval however often it fires. Requests and pulses happen only
// while the player allows vibration. The application installs the device's pulse.

#include <functional>

#include "engine/platform/Host.h"

namespace duskline {

class ShakeManager {
 public:
  using Pulse = std::function<void(dusk::Haptic)>;
  /// The device's pulse (the host's Vibrate); none makes every pulse do nothing.
  static void SetPulse(Pulse pulse);

  /// The pending request: 0 none, 1 light, 2 medium, 3 heavy. A later request overwrites an earlier one.
  static inline int ShakeType = 0;

  static void LightShake();
  static void MediumShake();
  static void HeavyShake();
  /// Plays the pending request when vibration is on, and always clears it.
  static void DoShake();
};

}  // namespace duskline
