#pragma once
// Sound data ready to play: 16-bit PCM, interleaved by channel. A clip never changes once made, so sources share it.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace dusk {

class AudioClip {
 public:
  AudioClip(std::string name, int channels, int sampleRate, std::vector<int16_t> samples)
      : name_(std::move(name)), channels_(channels), sampleRate_(sampleRate), samples_(std::move(samples)) {}
  /// Converts float samples in -1..1, rounding and saturating.
  static AudioClip FromFloat(std::string name, int channels, int sampleRate, const std::vector<float>& samples);

  const std::string& Name() const { return name_; }
  int Channels() const { return channels_; }
  int SampleRate() const { return sampleRate_; }  ///< Hz.
  const std::vector<int16_t>& Samples() const { return samples_; }
  size_t Frames() const { return samples_.size() / static_cast<size_t>(channels_); }
  float Length() const { return static_cast<float>(Frames()) / static_cast<float>(sampleRate_); }  ///< Seconds.

 private:
  std::string name_;
  int channels_ = 1;
  int sampleRate_ = 44100;
  std::vector<int16_t> samples_;
};

using ClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace dusk
