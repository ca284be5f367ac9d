/*
 * Checks two promises of RenderRecipe on recipes parsed from JSON text: equal text gives equal
 * samples, bit for bit, and a mix far too loud comes out with its peak at the recipe's volume,
 * faded at both ends.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/ClipLibrary.h"
#include "engine/audio/Synth.h"
#include "engine/audio/SynthDsp.h"
#include "engine/base/Json.h"

using namespace dusk;

namespace {

SoundRecipe Parse(std::string_view text) {
  Json json;
  std::string error;
  EXPECT_TRUE(Json::Parse(text, json, &error)) << error;
  SoundRecipe recipe;
  EXPECT_TRUE(ParseRecipe(json, recipe, error)) << error;
  return recipe;
}

float Peak(const std::vector<float>& s, size_t from = 0, size_t to = SIZE_MAX) {
  float peak = 0.0f;
  for (size_t i = from; i < std::min(to, s.size()); ++i) peak = std::max(peak, std::fabs(s[i]));
  return peak;
}

}  // namespace

TEST(Synth, RendersTheSameSamplesEveryTime) {
  const char* text = R"({"seed": 3, "layers": [
      {"wave": "white", "env": {"attack": 0.001, "decay": 0.2}, "filters": [{"type": "lowpass", "cutoff": [[0, 8000], [0.2, 300]]}]},
      {"wave": "saw", "freq": [[0, 300], [0.1, 80]], "env": {"decay": 0.15}, "drive": 2}]})";
  const std::vector<float> a = RenderRecipe(Parse(text));
  const std::vector<float> b = RenderRecipe(Parse(text));
  // Two empty results would compare equal and prove nothing.
  ASSERT_FALSE(a.empty());
  EXPECT_EQ(a, b);
}

TEST(Synth, NormalisesUnderFullScaleAndStartsAndEndsSilent) {
  // Far louder than full scale before mastering, and cut off at full level by an explicit length.
  const SoundRecipe r = Parse(R"({"length": 0.25, "volume": 0.8, "layers": [
      {"wave": "square", "freq": 220, "gain": 8, "env": {"attack": 0, "sustain": 1, "hold": 1}}]})");
  const std::vector<float> s = RenderRecipe(r);
  // 0.25 s at 44100 samples a second is 11025. Ending the test on a wrong size also keeps s.size()
  // - 44 below from wrapping round on a very short result.
  ASSERT_EQ(s.size(), static_cast<size_t>(0.25f * synth::kSampleRate));
  EXPECT_NEAR(Peak(s), 0.8f, 1e-4f);
  EXPECT_EQ(s.front(), 0.0f);
  // 44 samples are about 1 ms at that rate.
  EXPECT_LT(Peak(s, 0, 44), 0.25f) << "first millisecond";
  EXPECT_LT(Peak(s, s.size() - 44), 0.02f) << "last millisecond";
}
