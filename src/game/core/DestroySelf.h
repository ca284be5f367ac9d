#pragma once

#include "engine/scene/Component.h"

namespace duskline {

/// Destroys its object `lifeLine` seconds of game time after its first frame.
class DestroySelf final : public dusk::Component {
 public:
  float lifeLine = 1;  ///< Seconds.

  static void Describe(dusk::Schema<DestroySelf>& s) { s.Field("lifeLine", &DestroySelf::lifeLine); }

 protected:
  void OnStart() override;
};

}  // namespace duskline
