#pragma once
// The passive ragdoll of a simple body: its hit boxes stay kinematic triggers while it lives; at death they become
// free bodies pushed by the killing hit, and two seconds later they are triggers again and the body goes back.

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/characters/Hit.h"

namespace duskline {

class BodyPart;
class CharacterMotor;

class RagdollController final : public dusk::Component {
 public:
  static constexpr const char* TypeName = "RagdollController";

  std::vector<dusk::Ref<BodyPart>> bodyParts;
  dusk::Ref<CharacterMotor> motor;
  float destroyTime = 2;  ///< s the body lies before it goes.
  bool isRagdoll = false;

  static void Describe(dusk::Schema<RagdollController>& s);

  /// The hit boxes kinematic triggers again; the motor's capsule on and its body simulated.
  void Init();
  /// At death: the hit boxes fall free, pushed by the killing hit.
  void DoRagdoll(const Hit& hit);

 protected:
  void OnCreated() override;
  void OnStart() override;
  void OnFrame() override;

 private:
  void Animated();
  /// Triggers while the body lives, solid once it falls limp.
  void SetTriggers(bool trigger);
  /// As triggers the hit boxes overlap one another at every joint, and the physics would work each of those overlaps
  /// out at every step for nothing: they ignore one another then, and meet again once the body falls limp.
  void IgnoreOwnParts(bool ignore);
};

}  // namespace duskline
