#include "engine/audio/Register.h"

#include <memory>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/scene/World.h"

namespace dusk {

namespace {
std::unique_ptr<AudioSystem> system;
}

void RegisterAudio(AudioOutput output) {
  if (!system) system = std::make_unique<AudioSystem>(output);
  ComponentTypes::Add<AudioSource>("AudioSource");
  ComponentTypes::Add<AudioListener>("AudioListener");
  AssetCache::SetLoader(typeid(AudioClip), [](const std::string& path, std::string& error) -> std::shared_ptr<void> {
    ClipPtr clip = LoadClipNoWait(path);  // loaded from a battle frame, which must not wait on a render
    if (!clip) error = "no such sound";
    return std::const_pointer_cast<AudioClip>(clip);
  });
  // After every after-frame hook, where sources and the listener have taken their objects' places.
  World::Get().AddStage(
      Stage::AfterFrame,
      [] {
        if (system) system->Update(World::Get().GetTime().unscaledDeltaTime);
      },
      1000);
}

void CloseAudio() { system.reset(); }

}  // namespace dusk
