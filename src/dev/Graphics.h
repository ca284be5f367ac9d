#pragma once
// The render and UI systems outlive the engine and its GL context. A tool that runs several engines one after
// another in a process lets go of what they hold on the GPU while the old context is still current.

namespace dusk::dev {

/// Before the engine goes.
void ReleaseGraphics();

}  // namespace dusk::dev
