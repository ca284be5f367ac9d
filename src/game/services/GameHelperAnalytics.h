#pragma once
// The analytics members of GameHelper. An event is a name and typed key/value pairs; a value may be absent. Plain
// events go to the two analytics services; header events ("vq_" names) also go to the app's activity as JSON text,
// with the player's progress header in front. Main thread only.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace duskline {

/// An event value: a number or a text, or absent.
class EventValue {
 public:
  EventValue() = default;
  EventValue(std::nullopt_t) {}
  EventValue(int v) : value_(static_cast<int64_t>(v)) {}
  EventValue(int64_t v) : value_(v) {}
  EventValue(float v) : value_(static_cast<double>(v)) {}
  EventValue(double v) : value_(v) {}
  EventValue(const char* v) : value_(std::string(v)) {}
  EventValue(std::string v) : value_(std::move(v)) {}
  EventValue(std::string_view v) : value_(std::string(v)) {}

  bool Present() const { return value_.index() != 0; }
  /// The text the services get: numbers in their shortest exact form.
  std::string Text() const;

 private:
  friend class EventJson;
  std::variant<std::monostate, int64_t, double, std::string> value_;
};

struct EventPair {
  std::string key;
  EventValue value;
};
using EventPairs = std::vector<EventPair>;

namespace GameHelper {

/// To both analytics services, every value as text (a repeated key keeps its last value). Absent values are left
/// out; no pairs sends no parameters at all.
void LogEvent(std::string_view eventName, const EventPairs& kvs = {});
/// To the activity as JSON: the header (lev, scene_id, scene_lev, max_scene_lev, max_score_id, score) and then the
/// pairs, absent values as null; no JSON at all without pairs. To both analytics services: the present values as
/// text, then lev, scene_id and scene_lev when they are 0 or more.
void LogEventWithHeader(std::string_view eventName, const EventPairs& kvs = {});
/// Keeps the header and hands level, scene id and scene level to the activity.
void SetEventHeader(int level, int scene_id, int scene_lev, int score, int max_scene_lev, int max_score_id);

}  // namespace GameHelper
}  // namespace duskline
