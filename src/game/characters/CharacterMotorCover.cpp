// Cover steps and queries of the motor. The late frame calls these; the cover area fills them.

#include "game/characters/CharacterMotor.h"

namespace duskline {

bool CharacterMotor::IsInCover() const { return _cover.In(); }

bool CharacterMotor::IsInTallCover() const { return _cover.In() && _cover.IsTall() && !_isCrouching; }

bool CharacterMotor::IsInLowCover() const { return _cover.In() && (_isCrouching || !_cover.IsTall()); }

bool CharacterMotor::IsMovingToCoverOffset() const {
  return _cover.In() && (_sideOffset == CoverOffsetState::Entering || _sideOffset == CoverOffsetState::Exiting ||
                         _backOffset == CoverOffsetState::Entering || _backOffset == CoverOffsetState::Exiting);
}

bool CharacterMotor::IsInCoverOffset() const {
  return _sideOffset == CoverOffsetState::Using || _backOffset == CoverOffsetState::Using;
}

dusk::Vec3 CharacterMotor::CoverAimPosition() const { return GetTransform().Position(); }

void CharacterMotor::InputLeaveCover() {
  _wantsToTakeCover = false;
  if (_cover.In()) _cover.Clear();
}

void CharacterMotor::updateCoverPlane() {}

}  // namespace duskline
