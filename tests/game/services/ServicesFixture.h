#pragma once
// A fresh world per test with the services installed on fakes: the game side records what the advertisement flows
// ask of it, the bus listener the loading mask, and the sink keeps what it is sent. The game's own task queue and timer
// host run as in the game.

#include <gtest/gtest.h>

#include <cmath>
#include <mutex>
#include <string>
#include <vector>

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/SourceTree.h"
#include "engine/platform/Settings.h"
#include "engine/scene/World.h"
#include "game/core/EventDispatcher.h"
#include "game/core/GameLauncher.h"
#include "game/core/GameLoader.h"
#include "game/core/VornDispatcher.h"
#include "game/data/Texts.h"
#include "game/data/UserData.h"
#include "game/services/AdsGame.h"
#include "game/services/ServiceSink.h"

namespace duskline::test {

class FakeGame final : public AdsGame {
 public:
  int Diamonds() const override { return diamonds; }
  bool IsNewUser() const override { return newUser; }
  int LoginTimes() const override { return loginTimes; }
  bool NetworkReachable() const override { return true; }
  bool MusicEnabled() const override { return musicOn; }
  void SetMusicVolume(float v) override { volume = v; }
  void ShowMessage(std::string_view key) override { messages.emplace_back(key); }
  void VideoPause() override {
    paused = true;
    dusk::World::Get().SetTimeScale(0);
  }
  void VideoResume() override {
    paused = false;
    dusk::World::Get().SetTimeScale(1);
  }
  void PreloadAds() override { ++preloads; }

  int diamonds = 40, loginTimes = 2;
  bool newUser = false;
  bool musicOn = true;
  float volume = 1;
  bool paused = false;
  int preloads = 0;
  std::vector<std::string> messages;
};

class RecordingSink final : public ServiceSink {
 public:
  void Send(std::string_view service, std::string_view event, const dusk::Json& params) override {
    std::lock_guard guard(lock);
    sent.push_back({std::string(service), std::string(event), params});
  }
  std::string Call(std::string_view target, std::string_view method, const dusk::Json& args) override {
    std::lock_guard guard(lock);
    calls.push_back({std::string(target), std::string(method), args});
    return "";
  }
  /// Events of one service, by name.
  std::vector<std::string> Events(std::string_view service) {
    std::vector<std::string> names;
    for (const Line& l : sent)
      if (l.who == service) names.push_back(l.what);
    return names;
  }
  const dusk::Json* Last(std::string_view service, std::string_view event) {
    for (auto it = sent.rbegin(); it != sent.rend(); ++it)
      if (it->who == service && it->what == event) return &it->json;
    return nullptr;
  }

  struct Line {
    std::string who, what;
    dusk::Json json;
  };
  std::mutex lock;
  std::vector<Line> sent, calls;
};

class ServicesFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    // A loader here only hosts routines and the pause: the game's start-up is not under test.
    GameLauncher::IsAwaked = GameLauncher::IsStarted = true;
    dusk::SetAssetRoot(dusk::source_tree::AssetsDir());  // The loader reads the translation tables.
    settings.adUnits = {"8092716350498127/3071849527", "8092716350498127/5093477260", "builtin-banner"};
    settings.serviceKeys["Analytics"] = dusk::Secret("ANALYTICSKEY0000TEST");
    settings.serviceKeys["Attribution"] = dusk::Secret("AttributionKeyTest0000");
    before_ = Services();
    Services() = ServiceHost{&game, nullptr, &sink, &settings};
    dusk::log::SetObserver([this](dusk::LogLevel level, std::string_view line) {
      std::lock_guard guard(logLock);
      if (level != dusk::LogLevel::Info) logged.emplace_back(line);
    });
    UserData::AdditionalLevel = 12;
    EventDispatcher::AddEventListener(Texts::EventShowLoading, EventListener(&OnLoading));
    loading = false;  // as the mask a test before left up would read otherwise
    w.Create("Loader").AddComponent<GameLoader>();
    VornDispatcher::Instance();
  }
  void TearDown() override {
    dusk::log::SetObserver({});
    dusk::World::Reset();
    GameLauncher::IsAwaked = GameLauncher::IsStarted = false;  // the next test's start runs
    // The services are this fixture's members: a later test must not call through them.
    Services() = before_;
  }
  /// Frames of real time; scaled time follows the time scale.
  void Frames(int n, float seconds = 0.05f) {
    for (int i = 0; i < n; ++i) w.Step(seconds);
  }
  void Seconds(float seconds, float frame = 0.05f) { Frames(static_cast<int>(std::lround(seconds / frame)), frame); }
  bool Logged(std::string_view part) {
    std::lock_guard guard(logLock);
    for (const std::string& line : logged)
      if (line.find(part) != std::string::npos) return true;
    return false;
  }

  static void OnLoading(bool show) { loading = show; }
  static inline bool loading = false;  ///< The busy mask, as the bus last set it.

  dusk::World& w = dusk::World::Get();
  FakeGame game;
  RecordingSink sink;
  dusk::Settings settings;
  std::mutex logLock;
  std::vector<std::string> logged;  ///< Warnings, errors and exceptions.
  ServiceHost before_;
};

}  // namespace duskline::test
