/*
 * Holds one pending haptic request in ShakeType, which the three shake methods write and DoShake
 * takes and plays.
 */
#include "game/services/ShakeManager.h"

#include "game/data/UserData.h"

namespace duskline {

namespace {
ShakeManager::Pulse& InstalledPulse() {
  static ShakeManager::Pulse pulse;
  return pulse;
}

void Request(int type) {
  if (UserData::EnableShake) ShakeManager::ShakeType = type;
}
}  // namespace

void ShakeManager::SetPulse(Pulse pulse) { InstalledPulse() = std::move(pulse); }

void ShakeManager::LightShake() { Request(1); }
void ShakeManager::MediumShake() { Request(2); }
void ShakeManager::HeavyShake() { Request(3); }

void ShakeManager::DoShake() {
  const int type = ShakeType;
  // Cleared before the checks, so a request that cannot play now is dropped and does not fire
  // later.
  ShakeType = 0;
  // The setting is tested again because it may have been turned off since the request.
  if (!UserData::EnableShake || type == 0) return;
  const Pulse& pulse = InstalledPulse();
  if (!pulse) return;
  pulse(type == 3 ? dusk::Haptic::Heavy : type == 2 ? dusk::Haptic::Medium : dusk::Haptic::Light);
}

}  // namespace duskline
