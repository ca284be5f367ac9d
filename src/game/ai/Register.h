#pragma once

namespace duskline {

/// Registers the components of the AI folder.
void RegisterAI();

}  // namespace duskline
