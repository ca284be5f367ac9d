/*
 * One call registers three asset loaders, then two component types, each under a string equal to
 * its class name.
 */
#include "engine/animation/Register.h"

#include "engine/animation/Animator.h"
#include "engine/animation/ClipAnimation.h"
#include "engine/scene/ComponentType.h"

namespace dusk {

void RegisterAnimation() {
  Skeleton::RegisterLoader();
  AnimationClip::RegisterLoader();
  AnimatorController::RegisterLoader();
  ComponentTypes::Add<Animator>("Animator");
  ComponentTypes::Add<ClipAnimation>("ClipAnimation");
}

}  // namespace dusk
