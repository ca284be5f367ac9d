#include "engine/audio/ClipLibrary.h"

#include <mutex>
#include <unordered_map>

#include "engine/audio/Synth.h"
#include "engine/audio/SynthDsp.h"
#include "engine/base/Files.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"

namespace dusk {

ClipPtr ClipFromRecipe(std::string_view text, std::string name, std::string& error) {
  Json json;
  SoundRecipe recipe;
  if (!Json::Parse(text, json, &error) || !ParseRecipe(json, recipe, error)) return nullptr;
  const std::vector<float> samples = RenderRecipe(recipe);
  return std::make_shared<const AudioClip>(
      AudioClip::FromFloat(std::move(name), recipe.channels, synth::kSampleRate, samples));
}

ClipPtr LoadClip(std::string_view path) {
  static std::mutex mutex;
  static std::unordered_map<std::string, ClipPtr> cache;
  std::string key(path);
  if (key.size() > 4 && key.compare(key.size() - 4, 4, ".wav") == 0) key.resize(key.size() - 4);
  const std::lock_guard lock(mutex);
  if (auto found = cache.find(key); found != cache.end()) return found->second;
  ClipPtr& clip = cache[key];
  const std::string file = AssetFile(key, ".json");
  const std::optional<std::string> text = ReadFile(file);
  if (!text) {
    log::Warning("No sound \"{}\" ({} is missing)", key, file);
    return nullptr;
  }
  std::string error;
  clip = ClipFromRecipe(*text, key, error);
  if (!clip) log::Error("{}: {}", file, error);
  return clip;
}

}  // namespace dusk
