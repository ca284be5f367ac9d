#pragma once
// A zone's own enemy: an area unit that brings one actor of the table into its zone's fight once the zone's wave is
// under way (a gunship over the helipad), counted among the sub-level's enemies, so the wave waits for its death.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"

namespace duskline {

class Actor;

class LevelEnemy final : public dusk::Component {
 public:
  int ActorId = 0;           ///< Record of "Datas/Actors".
  float Delay = 6;           ///< s of game time after the first of the wave's enemies comes in.
  dusk::Ref<Actor> Spawned;  ///< The actor it brought in; none before.

  static void Describe(dusk::Schema<LevelEnemy>& s);

 protected:
  void OnCreated() override;

 private:
  static dusk::Routine Bring(dusk::Ref<LevelEnemy> self);
};

}  // namespace duskline
