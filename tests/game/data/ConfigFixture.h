#pragma once
// The remote configuration against a real HTTP server on 127.0.0.1 run on a thread of the test: a scratch data
// folder, a scratch preference store, a virtual calendar, and the constants put back after each test.

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "CompiledInConfig.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/platform/Clock.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/scene/World.h"
#include "game/core/GameHelper.h"
#include "game/data/GameConfigUpdate.h"
#include "game/data/StaticDatas.h"
#include "game/data/UserData.h"
#include "support/LoopbackHttpServer.h"

namespace duskline::test {

using ConfigServer = dusk::test::LoopbackHttpServer;

class ConfigFixture : public ::testing::Test {
 protected:
  static constexpr const char* kFile = "init_a20230504_7_GP.dat";  ///< With version "7".

  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "duskline-config-XXXXXX").string();
    ASSERT_TRUE(mkdtemp(pattern.data()));
    folder_ = pattern;
    setenv("XDG_DATA_HOME", folder_.c_str(), 1);
    std::string error;
    prefs = dusk::PreferenceStore::Open(folder_ + "/store", &error);
    ASSERT_TRUE(prefs) << error;
    UserData::UseStore(prefs.get());
    UserData::UseClock(&clock);
    restore_ = CompiledInConfig();
    dusk::log::SetObserver([this](dusk::LogLevel level, std::string_view line) {
      std::lock_guard guard(logLock_);
      if (level != dusk::LogLevel::Info) logged.emplace_back(line);
    });
    ConfigHost& host = ConfigServices();
    host.server = server.Address();
    host.configVersion = [this] { return version; };
    host.timeoutSeconds = 5;
  }

  void TearDown() override {
    dusk::World::Reset();
    dusk::log::SetObserver({});
    ConfigServices() = {};
    UserData::UseStore(nullptr);
    UserData::UseClock(nullptr);
    ResetConstants();
    GameConfigUpdate::IsStarted = false;
    GameConfigUpdate::lastConfig.reset();
    prefs.reset();
    unsetenv("XDG_DATA_HOME");
    std::filesystem::remove_all(folder_);
  }

  /// The constants back at their compiled-in values, as in a new process.
  void ResetConstants() { GameConfigUpdate::DoUpdateConfig(restore_, false); }

  /// One start of the game: a fresh process as far as the configuration knows, then the component is created.
  GameConfigUpdate* Start() {
    dusk::World::Reset();
    GameConfigUpdate::IsStarted = false;
    GameConfigUpdate::lastConfig.reset();
    return dusk::World::Get().Create("GameConfigUpdate").AddComponent<GameConfigUpdate>();
  }

  /// Frames until the request is over or `limit` seconds pass; the longest frame is kept.
  void RunUntilFetched(GameConfigUpdate* update, double limit = 5) {
    auto start = std::chrono::steady_clock::now();
    auto elapsed = [&] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(); };
    do {
      double before = elapsed();
      dusk::World::Get().Step(0.016f);
      longestFrame = std::max(longestFrame, elapsed() - before);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    } while (update->Fetching() && elapsed() < limit);
    waited = elapsed();
  }

  /// The text of the cached copy as written, or empty when there is none.
  std::string CachedText() const { return dusk::ReadFile(GameHelper::DataPath() + kFile).value_or(""); }
  void WriteCache(const std::string& json) { GameHelper::detail::WriteUserDataText(kFile, json); }

  bool Logged(std::string_view part) {
    std::lock_guard guard(logLock_);
    for (const std::string& line : logged)
      if (line.find(part) != std::string::npos) return true;
    return false;
  }

  ConfigServer server;
  dusk::VirtualClock clock{1798502400.0};  ///< 2026-12-29 00:00 UTC.
  std::unique_ptr<dusk::PreferenceStore> prefs;
  std::string version = "7";
  std::vector<std::string> logged;  ///< Warnings, errors and exceptions.
  double longestFrame = 0;          ///< s
  double waited = 0;                ///< s

 private:
  std::string folder_;
  GameConfig restore_;
  std::mutex logLock_;
};

}  // namespace duskline::test
