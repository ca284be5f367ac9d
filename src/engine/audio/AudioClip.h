#pragma once
// Sound data ready to play: 16-bit PCM, interleaved by channel. A clip never changes once made, so sources share it.
// A pending clip stands in for one still rendering on another thread: it holds no sound of its own, and a source
// given it waits, without holding up a frame, until the render is done.

#include <cstdint>
#include <future>
#include <memory>
#include <string>
#include <vector>

namespace dusk {

class AudioClip;
using ClipPtr = std::shared_ptr<const AudioClip>;

class AudioClip {
 public:
  AudioClip(std::string name, int channels, int sampleRate, std::vector<int16_t> samples)
      : name_(std::move(name)),
        channels_(channels),
        sampleRate_(sampleRate),
        frames_(samples.size() / static_cast<size_t>(channels)),
        samples_(std::move(samples)) {}
  /// Converts float samples in -1..1, rounding and saturating.
  static AudioClip FromFloat(std::string name, int channels, int sampleRate, const std::vector<float>& samples);
  /// Stands in for the clip that `rendered` gives once it is ready (none when its recipe turned out faulty).
  static ClipPtr Pending(std::string name, std::shared_future<ClipPtr> rendered);

  bool IsPending() const { return rendered_.valid(); }
  /// A made clip always; a pending one once its render is done. Never waits.
  bool Ready() const;
  /// Of a pending clip that is ready, the clip rendered; none otherwise.
  ClipPtr Rendered() const;

  const std::string& Name() const { return name_; }
  int Channels() const { return channels_; }
  int SampleRate() const { return sampleRate_; }  ///< Hz.
  /// None in a clip made for no sound device, which keeps its length alone.
  const std::vector<int16_t>& Samples() const { return samples_; }
  size_t Frames() const { return frames_; }
  /// The same clip, as long, with no samples: all that is kept of it where nothing can be heard.
  ClipPtr WithoutSamples() const;
  bool HasSamples() const { return frames_ == 0 || !samples_.empty(); }
  /// Seconds; a pending clip's is 0 until it is ready, and then the rendered clip's.
  float Length() const;

 private:
  std::string name_;
  int channels_ = 1;
  int sampleRate_ = 44100;
  size_t frames_ = 0;
  std::vector<int16_t> samples_;
  std::shared_future<ClipPtr> rendered_;  ///< Valid only in a pending clip.
};

}  // namespace dusk
