/*
 * Runs the clocks of logical sounds and maps the best ranked of them onto a fixed set of device
 * voices. An id pairs a slot index with a generation, and Play, Stop and Destroy do nothing unless
 * Find matches both. Update moves the clocks first, which may end sources, then ranks what still
 * plays and starts, adjusts or stops voices to match. A source's voice number and its entry in
 * voices_ mirror each other, so they must change together.
 */
#include "engine/audio/SourceTable.h"

#include <algorithm>
#include <atomic>
#include <cmath>

namespace dusk {
namespace {

// Drawn from one counter for the whole process, so an id from a table that has gone never matches a new one's.
uint32_t NextGeneration() {
  static std::atomic<uint32_t> counter{0};
  uint32_t g = ++counter;
  // Zero marks a free slot, so when the counter wraps round to it the next number is taken.
  return g != 0 ? g : ++counter;
}

}  // namespace

SoundId SourceTable::Create() {
  uint32_t index;
  if (!free_.empty()) {
    index = free_.back();
    free_.pop_back();
  } else {
    index = static_cast<uint32_t>(slots_.size());
    slots_.emplace_back();
  }
  Slot& slot = slots_[index];
  slot.state = SourceState{};
  slot.generation = NextGeneration();
  return {index, slot.generation};
}

SourceState* SourceTable::Find(SoundId id) {
  if (!id || id.index >= slots_.size() || slots_[id.index].generation != id.generation) return nullptr;
  return &slots_[id.index].state;
}

void SourceTable::Destroy(SoundId id) {
  SourceState* state = Find(id);
  if (!state) return;
  // The voice goes back before the state is reset, which would wipe its number and leave the entry
  // in voices_ taken.
  ReleaseVoice(*state);
  *state = SourceState{};
  slots_[id.index].generation = 0;
  free_.push_back(id.index);
}

void SourceTable::Play(SoundId id, float delay) {
  SourceState* state = Find(id);
  if (!state) return;
  ReleaseVoice(*state);  // a restart gets a fresh voice rather than a jump in the old one
  state->playing = true;
  state->paused = false;
  // A delay of 0.5 starts the clock at -0.5; a negative delay counts as none.
  state->time = -std::max(delay, 0.0f);
  state->late = 0.0f;
  state->starting = true;
  state->order = nextOrder_++;
}

void SourceTable::Stop(SoundId id) {
  SourceState* state = Find(id);
  if (!state) return;
  ReleaseVoice(*state);
  state->playing = false;
  state->paused = false;
  state->time = 0.0f;
}

void SourceTable::ReleaseVoice(SourceState& state) {
  if (state.voice < 0) return;
  device_.Stop(state.voice);
  voices_[static_cast<size_t>(state.voice)] = -1;
  state.voice = -1;
}

void SourceTable::Update(float seconds, bool silenced) {
  Advance(seconds);
  AssignVoices(silenced);
  device_.CollectBuffers();
}

void SourceTable::Advance(float seconds) {
  for (uint32_t i = 0; i < slots_.size(); ++i) {
    SourceState& s = slots_[i].state;
    if (slots_[i].generation == 0 || !s.playing || s.paused) continue;
    // While the clip stays pending, AwaitClip has already moved the clock, so the step below is
    // skipped. Once the rendered clip is swapped in, this same frame carries on with it.
    if (s.clip && s.clip->IsPending() && (!AwaitClip(i, seconds) || s.clip->IsPending())) continue;
    const float length = s.clip ? s.clip->Length() : 0.0f;
    if (s.time < 0.0f) {
      // A delay that runs out this frame starts the sound from its beginning in it.
      s.time = std::min(s.time + seconds, 0.0f);
      s.starting = s.time < 0.0f;
    } else if (s.starting) {
      s.starting = false;
    } else {
      s.time += seconds * std::clamp(s.params.pitch, 0.01f, 4.0f);
    }
    // Without a clip the length is 0, so the source ends when its delay does, even if it loops;
    // the length check below also keeps fmod from a zero divisor.
    if (s.time < length) continue;
    if (s.params.loop && length > 0.0f) {
      s.time = std::fmod(s.time, length);
    } else if (s.oneShot) {
      Destroy({i, slots_[i].generation});
    } else {
      Stop({i, slots_[i].generation});
    }
  }
}

bool SourceTable::AwaitClip(uint32_t index, float seconds) {
  SourceState& s = slots_[index].state;
  const SoundId id{index, slots_[index].generation};
  if (!s.clip->Ready()) {
    const float due = s.time + seconds;  // a delay still runs out while the clip renders
    // Only time past the start counts as late: from -0.01 with a 0.016 s frame, late grows by
    // 0.006 and the clock stops at 0.
    s.late += std::clamp(due, 0.0f, seconds);
    s.time = std::min(due, 0.0f);
    if (s.params.loop || s.late <= kLateStart) return true;
  } else if ((s.clip = s.clip->Rendered())) {
    return true;
  }
  // A null rendered clip also leads here, and ends even a looping sound.
  if (s.oneShot) {
    Destroy(id);
  } else {
    Stop(id);
  }
  return false;
}

void SourceTable::AssignVoices(bool silenced) {
  ranked_.clear();
  for (uint32_t i = 0; i < slots_.size() && !silenced; ++i) {
    const SourceState& s = slots_[i].state;
    if (slots_[i].generation != 0 && s.playing && !s.paused && s.time >= 0.0f && s.clip && !s.clip->IsPending())
      ranked_.push_back(i);
  }
  std::sort(ranked_.begin(), ranked_.end(), [this](uint32_t a, uint32_t b) {
    const SourceState& x = slots_[a].state;
    const SourceState& y = slots_[b].state;
    return x.priority != y.priority ? x.priority > y.priority : x.order > y.order;
  });
  const size_t kept = std::min(ranked_.size(), voices_.size());
  wanted_.assign(slots_.size(), false);
  for (size_t r = 0; r < kept; ++r) wanted_[ranked_[r]] = true;
  // Voices are released before any are handed out: with 8 voices and 10 ranked sources, the 8 kept
  // are sure to find one.
  for (uint32_t i = 0; i < slots_.size(); ++i)
    if (!wanted_[i]) ReleaseVoice(slots_[i].state);

  size_t nextFree = 0;
  for (size_t r = 0; r < kept; ++r) {
    SourceState& s = slots_[ranked_[r]].state;
    if (s.voice >= 0) {
      device_.Set(s.voice, s.params);
      continue;
    }
    while (voices_[nextFree] >= 0) ++nextFree;  // the ranking released enough voices for every kept source
    voices_[nextFree] = static_cast<int>(ranked_[r]);
    s.voice = static_cast<int>(nextFree);
    // Starting at the source's own clock lets one that lost its voice rejoin partway through the
    // clip.
    device_.Start(s.voice, s.clip, s.time, s.params);
  }
}

int SourceTable::VoicesInUse() const {
  return static_cast<int>(std::count_if(voices_.begin(), voices_.end(), [](int slot) { return slot >= 0; }));
}

}  // namespace dusk
