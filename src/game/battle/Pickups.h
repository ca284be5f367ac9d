#pragma once
// What a battle leaves to pick up: the pooled coin a killed enemy throws out (it lies for a moment, then flies to
// the battle coin counter), a weapon item the player collects by walking onto it, and a gatling item that arms the
// player when shot.

#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Curve.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Tween.h"
#include "game/characters/ActorDropInfo.h"

namespace dusk {
class MeshRenderer;
}

namespace duskline {

/// The dropped item: a pooled object bound to one drop. Each use starts from the template's scale and has its own
/// tweens, which end when the item goes back to the pool.
class PropHandler final : public dusk::Component {
 public:
  float life = 1.0f;       ///< s the item lies before it flies; replaced by the drop's `Life`.
  float startTime = 0.0f;  ///< Game time of `Init`.
  bool isRewarding = false;
  DropInfo dropInfo;

  /// Binds the item to its drop and starts its life.
  void Init(const DropInfo& info);
  /// Starts the flight to the coin counter; once per use. A diamond drop is credited when it arrives.
  void Reward();

  static void Describe(dusk::Schema<PropHandler>& s);

 protected:
  void OnCreated() override;
  void OnFrame() override;
  void OnDespawned() override;

 private:
  void Arrive();
  void Return();

  dusk::Vec3 templateScale_{1};  ///< The local scale of the template, restored at each `Init`.
  bool bound_ = false;           ///< `Init` ran for this use.
  dusk::TweenRef flight_;
};

/// Fades the alpha of its child meshes along a curve once started.
class PropFlashHandler final : public dusk::Component {
 public:
  dusk::Curve FlashCurve;                             ///< Alpha over seconds since the start.
  std::vector<dusk::Ref<dusk::MeshRenderer>> meshes;  ///< The child meshes, taken by `Init`.
  std::vector<dusk::Vec4> originColors;               ///< Their colours, opaque; by the index of `meshes`.
  bool flashing = false;
  float startFlashTime = 0.0f;

  /// Takes the child meshes and makes their colours opaque; stops flashing.
  void Init();
  void StartFlash();

  static void Describe(dusk::Schema<PropFlashHandler>& s);

 protected:
  void OnFrame() override;
};

/// A weapon lying in the battle: walking onto it (after `delay`) swaps it for the selected weapon, which is left
/// behind as a new item. It flashes from `warningTime` and is gone at `life`.
class PropWeaponHandler final : public dusk::Component {
 public:
  dusk::Ref<PropFlashHandler> flashHandler;
  float warningTime = 6.0f;  ///< s
  float life = 10.0f;        ///< s
  float delay = 0.5f;        ///< s before it can be collected
  float startTime = 0.0f;
  bool isRewarding = false;
  int cacheWeaponId = 0;
  bool isWaning = false;  ///< Flashing started.

  void Init(int weaponId);
  void Reward();

  static void Describe(dusk::Schema<PropWeaponHandler>& s);

 protected:
  void OnFrame() override;
};

/// A gatling placed in a scene: shooting it gives the player the gatling in slot 2 and equips it.
class VideoPropGatlingHandler final : public dusk::Component {
 public:
  /// The item was shot (any hit).
  void OnHit();

  static void Describe(dusk::Schema<VideoPropGatlingHandler>& s);
};

}  // namespace duskline
