#pragma once
// The marker of a shield object: a shot that meets a shield's face stops there (a gun's ray, or a projectile, which
// explodes, sticks or is spent on it); from behind it passes, and melee blows ignore it. The shield's collider is a
// trigger, so that it pushes nothing, the limbs of the body that holds it least of all. Registered while enabled, in
// one process-wide map.

#include <unordered_map>

#include "engine/scene/Component.h"

namespace dusk {
struct Ray;
struct RaycastHit;
class Transform;
}  // namespace dusk

namespace duskline {

class BulletShield : public dusk::Component {
 public:
  /// The shield registered for that object, or none.
  static BulletShield* Get(const dusk::SceneObject* object);
  static bool Contains(const dusk::SceneObject* object) { return Get(object) != nullptr; }
  /// The shield `hit` struck, when the shot meets its face (the hit's normal against its forward no worse than
  /// -0.2); none for anything else.
  static const BulletShield* Facing(const dusk::RaycastHit& hit);
  /// The nearest shield face a ray meets within `length` m, passing the shields on `own` or below it (the shooter's);
  /// true with `hit` filled when there is one.
  static bool Cast(const dusk::Ray& ray, float length, const dusk::Transform* own, dusk::RaycastHit& hit);

  static void Describe(dusk::Schema<BulletShield>&) {}

 protected:
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  static std::unordered_map<const dusk::SceneObject*, dusk::Ref<BulletShield>>& _map();
};

}  // namespace duskline
