#pragma once
// A fresh world per test, with the log's lines kept for checks.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/Log.h"
#include "engine/scene/Asset.h"
#include "engine/scene/Ref.h"
#include "engine/scene/World.h"
#include "game/core/GameLauncher.h"
#include "game/core/GameRandom.h"
#include "game/hud/VisualRandom.h"

namespace duskline::test {

/// Runs a piece of a test inside the next frame, where destruction waits for the frame's end.
class DuringFrame final : public dusk::Component {
 public:
  std::function<void()> work;
  static void Describe(dusk::Schema<DuringFrame>&) {}

 protected:
  void OnFrame() override {
    if (auto w = std::exchange(work, nullptr)) w();
  }
};

class CoreFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    // A loader here only hosts routines and the pause: the game's start-up is not under test.
    GameLauncher::IsAwaked = GameLauncher::IsStarted = true;
    // The generators as a new process starts them: what a test sees does not hang on the tests run before it.
    GameRandom().Seed(1);
    VisualRandom().Seed(0x5eed1005);
    dusk::log::SetObserver([this](dusk::LogLevel level, std::string_view line) {
      if (level != dusk::LogLevel::Info) logged.emplace_back(line);
    });
  }
  void TearDown() override {
    dusk::log::SetObserver({});
    dusk::World::Reset();
    // A test that runs the start itself (the launcher's) finds it not yet run.
    GameLauncher::IsAwaked = GameLauncher::IsStarted = false;
    // Loaded templates hold their prototypes in the world just freed; the engine's end drops them the same way.
    dusk::AssetCache::Clear();
  }
  void Frames(int n, float seconds = 0.02f) {
    for (int i = 0; i < n; ++i) w.Step(seconds);
  }
  /// Runs `work` inside the next frame, as a tap or a game hook would.
  void InFrame(std::function<void()> work) {
    if (!runner_) runner_ = w.Create("Runner").AddComponent<DuringFrame>();
    runner_->work = std::move(work);
    Frames(1);
  }
  bool Logged(std::string_view part) const {
    for (const std::string& line : logged)
      if (line.find(part) != std::string::npos) return true;
    return false;
  }

  dusk::World& w = dusk::World::Get();
  std::vector<std::string> logged;  ///< Warnings, errors and exceptions.

 private:
  dusk::Ref<DuringFrame> runner_;
};

}  // namespace duskline::test
