/*
 * Turns clip JSON into tracks and samples them as bone transforms and root movement. The asset
 * loader hands the JSON to Parse, which fills the tracks through ReadKeys and then calls Finish;
 * sampling relies on Finish, which closes loops, prepares the tracks and notes where the hips
 * start. With root motion on, the hips' ground movement and yaw are split off: SampleBone holds
 * them at their start values, while RootAt and RootDelta give out what was removed. Both sides
 * share the start values, so a change to one has to be matched in the other.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>

#include "engine/animation/JsonReader.h"
#include "engine/base/Files.h"

namespace dusk {

namespace {

constexpr std::string_view kRootBone = "Hips";

/// Reads a list of keys; `valueKey` picks which member of each key feeds this track ("rot", "pos", "v", ...).
bool ReadKeys(const JsonReader& reader, const Json& keys, std::string_view where, std::string_view valueKey,
              const Key& defaultKey, Track& track, int* dimension) {
  for (size_t i = 0; i < keys.Size(); ++i) {
    const Json& k = keys[i];
    std::string at = std::string(where) + "[" + std::to_string(i) + "]";
    const Json* value = k.Find(valueKey);
    // A key feeds only the tracks it names: one with just "t" and "rot" adds nothing to the
    // position and scale tracks, which are read from the same list.
    if (!value) continue;
    Key key = defaultKey;
    if (!reader.Number(k, "t", at, key.time, true)) return false;
    std::string ease;
    if (!reader.String(k, "ease", at, ease)) return false;
    if (!ease.empty() && !ParseKeyEase(ease, key)) return reader.Fail(at, "unknown ease \"" + ease + "\"");
    int count = 0;
    if (!reader.Values(*value, at, key.value, count)) return false;
    if (valueKey == "scale" && count == 1)
      key.value = Vec4(key.value.x, key.value.x, key.value.x, 0);
    else if (dimension && *dimension && count != *dimension)
      return reader.Fail(at, "changes the number of values");
    else if (!dimension && count != 3)
      return reader.Fail(at, "\"" + std::string(valueKey) + "\" needs three numbers");
    if (dimension) *dimension = count;
    if (!track.keys.empty() && key.time <= track.keys.back().time) return reader.Fail(at, "keys must grow in time");
    track.keys.push_back(key);
  }
  return true;
}

/// A looping track ends where it began, one length later, unless its last key already sits at the end.
void CloseLoop(Track& track, float length) {
  if (track.keys.empty()) return;
  // The closing key repeats the first one a length later: with length 1 and keys at 0.2 and 0.8,
  // one is added at 1.2. Hips whose keys stop short of the end are therefore led back to their
  // start, so a looping clip that is to travel needs a key at `length`.
  if (track.keys.back().time < length) {
    Key end = track.keys.front();
    end.time = track.keys.front().time + length;
    track.keys.push_back(end);
  }
  track.cyclic = true;
}

}  // namespace

// The second motion is given in the frame the first one ends in, so its position is turned by this
// yaw before it is added: after a turn of 90 degrees, a metre forward in `next` lands sideways.
RootMotion RootMotion::Then(const RootMotion& next) const {
  return {position + Euler(0, yaw, 0) * next.position, yaw + next.yaw};
}

// A motion followed by its inverse is zero: Then turns the inverse's position by `yaw`, which
// cancels the turn by -yaw made here.
RootMotion RootMotion::Inverse() const { return {-(Euler(0, -yaw, 0) * position), -yaw}; }

bool AnimationClip::Parse(const Json& json, std::string name, AnimationClip& out, std::string* error) {
  JsonReader reader(error);
  // The old contents go first, so a failed parse leaves whatever was read so far, not the previous
  // clip.
  out = AnimationClip();
  out.name = std::move(name);
  if (!reader.Members(json, "", {"comment", "length", "loop", "rootMotion", "ease", "bones", "events", "curves"}))
    return false;
  if (!reader.Number(json, "length", "", out.length, true) || !reader.Bool(json, "loop", "", out.loop) ||
      !reader.Bool(json, "rootMotion", "", out.rootMotion))
    return false;
  // The negated test refuses NaN as well as zero and below. RootDelta and EventsBetween divide by
  // the length.
  if (!(out.length > 0.0f)) return reader.Fail("length", "must be above zero");
  Key defaultKey;
  std::string ease;
  if (!reader.String(json, "ease", "", ease)) return false;
  if (!ease.empty() && !ParseKeyEase(ease, defaultKey)) return reader.Fail("ease", "unknown ease \"" + ease + "\"");
  Key stepKey;
  stepKey.shape = KeyShape::Step;

  if (const Json* bones = json.Find("bones")) {
    if (!bones->IsObject()) return reader.Fail("bones", "must map bone names to keys");
    for (const auto& [bone, keys] : bones->Members()) {
      std::string where = "bones." + bone;
      if (!keys.IsArray()) return reader.Fail(where, "must be a list of keys");
      for (size_t i = 0; i < keys.Size(); ++i)
        if (!reader.Members(keys[i], where + "[" + std::to_string(i) + "]", {"t", "rot", "pos", "scale", "ease"}))
          return false;
      BoneCurves curves{bone, {}, {}, {}};
      if (!ReadKeys(reader, keys, where, "rot", defaultKey, curves.rotation, nullptr) ||
          !ReadKeys(reader, keys, where, "pos", defaultKey, curves.position, nullptr))
        return false;
      int scaleDimension = 3;
      if (!ReadKeys(reader, keys, where, "scale", defaultKey, curves.scale, &scaleDimension)) return false;
      out.bones.push_back(std::move(curves));
    }
  }
  const Json* events = nullptr;
  if (!reader.List(json, "events", "", events)) return false;
  if (events) {
    for (size_t i = 0; i < events->Size(); ++i) {
      const Json& e = (*events)[i];
      std::string where = "events[" + std::to_string(i) + "]";
      AnimationEvent event;
      if (!reader.Members(e, where, {"t", "function", "arg"}) || !reader.Number(e, "t", where, event.time, true) ||
          !reader.String(e, "function", where, event.function, true))
        return false;
      if (event.time < 0.0f || event.time > out.length) return reader.Fail(where, "lies outside the clip");
      if (const Json* arg = e.Find("arg")) event.argument = *arg;
      out.events.push_back(std::move(event));
    }
  }
  if (const Json* curves = json.Find("curves")) {
    if (!curves->IsObject()) return reader.Fail("curves", "must map \"Object:property\" to keys");
    for (const auto& [path, keys] : curves->Members()) {
      std::string where = "curves." + path;
      if (!keys.IsArray()) return reader.Fail(where, "must be a list of keys");
      size_t colon = path.find(':');
      // Splits at the first colon. The property may not be empty but the target may: ":alpha" is
      // the alpha of the animated object itself.
      if (colon == std::string::npos || colon + 1 == path.size())
        return reader.Fail(where, "needs the form \"Object:property\"");
      // Dimension 0 lets the first key set the number of values; a later key with another number
      // is refused.
      PropertyCurve curve{path.substr(0, colon), path.substr(colon + 1), 0, {}};
      for (size_t i = 0; i < keys.Size(); ++i)
        if (!reader.Members(keys[i], where + "[" + std::to_string(i) + "]", {"t", "v", "ease"})) return false;
      if (!ReadKeys(reader, keys, where, "v", curve.property == "active" ? stepKey : defaultKey, curve.track,
                    &curve.dimension))
        return false;
      if (curve.track.Empty()) return reader.Fail(where, "has no keys");
      out.curves.push_back(std::move(curve));
    }
  }
  out.Finish();
  if (out.rootMotion && out.rootCurves_ < 0) return reader.Fail("rootMotion", "needs keys on the Hips");
  return true;
}

Asset<AnimationClip> AnimationClip::Load(std::string_view path, std::string* error) {
  return Asset<AnimationClip>::Load(path, error);
}

void AnimationClip::RegisterLoader() {
  AssetCache::SetLoader(typeid(AnimationClip),
                        [](const std::string& path, std::string& error) -> std::shared_ptr<void> {
                          Json json;
                          if (!ReadJsonAsset(path, json, error)) return nullptr;
                          auto clip = std::make_shared<AnimationClip>();
                          std::string reason;
                          // The clip is named after the last part of its path, "Walk" for
                          // "Animations/Zombie/Walk". With no slash, npos + 1 wraps to 0 and the
                          // whole path is the name.
                          if (Parse(json, path.substr(path.rfind('/') + 1), *clip, &reason)) return clip;
                          error = path + ": " + reason;
                          return nullptr;
                        });
}

void AnimationClip::Finish() {
  // Stable, so events at the same time fire in the order they were written.
  std::stable_sort(events.begin(), events.end(),
                   [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
  if (loop) {
    for (BoneCurves& b : bones) {
      CloseLoop(b.rotation, length);
      CloseLoop(b.position, length);
      CloseLoop(b.scale, length);
    }
    for (PropertyCurve& c : curves) CloseLoop(c.track, length);
  }
  // Comes after the loops are closed, so that Prepare sees the added keys, and before the hips are
  // sampled below.
  for (BoneCurves& b : bones) {
    b.rotation.Prepare();
    b.position.Prepare();
    b.scale.Prepare();
  }
  for (PropertyCurve& c : curves) c.track.Prepare();
  rootCurves_ = rootMotion ? FindBone(kRootBone) : -1;
  if (rootCurves_ >= 0) {
    rootStart_ = bones[rootCurves_].position.Sample(0.0f);
    rootYawStart_ = bones[rootCurves_].rotation.Sample(0.0f);
  }
}

float AnimationClip::LocalTime(float time) const { return loop ? Repeat(time, length) : Clamp(time, 0.0f, length); }

int AnimationClip::FindBone(std::string_view bone) const {
  for (size_t i = 0; i < bones.size(); ++i)
    if (bones[i].bone == bone) return static_cast<int>(i);
  return -1;
}

BoneTransform AnimationClip::SampleBone(int index, float localTime, const BoneTransform& rest) const {
  const BoneCurves& c = bones[index];
  BoneTransform out = rest;
  if (!c.position.Empty()) out.position = Vec3(c.position.Sample(localTime));
  if (!c.scale.Empty()) out.scale = Vec3(c.scale.Sample(localTime));
  if (!c.rotation.Empty()) {
    Vec3 euler(c.rotation.Sample(localTime));
    // RootDelta hands this turn out, so leaving it in the pose as well would apply it twice.
    if (index == rootCurves_) euler.y = rootYawStart_.y;
    out.rotation = Euler(euler);
  }
  if (index == rootCurves_ && !c.position.Empty()) {
    // Only the ground plane is held still; y keeps its keyed value, so the hips still rise and
    // fall.
    out.position.x = rootStart_.x;
    out.position.z = rootStart_.z;
  }
  return out;
}

// Movement from the clip's start to a local time. It needs a valid rootCurves_, which RootDelta
// checks first; a channel without keys contributes nothing.
RootMotion AnimationClip::RootAt(float localTime) const {
  const BoneCurves& c = bones[rootCurves_];
  Vec4 p = c.position.Empty() ? rootStart_ : c.position.Sample(localTime);
  float yaw = c.rotation.Empty() ? 0.0f : c.rotation.Sample(localTime).y - rootYawStart_.y;
  return {{p.x - rootStart_.x, 0.0f, p.z - rootStart_.z}, yaw};
}

RootMotion AnimationClip::RootDelta(float from, float to) const {
  if (rootCurves_ < 0 || from == to) return {};
  if (to < from) return RootDelta(to, from).Inverse();
  // Undoing the motion up to `a` puts the motion up to `b` into the frame the root had at `a`.
  auto within = [this](float a, float b) { return RootAt(a).Inverse().Then(RootAt(b)); };
  if (!loop) return within(Clamp(from, 0.0f, length), Clamp(to, 0.0f, length));
  // With length 2, from 1.5 to 5 spans cycles 0 to 2, with a = 1.5 and b = 1: the last 0.5 seconds
  // of cycle 0, all of cycle 1, then 1 second of cycle 2.
  int firstCycle = FloorToInt(from / length), lastCycle = FloorToInt(to / length);
  float a = Repeat(from, length), b = to - static_cast<float>(lastCycle) * length;
  if (firstCycle == lastCycle) return within(a, b);
  RootMotion cycle = RootAt(length);
  RootMotion total = within(a, length);
  // The second bound lets a huge time step end soon: at most 63 whole cycles are added.
  for (int k = firstCycle + 1; k < lastCycle && k < firstCycle + 64; ++k) total = total.Then(cycle);
  return total.Then(RootAt(b));
}

}  // namespace dusk
