#pragma once
// Makes the animation module's assets loadable and its components known by name.

namespace dusk {

/// Loaders for skeletons, clips and controllers; the Animator and ClipAnimation components.
void RegisterAnimation();

}  // namespace dusk
