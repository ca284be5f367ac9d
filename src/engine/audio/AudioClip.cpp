/*
 * Builds the three kinds of clip: one with samples, one that waits for a render, and one that
 * keeps only its length.
 */
#include "engine/audio/AudioClip.h"

#include <chrono>
#include <cmath>

namespace dusk {

AudioClip AudioClip::FromFloat(std::string name, int channels, int sampleRate, const std::vector<float>& samples) {
  std::vector<int16_t> pcm(samples.size());
  for (size_t i = 0; i < samples.size(); ++i) {
    // NaN and infinity become silence. The clamp must precede the cast, which is undefined out of
    // range: 1.5 scales to about 49150 and is held at 32767.
    const float s = std::isfinite(samples[i]) ? std::nearbyint(samples[i] * 32767.0f) : 0.0f;
    pcm[i] = static_cast<int16_t>(s > 32767.0f ? 32767.0f : (s < -32768.0f ? -32768.0f : s));
  }
  return AudioClip(std::move(name), channels, sampleRate, std::move(pcm));
}

ClipPtr AudioClip::Pending(std::string name, std::shared_future<ClipPtr> rendered) {
  // The channel count must not be zero even here, because the constructor divides by it.
  auto clip = std::make_shared<AudioClip>(std::move(name), 1, 44100, std::vector<int16_t>{});
  clip->rendered_ = std::move(rendered);
  return clip;
}

ClipPtr AudioClip::WithoutSamples() const {
  auto clip = std::make_shared<AudioClip>(name_, channels_, sampleRate_, std::vector<int16_t>{});
  // The constructor counted 0 frames from the empty samples; restoring the count keeps Length
  // right.
  clip->frames_ = frames_;
  return clip;
}

bool AudioClip::Ready() const {
  return !rendered_.valid() || rendered_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

// Checking Ready first keeps get() from blocking.
ClipPtr AudioClip::Rendered() const { return IsPending() && Ready() ? rendered_.get() : nullptr; }

float AudioClip::Length() const {
  if (IsPending()) {
    const ClipPtr clip = Rendered();
    return clip ? clip->Length() : 0.0f;
  }
  return static_cast<float>(Frames()) / static_cast<float>(sampleRate_);
}

}  // namespace dusk
