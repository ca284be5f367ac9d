#pragma once

namespace duskline {

/// Registers the character system's components under their template names.
void RegisterCharacters();

}  // namespace duskline
