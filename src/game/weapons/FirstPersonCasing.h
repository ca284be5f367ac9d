#pragma once
// A spent case thrown from a first-person weapon's ejection port: it leaves along its own forward axis with a lift,
// falls, tumbles and is destroyed after its lifetime.

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace duskline {

class FirstPersonCasing final : public dusk::Component {
 public:
  float Speed = 1.6f;             ///< m/s along its forward axis at the start.
  float Lift = 0.9f;              ///< m/s up at the start.
  dusk::Vec3 Spin{720, 260, 90};  ///< Degrees a second about its own axes.
  float Gravity = 9;              ///< m/s².
  float Lifetime = 0.7f;          ///< s.

  static void Describe(dusk::Schema<FirstPersonCasing>& s);

 private:
  void OnStart() override;
  void OnFrame() override;

  dusk::Vec3 velocity_{0.0f};  // m/s, world.
  float age_ = 0;              // s.
};

}  // namespace duskline
