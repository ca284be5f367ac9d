/*
 * Forwards each call on a handle to the source its id names in the running audio system. The
 * system and the source are looked up anew on each call and no pointer is kept, so a setter or
 * query that finds neither does nothing or returns a default. Setters only write the source's
 * state; starting and stopping go through the source table.
 */
#include "engine/audio/Sound.h"

namespace dusk {

Sound::Sound() {
  // With no system at this moment the id stays empty, and one started later does not give this
  // handle a source.
  if (AudioSystem* audio = AudioSystem::Instance()) id_ = audio->Sources().Create();
}

Sound::~Sound() {
  if (AudioSystem* audio = AudioSystem::Instance()) audio->Sources().Destroy(id_);
}

Sound& Sound::operator=(Sound&& other) noexcept {
  // Assigning a handle to itself would otherwise destroy its source and clear its id.
  if (this != &other) {
    if (AudioSystem* audio = AudioSystem::Instance()) audio->Sources().Destroy(id_);
    id_ = other.id_;
    // Emptied so that one handle alone destroys the source.
    other.id_ = {};
  }
  return *this;
}

SourceState* Sound::State() const {
  AudioSystem* audio = AudioSystem::Instance();
  return audio ? audio->Sources().Find(id_) : nullptr;
}

void Sound::SetClip(ClipPtr clip) {
  if (SourceState* s = State()) s->clip = std::move(clip);
}
ClipPtr Sound::Clip() const {
  const SourceState* s = State();
  return s ? s->clip : nullptr;
}
void Sound::SetVolume(float volume) {
  if (SourceState* s = State()) s->params.gain = volume;
}
void Sound::SetPitch(float pitch) {
  if (SourceState* s = State()) s->params.pitch = pitch;
}
void Sound::SetLoop(bool loop) {
  if (SourceState* s = State()) s->params.loop = loop;
}
void Sound::SetSpatial(bool spatial) {
  if (SourceState* s = State()) s->params.spatial = spatial;
}
void Sound::SetPosition(Vec3 position) {
  if (SourceState* s = State()) s->params.position = position;
}
void Sound::SetMinDistance(float metres) {
  if (SourceState* s = State()) s->params.minDistance = metres;
}
void Sound::SetMaxDistance(float metres) {
  if (SourceState* s = State()) s->params.maxDistance = metres;
}
void Sound::SetPriority(int priority) {
  if (SourceState* s = State()) s->priority = priority;
}

void Sound::Play(float delay) {
  if (AudioSystem* audio = AudioSystem::Instance()) audio->Sources().Play(id_, delay);
}
void Sound::Stop() {
  if (AudioSystem* audio = AudioSystem::Instance()) audio->Sources().Stop(id_);
}
void Sound::Pause() {
  // A stopped sound is not marked paused. A paused one stays `playing`, which is how IsPaused
  // tells it from a stopped one.
  if (SourceState* s = State(); s && s->playing) s->paused = true;
}
void Sound::Resume() {
  if (SourceState* s = State()) s->paused = false;
}
bool Sound::IsPlaying() const {
  const SourceState* s = State();
  return s && s->playing && !s->paused;
}
bool Sound::IsPaused() const {
  const SourceState* s = State();
  return s && s->playing && s->paused;
}
float Sound::Time() const {
  const SourceState* s = State();
  // A time below zero reads as 0.
  return s ? std::max(s->time, 0.0f) : 0.0f;
}
bool Sound::HasVoice() const {
  const SourceState* s = State();
  return s && s->voice >= 0;
}

}  // namespace dusk
