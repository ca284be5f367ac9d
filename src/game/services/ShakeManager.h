#pragma once
// Haptic pulses of the game, when the player allows vibration. The application installs the device's pulse.

#include <functional>

#include "engine/platform/Host.h"

namespace duskline {

class ShakeManager {
 public:
  using Pulse = std::function<void(dusk::Haptic)>;
  /// The device's pulse (the host's Vibrate); none makes every request do nothing.
  static void SetPulse(Pulse pulse);
  /// One light pulse when vibration is enabled in the profile.
  static void LightShake();
};

}  // namespace duskline
