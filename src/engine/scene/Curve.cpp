/*
 * Builds, evaluates and stores keyframed curves. Linear, Smooth and ReadJson all end in a list of
 * keys with tangents, which Evaluate blends; it relies on the keys being in time order, and
 * ReadJson refuses lists that are not.
 */
#include "engine/scene/Curve.h"

#include <algorithm>

#include "engine/scene/Schema.h"

namespace dusk {

Curve Curve::Linear(float t0, float v0, float t1, float v1) {
  float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0.0f;
  return Curve({{t0, v0, slope, slope}, {t1, v1, slope, slope}});
}

Curve Curve::Smooth(const std::vector<std::pair<float, float>>& points) {
  std::vector<Key> keys;
  for (auto& [t, v] : points) keys.push_back({t, v, 0, 0});
  for (size_t i = 0; i < keys.size(); ++i) {
    // The slope at a key is that of the line between its neighbours; an end key stands in for its
    // missing one. Points (0, 0), (1, 2), (2, 0) get slopes 2, 0 and -2.
    size_t a = i > 0 ? i - 1 : i, b = i + 1 < keys.size() ? i + 1 : i;
    float dt = keys[b].time - keys[a].time;
    float slope = dt != 0.0f ? (keys[b].value - keys[a].value) / dt : 0.0f;
    keys[i].inTangent = keys[i].outTangent = slope;
  }
  return Curve(std::move(keys));
}

float Curve::Evaluate(float time) const {
  if (keys_.empty()) return 0.0f;
  if (time <= keys_.front().time) return keys_.front().value;
  if (time >= keys_.back().time) return keys_.back().value;
  // Finds the first key later than `time`. The two returns above put `time` strictly inside the
  // curve, so that key exists and has one before it.
  auto it = std::upper_bound(keys_.begin(), keys_.end(), time, [](float t, const Key& k) { return t < k.time; });
  const Key& b = *it;
  const Key& a = *(it - 1);
  float dt = b.time - a.time;
  if (dt <= 0.0f) return b.value;
  float t = (time - a.time) / dt;
  float t2 = t * t, t3 = t2 * t;
  // Cubic Hermite between the two keys.
  float h00 = 2 * t3 - 3 * t2 + 1, h10 = t3 - 2 * t2 + t, h01 = -2 * t3 + 3 * t2, h11 = t3 - t2;
  // Tangents are value per unit of time, hence the factor dt. Between (0, 0) and (2, 4) with flat
  // tangents, time 1 gives t = 0.5, h01 = 0.5 and the value 2.
  return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

bool Curve::ReadJson(const Json& j, Curve& out, ReadContext& ctx) {
  const Json& list = j.IsObject() && j.Find("keys") ? *j.Find("keys") : j;
  if (!list.IsArray()) return ctx.Error("expected a list of curve keys"), false;
  std::vector<std::pair<float, float>> points;
  std::vector<Key> keys;
  bool tangents = true;
  for (const Json& k : list.Items()) {
    float v[4] = {0, 0, 0, 0};
    if (!k.IsArray() || (k.Size() != 2 && k.Size() != 4))
      return ctx.Error("a curve key is [time, value(, in, out)]"), false;
    for (size_t i = 0; i < k.Size(); ++i)
      if (!k[i].Get(v[i])) return ctx.Error("expected numbers in a curve key"), false;
    // One key without tangents is enough to have the whole list smoothed, dropping those the
    // others gave.
    tangents = tangents && k.Size() == 4;
    points.emplace_back(v[0], v[1]);
    keys.push_back({v[0], v[1], v[2], v[3]});
  }
  // Equal times pass: two keys at one time make a jump.
  for (size_t i = 1; i < keys.size(); ++i)
    if (keys[i].time < keys[i - 1].time) return ctx.Error("curve keys must be in time order"), false;
  out = tangents ? Curve(std::move(keys)) : Smooth(points);
  return true;
}

// Writes all four numbers for each key, so reading the list back keeps its tangents instead of
// smoothing them.
Json Curve::WriteJson(const Curve& c, WriteContext&) {
  Json list = Json::MakeArray();
  for (const Key& k : c.keys_) {
    Json key = Json::MakeArray();
    key.Push(FloatToJson(k.time));
    key.Push(FloatToJson(k.value));
    key.Push(FloatToJson(k.inTangent));
    key.Push(FloatToJson(k.outTangent));
    list.Push(std::move(key));
  }
  return list;
}

}  // namespace dusk
