#pragma once

namespace duskline {

/// Registers the components of the game data: the translating label and image.
void RegisterData();

}  // namespace duskline
