#pragma once

namespace dusk {

/// Registers the physics components under their template names.
void RegisterPhysicsComponents();

}  // namespace dusk
