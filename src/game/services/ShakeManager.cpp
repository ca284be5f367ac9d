#include "game/services/ShakeManager.h"

#include "game/data/UserData.h"

namespace duskline {

namespace {
ShakeManager::Pulse& InstalledPulse() {
  static ShakeManager::Pulse pulse;
  return pulse;
}
}  // namespace

void ShakeManager::SetPulse(Pulse pulse) { InstalledPulse() = std::move(pulse); }

void ShakeManager::LightShake() {
  if (!UserData::EnableShake) return;
  if (const Pulse& pulse = InstalledPulse()) pulse(dusk::Haptic::Light);
}

}  // namespace duskline
