/*
 * Moves a spent casing by hand, without the physics engine, from its launch velocity until its age
 * reaches the lifetime.
 */
#include "game/weapons/FirstPersonCasing.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace duskline {

void FirstPersonCasing::Describe(dusk::Schema<FirstPersonCasing>& s) {
  s.Field("Speed", &FirstPersonCasing::Speed).Field("Lift", &FirstPersonCasing::Lift);
  s.Field("Spin", &FirstPersonCasing::Spin).Field("Gravity", &FirstPersonCasing::Gravity);
  s.Field("Lifetime", &FirstPersonCasing::Lifetime);
}

void FirstPersonCasing::OnStart() { velocity_ = GetTransform().Forward() * Speed + dusk::kUp * Lift; }

void FirstPersonCasing::OnFrame() {
  float dt = dusk::GameTime().deltaTime;
  age_ += dt;
  if (age_ >= Lifetime) {
    dusk::Destroy(Owner());
    return;
  }
  // Velocity changes before the position uses it. At the default lift of 0.9 and gravity of 9 the
  // rise ends after 0.1 s.
  velocity_ -= dusk::kUp * (Gravity * dt);
  dusk::Transform& t = GetTransform();
  t.SetPosition(t.Position() + velocity_ * dt);
  t.Rotate(Spin * dt);
}

}  // namespace duskline
