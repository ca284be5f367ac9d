#pragma once

namespace dusk {

/// Registers the render components, the material loader, and the layout-stage work of the render system.
void RegisterRender();

}  // namespace dusk
