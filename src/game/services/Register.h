#pragma once

namespace duskline {

/// Registers the components of the platform services.
void RegisterServices();

}  // namespace duskline
