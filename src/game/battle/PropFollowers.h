#pragma once
// Props that stand with their owner: a shield wall in front of it and a disguise box over it.

#include "engine/scene/Ref.h"
#include "game/battle/PropBase.h"

namespace duskline {

class BodyPart;

/// A wall that moves with its owner and faces where the owner's cover faces (else where the owner faces). Its hit
/// box belongs to the owner, so a hit on the wall is a hit on a body part of the owner.
class PropResistantWall final : public PropBase {
 public:
  dusk::Ref<duskline::BodyPart> BodyPart;  ///< The wall's hit box.

  static void Describe(dusk::Schema<PropResistantWall>& s);
  void Init(Actor* actor, float summonRadius, float forceFactor) override;
  void OnUpdate() override;
};

/// A box over its owner, taking the owner's position and forward.
class PropDisguiseBox final : public PropBase {
 public:
  static void Describe(dusk::Schema<PropDisguiseBox>& s);
  void OnUpdate() override;
};

}  // namespace duskline
