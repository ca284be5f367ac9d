/*
 * Keeps a list of named clips and a set of channels, one for each clip now playing, and turns them
 * into blended property values. Update moves channel times and weights on, fires events and starts
 * queued clips; Evaluate then reads the same channels without changing them. Channels and the
 * queue hold pointers into the entry list, so clips are to be added before playback starts, as a
 * growing list may move its entries.
 */
#include "engine/animation/ClipPlayer.h"

#include <algorithm>

namespace dusk {

void ClipPlayer::AddClip(std::shared_ptr<const AnimationClip> clip, std::string name) {
  if (!clip) return;
  if (name.empty()) name = clip->name;
  entries_.push_back({std::move(name), std::move(clip)});
}

const ClipPlayer::Entry* ClipPlayer::Find(std::string_view name) const {
  // The first match wins, so a later clip added under a name already in use is never found by that
  // name.
  for (const Entry& e : entries_)
    if (e.name == name) return &e;
  return nullptr;
}

const AnimationClip* ClipPlayer::FindClip(std::string_view name) const {
  const Entry* e = Find(name);
  return e ? e->clip.get() : nullptr;
}

float ClipPlayer::Length(std::string_view name) const {
  const AnimationClip* clip = FindClip(name);
  return clip ? clip->length : 0.0f;
}

bool ClipPlayer::Play() { return !entries_.empty() && Play(entries_.front().name); }

bool ClipPlayer::Play(std::string_view name) {
  const Entry* e = Find(name);
  if (!e) return false;
  channels_.clear();
  queue_.clear();
  channels_.push_back({e});
  return true;
}

bool ClipPlayer::CrossFade(std::string_view name, float seconds) {
  const Entry* e = Find(name);
  if (!e) return false;
  // With nothing to fade from, or no time to fade in, this is a plain start, which also empties
  // the queue; a real fade leaves the queue alone.
  if (seconds <= 0.0f || channels_.empty()) return Play(name);
  for (Channel& c : channels_) c.fadeRate = -1.0f / seconds;
  // Starts at weight 0 and rises: over 0.25 seconds the rate is 4 per second, so updates of 0.1
  // give 0.4, 0.8 and then 1.
  channels_.push_back({e, 0, 0, 1.0f / seconds});
  return true;
}

bool ClipPlayer::PlayQueued(std::string_view name) {
  const Entry* e = Find(name);
  if (!e) return false;
  if (!IsPlaying()) return Play(name);
  queue_.push_back(e);
  return true;
}

void ClipPlayer::Stop() {
  channels_.clear();
  queue_.clear();
}

bool ClipPlayer::IsPlaying() const {
  return std::any_of(channels_.begin(), channels_.end(), [](const Channel& c) { return !c.ending; });
}

bool ClipPlayer::IsPlaying(std::string_view name) const {
  return std::any_of(channels_.begin(), channels_.end(),
                     [&](const Channel& c) { return !c.ending && c.entry->name == name; });
}

bool ClipPlayer::SetTime(std::string_view name, float seconds) {
  const Entry* e = Find(name);
  if (!e) return false;
  auto it = std::find_if(channels_.begin(), channels_.end(), [&](const Channel& c) { return c.entry == e; });
  if (it == channels_.end()) {
    channels_.push_back({e});
    it = channels_.end() - 1;
  }
  it->time = seconds;
  // Lets an event lying exactly at the new time fire on the next update.
  it->fresh = true;
  it->ending = false;
  return true;
}

void ClipPlayer::Update(float dt) {
  // Removal comes before time moves on, so a clip that ended in the last update was still there
  // for the Evaluate that followed it.
  std::erase_if(channels_, [](const Channel& c) { return c.ending || (c.fadeRate < 0.0f && c.weight <= 0.0f); });
  // A queued clip waits until no channel is left, so a looping clip that is not fading out holds
  // the queue back.
  if (channels_.empty() && !queue_.empty()) {
    const Entry* next = queue_.front();
    queue_.erase(queue_.begin());
    channels_.push_back({next});
  }
  // Events are collected first and fired after the loop, because a callback may call Play or Stop
  // and so change the channels being walked.
  std::vector<AnimationEvent> fired;
  for (Channel& c : channels_) {
    const AnimationClip& clip = *c.entry->clip;
    float from = c.time;
    c.time += dt;
    if (!clip.loop && c.time >= clip.length) {
      // Held exactly at the end: at 0.95 of a 1 second clip, a step of 0.1 gives 1, not 1.05.
      c.time = clip.length;
      c.ending = true;
    }
    clip.EventsBetween(from, c.time, c.fresh, [&](const AnimationEvent& e) { fired.push_back(e); });
    c.fresh = false;
    c.weight = Clamp01(c.weight + c.fadeRate * dt);
    if (c.fadeRate > 0.0f && c.weight >= 1.0f) c.fadeRate = 0;
  }
  for (const AnimationEvent& e : fired)
    if (onEvent_) onEvent_(e);
}

void ClipPlayer::Evaluate(std::vector<PropertyValue>& out) const {
  out.clear();
  std::vector<float> weights;
  for (const Channel& c : channels_) {
    if (c.weight <= 0.0f) continue;
    const AnimationClip& clip = *c.entry->clip;
    float t = clip.LocalTime(c.time);
    for (const PropertyCurve& curve : clip.curves) {
      // Clips share a slot when target and property both match, so each property appears once in
      // the output.
      size_t i = 0;
      while (i < out.size() && (out[i].curve->target != curve.target || out[i].curve->property != curve.property)) ++i;
      if (i == out.size()) {
        out.push_back({&curve, Vec4(0.0f)});
        weights.push_back(0.0f);
      }
      weights[i] += c.weight;
      // A running mean over the clips that have this property. With weights 0.25 and 0.75 the
      // first value is taken whole (0.25 / 0.25), then the second pulls it 0.75 of the way. A
      // property found in one clip only gets that clip's full value, even in mid-fade.
      out[i].value += (curve.track.Sample(t) - out[i].value) * (c.weight / weights[i]);
    }
  }
}

}  // namespace dusk
