#pragma once
// A straight-line projectile whose direction, target and hit record are set on its template: it flies `Distance`
// metres, then hands `Target` its hit and removes itself half a second later.

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/characters/Hit.h"

namespace dusk {
class SceneObject;
}

namespace duskline {

class Projectile final : public dusk::Component {
 public:
  float Speed = 10;    ///< m/s.
  float Distance = 1;  ///< m to fly before the hit.
  dusk::Vec3 Direction{0};
  dusk::Ref<dusk::SceneObject> Target;
  duskline::Hit Hit;

  static void Describe(dusk::Schema<Projectile>& s);

 protected:
  void OnEnabled() override {
    travelled_ = 0;
    arrived_ = false;
  }
  void OnFrame() override;

 private:
  float travelled_ = 0;  ///< m since enabled.
  bool arrived_ = false;
};

}  // namespace duskline
