#pragma once
// What the balloon and the propeller rig share: the binding of a carried enemy (flying animator graph, drop-in
// from above, facing the player), the velocity component the carrier tasks steer, and the watch for the carried
// actor's death. A carrier is created directly by the spawner (never pooled) right before the actor's `Init`.

#include <string_view>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace dusk {
class RigidBody;
class Transform;
}  // namespace dusk

namespace duskline {

class Actor;
class SetRigidbodyVelocity;

class CarrierHandler : public dusk::Component {
 public:
  dusk::Ref<dusk::Transform> Avatar;  ///< The carrier's model.
  dusk::Ref<SetRigidbodyVelocity> ForceHandler;
  dusk::Ref<Actor> bindActor;
  dusk::Vec3 initialForce{0.0f};  ///< m/s, the velocity the template started with.
  dusk::Vec3 spawnPos{0.0f};      ///< Where the drop-in ends.
  bool inited = false;            ///< The drop-in is over and the carrier flies.
  bool isActorDied = false;

  /// Binds the carrier to `actor`; see the class comment.
  void Init(Actor& actor);
  /// Re-fits the carrier to a grown head: moves `Avatar` up by the head's growth and gives it the head's scale.
  /// Each call adds the offset again.
  void UpdateAvatar();

  static void Describe(dusk::Schema<CarrierHandler>& s);

 protected:
  void OnCreated() override;
  void OnFrame() override;

  /// Resource path of the carried actor's animator graph.
  virtual std::string_view AnimatorPath() const = 0;
  /// Registers this carrier on the actor and does the binding steps of the kind, before the carrier is raised.
  virtual void Bind(Actor& actor) = 0;
  /// After the raise to the drop-in start.
  virtual void AfterRaise() {}
  /// Once, when the carried actor is gone or dead.
  virtual void OnActorDied() = 0;

  dusk::RigidBody* Body() const;
  /// Places the carried actor at the carrier and stills its body: a carried body never falls or flies by its own
  /// velocity, which its motor's fall would otherwise build up without end and which, in the physics steps between
  /// two placings, would drive it through whatever is below it (the player under a hovering balloon).
  void Carry(Actor& actor) const;

 private:
  dusk::Ref<dusk::RigidBody> body_;
};

}  // namespace duskline
