#pragma once
// The marker of a shield object: a gun's ray stops on a shield that faces the shot, melee blows ignore it.
// Registered while enabled, in one process-wide map.

#include <unordered_map>

#include "engine/scene/Component.h"

namespace duskline {

class BulletShield : public dusk::Component {
 public:
  /// The shield registered for that object, or none.
  static BulletShield* Get(const dusk::SceneObject* object);
  static bool Contains(const dusk::SceneObject* object) { return Get(object) != nullptr; }

  static void Describe(dusk::Schema<BulletShield>&) {}

 protected:
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  static std::unordered_map<const dusk::SceneObject*, dusk::Ref<BulletShield>>& _map();
};

}  // namespace duskline
