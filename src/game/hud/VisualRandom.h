#pragma once
// The generator of the visual helpers' draws (how a damage number or a scrap flies, a spin rate, a sprite cell, a
// shake). It is not the game's, so that these draw nothing from the game's sequence; but a shake moves the aim and a
// scrap is a body in the physics, so it starts afresh with each run of the game, as the game's own generator does.

#include "engine/math/Random.h"

namespace duskline {

/// Where each run of the game starts it.
inline constexpr uint64_t kVisualRandomSeed = 0x5eed1005;

dusk::Random& VisualRandom();

}  // namespace duskline
