#pragma once
// One weapon slot of a character: the items in its hands and holsters, a few rules for the motor, and a cache of
// the components found on the items, rebuilt when a getter finds that the right item has changed.

#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Schema.h"

namespace duskline {

class BaseGun;
class BaseMelee;
class Flashlight;
class Tool;

enum class WeaponAiming { input = 0, always = 1, alwaysImmediateTurn = 2 };

enum class ToolType { none = 0, radio = 1, phone = 2, flashlight = 3 };

struct WeaponDescription {
  dusk::Ref<dusk::SceneObject> RightItem;
  dusk::Ref<dusk::SceneObject> LeftItem;
  dusk::Ref<dusk::SceneObject> RightHolster;
  dusk::Ref<dusk::SceneObject> LeftHolster;
  dusk::Ref<dusk::SceneObject> Shield;
  bool PreferSwapping = false;
  bool IsDualWielding = false;
  bool IsHeavy = false;
  bool PreventCovers = false;
  bool PreventClimbing = false;
  bool PreventArmLowering = false;
  WeaponAiming Aiming = WeaponAiming::input;

  /// The record as a template sets it (an AI body's slots): items by their paths in the body.
  static void Describe(dusk::Schema<WeaponDescription>& s);

  /// The BaseGun on the right item.
  BaseGun* Gun() const;
  /// The BaseGun on the left item.
  BaseGun* LeftGun() const;
  BaseMelee* RightMelee() const;
  BaseMelee* LeftMelee() const;
  bool HasMelee() const { return RightMelee() || LeftMelee(); }
  duskline::Tool* Tool() const;
  /// What the right item is for the animator's "Tool": a phone, else a radio, else a flashlight, else none.
  duskline::ToolType ToolType() const;
  /// On the right item or, failing that, in its children.
  duskline::Flashlight* Flashlight() const;
  /// No items at all.
  bool IsNull() const;
  bool IsTheSame(const WeaponDescription& other) const;
  /// An empty slot.
  static WeaponDescription Default() { return {}; }

 private:
  struct Cache {
    dusk::Ref<dusk::SceneObject> builtFor;
    bool built = false;
    dusk::Ref<BaseGun> gun, leftGun;
    dusk::Ref<BaseMelee> rightMelee, leftMelee;
    dusk::Ref<duskline::Tool> tool;
    dusk::Ref<duskline::Flashlight> flashlight;
    duskline::ToolType toolType = duskline::ToolType::none;
  };
  const Cache& cache() const;

  mutable Cache cache_;
};

}  // namespace duskline
