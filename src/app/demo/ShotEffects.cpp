// Stands in for the battle until the game's own code arrives.
#include "app/demo/ShotEffects.h"

#include "engine/render/components/LineRenderer.h"
#include "engine/scene/World.h"

namespace dusk {

// Both effects advance by the frame's delta time and destroy their own object: the casing once its
// age reaches Lifetime, the tracer once its tail reaches To.
void Casing::OnFrame() {
  float dt = GameTime().deltaTime;
  age_ += dt;
  if (age_ >= Lifetime) {
    Destroy(Owner());
    return;
  }
  Velocity.y -= Gravity * dt;
  Transform& t = GetTransform();
  t.SetLocalPosition(t.LocalPosition() + Velocity * dt);
  t.Rotate(Spin * dt);
}

void Tracer::OnFrame() {
  auto* line = GetComponent<LineRenderer>();
  float length = Length(To - From);
  travelled_ += Speed * GameTime().deltaTime;
  float tail = std::max(0.0f, travelled_ - Streak);
  // With a 6 m Streak, a 20 m line ends at 26 m travelled; coinciding ends stop here, before
  // Normalize.
  if (!line || tail >= length) {
    Destroy(Owner());
    return;
  }
  Vec3 dir = Normalize(To - From);
  line->UseWorldSpace = true;
  line->Points = {From + dir * tail, From + dir * std::min(travelled_, length)};
}

}  // namespace dusk
