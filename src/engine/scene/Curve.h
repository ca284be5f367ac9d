#pragma once
// A keyframed float curve, evaluated between its first and last key (held constant outside).
// In JSON: a list of keys [time, value] or [time, value, inTangent, outTangent]; missing tangents are smooth.

#include <vector>

#include "engine/base/Json.h"

namespace dusk {

class ReadContext;
struct WriteContext;

class Curve {
 public:
  struct Key {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
  };

  Curve() = default;
  explicit Curve(std::vector<Key> keys) : keys_(std::move(keys)) {}
  /// A straight line from (t0, v0) to (t1, v1).
  static Curve Linear(float t0, float v0, float t1, float v1);
  /// Keys without tangents, made smooth.
  static Curve Smooth(const std::vector<std::pair<float, float>>& points);

  float Evaluate(float time) const;
  const std::vector<Key>& Keys() const { return keys_; }
  bool Empty() const { return keys_.empty(); }
  float Duration() const { return keys_.empty() ? 0.0f : keys_.back().time - keys_.front().time; }

  static bool ReadJson(const Json& j, Curve& out, ReadContext& ctx);
  static Json WriteJson(const Curve& c, WriteContext& ctx);
  bool operator==(const Curve&) const = default;

 private:
  std::vector<Key> keys_;
};

inline bool operator==(const Curve::Key& a, const Curve::Key& b) {
  return a.time == b.time && a.value == b.value && a.inTangent == b.inTangent && a.outTangent == b.outTangent;
}

}  // namespace dusk
