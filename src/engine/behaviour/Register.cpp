#include "engine/behaviour/Register.h"

#include "engine/behaviour/Blackboard.h"
#include "engine/behaviour/BuiltinTasks.h"
#include "engine/behaviour/GraphOwner.h"
#include "engine/scene/World.h"

namespace dusk {

void RegisterBehaviour() {
  ComponentTypes::Add<Blackboard>("Blackboard");
  ComponentTypes::Add<GraphOwner>("GraphOwner");
  TaskTypes::Add<CheckEvent>("CheckEvent");
  TaskTypes::Add<CheckBool>("CheckBool");
  TaskTypes::Add<SetBool>("SetBool");
  GraphAsset::RegisterLoader();
  // After the frame hooks, before the animators and every after-frame hook.
  World::Get().AddStage(
      Stage::Frame, [] { GraphOwner::TickAll(World::Get().GetTime().deltaTime); }, -100);
}

}  // namespace dusk
