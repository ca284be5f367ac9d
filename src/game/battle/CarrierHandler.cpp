#include "game/battle/CarrierHandler.h"

#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/base/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/Tween.h"
#include "game/battle/GameWorld.h"
#include "game/battle/SetRigidbodyVelocity.h"
#include "game/characters/Actor.h"
#include "game/characters/CharacterMotor.h"
#include "game/characters/ragdoll/ActorRagdollAndIK.h"
#include "game/core/GameRandom.h"

namespace duskline {

void CarrierHandler::Describe(dusk::Schema<CarrierHandler>& s) {
  s.Field("Avatar", &CarrierHandler::Avatar).Field("ForceHandler", &CarrierHandler::ForceHandler);
}

void CarrierHandler::OnCreated() {
  body_ = GetComponent<dusk::RigidBody>();
  if (!ForceHandler) ForceHandler = GetComponent<SetRigidbodyVelocity>();
}

dusk::RigidBody* CarrierHandler::Body() const { return body_.Get(); }

void CarrierHandler::Carry(Actor& actor) const {
  const dusk::Transform& t = GetTransform();
  actor.GetTransform().SetPose(t.Position(), t.Rotation());
  if (dusk::RigidBody* body = actor.GetComponent<dusk::RigidBody>()) body->SetVelocity(dusk::kZero3);
}

void CarrierHandler::Init(Actor& actor) {
  bindActor = &actor;
  Bind(actor);
  // Carried, the body hangs in the air: the ragdoll driver must not pull it down to the ground under it.
  if (ActorRagdollAndIK* driver = actor.RagdollAndIK.Get()) driver->IsCheckGround = false;
  // Nor does it touch what carries it: the rig's raised arms, driven to the animation with no limit of force, would
  // push the carrier up, the carrier would lift the body after it, and the two would climb together for good.
  std::vector<dusk::Collider*> own, carried;
  Owner().GetComponentsInChildren(own, true);
  actor.Owner().GetComponentsInChildren(carried, true);
  dusk::PhysicsWorld& physics = dusk::PhysicsWorld::Get();
  for (dusk::Collider* a : own)
    for (dusk::Collider* b : carried) physics.IgnoreCollision(*a, *b);
  if (CharacterMotor* motor = actor.Motor())
    if (dusk::Animator* animator = motor->Animator()) {
      auto controller = dusk::AnimatorController::Load(AnimatorPath());
      if (controller)
        animator->SetController(std::move(controller));
      else
        dusk::log::Warning("carrier animator graph \"{}\" is missing; the carried actor keeps its own", AnimatorPath());
    }

  dusk::Transform& t = GetTransform();
  t.SetPosition(t.Position() + dusk::kUp * GameRandom().Range(3.0f, 4.0f));
  if (actor.Info && actor.Info->IsBoss) t.SetLocalScale(t.LocalScale() * 2.0f);

  if (SetRigidbodyVelocity* force = ForceHandler.Get()) initialForce = force->Force;
  if (dusk::RigidBody* body = Body()) body->SetKinematic(true);
  spawnPos = t.Position();
  t.SetPosition(t.Position() + dusk::kUp * (4.0f + GameRandom().Range(-1.0f, 1.0f)));
  AfterRaise();

  if (GameWorld* world = GameWorld::Instance())
    if (Actor* player = world->CurrentPlayer.Get()) {
      dusk::Vec3 to = player->GetTransform().Position() + dusk::kUp * 3.0f - t.Position();
      to.y = 0;
      if (dusk::LengthSq(to) > 0) t.SetForward(to);
    }

  // The carrier drops in from above; the flight starts when it lands, unless it was destroyed on the way.
  const dusk::Ref<CarrierHandler> self(this);
  dusk::Tweens::MoveY(t, spawnPos.y, 0.5f).SetEase(dusk::Ease::OutBack).OnComplete([self] {
    CarrierHandler* carrier = self.Get();
    if (!carrier) return;
    if (dusk::RigidBody* body = carrier->Body()) body->SetKinematic(false);
    carrier->inited = true;
  });
}

void CarrierHandler::OnFrame() {
  if (!inited || isActorDied) return;
  Actor* actor = bindActor.Get();
  if (actor && actor->IsAlive()) return;
  isActorDied = true;
  OnActorDied();
}

void CarrierHandler::UpdateAvatar() {
  Actor* actor = bindActor.Get();
  CharacterMotor* motor = actor ? actor->Motor() : nullptr;
  dusk::Transform* head = motor ? motor->GetBone(dusk::HumanBone::Head) : nullptr;
  dusk::Transform* avatar = Avatar.Get();
  if (!head || !avatar || head->LocalScale().x <= 1.0f) return;
  const dusk::SphereCollider* sphere = head->Owner().GetComponent<dusk::SphereCollider>();
  const float radius = sphere ? sphere->Radius() : 0.0f;
  avatar->SetLocalPosition(avatar->LocalPosition() + dusk::kUp * (radius * (head->LocalScale().y - 1.0f)));
  avatar->SetLocalScale(head->LocalScale());
}

}  // namespace duskline
