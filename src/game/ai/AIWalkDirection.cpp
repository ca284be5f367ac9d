/*
 * Keeps an actor's body turned in a way that suits its walk. The latest direction arrives by
 * message and is kept, and each frame of movement turns the body along it. Other requests for a
 * body target pass through the same method, which bends them to the nearest allowed angle relative
 * to the walk.
 */
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/ai/AIMovement.h"
#include "game/ai/Util.h"
#include "game/battle/GameWorld.h"
#include "game/characters/Actor.h"
#include "game/characters/CharacterMotor.h"

namespace duskline {

void AIWalkDirection::Describe(dusk::Schema<AIWalkDirection>& s) {
  s.Field("Speed", &AIWalkDirection::Speed).Message("OnWalkDirection", &AIWalkDirection::OnWalkDirection);
}

void AIWalkDirection::OnCreated() {
  actor_ = GetComponent<Actor>();
  motor_ = GetComponent<CharacterMotor>();
  hasWalkDirection_ = false;
}

void AIWalkDirection::OnWalkDirection(dusk::Vec3 direction) {
  walkDirection_ = direction;
  hasWalkDirection_ = true;
}

void AIWalkDirection::OnFrame() {
  const GameWorld* world = GameWorld::Instance();
  // A missing world does not hold this component; only a suspended one does.
  if (world && world->IsSuspended) return;
  const CharacterMotor* motor = motor_.Get();
  // The motor's own moving state, which a movement given earlier in this frame already sets: the body turns along
  // its walk from the first frame of it.
  if (!motor || !motor->IsAlive || !hasWalkDirection_ || !motor->IsMoving()) return;
  SetBodyTarget(GetTransform().Position() + walkDirection_ * 8.0f, Speed * 2);
}

// Until a first walk direction has arrived the target is passed on unchanged.
void AIWalkDirection::SetBodyTarget(dusk::Vec3 target, float speed) {
  CharacterMotor* motor = motor_.Get();
  if (!motor) return;
  if (!hasWalkDirection_) {
    motor->SetBodyTarget(target, speed);
    return;
  }
  const dusk::Vec3 position = GetTransform().Position();
  const float walk = Util::HorizontalAngle(walkDirection_);
  const float look = Util::HorizontalAngle(target - position);
  size_t best = 0;
  for (size_t i = 0; i < SnapAngles.size(); ++i) {
    // The difference wraps round the circle, so 350 against 10 is an error of 20, not 340. On a
    // tie the earlier angle stays.
    errors_[i] = std::abs(dusk::DeltaAngle(walk + SnapAngles[i], look));
    if (errors_[i] < errors_[best]) best = i;
  }
  motor->SetBodyTarget(position + Util::HorizontalVector(walk + SnapAngles[best]) * 10.0f, speed);
}

}  // namespace duskline
