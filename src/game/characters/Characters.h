#pragma once
// The registries through which other code finds bodies and actors, and the record of one registered body. Entries
// follow the bodies: a motor registers while it is enabled and alive, an actor while it is enabled, and a destroyed
// body leaves every table (also records made on the spot and the main player). Main thread only.

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Ref.h"

namespace dusk {
class SceneObject;
}

namespace duskline {

class Actor;
class CharacterMotor;

/// One body as the registry knows it.
struct Character {
  bool IsValid = false;  ///< The record refers to a body.
  dusk::Ref<dusk::SceneObject> Object;
  dusk::Ref<CharacterMotor> Motor;
  dusk::Ref<duskline::Actor> Actor;  ///< May be none.

  /// The main camera's viewport point of the body position + up x height; zero without a camera or a body.
  dusk::Vec3 ViewportPoint(float height) const;
  /// Whether that point lies in front of the camera and inside the viewport shrunk by `delta` pixels.
  bool IsInSight(float height, float delta) const;
  /// Whether the feet, the middle or the top of the body is in sight.
  bool IsAnyInSight(float delta) const;
};

class Characters {
 public:
  /// Nothing for none. Records the body under its object, as the main player when it carries the player's
  /// controller, and replaces its list entry or appends one.
  static void Register(CharacterMotor* motor);
  /// Removes the body's map entry and list entry.
  static void Unregister(CharacterMotor* motor);
  /// A destroyed body's object leaves the map, the list and the main player.
  static void Forget(const dusk::SceneObject& object);
  /// The map entry; for an object never registered, a record built from its motor, stored and returned.
  static Character Get(dusk::SceneObject* object);
  /// The list entry; an empty record outside the list (a negative index too).
  static Character Get(int index) {
    return static_cast<size_t>(index) < list_.size() ? list_[static_cast<size_t>(index)] : Character{};
  }
  static int Count() { return static_cast<int>(list_.size()); }
  /// The valid records whose motor is alive.
  static std::vector<Character> AllAlive();
  static Character Build(CharacterMotor* motor);

  static inline Character MainPlayer;

 private:
  static inline std::vector<Character> list_;
  static inline std::unordered_map<uint64_t, Character> map_;  ///< By the object's handle key.
};

class Actors {
 public:
  /// Appends the actor unless listed and maps its object to it.
  static void Register(Actor* actor);
  static void Unregister(Actor* actor);
  /// The actor registered for the object, or none.
  static Actor* Get(const dusk::SceneObject* object);
  /// The list entry; none outside the list.
  static Actor* Get(int index) {
    return static_cast<size_t>(index) < list_.size() ? list_[static_cast<size_t>(index)].Get() : nullptr;
  }
  static int Count() { return static_cast<int>(list_.size()); }
  static const std::vector<dusk::Ref<Actor>>& All() { return list_; }

 private:
  static inline std::vector<dusk::Ref<Actor>> list_;
  static inline std::unordered_map<uint64_t, dusk::Ref<Actor>> map_;
};

}  // namespace duskline
