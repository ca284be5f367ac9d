#pragma once
// Opens the level door it stands on in the course of a zone's fight: once the zone's wave is under way and its delay
// has passed, it raises `EventOpenDoor` with the door's unit id, which is what a `Door` listens for. The enemies that
// come through are the door unit's own (`LevelEnemy` children, timed from the same moment).

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"

namespace duskline {

class DoorOpener final : public dusk::Component {
 public:
  float Delay = 4;      ///< s of game time after the first of the wave's enemies comes in.
  bool Opened = false;  ///< The door was opened; it opens once.

  static void Describe(dusk::Schema<DoorOpener>& s);

 protected:
  void OnCreated() override;

 private:
  static dusk::Routine Open(dusk::Ref<DoorOpener> self);
};

}  // namespace duskline
