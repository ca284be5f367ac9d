#include "engine/audio/SynthDsp.h"

#include <cmath>

namespace dusk::synth {
namespace {

// Band-limits a step at phase 0 over one sample on each side, which keeps saw and square from aliasing.
float Blep(float t, float dt) {
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0f;
  }
  if (t > 1.0f - dt) {
    t = (t - 1.0f) / dt;
    return t * t + t + t + 1.0f;
  }
  return 0.0f;
}

float Wrap01(float p) { return p - std::floor(p); }

}  // namespace

float Oscillator::Next(float increment) {
  const float p = phase_;
  const float dt = Clamp(std::fabs(increment), 1e-6f, 0.5f);
  phase_ = Wrap01(phase_ + increment);
  switch (wave_) {
    case Wave::Sine: return std::sin(2.0f * kPi * p);
    case Wave::Saw: return 2.0f * p - 1.0f - Blep(p, dt);
    case Wave::Square:
      // Centred on zero whatever the duty: a narrow pulse would otherwise carry its mean as an offset, which the
      // envelope turns into a thump and which eats the headroom.
      return (p < duty_ ? 1.0f : -1.0f) + Blep(p, dt) - Blep(Wrap01(p + 1.0f - duty_), dt) - (2.0f * duty_ - 1.0f);
    case Wave::Triangle: return 1.0f - 4.0f * std::fabs(Wrap01(p + 0.25f) - 0.5f);  // starts at 0, rising
    case Wave::WhiteNoise: return random_.Next01() * 2.0f - 1.0f;
    case Wave::PinkNoise: {
      // Three one-pole filters of white noise sum to a -3 dB/octave slope across the audible range.
      const float w = random_.Next01() * 2.0f - 1.0f;
      pink_[0] = 0.99765f * pink_[0] + w * 0.0990460f;
      pink_[1] = 0.96300f * pink_[1] + w * 0.2965164f;
      pink_[2] = 0.57000f * pink_[2] + w * 1.0526913f;
      return (pink_[0] + pink_[1] + pink_[2] + w * 0.1848f) * 0.25f;
    }
    case Wave::BrownNoise: {
      const float w = random_.Next01() * 2.0f - 1.0f;
      brown_ = (brown_ + 0.02f * w) / 1.02f;  // leaky integration keeps it from wandering off
      return brown_ * 3.5f;
    }
  }
  return 0.0f;
}

void Filter::SetCutoff(float hz, float q) {
  const float fc = Clamp(hz, 10.0f, 0.45f * static_cast<float>(kSampleRate));
  const float g = std::tan(kPi * fc / static_cast<float>(kSampleRate));
  k_ = 1.0f / q;
  a1_ = 1.0f / (1.0f + g * (g + k_));
  a2_ = g * a1_;
  a3_ = g * a2_;
}

float Filter::Process(float x) {
  const float v3 = x - s2_;
  const float v1 = a1_ * s1_ + a2_ * v3;
  const float v2 = s2_ + a2_ * s1_ + a3_ * v3;
  s1_ = 2.0f * v1 - s1_;
  s2_ = 2.0f * v2 - s2_;
  switch (type_) {
    case FilterType::LowPass: return v2;
    case FilterType::HighPass: return x - k_ * v1 - v2;
    case FilterType::BandPass: return k_ * v1;  // unity gain at the centre
  }
  return v2;
}

Delay::Delay(float seconds, float feedback)
    : line_(static_cast<size_t>(std::max(1, RoundToInt(seconds * kSampleRate))), 0.0f), feedback_(feedback) {}

float Delay::Process(float x) {
  const float y = line_[at_];
  line_[at_] = x + y * feedback_;
  if (++at_ == line_.size()) at_ = 0;
  return y;
}

Reverb::Reverb(float decaySeconds, float damp, int spread) : damp_(damp) {
  // Mutually prime lengths (samples at 44.1 kHz) so the echoes do not line up into a ringing tone.
  static constexpr int kCombs[] = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
  static constexpr int kAllPasses[] = {556, 441, 341, 225};
  for (int length : kCombs) {
    Comb c;
    c.line.assign(static_cast<size_t>(length + spread), 0.0f);
    const float seconds = static_cast<float>(c.line.size()) / kSampleRate;
    c.feedback = std::pow(10.0f, -3.0f * seconds / std::max(decaySeconds, 0.01f));
    combs_.push_back(std::move(c));
  }
  for (int length : kAllPasses) allPasses_.push_back({std::vector<float>(static_cast<size_t>(length + spread), 0.0f)});
}

float Reverb::Process(float x) {
  constexpr float kInputGain = 0.05f;  // eight combs in parallel: this brings the tail near the dry level
  float out = 0.0f;
  for (Comb& c : combs_) {
    const float y = c.line[c.at];
    c.low = y * (1.0f - damp_) + c.low * damp_;
    c.line[c.at] = x * kInputGain + c.low * c.feedback;
    if (++c.at == c.line.size()) c.at = 0;
    out += y;
  }
  for (AllPass& a : allPasses_) {
    const float y = a.line[a.at];
    a.line[a.at] = out + y * 0.5f;
    if (++a.at == a.line.size()) a.at = 0;
    out = y - out;
  }
  return out;
}

float Drive(float x, float amount) {
  if (amount <= 0.0f) return x;
  const float g = 1.0f + amount;
  return std::tanh(g * x) / std::tanh(g);
}

void RemoveOffset(std::vector<float>& samples, int channels, bool circular) {
  const size_t frames = samples.size() / static_cast<size_t>(channels);
  if (frames == 0) return;
  const float pole = 1.0f - 2.0f * kPi * 10.0f / static_cast<float>(kSampleRate);
  for (int c = 0; c < channels; ++c) {
    float in = 0.0f, out = 0.0f;
    // A loop runs through once to settle the filter as it stands where the loop joins, then again for real.
    for (int pass = circular ? 0 : 1; pass < 2; ++pass) {
      for (size_t f = 0; f < frames; ++f) {
        float& s = samples[f * static_cast<size_t>(channels) + static_cast<size_t>(c)];
        out = s - in + pole * out;
        in = s;
        if (pass == 1) s = out;
      }
    }
  }
}

void Normalise(std::vector<float>& samples, float peak) {
  float largest = 0.0f;
  for (float s : samples) largest = std::max(largest, std::fabs(s));
  if (largest <= 0.0f) return;
  const float scale = peak / largest;
  for (float& s : samples) s *= scale;
}

void Limit(std::vector<float>& samples, int channels, float threshold, bool circular) {
  const size_t frames = samples.size() / static_cast<size_t>(channels);
  if (frames == 0 || threshold >= 1.0f) return;
  constexpr float kLookAhead = 0.002f;  // seconds over which the gain falls before a peak
  constexpr float kRelease = 0.08f;     // seconds for the gain to recover most of the way
  const float attackStep = 1.0f / (kLookAhead * kSampleRate);
  const float releaseRate = 1.0f - std::exp(-1.0f / (kRelease * kSampleRate));
  std::vector<float> gain(frames);
  for (size_t f = 0; f < frames; ++f) {
    float peak = 0.0f;
    for (int c = 0; c < channels; ++c) peak = std::max(peak, std::fabs(samples[f * channels + c]));
    gain[f] = peak > threshold ? threshold / peak : 1.0f;
  }
  // Each pass only lowers the gain, so no frame ends above the threshold. A loop runs each pass twice around, so
  // the gain is continuous across the seam.
  const size_t laps = circular ? 2 : 1;
  float next = 1.0f;
  for (size_t i = frames * laps; i-- > 0;) {
    float& g = gain[i % frames];
    g = std::min(g, next + attackStep);
    next = g;
  }
  float previous = circular ? gain[frames - 1] : 1.0f;
  for (size_t i = 0; i < frames * laps; ++i) {
    float& g = gain[i % frames];
    g = std::min(g, previous + (1.0f - previous) * releaseRate);
    previous = g;
  }
  for (size_t f = 0; f < frames; ++f)
    for (int c = 0; c < channels; ++c) samples[f * channels + c] *= gain[f];
}

void FadeEnds(std::vector<float>& samples, int channels, int fadeInFrames, int fadeOutFrames) {
  const int frames = static_cast<int>(samples.size()) / channels;
  auto ramp = [](int i, int n) {
    const float s = std::sin(0.5f * kPi * static_cast<float>(i) / static_cast<float>(n));
    return s * s;
  };
  for (int i = 0; i < std::min(fadeInFrames, frames); ++i)
    for (int c = 0; c < channels; ++c) samples[i * channels + c] *= ramp(i, fadeInFrames);
  for (int i = 0; i < std::min(fadeOutFrames, frames); ++i)
    for (int c = 0; c < channels; ++c) samples[(frames - 1 - i) * channels + c] *= ramp(i, fadeOutFrames);
}

}  // namespace dusk::synth
