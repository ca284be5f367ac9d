#pragma once
// Clipping of a subtree to a rectangle.

#include "engine/scene/Component.h"

namespace dusk {

/// Clips what is below its object to its rectangle (on screen, the bounding box of its corners). Its own graphic
/// is drawn when ShowGraphic is set and hit either way.
class Mask final : public Component {
 public:
  bool ShowGraphic = true;

  static void Describe(Schema<Mask>& schema) { schema.Field("ShowGraphic", &Mask::ShowGraphic); }
};

}  // namespace dusk
