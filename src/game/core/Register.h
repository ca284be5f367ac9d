#pragma once

namespace duskline {

/// Registers the core runtime's components under their template names.
void RegisterCore();

}  // namespace duskline
