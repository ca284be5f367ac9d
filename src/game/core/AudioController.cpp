#include "game/core/AudioController.h"

#include <algorithm>
#include <chrono>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/scene/World.h"
#include "game/core/GameHelper.h"
#include "game/data/Texts.h"
#include "game/data/UserData.h"

namespace duskline {

namespace {

bool Ready(const std::shared_future<dusk::ClipPtr>& clip) {
  return clip.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

}  // namespace

void AudioController::OnCreated() {
  if (instance_ && instance_.Get() != this) {
    dusk::Destroy(Owner());
    return;
  }
  instance_ = this;
  dusk::World::Get().KeepAcrossLoads(Owner());
  // Rendered on other threads now, so that no first play holds up a frame.
  for (const std::string_view path :
       {Texts::SoundPathMenuBGM, Texts::SoundPathBtnNormal, Texts::SoundPathBtnMenuClose, Texts::SoundPathOptionsSelect,
        Texts::SoundPathCoin, Texts::SoundPathWin, Texts::SoundPathFailed, Texts::SoundPathAreaClear,
        Texts::SoundPathBossWarning, Texts::SoundPathWeaponLevelUp, Texts::SoundPathWeaponStarUp})
    dusk::LoadClipAsync(path);
}

void AudioController::OnDestroyed() {
  if (instance_.Get() == this) instance_.Reset();
}

float AudioController::MusicVolume() { return UserData::EnableSound ? 1.0f : 0.0f; }

void AudioController::SoundPlay(std::string_view path, float volume, int times) {
  if (!UserData::EnableVoice) return;
  audioDictionary_.try_emplace(std::string(path), 1);
  for (int k = 0; k < std::max(times, 1); ++k)
    if (!TryPlay(path, volume, k)) return;
}

bool AudioController::TryPlay(std::string_view path, float volume, int k) {
  int& count = audioDictionary_.find(std::string(path))->second;
  if (count > MaxAudioCount) return false;
  dusk::Asset<dusk::AudioClip> clip = GameHelper::GetResAsset<dusk::AudioClip>(path);
  if (!clip) return false;
  ++count;
  StartRoutine(Play(std::string(path), std::move(clip), volume, k));
  return true;
}

dusk::Routine AudioController::Play(std::string path, dusk::Asset<dusk::AudioClip> clip, float volume, int k) {
  // A clip still rendering has no length yet. Its source waits for it without holding up a frame (see
  // SourceTable), and what is timed by the clip is timed once it is ready.
  if (k > 0) {
    while (!clip->Ready()) co_await dusk::NextFrame();
    co_await dusk::RealSeconds(static_cast<float>(k) * clip->Length());
  }
  dusk::SceneObject& object = dusk::World::Get().Create("SoundClip", &GetTransform());
  auto* source = object.AddComponent<dusk::AudioSource>();
  source->Pitch = 1;
  source->Volume = volume;
  source->Priority = kSoundPriority;
  source->Clip = clip;
  source->Play();
  const dusk::Ref<dusk::SceneObject> sound(object);
  while (!clip->Ready()) co_await dusk::NextFrame();
  co_await dusk::RealSeconds(clip->Length());
  if (sound) dusk::Destroy(*sound);
  if (auto found = audioDictionary_.find(path); found != audioDictionary_.end()) --found->second;
}

void AudioController::BGMPlay(std::string_view path, float volume) {
  BGMStop();
  bgmPaused_ = false;  // a new piece plays at once, as a ready one does
  std::shared_future<dusk::ClipPtr> clip = dusk::LoadClipAsync(path);
  bgmPath_ = path;
  bgmVolume_ = volume;
  // Music is long: it renders on another thread and starts once ready, so a first play never holds up a frame. Its
  // source is there from the first frame all the same, so that the world does not change with the thread's pace.
  if (!Ready(clip)) {
    bgmAudioSource_ = LoopOnChild({}, volume, "LoopSound");
    bgmLoading_ = StartRoutine(StartMusicWhenRendered(bgmPath_));
  } else if (clip.get()) {
    bgmAudioSource_ = LoopOnChild(dusk::Asset<dusk::AudioClip>(clip.get(), bgmPath_), volume, "LoopSound");
  } else {
    bgmPath_.clear();
  }
}

dusk::Routine AudioController::StartMusicWhenRendered(std::string path) {
  const std::shared_future<dusk::ClipPtr> clip = dusk::LoadClipAsync(path);
  while (!Ready(clip)) co_await dusk::NextFrame();
  bgmLoading_ = {};
  dusk::AudioSource* source = bgmAudioSource_.Get();
  if (!clip.get() || !source) {
    if (source) dusk::Destroy(source->Owner());
    bgmAudioSource_.Reset();
    bgmPath_.clear();
    co_return;
  }
  source->Clip = dusk::Asset<dusk::AudioClip>(clip.get(), path);
  if (!bgmPaused_) source->Play();
}

void AudioController::BGMStop() {
  if (bgmLoading_) StopRoutine(bgmLoading_);
  bgmLoading_ = {};
  if (dusk::AudioSource* source = bgmAudioSource_.Get()) dusk::Destroy(source->Owner());
  bgmAudioSource_.Reset();
  bgmPath_.clear();
}

void AudioController::BGMSetVolume(float volume) {
  bgmVolume_ = volume;
  if (dusk::AudioSource* source = bgmAudioSource_.Get()) source->Volume = volume;
}

void AudioController::BGMPause() {
  bgmPaused_ = true;
  if (dusk::AudioSource* source = bgmAudioSource_.Get()) source->Pause();
}

void AudioController::BGMReplay() {
  bgmPaused_ = false;
  if (dusk::AudioSource* source = bgmAudioSource_.Get()) source->Resume();
}

void AudioController::PlayOnceBGMAudioClip(const dusk::Asset<dusk::AudioClip>& clip, float volume,
                                           std::string_view name) {
  if (clip) LoopOnChild(clip, volume, name.empty() ? "BGMSound" : name);
}

dusk::AudioSource& AudioController::LoopOnChild(const dusk::Asset<dusk::AudioClip>& clip, float volume,
                                                std::string_view name) {
  dusk::SceneObject& object = dusk::World::Get().Create(std::string(name), &GetTransform());
  auto* source = object.AddComponent<dusk::AudioSource>();
  source->Clip = clip;
  source->Volume = volume;
  source->Pitch = 1;
  source->Loop = true;
  source->Priority = dusk::AudioSystem::kMusicPriority;
  if (clip) source->Play();
  return *source;
}

}  // namespace duskline
