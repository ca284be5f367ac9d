#pragma once
// Small game tables, a preference store in a scratch folder and a clock that moves only when told. The store can
// be closed and opened again, as between two starts.

#include <filesystem>
#include <memory>
#include <string>

#include "../core/ScratchFolder.h"
#include "DataFixture.h"
#include "engine/base/Log.h"
#include "engine/platform/Clock.h"
#include "engine/platform/PreferenceStore.h"
#include "game/data/UserData.h"
#include "game/data/UserDataLinks.h"
#include "game/services/ServiceSink.h"

namespace duskline::test {

/// Keeps the names of the analytics events the profile sends.
class EventNames final : public ServiceSink {
 public:
  void Send(std::string_view service, std::string_view event, const dusk::Json&) override {
    if (service == kAnalytics) names.emplace_back(event);
  }
  std::string Call(std::string_view, std::string_view, const dusk::Json&) override { return ""; }
  std::vector<std::string> names;
};

class ProfileFixture : public DataFixture {
 protected:
  /// 2026-06-15 10:30:00 local time.
  dusk::VirtualClock clock{1781519400.0};
  std::unique_ptr<dusk::PreferenceStore> store;
  std::vector<std::string> warnings;
  EventNames events;
  ServiceSink* sinkBefore_ = nullptr;  ///< Restored at the end: a later test must not call through `events`.

  void SetUp() override {
    DataFixture::SetUp();
    tables["Actors"] = R"({"101": {"Id": 101, "WeaponId": 1001}, "102": {"Id": 102, "WeaponId": 1023},
                           "201": {"Id": 201}, "301": {"Id": 301, "IsBoss": true}})";
    tables["BigMapData"] =
        R"([{"Id": 1, "WaveCount": 5}, {"Id": 2, "WaveCount": 8}, {"Id": 3, "WaveCount": 8, "Infinity": true}])";
    tables["Weapons"] = R"([{"ID": 1001, "ReloadDuration": 2}, {"ID": 1023, "ReloadDuration": 2},
                            {"ID": 1012, "ReloadDuration": 2}, {"ID": 1053, "ReloadDuration": 2},
                            {"ID": 1002, "ReloadDuration": 2}])";
    tables["WeaponLvUp"] = R"({"1001": [{"LV": 1, "Reload": 1}, {"LV": 2, "Reload": 1}, {"LV": 3, "Reload": 1}],
                               "1023": [{"LV": 1, "Reload": 1}], "1012": [{"LV": 1, "Reload": 1}]})";
    tables["TalentInfo"] = R"([{"TalentType": 0, "Id": 1}, {"TalentType": 0, "Id": 2}, {"TalentType": 1, "Id": 10}])";
    tables["QuestsStaticData"] = R"([{"Id": 1}, {"Id": 2}])";
    tables["RescueInfo"] = R"({"111": {"Id": 111, "ActorId": 201, "NumberPerLevel": 3, "MaxLevel": 5,
                                        "MaxLevelReward": {"Type": 0, "Count": 100}}})";
    dusk::log::SetObserver([this](dusk::LogLevel level, std::string_view line) {
      if (level == dusk::LogLevel::Warning) warnings.emplace_back(line);
    });
    UserData::UseClock(&clock);
    sinkBefore_ = Services().sink;
    Services().sink = &events;
    UserData::DeviceLanguageCode = [this] { return deviceLanguage; };
    storeFolder_ = ScratchFolder("duskline-profile");
    std::filesystem::remove_all(storeFolder_);
    ASSERT_TRUE(Load()) << error;
    Reopen();
  }

  void TearDown() override {
    UserData::UseStore(nullptr);
    store.reset();
    UserData::UseClock(nullptr);
    UserData::DeviceLanguageCode = {};
    UserData::links = {};
    Services().sink = sinkBefore_;
    dusk::log::SetObserver({});
    std::filesystem::remove_all(storeFolder_);
    DataFixture::TearDown();
  }

  /// Closes the store (flushing it) and opens it again.
  void Reopen() {
    UserData::UseStore(nullptr);
    store.reset();
    std::string openError;
    store = dusk::PreferenceStore::Open(storeFolder_.string(), &openError);
    ASSERT_TRUE(store) << openError;
    UserData::UseStore(store.get());
  }

  /// A start: the store reopened, then the profile loaded from it.
  void Restart() {
    Reopen();
    UserData::LoadUserData();
  }

  bool Warned(std::string_view part) const {
    for (const std::string& line : warnings)
      if (line.find(part) != std::string::npos) return true;
    return false;
  }

  int deviceLanguage = 40;

 private:
  std::filesystem::path storeFolder_;
};

}  // namespace duskline::test
