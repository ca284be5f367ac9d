#pragma once
// Named clips played one at a time, with cross-fades and a queue, and no state machine: UI panels and props.
// Only property curves matter here; the ClipAnimation component applies what Evaluate gives.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationClip.h"

namespace dusk {

/// One property's value blended over the playing clips.
struct PropertyValue {
  const PropertyCurve* curve = nullptr;  ///< Target, property and dimension (of the first clip that has it).
  Vec4 value{0.0f};
};

class ClipPlayer {
 public:
  using EventCallback = std::function<void(const AnimationEvent&)>;

  /// Adds a clip under a name (empty: the clip's own); the first one added is the default.
  void AddClip(std::shared_ptr<const AnimationClip> clip, std::string name = {});
  const AnimationClip* FindClip(std::string_view name) const;
  /// Seconds; 0 for an unknown clip.
  float Length(std::string_view name) const;

  /// Plays the default clip, or a named one, from its start; anything playing stops. False for an unknown clip.
  bool Play();
  bool Play(std::string_view name);
  /// Fades the named clip in from its start over `seconds` while the others fade out.
  bool CrossFade(std::string_view name, float seconds);
  /// Plays the clip when the playing ones end; at once when nothing plays.
  bool PlayQueued(std::string_view name);
  /// Stops every clip and empties the queue; the values last applied stay.
  void Stop();
  /// A clip that does not loop stops playing once it reaches its end.
  bool IsPlaying() const;
  bool IsPlaying(std::string_view name) const;
  /// Moves a clip to a time in seconds, starting it at full weight when it is not playing.
  bool SetTime(std::string_view name, float seconds);

  /// Nothing playing, ending or queued: an update and an evaluation would do nothing.
  bool IsIdle() const { return channels_.empty() && queue_.empty(); }

  /// Advances time, fades and the queue, firing events. A clip that does not loop ends after its last sample.
  void Update(float dt);
  /// The playing clips' curves at their present times, blended by weight.
  void Evaluate(std::vector<PropertyValue>& out) const;
  void SetEventCallback(EventCallback callback) { onEvent_ = std::move(callback); }

 private:
  struct Entry {
    std::string name;
    std::shared_ptr<const AnimationClip> clip;
  };
  struct Channel {
    const Entry* entry = nullptr;
    float time = 0;       // Seconds, growing on loops.
    float weight = 1;     // 0..1.
    float fadeRate = 0;   // Weight per second; negative fades out.
    bool fresh = true;    // Events at its start time still fire.
    bool ending = false;  // Reached the end of a clip that does not loop: removed after its last sample.
  };
  const Entry* Find(std::string_view name) const;

  std::vector<Entry> entries_;
  std::vector<Channel> channels_;
  std::vector<const Entry*> queue_;
  EventCallback onEvent_;
};

}  // namespace dusk
