#pragma once
// A world with a running (silent) sound system, made-up clips of known length, and counts of the objects that
// sounds live on.

#include <cmath>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "CoreFixture.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/Register.h"
#include "engine/base/Files.h"
#include "engine/base/SourceTree.h"
#include "engine/scene/Asset.h"
#include "engine/scene/Transform.h"

namespace duskline::test {

class AudioFixture : public CoreFixture {
 protected:
  void SetUp() override {
    CoreFixture::SetUp();
    dusk::SetAssetRoot(dusk::source_tree::AssetsDir());
    dusk::RegisterAudio(dusk::AudioOutput::None);
  }

  /// A quiet tone `seconds` long, loadable by `path`.
  static dusk::Asset<dusk::AudioClip> Clip(const std::string& path, float seconds) {
    std::vector<float> samples(static_cast<size_t>(seconds * 44100.0f), 0.25f);
    auto clip = std::make_shared<dusk::AudioClip>(dusk::AudioClip::FromFloat(path, 1, 44100, samples));
    dusk::AssetCache::Put(typeid(dusk::AudioClip), path, clip);
    return dusk::Asset<dusk::AudioClip>(clip, path);
  }

  /// Live children of `parent` with this name (those asked to be destroyed do not count).
  static std::vector<dusk::SceneObject*> Children(const dusk::Transform& parent, std::string_view name) {
    std::vector<dusk::SceneObject*> found;
    for (dusk::Transform* child : parent.Children())
      if (child->Owner().Name() == name && !child->Owner().IsDestroying() && !child->Owner().IsDestroyRequested())
        found.push_back(&child->Owner());
    return found;
  }

  /// Real seconds in frames of 50 ms, whatever the time scale.
  void Run(float seconds) { Frames(static_cast<int>(std::lround(seconds / 0.05f)), 0.05f); }
};

}  // namespace duskline::test
