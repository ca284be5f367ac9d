/*
 * Fills in the propeller's share of the carrier: it registers itself on its actor, carries that
 * actor after each frame and destroys its own object on the actor's death.
 */
#include "game/battle/PropellerHandler.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "game/characters/Actor.h"
#include "game/data/TextsPaths.h"

namespace duskline {

std::string_view PropellerHandler::AnimatorPath() const { return Texts::PropellerAnimatorPath; }

void PropellerHandler::Bind(Actor& actor) { actor.PropellerHandler = this; }

void PropellerHandler::OnAfterFrame() {
  Actor* actor = bindActor.Get();
  // A dead actor is no longer moved by the rig.
  if (!actor || !actor->IsAlive()) return;
  Carry(*actor);
}

void PropellerHandler::OnActorDied() { dusk::Destroy(Owner()); }

}  // namespace duskline
