/*
 * Exposes the visibility flag as a field and binds the two messages that switch it.
 */
#include "game/characters/Visibility.h"

#include "engine/scene/Schema.h"

namespace duskline {

void Visibility::Describe(dusk::Schema<Visibility>& s) {
  s.Field("IsVisible", &Visibility::IsVisible)
      .Message("OnBecameVisible", &Visibility::OnBecameVisible)
      .Message("OnBecameInvisible", &Visibility::OnBecameInvisible);
}

}  // namespace duskline
