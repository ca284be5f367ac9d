#pragma once
// Raising a reward fly effect from a widget into the menu's coin counter, as every menu reward does.

#include "game/meta/rewards/EasyDiamondParameter.h"

namespace dusk {
class SceneObject;
}

namespace duskline::RewardFlyTo {

/// A burst of a random 8 to 11 icons from `from` to the menu's coin icon; nothing without a menu or its icon.
void Menu(const dusk::SceneObject& from, DiamondSpawnerType type);
/// The same from a point in world space.
void Menu(dusk::Vec3 from, DiamondSpawnerType type);

}  // namespace duskline::RewardFlyTo
