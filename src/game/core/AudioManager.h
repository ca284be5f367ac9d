#pragma once
// Positional one-shot sounds (shots, hits, explosions, voices) on a pool of 3D sources under the persistent
// "Audio Root". A source plays one clip, then goes back to the idle queue for the next sound; so the pool grows
// only to the most sounds that play at once.
//
// The pool's state is class-wide; the live manager steps it (with none, the pool waits for the next one). Sound ignores
// the time scale, so a source is busy for its clip's length in real seconds. Leaving a battle destroys the idle
// sources; those still playing finish their sound and are then destroyed instead of returning to the queue.

#include <cstdint>
#include <deque>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/math/Math.h"
#include "engine/scene/Asset.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace duskline {

class AudioManager final : public dusk::Component {
 public:
  static constexpr float MinDistance = 10;  ///< Metres within which a positional sound is at full volume.

  static void Describe(dusk::Schema<AudioManager>&) {}

  /// Plays `clip` once at `position` (world metres). Nothing without a clip or a live manager.
  static void PlayClipAtPoint(const dusk::Asset<dusk::AudioClip>& clip, dusk::Vec3 position, float volume = 1.0f);
  /// Destroys the idle sources; each source still playing is destroyed once its sound ends.
  static void CleanupAudioSources();
  /// Idle sources waiting for a sound.
  static int Count() { return static_cast<int>(idleAudioSources.size()); }
  /// Sources playing now.
  static int Playing() { return static_cast<int>(busy_.size()); }
  /// The last created manager, or nullptr.
  static AudioManager* Instance() { return instance_.Get(); }
  static dusk::Transform* AudioRoot() { return audioRoot.Get(); }

 protected:
  void OnCreated() override;
  void OnDestroyed() override;
  void OnFrame() override;

 private:
  struct Busy {
    dusk::Ref<dusk::AudioSource> source;
    float endsAt = 0;         ///< Real seconds since start.
    uint32_t generation = 0;  ///< The pool's generation when it started; an older one is not taken back.
    bool rendering = false;   ///< Its clip was still rendering: timed from when it is ready, as its sound starts.
  };
  static dusk::AudioSource* TakeSource();

  static inline dusk::Ref<AudioManager> instance_;
  static inline dusk::Ref<dusk::Transform> audioRoot;
  static inline std::deque<dusk::Ref<dusk::AudioSource>> idleAudioSources;
  static inline std::vector<Busy> busy_;
  static inline uint32_t generation_ = 0;  ///< Raised by each clean-up.
};

}  // namespace duskline
