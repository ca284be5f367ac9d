#pragma once
// The building blocks of the recipe synthesiser: oscillators, noise, a resonant filter, delay, reverb and the
// mastering passes. Everything runs at one sample rate and is deterministic for a given seed.

#include <cstdint>
#include <vector>

#include "engine/audio/SoundRecipe.h"
#include "engine/math/Random.h"

namespace dusk::synth {

inline constexpr int kSampleRate = 44100;

/// One waveform; noise ignores the phase increment.
class Oscillator {
 public:
  Oscillator(Wave wave, float duty, uint64_t seed) : wave_(wave), duty_(duty), random_(seed) {}
  /// The next sample, in -1..1; `increment` is frequency / sample rate.
  float Next(float increment);

 private:
  Wave wave_;
  float duty_;
  float phase_ = 0.0f;  ///< 0..1.
  Random random_;
  float pink_[3] = {0.0f, 0.0f, 0.0f};
  float brown_ = 0.0f;
};

/// A state-variable filter that stays stable while its cutoff moves.
class Filter {
 public:
  explicit Filter(FilterType type) : type_(type) {}
  void SetCutoff(float hz, float q);
  float Process(float x);

 private:
  FilterType type_;
  float k_ = 1.414f, a1_ = 0.0f, a2_ = 0.0f, a3_ = 0.0f;
  float s1_ = 0.0f, s2_ = 0.0f;
};

/// A feedback echo on one channel.
class Delay {
 public:
  Delay(float seconds, float feedback);
  float Process(float x);

 private:
  std::vector<float> line_;
  size_t at_ = 0;
  float feedback_;
};

/// A dense reverberation tail on one channel: parallel damped combs into series all-passes. `spread` offsets the
/// delay lengths so two channels decorrelate.
class Reverb {
 public:
  Reverb(float decaySeconds, float damp, int spread);
  float Process(float x);

 private:
  struct Comb {
    std::vector<float> line;
    size_t at = 0;
    float feedback = 0.0f;
    float low = 0.0f;
  };
  struct AllPass {
    std::vector<float> line;
    size_t at = 0;
  };
  std::vector<Comb> combs_;
  std::vector<AllPass> allPasses_;
  float damp_;
};

/// Soft clipping that keeps full scale at full scale.
float Drive(float x, float amount);

/// Takes out what lies below hearing (an offset, the slow drift under a kick) with a gentle high-pass near 10 Hz, so a
/// sound settles on zero. `circular` treats the signal as a loop, which stays seamless. `channels` are interleaved.
void RemoveOffset(std::vector<float>& samples, int channels, bool circular);
/// Scales the whole signal so its largest sample is `peak`; silence stays silence.
void Normalise(std::vector<float>& samples, float peak);
/// Pulls peaks above `threshold` down to it with smooth gain changes (looking ahead, releasing slowly), so the
/// waveform is never clipped. `circular` treats the signal as a loop. `channels` are interleaved and share one gain.
void Limit(std::vector<float>& samples, int channels, float threshold, bool circular);
/// Smooth ramps over the first and last frames, so a one-shot starts and ends at silence.
void FadeEnds(std::vector<float>& samples, int channels, int fadeInFrames, int fadeOutFrames);

}  // namespace dusk::synth
