#include "engine/audio/AudioClip.h"

#include <cmath>

namespace dusk {

AudioClip AudioClip::FromFloat(std::string name, int channels, int sampleRate, const std::vector<float>& samples) {
  std::vector<int16_t> pcm(samples.size());
  for (size_t i = 0; i < samples.size(); ++i) {
    const float s = std::isfinite(samples[i]) ? std::nearbyint(samples[i] * 32767.0f) : 0.0f;
    pcm[i] = static_cast<int16_t>(s > 32767.0f ? 32767.0f : (s < -32768.0f ? -32768.0f : s));
  }
  return AudioClip(std::move(name), channels, sampleRate, std::move(pcm));
}

}  // namespace dusk
