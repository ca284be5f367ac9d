#pragma once
// The generator of the visual helpers' draws (how a damage number or a scrap flies, a spin rate, a sprite cell, a
// shake). It is not the game's: what only shows never changes what happens next in a battle.

#include "engine/math/Random.h"

namespace duskline {

dusk::Random& VisualRandom();

}  // namespace duskline
