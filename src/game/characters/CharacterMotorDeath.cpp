#include "game/characters/CharacterMotor.h"

namespace duskline {

void CharacterMotor::StopAI() {
  dusk::GraphOwner* first = nullptr;
  for (const auto& owner : BTOs)
    if (owner) {
      first = owner.Get();
      break;
    }
  if (!first)
    for (const auto& owner : FSMOs)
      if (owner) {
        first = owner.Get();
        break;
      }
  if (first) first->SendEvent("OnDead");
  for (const auto& owner : std::vector(BTOs))
    if (owner) owner->StopGraph(true);
  for (const auto& owner : std::vector(FSMOs))
    if (owner) owner->StopGraph(true);
}

}  // namespace duskline
