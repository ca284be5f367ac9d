/*
 * Resolves the items of a weapon slot into the components found on them. The component getters all
 * go through cache(), which looks the components up once and keeps the result in the mutable
 * cache_, so that const getters can fill it. IsNull and IsTheSame bypass the cache and work on the
 * item references alone.
 */
#include "game/characters/WeaponDescription.h"

#include "game/ai/AITools.h"
#include "game/weapons/BaseGun.h"
#include "game/weapons/BaseMelee.h"
#include "game/weapons/Flashlight.h"
#include "game/weapons/Tool.h"

namespace duskline {

void WeaponDescription::Describe(dusk::Schema<WeaponDescription>& s) {
  s.Field("RightItem", &WeaponDescription::RightItem)
      .Field("LeftItem", &WeaponDescription::LeftItem)
      .Field("RightHolster", &WeaponDescription::RightHolster)
      .Field("LeftHolster", &WeaponDescription::LeftHolster)
      .Field("Shield", &WeaponDescription::Shield)
      .Field("PreferSwapping", &WeaponDescription::PreferSwapping)
      .Field("IsDualWielding", &WeaponDescription::IsDualWielding)
      .Field("IsHeavy", &WeaponDescription::IsHeavy)
      .Field("PreventCovers", &WeaponDescription::PreventCovers)
      .Field("PreventClimbing", &WeaponDescription::PreventClimbing)
      .Field("PreventArmLowering", &WeaponDescription::PreventArmLowering)
      .Field("Aiming", &WeaponDescription::Aiming);
}

const WeaponDescription::Cache& WeaponDescription::cache() const {
  dusk::SceneObject* right = RightItem.Get();
  // The built flag matters for an empty right hand: builtFor starts out empty too, so without the
  // flag a new slot holding just a left item would match here and its left gun would not be looked
  // up.
  if (cache_.built && cache_.builtFor == RightItem) return cache_;
  // Starting from a fresh Cache keeps nothing of the previous item: with no right item, its
  // components stay empty and toolType stays none.
  Cache c;
  c.built = true;
  c.builtFor = RightItem;
  dusk::SceneObject* left = LeftItem.Get();
  if (right) {
    c.gun = right->GetComponent<BaseGun>();
    c.rightMelee = right->GetComponent<BaseMelee>();
    c.tool = right->GetComponent<duskline::Tool>();
    duskline::Flashlight* light = right->GetComponent<duskline::Flashlight>();
    if (!light) light = right->GetComponentInChildren<duskline::Flashlight>(true);
    c.flashlight = light;
    // The first match wins, but the light is kept regardless: a phone with a flashlight in its
    // children reports phone, while Flashlight() still returns the light. A gun with such a child,
    // and neither Phone nor Radio, reports flashlight.
    if (right->GetComponent<Phone>())
      c.toolType = duskline::ToolType::phone;
    else if (right->GetComponent<Radio>())
      c.toolType = duskline::ToolType::radio;
    else if (light)
      c.toolType = duskline::ToolType::flashlight;
  }
  if (left) {
    c.leftGun = left->GetComponent<BaseGun>();
    c.leftMelee = left->GetComponent<BaseMelee>();
  }
  cache_ = c;
  return cache_;
}

BaseGun* WeaponDescription::Gun() const { return cache().gun.Get(); }
BaseGun* WeaponDescription::LeftGun() const { return cache().leftGun.Get(); }
BaseMelee* WeaponDescription::RightMelee() const { return cache().rightMelee.Get(); }
BaseMelee* WeaponDescription::LeftMelee() const { return cache().leftMelee.Get(); }
duskline::Tool* WeaponDescription::Tool() const { return cache().tool.Get(); }
duskline::ToolType WeaponDescription::ToolType() const { return cache().toolType; }
duskline::Flashlight* WeaponDescription::Flashlight() const { return cache().flashlight.Get(); }

bool WeaponDescription::IsNull() const { return !RightItem && !LeftItem && !RightHolster && !LeftHolster && !Shield; }

bool WeaponDescription::IsTheSame(const WeaponDescription& other) const {
  // The flags and Aiming are not compared: two slots with the same five references but a different
  // IsHeavy count as the same.
  return RightItem == other.RightItem && LeftItem == other.LeftItem && RightHolster == other.RightHolster &&
         LeftHolster == other.LeftHolster && Shield == other.Shield;
}

}  // namespace duskline
