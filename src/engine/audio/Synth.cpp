#include "engine/audio/Synth.h"

#include <cmath>

#include "engine/audio/SynthDsp.h"

namespace dusk {
namespace {

using synth::kSampleRate;
constexpr float kRate = static_cast<float>(kSampleRate);
constexpr int kControlFrames = 16;          // pitch, cutoff and modulation update this often: 0.36 ms
constexpr float kFadeIn = 0.003f;           // seconds; short enough to keep a transient's bite
constexpr float kFadeOut = 0.01f;           // seconds
constexpr float kSilence = 3e-4f;           // -70 dB of the peak: where a measured sound is trimmed
constexpr float kHighestIncrement = 0.45f;  // of the sample rate: about 20 kHz

float Gate(const RecipeLayer& layer, const NoteEvent& note) {
  return note.gate > 0.0f ? note.gate : layer.env.OneShotGate();
}

float NoteEnd(const RecipeLayer& layer, const NoteEvent& note) {
  return note.start + Gate(layer, note) + layer.env.release;
}

// How long the effects ring on after the last note.
float EffectTail(const SoundRecipe& r) {
  float tail = 0.0f;
  if (r.delay.time > 0.0f) {
    const float repeats = r.delay.feedback > 0.0f ? std::log(0.001f) / std::log(r.delay.feedback) : 0.0f;
    tail += r.delay.time * (1.0f + repeats);
  }
  return tail + r.reverb.decay;
}

// Renders notes that start and end together (one note, or a chord) through one filter chain and envelope.
void RenderChord(const RecipeLayer& layer, const NoteEvent* notes, size_t count, uint64_t seed,
                 std::vector<float>& out) {
  struct Tone {
    float transpose = 1.0f;
    float velocity = 1.0f;
    synth::Oscillator modulator{Wave::Sine, 0.5f, 0};
    std::vector<synth::Oscillator> partials;
  };
  const std::vector<Vec2> partials = layer.partials.empty() ? std::vector<Vec2>{{1.0f, 1.0f}} : layer.partials;
  std::vector<Tone> tones(count);
  for (size_t n = 0; n < count; ++n) {
    // A pattern note keeps the shape of the layer's pitch envelope and moves its start to the note.
    const float toNote = notes[n].freq > 0.0f ? notes[n].freq / layer.freq.At(0.0f) : 1.0f;
    tones[n].transpose = toNote * std::exp2(layer.detune / 1200.0f);
    tones[n].velocity = notes[n].velocity;
    for (size_t p = 0; p < partials.size(); ++p)
      tones[n].partials.emplace_back(layer.wave, layer.duty, seed + (n * partials.size() + p) * 7919);
  }
  std::vector<synth::Filter> filters;
  for (const FilterSpec& f : layer.filters) filters.emplace_back(f.type);

  const float gate = Gate(layer, notes[0]);
  const int begin = RoundToInt(notes[0].start * kRate);
  const int frames = std::min(CeilToInt((gate + layer.env.release) * kRate), static_cast<int>(out.size()) - begin);
  float increment = 0.0f, fmIndex = 0.0f, level = 0.0f, levelStep = 0.0f;
  for (int i = 0; i < frames; ++i) {
    const float t = static_cast<float>(i) / kRate;
    if (i % kControlFrames == 0) {
      // The amplitude moves in straight lines between control points: smooth, and far cheaper than per sample.
      level = layer.env.At(t, gate);
      levelStep = (layer.env.At(t + kControlFrames / kRate, gate) - level) / kControlFrames;
      float freq = layer.freq.At(t);
      if (layer.vibratoDepth > 0.0f)
        freq *= std::exp2(layer.vibratoDepth * std::sin(2.0f * kPi * layer.vibratoRate * t) / 12.0f);
      increment = freq / kRate;
      fmIndex = layer.fmIndex.At(t);
      for (size_t f = 0; f < filters.size(); ++f)
        filters[f].SetCutoff(layer.filters[f].cutoff.At(t), layer.filters[f].q);
    }
    float x = 0.0f;
    for (Tone& tone : tones) {
      float carrier = increment * tone.transpose;
      if (layer.fmRatio > 0.0f)
        carrier *= 1.0f + fmIndex * layer.fmRatio * tone.modulator.Next(carrier * layer.fmRatio);
      float sum = 0.0f;
      for (size_t p = 0; p < partials.size(); ++p) {
        // A partial above what the sample rate can hold would fold back down as a false tone.
        const float step = carrier * partials[p].x;
        if (step < kHighestIncrement) sum += partials[p].y * tone.partials[p].Next(step);
      }
      x += sum * tone.velocity;
    }
    // The envelope comes last, so it alone shapes the loudness: distortion before it would flatten it.
    x = synth::Drive(x, layer.drive);
    for (synth::Filter& f : filters) x = f.Process(x);
    out[static_cast<size_t>(begin + i)] += x * level * layer.gain;
    level += levelStep;
  }
}

// Runs the delay into the reverb on what the layers sent, and adds both to the dry mix.
void AddEffects(const SoundRecipe& r, const std::vector<float>& wet, std::vector<float>& dry) {
  const bool delay = r.delay.time > 0.0f, reverb = r.reverb.decay > 0.0f;
  if (!delay && !reverb) return;
  const size_t frames = dry.size() / static_cast<size_t>(r.channels);
  for (int c = 0; c < r.channels; ++c) {
    synth::Delay echo(delay ? r.delay.time : 0.0f, r.delay.feedback);
    synth::Reverb room(r.reverb.decay, r.reverb.damp, c * 23);
    for (size_t f = 0; f < frames; ++f) {
      const size_t i = f * r.channels + c;
      const float echoed = delay ? echo.Process(wet[i]) : 0.0f;
      const float tail = reverb ? room.Process(wet[i] + echoed) : 0.0f;
      dry[i] += r.delay.mix * echoed + r.reverb.mix * tail;
    }
  }
}

size_t LastAudibleFrame(const std::vector<float>& samples, int channels) {
  float peak = 0.0f;
  for (float s : samples) peak = std::max(peak, std::fabs(s));
  for (size_t i = samples.size(); i-- > 0;)
    if (std::fabs(samples[i]) > peak * kSilence) return i / static_cast<size_t>(channels);
  return 0;
}

}  // namespace

std::vector<float> RenderRecipe(const SoundRecipe& r) {
  const int channels = r.channels;
  float lastNote = 0.0f;
  for (const RecipeLayer& layer : r.layers)
    for (const NoteEvent& note : layer.notes) lastNote = std::max(lastNote, NoteEnd(layer, note));
  const bool measured = r.length <= 0.0f;
  const float length = measured ? lastNote + EffectTail(r) : r.length;
  const int frames = std::max(1, RoundToInt(length * kRate));
  // A loop renders on past its end, for the tails that wrap around to its start; a one-shot is cut at its length.
  const int rendered = r.loop ? std::max(frames, CeilToInt((lastNote + EffectTail(r)) * kRate)) : frames;

  std::vector<float> dry(static_cast<size_t>(rendered * channels), 0.0f);
  std::vector<float> wet(dry.size(), 0.0f);
  std::vector<float> layerSamples(static_cast<size_t>(rendered));
  for (size_t l = 0; l < r.layers.size(); ++l) {
    const RecipeLayer& layer = r.layers[l];
    std::fill(layerSamples.begin(), layerSamples.end(), 0.0f);
    for (size_t n = 0, chord = 1; n < layer.notes.size(); n += chord) {
      const NoteEvent& first = layer.notes[n];
      for (chord = 1; n + chord < layer.notes.size(); ++chord) {
        const NoteEvent& next = layer.notes[n + chord];
        if (next.start != first.start || next.gate != first.gate) break;
      }
      RenderChord(layer, &first, chord, (static_cast<uint64_t>(r.seed) << 32) + l * 1000003 + n, layerSamples);
    }
    const float angle = (layer.pan + 1.0f) * 0.25f * kPi;
    const float pans[2] = {channels == 2 ? std::cos(angle) * std::sqrt(2.0f) : 1.0f, std::sin(angle) * std::sqrt(2.0f)};
    for (size_t f = 0; f < layerSamples.size(); ++f) {
      for (int c = 0; c < channels; ++c) {
        const float s = layerSamples[f] * pans[c];
        dry[f * channels + c] += s;
        wet[f * channels + c] += s * layer.wet;
      }
    }
  }
  AddEffects(r, wet, dry);

  if (r.loop) {
    for (size_t i = static_cast<size_t>(frames * channels); i < dry.size(); ++i) dry[i % (frames * channels)] += dry[i];
    dry.resize(static_cast<size_t>(frames * channels));
  } else if (measured) {
    const size_t keep = std::min(static_cast<size_t>(frames),
                                 LastAudibleFrame(dry, channels) + static_cast<size_t>(kFadeOut * kRate) + 1);
    dry.resize(keep * static_cast<size_t>(channels));
  }
  synth::RemoveOffset(dry, channels, r.loop);
  synth::Normalise(dry, 1.0f);
  synth::Limit(dry, channels, std::pow(10.0f, -r.limit / 20.0f), r.loop);
  if (!r.loop) synth::FadeEnds(dry, channels, RoundToInt(kFadeIn * kRate), RoundToInt(kFadeOut * kRate));
  synth::Normalise(dry, r.volume);
  return dry;
}

}  // namespace dusk
