#pragma once

namespace dusk {

/// Registers the navigation components under their template names.
void RegisterNavigationComponents();

}  // namespace dusk
