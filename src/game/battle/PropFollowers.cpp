/*
 * Copies the owner's pose onto the prop at each update, once the base class has decided that the
 * prop stays in use; without an owner the prop keeps its last pose.
 */
#include "game/battle/PropFollowers.h"

#include "engine/scene/Transform.h"
#include "game/characters/Actor.h"
#include "game/characters/BodyPart.h"
#include "game/characters/CharacterMotor.h"
#include "game/characters/Cover.h"

namespace duskline {

void PropResistantWall::Describe(dusk::Schema<PropResistantWall>& s) {
  s.Inherit<PropBase>().Field("BodyPart", &PropResistantWall::BodyPart);
}

void PropResistantWall::Init(Actor* actor, float summonRadius, float forceFactor) {
  PropBase::Init(actor, summonRadius, forceFactor);
  // Written at each `Init`, so a hit box that served an earlier placement names the present actor.
  if (duskline::BodyPart* part = BodyPart.Get()) part->Owner = actor;
}

void PropResistantWall::OnUpdate() {
  // The base rule first: an owner that is gone is never read.
  if (ReturnIfDone()) return;
  const Actor* actor = owner.Get();
  if (!actor) return;
  dusk::Transform& transform = GetTransform();
  transform.SetPosition(actor->GetTransform().Position());
  const CharacterMotor* motor = actor->Motor();
  // In cover the wall holds the cover's direction however the owner turns. With no motor or no
  // current cover it takes the owner's forward.
  const Cover* cover = motor && motor->IsInCover() ? motor->CurrentCover() : nullptr;
  transform.SetForward(cover ? cover->Forward() : actor->GetTransform().Forward());
}

void PropDisguiseBox::Describe(dusk::Schema<PropDisguiseBox>& s) { s.Inherit<PropBase>(); }

void PropDisguiseBox::OnUpdate() {
  if (ReturnIfDone()) return;
  const Actor* actor = owner.Get();
  if (!actor) return;
  GetTransform().SetPosition(actor->GetTransform().Position());
  GetTransform().SetForward(actor->GetTransform().Forward());
}

}  // namespace duskline
