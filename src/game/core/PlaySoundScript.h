#pragma once
// An animator state hook that plays a clip on the animated object's audio source when its state is entered.
// Settings: {"soundClip": "Audio/..."}. An object without an audio source, or a hook without a clip, plays nothing.

#include "engine/animation/StateHook.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/Asset.h"

namespace duskline {

class PlaySoundScript final : public dusk::StateHook {
 public:
  static constexpr const char* TypeName = "PlaySoundScript";
  /// Registers the hook type under TypeName.
  static void Register();

  void OnEnter(dusk::AnimatorRuntime& animator, const dusk::StateInfo& state, int layer) override;

  dusk::Asset<dusk::AudioClip> soundClip;
};

}  // namespace duskline
