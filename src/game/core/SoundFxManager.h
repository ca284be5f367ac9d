#pragma once
// A small sound player of eight fixed channels on its own object, for sounds that template components play: a
// sound takes the first free channel, and with every channel busy it is dropped. The battle world keeps the
// manager's object at the player.

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/math/Math.h"
#include "engine/scene/Asset.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/core/SoundFX.h"

namespace dusk {
class Transform;
}

namespace duskline {

class SoundFxManager final : public dusk::Component {
 public:
  static constexpr int ChannelCount = 8;
  /// The listening point in the ground plane (x, z), for distance fading.
  static inline dusk::Vec2 soundCentre{0, 0};
  /// Off: the channels play nothing.
  static inline bool IsFxOn = true;
  /// Volume of every channel.
  static inline float FxVolume = 1;

  static void Describe(dusk::Schema<SoundFxManager>&) {}
  /// The manager, or nullptr.
  static SoundFxManager* Instance() { return instance_.Get(); }
  /// The battle services' sound switch while they exist; empty (the default) outside a battle.
  static void SetBattleSoundSwitch(std::function<bool()> isEnableSounds) { battleSounds_ = std::move(isEnableSounds); }

  /// The channel that plays it; nullptr for no sound, no clip or every channel busy.
  dusk::AudioSource* PlaySound(const SoundFX* sound);
  /// Loads the named clip (".wav" is assumed without an extension) and plays it; none while the battle's sounds
  /// are off or for an empty name.
  std::optional<SoundFX> PlaySound(std::string_view name);
  SoundFX PlaySound(const dusk::Asset<dusk::AudioClip>& clip);
  /// Stops the first channel playing the sound's clip; false when none did.
  bool StopSound(const SoundFX* sound);
  /// 1 up to about 6.7 m from the centre in the ground plane, falling to 0 at 20 m.
  static float GetSoundDistanceMultiplier(dusk::Vec3 origin);
  /// One sound per clip, in order; `parent`, `randomPitch` and `distanceOn` change nothing.
  static std::vector<SoundFX> SetupSoundArray(dusk::Transform* parent,
                                              std::span<const dusk::Asset<dusk::AudioClip>> clips, bool randomPitch,
                                              bool distanceOn);
  /// Plays one of `sounds`, chosen uniformly; nothing for none.
  void PlayRandomSound(std::span<const SoundFX> sounds);
  static SoundFX CreateSound(const dusk::Asset<dusk::AudioClip>& clip) { return SoundFX(clip); }
  void ClearCache() { cache_.clear(); }
  /// The clip at `path`, remembered until ClearCache.
  dusk::Asset<dusk::AudioClip> LoadClip(const std::string& path);

  std::span<const dusk::Ref<dusk::AudioSource>> Channels() const { return channels_; }

 protected:
  void OnCreated() override;
  void OnDestroyed() override;

 private:
  static inline dusk::Ref<SoundFxManager> instance_;
  static inline std::function<bool()> battleSounds_;

  std::vector<dusk::Ref<dusk::AudioSource>> channels_;
  std::unordered_map<std::string, dusk::Asset<dusk::AudioClip>> cache_;
};

}  // namespace duskline
