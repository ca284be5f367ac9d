/*
 * Carries a configuration from cache and server into the constants. `OnCreated` applies the cached
 * file first, because that copy decides whether a fetch is due, then `UpdateGameConfig` starts the
 * request. `OnFrame` polls it, and a successful body reaches `HandleBody`, which parses, caches,
 * applies and finally stores the date, stopping at the first step that fails. `ConfigServices`
 * must be filled in before the component is created, and `lastConfig` holds what was applied last.
 */
#include "game/data/GameConfigUpdate.h"

#include <algorithm>
#include <cctype>
#include <exception>

#include "engine/base/Log.h"
#include "engine/platform/Clock.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/World.h"
#include "game/core/GameHelper.h"
#include "game/data/GameDataManager.h"
#include "game/data/UserData.h"
#include "game/services/ServiceSink.h"

namespace duskline {
namespace {

// An empty version passes, so having none causes no warning; "1.2_b" passes, "a/b" does not.
bool IsSafeVersion(const std::string& version) {
  return std::all_of(version.begin(), version.end(), [](char c) {
    // The cast is needed because `std::isalnum` is undefined for negative values, which a plain
    // char can hold for non-ASCII bytes.
    return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '_' || c == '-';
  });
}

}  // namespace

ConfigHost& ConfigServices() {
  static ConfigHost host;
  return host;
}

// An installed `configVersion` wins even when it returns an empty string; the sink is asked only
// when none is installed.
std::string GameConfigUpdate::GetConfigVersion() {
  const ConfigHost& host = ConfigServices();
  std::string version;
  if (host.configVersion)
    version = host.configVersion();
  else if (ServiceSink* sink = Services().sink)
    version = sink->Call(ServiceSink::kActivity, "getConfigVersion", dusk::Json(dusk::Json::Array{"cfg_ver", "A"}));
  if (IsSafeVersion(version)) return version;
  dusk::log::Warning(
      "GameConfigUpdate: the configuration version {} is not letters, digits, '.', '_' and '-'; none used",
      dusk::Json(version).Dump());
  return {};
}

// Names both the cached file and the remote one. Version "1.2" and channel "GP" end the name in
// "_1.2_GP.dat", no version in "_GP.dat". A new version therefore starts without a cached copy.
std::string GameConfigUpdate::GetConfigFileName() {
  std::string version = GetConfigVersion();
  std::string name = configFileName;
  if (!version.empty()) name += "_" + version;
  return name + "_" + GameDataManager::channel + ".dat";
}

void GameConfigUpdate::DoReadGameConfig() {
  std::string name = GetConfigFileName();
  dusk::log::Info("use config :{}", name);
  std::optional<dusk::Json> json;
  // A read that throws is stopped here, so `OnCreated` still goes on to the fetch.
  try {
    json = GameHelper::detail::ReadUserDataJson(name);
  } catch (const std::exception& e) {
    dusk::log::Warning("DoReadGameConfig:{}", e.what());
    return;
  }
  if (!json) return;
  std::string error;
  std::optional<GameConfig> config = ReadGameConfig(*json, ConfigRead::Replace, &error);
  if (!config) {
    dusk::log::Warning("DoReadGameConfig:{}: {}", name, error);
    return;
  }
  // Applied before the move, which would leave `config` without its contents.
  DoUpdateConfig(*config, false);
  lastConfig = std::move(config);
}

void GameConfigUpdate::OnCreated() {
  if (IsStarted) return;
  IsStarted = true;
  dusk::World::Get().KeepAcrossLoads(Owner());
  DoReadGameConfig();
  std::string today;
  // Without a cached copy, or with one that updates at every start, `today` stays empty, and no
  // date is compared or stored.
  if (lastConfig && !lastConfig->IsUpdateEvery) {
    today = UserData::Clock().Today().ShortDate();
    dusk::PreferenceStore* prefs = UserData::Store();
    std::string stored = prefs ? prefs->GetString(updateDateKey) : std::string();
    // A missing store or date reads as empty and leads to a fetch.
    if (!stored.empty() && stored == today) return;
  }
  UpdateGameConfig(today);
}

void GameConfigUpdate::UpdateGameConfig(const std::string& today) {
  std::string file = GetConfigFileName();
  dusk::log::Info("use config :{}", file);
  // Trailing slashes are cut from a copy because `kRequestPath` begins with one; a server of
  // slashes alone counts as unset.
  std::string server = ConfigServices().server;
  while (!server.empty() && server.back() == '/') server.pop_back();
  if (server.empty()) {
    dusk::log::Info("GameConfigUpdate: no configuration server is set; nothing is fetched");
    return;
  }
  if (Fetching()) return;
  // `file` and `today` are captured by value, as the answer arrives after this call has returned.
  // The body is cached under the name it was requested by.
  GetRequest(server + kRequestPath + file,
             [this, file, today](const std::string& body) { HandleBody(file, today, body); });
}

void GameConfigUpdate::GetRequest(const std::string& uri, std::function<void(const std::string& body)> handler) {
  if (!http_) http_ = dusk::Http::Create();
  // The request belongs to this component: destroying it drops the request, so the callback never outlives it.
  http_->Get(uri, ConfigServices().timeoutSeconds,
             [name = uri.substr(uri.rfind('/') + 1), handler = std::move(handler)](const dusk::HttpResult& result) {
               // An unanswered request, an answer with a failure status and a success are told
               // apart; only the last reaches `handler`.
               if (!result.answered)
                 dusk::log::Warning("{}: Error: {}", name, result.error);
               else if (!result.Succeeded())
                 dusk::log::Warning("{}: Unknow Error: {}", name, result.status);
               else
                 handler(result.body);
             });
}

bool GameConfigUpdate::Fetching() const { return http_ && http_->Pending() > 0; }

void GameConfigUpdate::OnFrame() {
  if (http_) http_->Poll();
}

void GameConfigUpdate::OnApplicationQuit() {
  if (http_) http_->CancelAll();
}

void GameConfigUpdate::OnDestroyed() { http_.reset(); }

void GameConfigUpdate::HandleBody(const std::string& file, const std::string& today, const std::string& body) {
  // An empty body is dropped silently, and the cached copy stays.
  if (body.empty()) return;
  std::string error;
  std::optional<GameConfig> config = ReadGameConfig(std::string_view(body), ConfigRead::AddToDefaults, &error);
  if (!config) {
    dusk::log::Exception("{}: not a configuration: {}", file, error);
    return;
  }
  // A copy that could not be kept ends the handling like an unreadable one: applied now but not cached, with the
  // date stored, the next start of the day would take the old copy and fetch nothing.
  if (!GameHelper::WriteUserDataServiceRequest(file, *config)) {
    dusk::log::Exception("{}: the configuration could not be cached; nothing is applied or stored", file);
    return;
  }
  // When false, the new copy waits in the cache and `lastConfig` still describes the constants in
  // force.
  if (config->IsUpdateNow) {
    DoUpdateConfig(*config, true);
    lastConfig = std::move(config);
  }
  // The date is stored even when nothing was applied. If this download is the first to turn
  // `IsUpdateEvery` off, `today` is still empty, so the next start fetches once more and only then
  // stores a date.
  if (dusk::PreferenceStore* prefs = UserData::Store(); prefs && !today.empty()) prefs->SetString(updateDateKey, today);
}

void RegisterGameConfig() {
  // Before the loader, whose set-up loads the tables and the profile that read the constants.
  dusk::ComponentTypes::Add<GameConfigUpdate>("GameConfigUpdate", -1100);
}

}  // namespace duskline
