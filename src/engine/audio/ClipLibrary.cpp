#include "engine/audio/ClipLibrary.h"

#include <atomic>
#include <chrono>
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

namespace {

std::atomic<int> silentOutputs{0}, audibleOutputs{0};

/// Samples are kept unless every open output is silent.
bool KeepSamples() { return audibleOutputs.load() > 0 || silentOutputs.load() == 0; }

/// A clip rendered for silent outputs, asked for by one that plays it.
bool Stale(const std::shared_future<ClipPtr>& clip) {
  if (clip.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
  return clip.get() != nullptr && !clip.get()->HasSamples() && KeepSamples();
}

std::string Key(std::string_view path) {
  std::string key(path);
  if (key.size() > 4 && key.compare(key.size() - 4, 4, ".wav") == 0) key.resize(key.size() - 4);
  return key;
}

ClipPtr Render(const std::string& key) {
  const std::string file = AssetFile(key, ".json");
  const std::optional<std::string> text = ReadFile(file);
  if (!text) {
    log::Warning("No sound \"{}\" ({} is missing)", key, file);
    return nullptr;
  }
  std::string error;
  ClipPtr clip = ClipFromRecipe(*text, key, error);
  if (!clip) log::Error("{}: {}", file, error);
  // Long tracks are megabytes of samples: with no sound device only their length is kept.
  if (clip && !KeepSamples()) return clip->WithoutSamples();
  return clip;
}

// Each path is rendered once: the first caller starts the work and later ones wait for the same result.
std::shared_future<ClipPtr> Find(std::string_view path, bool async) {
  static std::mutex mutex;
  static std::unordered_map<std::string, std::shared_future<ClipPtr>> cache;
  std::string key = Key(path);
  std::promise<ClipPtr> promise;
  std::shared_future<ClipPtr> result;
  {
    const std::lock_guard lock(mutex);
    if (auto found = cache.find(key); found != cache.end() && !Stale(found->second)) return found->second;
    if (async) return cache[key] = std::async(std::launch::async, Render, key).share();
    result = cache[key] = promise.get_future().share();
  }
  promise.set_value(Render(key));
  return result;
}

}  // namespace

void OutputOpened(bool audible) { ++(audible ? audibleOutputs : silentOutputs); }

void OutputClosed(bool audible) { --(audible ? audibleOutputs : silentOutputs); }

ClipPtr LoadClip(std::string_view path) { return Find(path, false).get(); }

std::shared_future<ClipPtr> LoadClipAsync(std::string_view path) { return Find(path, true); }

ClipPtr LoadClipNoWait(std::string_view path) {
  // A missing recipe is told at once, as LoadClip tells it; that costs a look at the disk, not a render.
  if (!FileExists(AssetFile(Key(path), ".json"))) return LoadClip(path);
  // One stand-in a path, so that every way of naming it ("...Click", "...Click.wav") gives the same clip.
  static std::mutex mutex;
  static std::unordered_map<std::string, ClipPtr> standIns;
  const std::string key = Key(path);
  const std::lock_guard lock(mutex);
  if (auto found = standIns.find(key); found != standIns.end()) {
    const ClipPtr rendered = found->second->Rendered();
    if (rendered == nullptr || rendered->HasSamples() || !KeepSamples()) return found->second;
    standIns.erase(found);
  }
  std::shared_future<ClipPtr> clip = Find(path, true);
  if (clip.wait_for(std::chrono::seconds(0)) == std::future_status::ready) return clip.get();
  return standIns[key] = AudioClip::Pending(key, std::move(clip));
}

}  // namespace dusk
