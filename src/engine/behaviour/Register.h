#pragma once

namespace dusk {

/// Registers the behaviour components, built-in tasks and the graph loader, and ticks graphs every frame.
void RegisterBehaviour();

}  // namespace dusk
