/*
 * Evaluates keyed curves: Sample finds the segment around a time and lets its starting key decide
 * whether to ease, hold or follow a cubic. The cubic needs a slope at both ends, taken from
 * Prepare's stored list when its size matches the keys, and otherwise worked out on the spot by
 * Slope. That size check does not notice edited values or times, which is why Prepare must run
 * again after a change.
 */
#include "engine/animation/Track.h"

#include <algorithm>

namespace dusk {

bool ParseKeyEase(std::string_view name, Key& key) {
  struct Name {
    std::string_view text;
    KeyShape shape;
    Ease ease;
  };
  static constexpr Name kNames[] = {
      {"linear", KeyShape::Eased, Ease::Linear},     {"in", KeyShape::Eased, Ease::InQuad},
      {"out", KeyShape::Eased, Ease::OutQuad},       {"inOut", KeyShape::Eased, Ease::InOutCubic},
      {"overshoot", KeyShape::Eased, Ease::OutBack}, {"anticipate", KeyShape::Eased, Ease::InBack},
      {"step", KeyShape::Step, Ease::Linear},        {"smooth", KeyShape::Smooth, Ease::Linear}};
  for (const Name& n : kNames) {
    if (n.text == name) {
      key.shape = n.shape;
      key.ease = n.ease;
      return true;
    }
  }
  return false;
}

void Track::Prepare() {
  slopes.clear();
  bool smooth = false;
  for (const Key& k : keys) smooth = smooth || k.shape == KeyShape::Smooth;
  if (!smooth) return;
  slopes.resize(keys.size());
  for (size_t k = 0; k < keys.size(); ++k) slopes[k] = Slope(k);
}

Vec4 Track::Slope(size_t k) const {
  // Across the seam a cycle may carry an offset (a walk's hips move on by one stride each cycle).
  const float period = keys.back().time - keys.front().time;
  const Vec4 drift = keys.back().value - keys.front().value;
  Vec4 before, after;
  float tBefore, tAfter;
  if (k > 0) {
    before = keys[k - 1].value, tBefore = keys[k - 1].time;
  } else if (cyclic && keys.size() > 2) {
    // With cyclic keys 0, 3, 4 at times 0, 0.5, 1, drift is 4 and period 1, so the key before the
    // first is -1 at -0.5. The slope is (3 + 1) / 1 = 4, and the last key gets 4 as well, so the
    // seam has no kink.
    before = keys[keys.size() - 2].value - drift, tBefore = keys[keys.size() - 2].time - period;
  } else {
    // An open end stands in for its missing neighbour, which gives a one-sided slope.
    before = keys[k].value, tBefore = keys[k].time;
  }
  if (k + 1 < keys.size()) {
    after = keys[k + 1].value, tAfter = keys[k + 1].time;
  } else if (cyclic && keys.size() > 2) {
    after = keys[1].value + drift, tAfter = keys[1].time + period;
  } else {
    after = keys[k].value, tAfter = keys[k].time;
  }
  const float dt = tAfter - tBefore;
  return dt > 0.0f ? (after - before) / dt : Vec4(0.0f);
}

Vec4 Track::Sample(float time) const {
  if (keys.empty()) return Vec4(0.0f);
  if (time <= keys.front().time) return keys.front().value;
  if (time >= keys.back().time) return keys.back().value;
  // The early returns leave only times strictly between the first and last key, so both `i` and `i
  // + 1` exist. Of several keys at the same time the last one starts the segment, which makes a
  // clean jump.
  auto next = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Key& k) { return t < k.time; });
  size_t i = static_cast<size_t>(next - keys.begin()) - 1;
  const Key& a = keys[i];
  const Key& b = keys[i + 1];
  float span = b.time - a.time;
  float t = span > 0.0f ? (time - a.time) / span : 1.0f;
  if (a.shape == KeyShape::Step) return a.value;
  if (a.shape == KeyShape::Eased) return a.value + (b.value - a.value) * ApplyEase(a.ease, t);
  // Cubic Hermite with tangents from the neighbours (Catmull-Rom on uneven key times).
  const bool prepared = slopes.size() == keys.size();
  // Slopes are per second while `t` runs from 0 to 1, hence the factor `span`.
  Vec4 m0 = (prepared ? slopes[i] : Slope(i)) * span;
  Vec4 m1 = (prepared ? slopes[i + 1] : Slope(i + 1)) * span;
  float t2 = t * t, t3 = t2 * t;
  return a.value * (2 * t3 - 3 * t2 + 1) + m0 * (t3 - 2 * t2 + t) + b.value * (-2 * t3 + 3 * t2) + m1 * (t3 - t2);
}

}  // namespace dusk
