#pragma once
// Clip events as named messages to the components of the animated object.

namespace dusk {

class SceneObject;
struct AnimationEvent;

/// Sends the event's function name with its argument (none, bool, int, float, text, or the JSON value itself).
void SendAnimationEvent(SceneObject& object, const AnimationEvent& event);

}  // namespace dusk
