#pragma once
// A fresh world per test with the services installed on fakes: the game side records what the advertisement flows
// ask of it, the main-thread queue drains once per frame as the game's does, and the sink keeps what it is sent.

#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/platform/Settings.h"
#include "engine/scene/World.h"
#include "game/services/AdsGame.h"
#include "game/services/ServiceSink.h"

namespace duskline::test {

class FakeGame final : public AdsGame {
 public:
  void Post(Task task) override {
    std::lock_guard guard(lock);
    queue.push_back(std::move(task));
  }
  void Schedule(float seconds, Task task) override {
    timers.push_back({dusk::GameTime().time + seconds, std::move(task)});
  }
  /// The queue's drain of one frame: what is posted meanwhile waits for the next.
  void Drain() {
    std::vector<Task> now;
    {
      std::lock_guard guard(lock);
      now.swap(queue);
    }
    for (Task& t : now) t();
    for (size_t i = 0; i < timers.size();) {
      if (timers[i].due <= dusk::GameTime().time) {
        Task t = std::move(timers[i].task);
        timers.erase(timers.begin() + static_cast<long>(i));
        t();
      } else {
        ++i;
      }
    }
  }
  size_t Queued() {
    std::lock_guard guard(lock);
    return queue.size();
  }

  AdTuning Tuning() const override { return tuning; }
  int PlayerLevel() const override { return level; }
  int Diamonds() const override { return diamonds; }
  bool IsNewUser() const override { return newUser; }
  int LoginTimes() const override { return loginTimes; }
  int LevelSucceedTimes() const override { return levelSucceedTimes; }
  float TotalPlayDuration() const override { return playDuration; }
  void ResetAdCounters() override { levelSucceedTimes = 0, playDuration = 0; }
  bool NetworkReachable() const override { return true; }
  bool MusicEnabled() const override { return musicOn; }
  void SetMusicVolume(float v) override { volume = v; }
  void ShowLoading(bool show) override { loading = show; }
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

  AdTuning tuning;
  int level = 12, diamonds = 40, loginTimes = 2, levelSucceedTimes = 3;
  float playDuration = 45;
  bool newUser = false;
  bool musicOn = true;
  float volume = 1;
  bool loading = false;
  bool paused = false;
  int preloads = 0;
  std::vector<std::string> messages;

 private:
  struct Timer {
    float due;
    Task task;
  };
  std::mutex lock;
  std::vector<Task> queue;
  std::vector<Timer> timers;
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
    settings.adUnits = {"8092716350498127/3071849527", "8092716350498127/5093477260", "builtin-banner"};
    settings.serviceKeys["Analytics"] = dusk::Secret("ANALYTICSKEY0000TEST");
    settings.serviceKeys["Attribution"] = dusk::Secret("AttributionKeyTest0000");
    Services() = ServiceHost{&game, nullptr, &sink, &settings};
    dusk::log::SetObserver([this](dusk::LogLevel level, std::string_view line) {
      std::lock_guard guard(logLock);
      if (level != dusk::LogLevel::Info) logged.emplace_back(line);
    });
    drain = w.AddStage(
        dusk::Stage::Frame, [this] { game.Drain(); }, -100);
  }
  void TearDown() override {
    dusk::log::SetObserver({});
    w.RemoveStage(drain);
    dusk::World::Reset();
  }
  /// Frames of real time; scaled time follows the time scale.
  void Frames(int n, float seconds = 0.05f) {
    for (int i = 0; i < n; ++i) w.Step(seconds);
  }
  void Seconds(float seconds, float frame = 0.05f) { Frames(static_cast<int>(seconds / frame + 0.5f), frame); }
  bool Logged(std::string_view part) {
    std::lock_guard guard(logLock);
    for (const std::string& line : logged)
      if (line.find(part) != std::string::npos) return true;
    return false;
  }

  dusk::World& w = dusk::World::Get();
  FakeGame game;
  RecordingSink sink;
  dusk::Settings settings;
  std::mutex logLock;
  std::vector<std::string> logged;  ///< Warnings, errors and exceptions.
  int drain = -1;
};

}  // namespace duskline::test
