#pragma once
// The throwing parameters of a body: its hand models and the ballistic numbers of its throws. The motor starts from
// these defaults; an actor's throwable inventory copies them in, changes the hand models and copies them back.

#include "engine/math/Math.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Schema.h"

namespace dusk {
class SceneObject;
}

namespace duskline {

struct GrenadeSettings {
  dusk::Ref<dusk::SceneObject> Left;           ///< The grenade model at the left hand; none when the body has none.
  dusk::Ref<dusk::SceneObject> Right;          ///< The grenade model at the right hand.
  float MaxVelocity = 10;                      ///< m/s, the fastest throw.
  float Gravity = 12.5f;                       ///< m/s², pulling thrown grenades down.
  float Step = 0.05f;                          ///< s between two predicted path points.
  dusk::Vec3 StandingOrigin{0.33f, 1.88f, 0};  ///< Release point relative to the body, standing.
  dusk::Vec3 CrouchOrigin{0.5f, 1.43f, 0};     ///< Release point relative to the body, in low cover.
  bool DropOnHit = true;                       ///< A hit during a throw drops the grenade.

  static void Describe(dusk::Schema<GrenadeSettings>& s) {
    s.Field("Left", &GrenadeSettings::Left)
        .Field("Right", &GrenadeSettings::Right)
        .Field("MaxVelocity", &GrenadeSettings::MaxVelocity)
        .Field("Gravity", &GrenadeSettings::Gravity)
        .Field("Step", &GrenadeSettings::Step)
        .Field("StandingOrigin", &GrenadeSettings::StandingOrigin)
        .Field("CrouchOrigin", &GrenadeSettings::CrouchOrigin)
        .Field("DropOnHit", &GrenadeSettings::DropOnHit);
  }
};

}  // namespace duskline
