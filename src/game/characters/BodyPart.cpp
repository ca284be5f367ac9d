#include "game/characters/BodyPart.h"

#include "game/characters/Actor.h"
#include "game/core/GamePoolManager.h"

namespace duskline {

void BodyPart::Describe(dusk::Schema<BodyPart>& s) {
  s.Field("Owner", &BodyPart::Owner).Message("OnHit", &BodyPart::OnHit);
}

void BodyPart::OnCreated() {
  dusk::SceneObject& object = dusk::Component::Owner();
  collider_ = object.GetComponent<dusk::Collider>();
  rigidbody_ = object.GetComponent<dusk::RigidBody>();
  const dusk::Collider* collider = collider_.Get();
  if (!collider) return;
  if (const auto* sphere = dynamic_cast<const dusk::SphereCollider*>(collider)) {
    const dusk::Vec3 scale = GetTransform().LossyScale();
    bodyRadius_ = sphere->Radius() * (scale.x + scale.z) / 2;
  } else {
    const dusk::Vec3 size = collider->WorldBounds().Size();
    bodyRadius_ = (size.x + size.z) / 2;
  }
}

dusk::Vec3 BodyPart::Offset() const {
  const Actor* owner = Owner.Get();
  const dusk::Vec3 position = GetTransform().Position();
  return owner ? position - owner->GetTransform().Position() : position;
}

void BodyPart::OnHit(const Hit& hit) {
  Actor* owner = Owner.Get();
  if (owner && owner->IsAliving()) owner->dusk::Component::Owner().SendMessage("OnHit", hit, false);
}

void BodyPart::OnDestroyed() {
  // An effect that went back to the pool by its own life and was taken again belongs to its new user by now: only
  // those still stuck to this part are returned.
  for (const dusk::Ref<dusk::SceneObject>& effect : effects) {
    dusk::SceneObject* object = effect.Get();
    if (!object || object->IsDestroying() || object->Parent() != &dusk::Component::Owner()) continue;
    GamePoolManager::Instance().Despawn(object);
  }
  effects.clear();
}

}  // namespace duskline
