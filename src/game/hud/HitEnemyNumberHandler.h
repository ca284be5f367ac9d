#pragma once
// A floating damage number, spawned from the pool by the damage rules: it shows the damage, is thrown up and aside,
// swells and shrinks away, and goes back to the pool. A head kill is drawn larger, in its own colour, and flies 10 %
// harder.

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Tween.h"

namespace dusk {
class RigidBody;
class Text;
}  // namespace dusk

namespace duskline {

class HitEnemyNumberHandler final : public dusk::Component {
 public:
  dusk::Ref<dusk::Text> TextDamage;
  dusk::Color headKillColor{1.0f, 0.25f, 0.2f, 1.0f};
  dusk::Ref<dusk::RigidBody> rb;

  static void Describe(dusk::Schema<HitEnemyNumberHandler>& s);

  void Init(bool isHeadKill, double damage);
  /// The force thrown with: each part's size drawn in its range and its sign from a draw above 0.5, all times the
  /// strength factor `a`.
  static dusk::Vec3 ThrowForce(float a);

 protected:
  void OnDespawned() override;

 private:
  dusk::TweenRef tween_;
};

}  // namespace duskline
