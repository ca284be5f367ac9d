/*
 * Turns a clip event into a message to a scene object, choosing the SendMessage overload from the
 * JSON type of the event's argument, so that a receiver gets a plain value where there is one.
 */
#include "engine/animation/EventMessage.h"

#include "engine/animation/AnimationClip.h"
#include "engine/scene/SceneObject.h"

namespace dusk {

void SendAnimationEvent(SceneObject& object, const AnimationEvent& e) {
  const Json& arg = e.argument;
  switch (arg.type()) {
    case Json::Type::Null: object.SendMessage(e.function); break;
    case Json::Type::Bool: object.SendMessage(e.function, arg.AsBool()); break;
    case Json::Type::Int: object.SendMessage(e.function, static_cast<int>(arg.AsInt())); break;
    case Json::Type::Float: object.SendMessage(e.function, arg.AsFloat()); break;
    case Json::Type::String: object.SendMessage(e.function, arg.AsString()); break;
    // Lists and objects have no plain counterpart and go as JSON.
    default: object.SendMessage(e.function, arg); break;
  }
}

}  // namespace dusk
