#pragma once
// How a body flinches through its IK when a hit plays no reaction animation.

#include "engine/scene/Schema.h"

namespace duskline {

struct HitResponseSettings {
  float Wait = 0.5f;    ///< Seconds the flinch lasts.
  float Strength = 20;  ///< Handed on; the flinch itself always uses strength 1.

  static void Describe(dusk::Schema<HitResponseSettings>& s) {
    s.Field("Wait", &HitResponseSettings::Wait).Field("Strength", &HitResponseSettings::Strength);
  }
};

}  // namespace duskline
