#pragma once
// Alerts for the AI's hearing: a noise at a point, heard by every listening component whose object lies within
// the noise's range scaled by the listener's hearing. Guns, melee weapons and bodies raise them.

#include "engine/math/Math.h"
#include "engine/scene/Ref.h"

namespace dusk {
class Component;
}

namespace duskline {

class Actor;

/// One noise.
struct GeneratedAlert {
  dusk::Vec3 Position{0.0f};
  float Range = 0;  ///< m
  bool IsHostile = false;
  dusk::Ref<duskline::Actor> Actor;  ///< Who made it; may be none.
  bool IsDirect = false;
};

/// Implemented by a component that hears alerts; it registers itself while enabled.
class IAlertListener {
 public:
  virtual ~IAlertListener() = default;
  /// Scales the range of every alert it hears.
  virtual float Hearing() const { return 1; }
  virtual void OnAlert(const GeneratedAlert& alert) = 0;
};

namespace Alerts {

/// Registers a listener component (it must implement IAlertListener); a destroyed one drops out by itself.
void AddListener(dusk::Component& listener);
void RemoveListener(const dusk::Component& listener);
/// A range at or below the smallest positive float makes no alert.
void Broadcast(dusk::Vec3 position, float range, bool isHostile, Actor* actor, bool isDirect);

}  // namespace Alerts

}  // namespace duskline
