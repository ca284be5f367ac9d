#pragma once
// A sound described as layers of oscillators, envelopes and filters, with note patterns for music. Read from a
// JSON recipe (the format is in docs/content.md) and rendered to PCM by RenderRecipe.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Math.h"

namespace dusk {

class Json;

/// A value over time as (seconds, value) points; held flat before the first and after the last point.
struct Envelope {
  std::vector<Vec2> points;
  bool exponential = false;  ///< Interpolates in log space, for frequencies; values must then be positive.

  static Envelope Constant(float value, bool exponential = false) { return {{{0.0f, value}}, exponential}; }
  float At(float seconds) const;
};

enum class Wave { Sine, Square, Saw, Triangle, WhiteNoise, PinkNoise, BrownNoise };
enum class FilterType { LowPass, HighPass, BandPass };

struct FilterSpec {
  FilterType type = FilterType::LowPass;
  Envelope cutoff = Envelope::Constant(1000.0f, true);  ///< Hz.
  float q = 0.707f;                                     ///< Resonance; 0.707 is flat.
};

/// Amplitude over a note: rises, falls to the sustain level, holds for the gate, then releases to silence.
struct Adsr {
  float attack = 0.002f;  ///< Seconds.
  float decay = 0.1f;     ///< Seconds.
  float sustain = 0.0f;   ///< Level, 0..1.
  float hold = 0.0f;      ///< Seconds at the sustain level for a one-shot; a pattern note holds for its own length.
  float release = 0.05f;  ///< Seconds.

  /// Level at `t` seconds into a note whose gate (attack to release) lasts `gate` seconds.
  float At(float t, float gate) const;
  float OneShotGate() const { return attack + decay + hold; }
};

/// One triggering of a layer's voice.
struct NoteEvent {
  float start = 0.0f;     ///< Seconds from the start of the sound.
  float gate = 0.0f;      ///< Seconds until release; 0 is the one-shot gate of the envelope.
  float freq = 0.0f;      ///< Hz; 0 keeps the layer's own frequency.
  float velocity = 1.0f;  ///< Amplitude scale.
};

struct RecipeLayer {
  Wave wave = Wave::Sine;
  Envelope freq = Envelope::Constant(440.0f, true);  ///< Hz; a pattern note moves its start to the note.
  float detune = 0.0f;                               ///< Cents; spreads layers that double each other.
  float duty = 0.5f;                                 ///< Square wave's high fraction.
  std::vector<Vec2> partials;                        ///< (frequency ratio, gain); empty is the fundamental alone.
  float fmRatio = 0.0f;                              ///< Modulator frequency / carrier; 0 is no modulation.
  Envelope fmIndex = Envelope::Constant(0.0f);       ///< Modulation index.
  float vibratoRate = 0.0f;                          ///< Hz.
  float vibratoDepth = 0.0f;                         ///< Semitones.
  Adsr env;
  float drive = 0.0f;  ///< Soft-clipping distortion; 0 is clean.
  std::vector<FilterSpec> filters;
  float gain = 1.0f;
  float pan = 0.0f;              ///< -1 left .. 1 right, for stereo sounds.
  float wet = 1.0f;              ///< Share sent to the delay and reverb.
  std::vector<NoteEvent> notes;  ///< Each starts the voice once; one-shot layers hold a single note.
};

struct DelaySpec {
  float time = 0.0f;  ///< Seconds; 0 is no delay.
  float feedback = 0.3f;
  float mix = 0.3f;
};

struct ReverbSpec {
  float decay = 0.0f;  ///< Seconds to fall by 60 dB; 0 is no reverb.
  float damp = 0.4f;   ///< High-frequency loss in the tail, 0..1.
  float mix = 0.2f;
};

struct SoundRecipe {
  int channels = 1;
  float length = 0.0f;  ///< Seconds; 0 measures it from the layers and effect tails.
  bool loop = false;    ///< Tails wrap around to the start, so the clip repeats seamlessly.
  uint32_t seed = 1;    ///< Noise seed.
  float volume = 0.9f;  ///< Peak of the output, of full scale.
  float limit = 0.0f;   ///< dB of peak reduction by the limiter before the volume is set; raises loudness.
  DelaySpec delay;
  ReverbSpec reverb;
  std::vector<RecipeLayer> layers;
};

/// Reads a recipe; false with a message naming the place ("layers[1].filters[0].type: ...") on any fault,
/// including an unknown member.
bool ParseRecipe(const Json& json, SoundRecipe& out, std::string& error);
/// Frequency of a note name such as "A4" (440), "C#3" or "Eb5"; 0 when it is not one.
float NoteFrequency(std::string_view name);

}  // namespace dusk
