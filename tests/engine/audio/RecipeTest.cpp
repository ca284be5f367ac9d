/*
 * Runs sound recipes from JSON text to samples and checks each stage. Text becomes a Json value,
 * then a SoundRecipe, and RenderRecipe turns that into samples. The fault test stops at the
 * parser's message and the pattern test at the timed notes; others measure the samples by peak,
 * length or the strength of one frequency. The oscillator test uses no recipe and averages the raw
 * wave.
 */
#include <gtest/gtest.h>

#include "Listening.h"
#include "engine/audio/Synth.h"
#include "engine/audio/SynthDsp.h"
#include "engine/base/Json.h"

using namespace dusk;

namespace {

// The && stops at the first stage that fails, so error holds either the JSON fault or the recipe
// fault, and ParseRecipe never gets a Json that failed to parse.
bool Parse(std::string_view text, SoundRecipe& recipe, std::string& error) {
  Json json;
  return Json::Parse(text, json, &error) && ParseRecipe(json, recipe, error);
}

// EXPECT_TRUE does not end the test: after a failure the caller still gets a recipe and goes on
// with whatever it holds.
SoundRecipe Parse(std::string_view text) {
  SoundRecipe recipe;
  std::string error;
  EXPECT_TRUE(Parse(text, recipe, error)) << error;
  return recipe;
}

// A whole number of samples: at 44100 a second this is 44, not 44.1, so 480 * kMs is 21120
// samples, about 479 ms.
constexpr size_t kMs = synth::kSampleRate / 1000;

float Peak(const std::vector<float>& s, size_t from = 0, size_t to = SIZE_MAX) {
  float peak = 0.0f;
  for (size_t i = from; i < std::min(to, s.size()); ++i) peak = std::max(peak, std::fabs(s[i]));
  return peak;
}

}  // namespace

TEST(Recipe, FaultsNameTheirPlace) {
  const std::pair<const char*, const char*> cases[] = {
      {R"({"layers": [{"wave": "sine", "frq": 3}]})", "layers[0]: unknown member \"frq\""},
      {R"({"layers": [{"wave": "kazoo"}]})", "layers[0].wave: expected sine"},
      {R"({"layers": [{"freq": "H4"}]})", "layers[0].freq: \"H4\" is not a note"},
      {R"({"layers": [{"filters": [{"type": "lowpass", "cutoff": [[0.2, 900], [0.1, 300]]}]}]})",
       "layers[0].filters[0].cutoff[1]: times must increase"},
      {R"({"layers": [{"env": {"sustain": 2}}]})", "layers[0].env.sustain: 2 is outside 0..1"},
      {R"({"tempo": 90, "layers": [{"pattern": {"notes": "A4 Q2"}}]})", "layers[0].pattern.notes: \"Q2\" is not"},
      {R"({"layers": [{"pattern": {"notes": "A4"}}]})", "layers[0].pattern: a pattern needs the recipe's \"tempo\""},
      {R"({"loop": true, "layers": [{}]})", "loop: a loop needs"},
      {R"({"layers": []})", "layers: expected a list"},
      {R"({"volume": 1.5, "layers": [{}]})", "volume: 1.5 is outside"},
      {R"({"tempo": 90, "layers": [{"pattern": {"notes": "A4:loud"}}]})", "layers[0].pattern.notes: \"loud\" is not a"},
      {R"({"loop": "yes", "layers": [{}]})", "loop: expected true or false"},
  };
  for (const auto& [text, expected] : cases) {
    SoundRecipe recipe;
    std::string error;
    EXPECT_FALSE(Parse(text, recipe, error)) << text;
    // rfind from position 0 can match nowhere but at the start, so this tests for a prefix: the
    // place and the first words must agree, the rest of the message is free.
    EXPECT_EQ(error.rfind(expected, 0), 0u) << "got: " << error;
  }
}

TEST(Recipe, PatternsBecomeTimedNotes) {
  // 120 beats a minute, a step of half a beat: 0.25 s a step.
  const SoundRecipe r = Parse(R"({"tempo": 120, "beats": 4, "layers": [
      {"freq": 100, "start": 0.1, "pattern": {"step": 0.5, "notes": "A4 - . x:0.5 | C4+E4 - - ."}}]})");
  EXPECT_FLOAT_EQ(r.length, 2.0f);
  const std::vector<NoteEvent>& n = r.layers[0].notes;
  // An ASSERT, since the lines below index up to n[3]. Rests make no events and the chord makes
  // two.
  ASSERT_EQ(n.size(), 4u);
  EXPECT_FLOAT_EQ(n[0].start, 0.1f);
  EXPECT_FLOAT_EQ(n[0].gate, 0.5f) << "held for a second step";
  EXPECT_FLOAT_EQ(n[0].freq, 440.0f);
  // x stands on the fourth step: the layer's start of 0.1 s plus 3 * 0.25 s.
  EXPECT_FLOAT_EQ(n[1].start, 0.85f);
  EXPECT_FLOAT_EQ(n[1].freq, 0.0f) << "x keeps the layer's own pitch";
  EXPECT_FLOAT_EQ(n[1].velocity, 0.5f);
  EXPECT_FLOAT_EQ(n[2].start, n[3].start) << "a chord";
  EXPECT_FLOAT_EQ(n[3].gate, 0.75f);
  EXPECT_NEAR(n[2].freq, 261.63f, 0.01f);
  EXPECT_NEAR(NoteFrequency("Eb3"), NoteFrequency("D#3"), 1e-3f);
}

TEST(Recipe, SoundsAsWritten) {
  // A pitch sweep from 880 Hz to 110 Hz over 0.4 s: high at the start, low at the end.
  std::vector<float> s = RenderRecipe(Parse(R"({"length": 0.5, "layers": [
      {"freq": [[0, 880], [0.4, 110]], "env": {"attack": 0.001, "sustain": 1, "hold": 1}}]})"));
  // This window opens after the 1 ms attack and closes while the sweep has barely left 880 Hz; the
  // later one starts past 400 ms, when the pitch rests on its last point.
  EXPECT_GT(test::Strength(s, 880, 3 * kMs, 8 * kMs), 0.5f);
  EXPECT_GT(test::Strength(s, 110, 420 * kMs, 480 * kMs), 0.5f);
  EXPECT_LT(test::Strength(s, 880, 420 * kMs, 480 * kMs), 0.05f);

  // A low-pass at 500 Hz keeps the low part of white noise and removes the high part.
  s = RenderRecipe(Parse(R"({"length": 0.5, "layers": [{"wave": "white", "env": {"sustain": 1, "hold": 1},
      "filters": [{"type": "lowpass", "cutoff": 500}]}]})"));
  EXPECT_GT(test::Strength(s, 200), 8.0f * test::Strength(s, 6000));

  // A note's velocity and a layer's gain scale it; the mix is then normalised as a whole.
  s = RenderRecipe(Parse(R"({"length": 0.5, "layers": [
      {"freq": 300, "gain": 0.5, "env": {"sustain": 1, "hold": 1}},
      {"freq": 1200, "gain": 0.25, "env": {"sustain": 1, "hold": 1}}]})"));
  // The normalising factor cancels out of the ratio, which leaves 0.5 / 0.25 = 2.
  EXPECT_NEAR(test::Strength(s, 300, 0, s.size()) / test::Strength(s, 1200, 0, s.size()), 2.0f, 0.05f);
}

// A pulse between -1 and 1 that is high for a tenth of its period averages 0.1 - 0.9 = -0.8; the
// oscillator has to take that offset out.
TEST(Recipe, PulsesOfAnyDutyCarryNoOffset) {
  for (const float duty : {0.1f, 0.3f, 0.5f, 0.8f}) {
    synth::Oscillator pulse(Wave::Square, duty, 1);
    // 20 whole periods of 220.5 Hz.
    double sum = 0.0;
    for (int i = 0; i < 4000; ++i) sum += pulse.Next(1.0f / 200.0f);
    EXPECT_LT(std::fabs(sum / 4000.0), 0.01) << "duty " << duty;
  }
}

TEST(Recipe, MeasuredLengthCoversTheTailAndNoMore) {
  // A 0.2 s note with a reverb of 1 s: the sound lasts until the reverb has died away, then stops.
  const std::vector<float> s = RenderRecipe(Parse(R"({"reverb": {"decay": 1.0, "mix": 0.5},
      "layers": [{"wave": "pink", "env": {"attack": 0.001, "decay": 0.2}}]})"));
  const float seconds = static_cast<float>(s.size()) / synth::kSampleRate;
  EXPECT_GT(seconds, 0.6f);
  EXPECT_LT(seconds, 1.3f);
}

TEST(Recipe, LoopsJoinSeamlessly) {
  // A note that rings across the end of the loop comes back in at its start.
  const SoundRecipe r = Parse(R"({"loop": true, "tempo": 120, "beats": 2, "layers": [
      {"freq": 300, "pattern": {"step": 1, "notes": ". A3"}, "env": {"attack": 0.01, "decay": 1, "release": 0.4}}]})");
  const std::vector<float> s = RenderRecipe(r);
  ASSERT_EQ(s.size(), static_cast<size_t>(synth::kSampleRate));
  // Two samples are summed because a single one may lie on a zero crossing.
  EXPECT_GT(std::fabs(s.front()) + std::fabs(s[1]), 0.0f) << "the tail wrapped round";
  float largestStep = 0.0f;
  for (size_t i = 1; i < s.size(); ++i) largestStep = std::max(largestStep, std::fabs(s[i] - s[i - 1]));
  EXPECT_LE(std::fabs(s.front() - s.back()), largestStep) << "no jump where it repeats";
}

TEST(Recipe, RendersTheSameSamplesEveryTime) {
  const char* text = R"({"seed": 3, "layers": [
      {"wave": "white", "env": {"attack": 0.001, "decay": 0.2}, "filters": [{"type": "lowpass", "cutoff": [[0, 8000], [0.2, 300]]}]},
      {"wave": "saw", "freq": [[0, 300], [0.1, 80]], "env": {"decay": 0.15}, "drive": 2}]})";
  const std::vector<float> a = RenderRecipe(Parse(text));
  const std::vector<float> b = RenderRecipe(Parse(text));
  ASSERT_FALSE(a.empty());
  EXPECT_EQ(a, b);
  SoundRecipe reseeded = Parse(text);
  reseeded.seed = 4;
  EXPECT_NE(RenderRecipe(reseeded), a) << "the seed chooses the noise";
}

TEST(Recipe, NormalisesUnderFullScaleAndStartsAndEndsSilent) {
  // Far louder than full scale before mastering, and cut off at full level by an explicit length.
  const SoundRecipe r = Parse(R"({"length": 0.25, "volume": 0.8, "layers": [
      {"wave": "square", "freq": 220, "gain": 8, "env": {"attack": 0, "sustain": 1, "hold": 1}}]})");
  const std::vector<float> s = RenderRecipe(r);
  ASSERT_EQ(s.size(), static_cast<size_t>(0.25f * synth::kSampleRate));
  EXPECT_NEAR(Peak(s), 0.8f, 1e-4f);
  EXPECT_EQ(s.front(), 0.0f);
  // A square wave with no attack is loud at once, so a peak under 0.25 here against 0.8 overall
  // shows a fade-in.
  EXPECT_LT(Peak(s, 0, kMs), 0.25f) << "first millisecond";
  EXPECT_LT(Peak(s, s.size() - kMs), 0.02f) << "last millisecond";
}

TEST(Recipe, TheLimiterRaisesLoudnessWithoutPassingTheVolume) {
  // A sharp hit on a quiet hum: limiting the hit lets the whole sound come up.
  const char* text = R"({"length": 0.5, "limit": LIMIT, "layers": [
      {"wave": "white", "gain": 4, "env": {"attack": 0.0005, "decay": 0.01}},
      {"freq": 200, "gain": 0.2, "env": {"attack": 0.01, "sustain": 1, "hold": 1}}]})";
  auto render = [&](const char* limit) {
    std::string t = text;
    // The text is not valid JSON until LIMIT, five characters long, is swapped for a number.
    t.replace(t.find("LIMIT"), 5, limit);
    return RenderRecipe(Parse(t));
  };
  const std::vector<float> plain = render("0"), limited = render("12");
  EXPECT_NEAR(Peak(limited), 0.9f, 1e-4f);
  // By 100 ms the hit, with its 10 ms decay, has died away and the hum is left. 12 dB is a factor
  // of about 3.98, so the 3.0 below leaves some room.
  const float hum = test::Strength(plain, 200, 100 * kMs, 400 * kMs);
  EXPECT_GT(test::Strength(limited, 200, 100 * kMs, 400 * kMs), 3.0f * hum) << "about 12 dB louder";
}
