#pragma once
// A hit box of a character: a collider on a bone with this component. Hits that strike it go on, unchanged, to the
// character's own object while the character is alive.

#include <vector>

#include "engine/math/Math.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Component.h"
#include "game/characters/Hit.h"

namespace duskline {

class Actor;

class BodyPart final : public dusk::Component {
 public:
  static constexpr const char* TypeName = "BodyPart";

  /// The character this box belongs to; set on the template.
  dusk::Ref<Actor> Owner;
  /// Effects stuck to this part (head-shot blood); returned to the pool when the part goes.
  std::vector<dusk::Ref<dusk::SceneObject>> effects;

  static void Describe(dusk::Schema<BodyPart>& s);

  dusk::Collider* Collider() const { return collider_.Get(); }
  dusk::RigidBody* Rigidbody() const { return rigidbody_.Get(); }
  /// Metres: the mean horizontal extent of the collider, measured at creation.
  float BodyRadius() const { return bodyRadius_; }
  /// This part's position minus the owner's position.
  dusk::Vec3 Offset() const;

  /// Named message "OnHit": forwarded to the owner's object while the owner is alive.
  void OnHit(const Hit& hit);

 protected:
  void OnCreated() override;
  void OnDestroyed() override;

 private:
  dusk::Ref<dusk::Collider> collider_;
  dusk::Ref<dusk::RigidBody> rigidbody_;
  float bodyRadius_ = 0;
};

}  // namespace duskline
