// The motor's footsteps, detected from the foot bones on each physics step.

#include "engine/scene/Transform.h"
#include "game/characters/CharacterMotor.h"

namespace duskline {

using dusk::Vec3;

// On each physics step, compares the height of both foot bones above the body's origin with two
// levels, and reports a footstep when a raised foot comes down while the body has been grounded
// long enough.
void CharacterMotor::OnPhysicsStep() { updateFeet(); }

void CharacterMotor::updateFeet() {
  if (!IsAlive || !PlayFeetSounds) return;
  // Leaving the ground forgets the stride, so a foot raised before a jump must be raised again
  // before it can sound.
  if (!_isGrounded || _isFalling || _isJumping || _isClimbing) {
    _hasRaisedLeftFoot = _hasRaisedRightFoot = false;
    _previousLeftFootDirection = _previousRightFootDirection = 0;
    _previousLeftFootHeight = _previousRightFootHeight = 0;
    return;
  }
  float scale = GetTransform().LossyScale().x;
  float tolerance = scale * 0.005f;
  _feetLevel = scale * 0.14f;
  float margin = scale * 0.05f;
  float bodyY = GetTransform().Position().y;
  auto step = [&](dusk::Transform* foot, float& previousHeight, int& previousDirection, bool& raised) {
    if (!foot) return;
    float h = foot->Position().y - bodyY;
    int direction = previousDirection;
    if (h > previousHeight + tolerance)
      direction = 1;
    else if (h < previousHeight - tolerance)
      direction = -1;
    // The gap between the levels keeps a hovering foot from sounding repeatedly: at scale 1 it
    // arms above 0.19 and lands below 0.14. Landing disarms it even when no step is reported.
    if (h > _feetLevel + margin && !raised) {
      raised = true;
    } else if (h < _feetLevel && raised) {
      raised = false;
      if (direction == -1 && _groundTimer > 0.2f) {
        Vec3 at = foot->Position();
        for (ICharacterPhysicsListener* listener : _physicsListeners.Live()) listener->OnFootstep(at);
        Stepped();
      }
    }
    previousDirection = direction;
    previousHeight = h;
  };
  step(_leftFoot.Get(), _previousLeftFootHeight, _previousLeftFootDirection, _hasRaisedLeftFoot);
  step(_rightFoot.Get(), _previousRightFootHeight, _previousRightFootDirection, _hasRaisedRightFoot);
}

}  // namespace duskline
