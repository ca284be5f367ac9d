#pragma once
// The bomb strapped to the chest of an enemy of type Bomb. When its carrier dies (or is destroyed) the bomb
// explodes once, as the player's blast: it hurts the enemies around it and their kills count as the player's.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace duskline {

class Actor;

class ZombieBombHandler final : public dusk::Component {
 public:
  dusk::Ref<Actor> bindActor;
  bool inited = false;
  bool isActorDied = false;

  /// Straps the bomb to `actor`'s chest bone (scale 2 on a boss); without a chest it stays where it was made.
  void Init(Actor& actor);
  /// The blast's damage at player level `level`: the boom record's attack plus its level growth.
  static float BlastDamage(int attack, int levelAttackGrow, int level);

  static void Describe(dusk::Schema<ZombieBombHandler>&) {}

 protected:
  void OnFrame() override;
  void OnDestroyed() override;

 private:
  void Explode();
};

}  // namespace duskline
