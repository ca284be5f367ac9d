#include "engine/audio/ClipLibrary.h"

#include <atomic>
#include <chrono>
#include <mutex>
#include <unordered_map>
#include <vector>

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
std::atomic<bool> framesAwaitRenders{false};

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

/// Renders the recipe `file`, found by the caller: a render may run on another thread, and the asset root it
/// would read there can be set anew meanwhile.
ClipPtr Render(const std::string& key, const std::string& file) {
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

// Rendered clips by recipe file, so that a path under another asset root is another clip; the stand-ins by the same.
struct Library {
  std::mutex mutex;
  std::unordered_map<std::string, std::shared_future<ClipPtr>> rendered;
  std::unordered_map<std::string, ClipPtr> standIns;
};

Library& Clips() {
  static Library library;
  return library;
}

// Each path is rendered once: the first caller starts the work and later ones wait for the same result.
std::shared_future<ClipPtr> Find(std::string_view path, bool async) {
  Library& library = Clips();
  std::string key = Key(path);
  const std::string file = AssetFile(key, ".json");
  std::promise<ClipPtr> promise;
  std::shared_future<ClipPtr> result;
  {
    const std::lock_guard lock(library.mutex);
    auto& cache = library.rendered;
    if (auto found = cache.find(file); found != cache.end() && !Stale(found->second)) return found->second;
    if (async) return cache[file] = std::async(std::launch::async, Render, key, file).share();
    result = cache[file] = promise.get_future().share();
  }
  promise.set_value(Render(key, file));
  return result;
}

}  // namespace

void SetFramesAwaitRenders(bool on) { framesAwaitRenders = on; }

void OutputOpened(bool audible) { ++(audible ? audibleOutputs : silentOutputs); }

void OutputClosed(bool audible) { --(audible ? audibleOutputs : silentOutputs); }

ClipPtr LoadClip(std::string_view path) { return Find(path, false).get(); }

std::shared_future<ClipPtr> LoadClipAsync(std::string_view path) { return Find(path, true); }

ClipPtr LoadClipNoWait(std::string_view path) {
  // A missing recipe is told at once, as LoadClip tells it; that costs a look at the disk, not a render.
  const std::string file = AssetFile(Key(path), ".json");
  if (!FileExists(file) || framesAwaitRenders.load()) return LoadClip(path);
  // One stand-in a path, so that every way of naming it ("...Click", "...Click.wav") gives the same clip.
  Library& library = Clips();
  {
    const std::lock_guard lock(library.mutex);
    if (auto found = library.standIns.find(file); found != library.standIns.end()) {
      const ClipPtr rendered = found->second->Rendered();
      if (rendered == nullptr || rendered->HasSamples() || !KeepSamples()) return found->second;
      library.standIns.erase(found);
    }
  }
  std::shared_future<ClipPtr> clip = Find(path, true);
  if (clip.wait_for(std::chrono::seconds(0)) == std::future_status::ready) return clip.get();
  const std::lock_guard lock(library.mutex);
  // Another thread may have asked for the same path meanwhile: the first stand-in kept is everyone's.
  return library.standIns.try_emplace(file, AudioClip::Pending(Key(path), std::move(clip))).first->second;
}

void WaitForClips() {
  std::vector<std::shared_future<ClipPtr>> pending;
  {
    Library& library = Clips();
    const std::lock_guard lock(library.mutex);
    for (const auto& [file, clip] : library.rendered)
      if (clip.wait_for(std::chrono::seconds(0)) != std::future_status::ready) pending.push_back(clip);
  }
  for (const std::shared_future<ClipPtr>& clip : pending) clip.wait();
}

void ForgetClips() {
  Library& library = Clips();
  std::unordered_map<std::string, std::shared_future<ClipPtr>> rendered;
  std::unordered_map<std::string, ClipPtr> standIns;
  {
    const std::lock_guard lock(library.mutex);
    rendered.swap(library.rendered);
    standIns.swap(library.standIns);
  }
  // Dropped with the lock free: a render still running is waited for here, and it may log.
}

}  // namespace dusk
