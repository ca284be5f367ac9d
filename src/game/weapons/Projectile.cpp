#include "game/weapons/Projectile.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace duskline {

namespace {
constexpr float kRemoveDelay = 0.5f;  ///< s after the hit.
}

void Projectile::Describe(dusk::Schema<Projectile>& s) {
  s.Field("Speed", &Projectile::Speed)
      .Field("Distance", &Projectile::Distance)
      .Field("Direction", &Projectile::Direction)
      .Field("Target", &Projectile::Target);
}

void Projectile::OnFrame() {
  float dt = dusk::World::Get().GetTime().deltaTime;
  GetTransform().SetPosition(GetTransform().Position() + Direction * Speed * dt);
  travelled_ += Speed * dt;
  // It flies on while it fades, but hands over its hit once.
  if (arrived_ || travelled_ < Distance) return;
  arrived_ = true;
  if (dusk::SceneObject* target = Target.Get()) target->SendMessage("OnHit", Hit);
  dusk::World::Get().Destroy(Owner(), kRemoveDelay);
}

}  // namespace duskline
