#pragma once

namespace duskline {

/// Registers the battle HUD, the touch pads, the player's input and the battle camera.
void RegisterHud();

}  // namespace duskline
