/*
 * Sends named events to the two analytics services and, for header events, also to the app's
 * activity. Values travel to the services as text but keep their types in the activity's JSON. The
 * header is file-wide state that SetEventHeader replaces and later header events read.
 */
#include "game/services/GameHelperAnalytics.h"

#include <fmt/format.h>

#include "engine/base/Json.h"
#include "game/services/AdsWrapper.h"
#include "game/services/ServiceSink.h"

namespace duskline {

class EventJson {
 public:
  static dusk::Json Of(const EventValue& v) {
    // The cases follow the order of the variant's alternatives, here and in Text; reordering those
    // would misread values. Index 0, the absent value, becomes null.
    switch (v.value_.index()) {
      case 1: return dusk::Json(std::get<int64_t>(v.value_));
      case 2: return dusk::Json(std::get<double>(v.value_));
      case 3: return dusk::Json(std::get<std::string>(v.value_));
      default: return dusk::Json();
    }
  }
};

std::string EventValue::Text() const {
  switch (value_.index()) {
    case 1: return std::to_string(std::get<int64_t>(value_));
    // A float was widened to double, so 0.1f comes out as 0.10000000149011612.
    case 2: return fmt::format("{}", std::get<double>(value_));
    case 3: return std::get<std::string>(value_);
    default: return "";
  }
}

namespace GameHelper {
namespace {

// The progress header sent with every "vq_" event.
int _lev = 0;
int _scene_id = 0;
int _scene_lev = 0;
int _max_scene_lev = 0;
int _score = 0;
int _max_score_id = 0;

void ToServices(std::string_view eventName, const dusk::Json& params) {
  ServiceSink* sink = Services().sink;
  if (!sink) return;  // before start-up installs one, events are dropped
  sink->Send(ServiceSink::kGameAnalytics, eventName, params);
  sink->Send(ServiceSink::kAnalytics, eventName, params);
}

}  // namespace

void LogEvent(std::string_view eventName, const EventPairs& kvs) {
  if (kvs.empty()) {
    ToServices(eventName, nullptr);
    return;
  }
  // Pairs that are all absent still send an empty object, unlike no pairs at all.
  dusk::Json parameters = dusk::Json::MakeObject();
  for (const EventPair& p : kvs)
    if (p.value.Present()) parameters[p.key] = p.value.Text();
  ToServices(eventName, parameters);
}

void LogEventWithHeader(std::string_view eventName, const EventPairs& kvs) {
  dusk::Json infos;
  infos["lev"] = _lev;
  infos["scene_id"] = _scene_id;
  infos["scene_lev"] = _scene_lev;
  infos["max_scene_lev"] = _max_scene_lev;
  infos["max_score_id"] = _max_score_id;
  infos["score"] = _score;
  dusk::Json parameters = dusk::Json::MakeObject();
  for (const EventPair& p : kvs) {
    // A pair named like a header field replaces it here, while the loop below lets the header win:
    // with a header lev of 5 and a pair lev of 9, the activity gets 9 and the services get 5.
    infos[p.key] = EventJson::Of(p.value);
    if (p.value.Present()) parameters[p.key] = p.value.Text();
  }
  dusk::Json text = kvs.empty() ? dusk::Json() : dusk::Json(infos.Dump());
  AdsWrapper::LogEvent(std::string(eventName), text);
  for (auto [key, value] : {std::pair{"lev", _lev}, {"scene_id", _scene_id}, {"scene_lev", _scene_lev}})
    if (value >= 0) parameters[key] = std::to_string(value);
  ToServices(eventName, parameters);
}

// All six are int, and score stands before the two maxima, so swapped arguments compile unnoticed.
void SetEventHeader(int level, int scene_id, int scene_lev, int score, int max_scene_lev, int max_score_id) {
  _lev = level;
  _scene_id = scene_id;
  _scene_lev = scene_lev;
  _score = score;
  _max_scene_lev = max_scene_lev;
  _max_score_id = max_score_id;
  AdsWrapper::SetCustomHeader(level, scene_id, scene_lev);
}

}  // namespace GameHelper
}  // namespace duskline
