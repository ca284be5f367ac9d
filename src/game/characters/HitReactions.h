#pragma once
// What any hittable object shows and plays when something strikes it ("OnHit"): one template or clip list for
// melee blows and one for everything else.

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Asset.h"
#include "engine/scene/Component.h"

namespace dusk {
class Template;
}

namespace duskline {

struct Hit;

class HitEffect final : public dusk::Component {
 public:
  dusk::Asset<dusk::Template> Bullet, Melee;
  static constexpr float Life = 4.0f;  ///< s
  static constexpr float Lift = 0.1f;  ///< m off the surface, along the hit normal.

  static void Describe(dusk::Schema<HitEffect>& s);
  void OnHit(const duskline::Hit& hit);
};

class HitSounds final : public dusk::Component {
 public:
  std::vector<dusk::Asset<dusk::AudioClip>> Bullet, Melee;

  static void Describe(dusk::Schema<HitSounds>& s);
  void OnHit(const duskline::Hit& hit);
};

}  // namespace duskline
