#pragma once
// What a projectile's impact is handed to besides the damage rules: a balloon that carries an enemy.

namespace duskline {

struct Hit;

class IHitable {
 public:
  virtual ~IHitable() = default;
  /// The hit record of the projectile that struck this object or one of its children.
  virtual void OnHit(const Hit& hit) = 0;
};

}  // namespace duskline
