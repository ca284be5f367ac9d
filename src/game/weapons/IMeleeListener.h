#pragma once
// The interface of components that hear a melee weapon.

namespace duskline {

class IMeleeListener {
 public:
  virtual ~IMeleeListener() = default;
  virtual void OnMeleeAttack() {}
  virtual void OnMeleeHit() {}
  virtual void OnMeleeMoment() {}
};

}  // namespace duskline
