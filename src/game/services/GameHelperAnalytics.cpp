#include "game/services/GameHelperAnalytics.h"

#include <fmt/format.h>

#include "engine/base/Json.h"
#include "game/services/AdsWrapper.h"
#include "game/services/ServiceSink.h"

namespace duskline {

class EventJson {
 public:
  static dusk::Json Of(const EventValue& v) {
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
    case 2: return fmt::format("{}", std::get<double>(value_));
    case 3: return std::get<std::string>(value_);
    default: return "";
  }
}

namespace GameHelper {
namespace {

struct Header {
  int lev = 0;
  int scene_id = 0;
  int scene_lev = 0;
  int max_scene_lev = 0;
  int score = 0;
  int max_score_id = 0;
};
Header header;

void ToServices(std::string_view eventName, const dusk::Json& params) {
  ServiceSink& sink = *Services().sink;
  sink.Send(ServiceSink::kGameAnalytics, eventName, params);
  sink.Send(ServiceSink::kAnalytics, eventName, params);
}

}  // namespace

void LogEvent(std::string_view eventName, const EventPairs& kvs) {
  if (kvs.empty()) {
    ToServices(eventName, nullptr);
    return;
  }
  dusk::Json parameters = dusk::Json::MakeObject();
  for (const EventPair& p : kvs)
    if (p.value.Present()) parameters[p.key] = p.value.Text();
  ToServices(eventName, parameters);
}

void LogEventWithHeader(std::string_view eventName, const EventPairs& kvs) {
  dusk::Json infos;
  infos["lev"] = header.lev;
  infos["scene_id"] = header.scene_id;
  infos["scene_lev"] = header.scene_lev;
  infos["max_scene_lev"] = header.max_scene_lev;
  infos["max_score_id"] = header.max_score_id;
  infos["score"] = header.score;
  dusk::Json parameters = dusk::Json::MakeObject();
  for (const EventPair& p : kvs) {
    infos[p.key] = EventJson::Of(p.value);
    if (p.value.Present()) parameters[p.key] = p.value.Text();
  }
  dusk::Json text = kvs.empty() ? dusk::Json() : dusk::Json(infos.Dump());
  AdsWrapper::LogEvent(std::string(eventName), text);
  for (auto [key, value] :
       {std::pair{"lev", header.lev}, {"scene_id", header.scene_id}, {"scene_lev", header.scene_lev}})
    if (value >= 0) parameters[key] = std::to_string(value);
  ToServices(eventName, parameters);
}

void SetEventHeader(int level, int scene_id, int scene_lev, int score, int max_scene_lev, int max_score_id) {
  header = {level, scene_id, scene_lev, max_scene_lev, score, max_score_id};
  AdsWrapper::SetCustomHeader(level, scene_id, scene_lev);
}

}  // namespace GameHelper
}  // namespace duskline
