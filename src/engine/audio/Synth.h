#pragma once
// Renders a recipe to samples at synth::kSampleRate, interleaved by channel: peaks at the recipe's volume, starts
// and ends at silence (a loop instead wraps its tails around), and is the same on every run.

#include <vector>

#include "engine/audio/SoundRecipe.h"

namespace dusk {

std::vector<float> RenderRecipe(const SoundRecipe& recipe);

}  // namespace dusk
