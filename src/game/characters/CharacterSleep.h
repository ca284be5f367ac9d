#pragma once
// Puts a body far from the main player to sleep and wakes it when the player comes near: a sleeping body neither
// thinks, moves, animates nor collides. The two distances differ so a body at the edge does not flicker.

#include "engine/scene/Component.h"

namespace duskline {

class CharacterSleep final : public dusk::Component {
 public:
  float On = 20;   ///< m from the main player within which a sleeping body wakes.
  float Off = 60;  ///< m beyond which an awake body falls asleep.

  static void Describe(dusk::Schema<CharacterSleep>& s);

  bool IsAsleep() const { return asleep_; }

 protected:
  void OnFrame() override;

 private:
  /// Disables (or enables again) the motor, animator, capsule and AI, and makes the rigid body kinematic without
  /// collisions (or restores what it was).
  void SetAsleep(bool asleep);

  bool asleep_ = false;
  bool wasKinematic_ = false;
};

}  // namespace duskline
