#pragma once
// Helpers for tests that listen: made-up clips, and rendering what the loopback listener hears.

#include <cmath>
#include <memory>
#include <vector>

#include "engine/audio/AudioSystem.h"

namespace dusk::test {

/// A steady sine; long enough to be still sounding when a test listens.
inline ClipPtr Tone(float hz = 440.0f, float seconds = 2.0f, float level = 0.5f) {
  std::vector<float> s(static_cast<size_t>(seconds * 44100.0f));
  for (size_t i = 0; i < s.size(); ++i) s[i] = level * std::sin(2.0f * kPi * hz * static_cast<float>(i) / 44100.0f);
  return std::make_shared<const AudioClip>(AudioClip::FromFloat("tone", 1, 44100, s));
}

/// Runs the system in 10 ms frames for `seconds` and returns the stereo frames heard, interleaved.
inline std::vector<float> Listen(AudioSystem& audio, float seconds) {
  constexpr int kFrame = AudioDevice::kLoopbackRate / 100;
  std::vector<float> heard;
  std::vector<float> block(static_cast<size_t>(2 * kFrame));
  for (int n = 0; n < static_cast<int>(seconds * 100.0f); ++n) {
    audio.Update(0.01f);
    audio.Device().Render(block.data(), kFrame);
    heard.insert(heard.end(), block.begin(), block.end());
  }
  return heard;
}

/// Root mean square of one channel (0 left, 1 right) of interleaved stereo.
inline float Rms(const std::vector<float>& stereo, int channel) {
  double sum = 0.0;
  for (size_t i = static_cast<size_t>(channel); i < stereo.size(); i += 2) sum += stereo[i] * stereo[i];
  return stereo.empty() ? 0.0f : static_cast<float>(std::sqrt(sum / (static_cast<double>(stereo.size()) / 2)));
}

/// The largest jump between neighbouring frames of either channel: a click shows as a jump far above a tone's.
inline float LargestStep(const std::vector<float>& stereo) {
  float step = 0.0f;
  for (size_t i = 2; i < stereo.size(); ++i) step = std::max(step, std::fabs(stereo[i] - stereo[i - 2]));
  return step;
}

/// Strength of one frequency in mono samples [from, to) at 44.1 kHz, as the amplitude of a sine that would give it.
inline float Strength(const std::vector<float>& mono, float hz, size_t from = 0, size_t to = SIZE_MAX) {
  to = std::min(to, mono.size());
  const double w = 2.0 * 3.14159265358979 * hz / 44100.0;
  double re = 0.0, im = 0.0;
  for (size_t i = from; i < to; ++i) {
    re += mono[i] * std::cos(w * static_cast<double>(i));
    im += mono[i] * std::sin(w * static_cast<double>(i));
  }
  return to > from ? static_cast<float>(2.0 * std::sqrt(re * re + im * im) / static_cast<double>(to - from)) : 0.0f;
}

}  // namespace dusk::test
