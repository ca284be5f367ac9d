// The `render` bench: the first zone of Main Street with the pistol in hand and 20 zombies walking in view, drawn at
// 720 x 1280, everything in the frame counted. It has no HUD yet; the game's battle replaces it once it exists.

#include <chrono>
#include <cmath>

#include "app/demo/Register.h"
#include "dev/Benches.h"
#include "dev/GameParts.h"
#include "dev/Process.h"
#include "dev/TemporaryFolder.h"
#include "engine/base/Log.h"
#include "engine/math/Random.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/components/RenderSystem.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

namespace dusk::dev {
namespace {

constexpr IVec2 kScreen{720, 1280};
constexpr int kZombies = 20;
constexpr int kWarmUpFrames = 10;
constexpr int kMeasuredFrames = 90;
constexpr float kFrame = 1.0f / 30.0f;             ///< Seconds of virtual time a frame.
constexpr int kFirst = -1000000, kLast = 1000000;  ///< Orders around all other work of a stage.

/// The zone's own zombie and copies of it down the lane, walking toward the cover.
bool AddCrowd(std::string& error) {
  SceneObject* first = World::Get().Find("Zombie");
  if (!first) {
    error = "the zone has no zombie to copy";
    return false;
  }
  Random random(20);
  for (int i = 1; i < kZombies; ++i) {
    const Vec3 at{random.Range(-4.0f, 4.0f), 0, 9.0f + static_cast<float>(i) * 1.1f};
    World::Get().Clone(*first, nullptr, at, Euler(0, 180 + random.Range(-20.0f, 20.0f), 0));
  }
  return true;
}

bool RenderBench(Json& figures, std::string& error) {
  int logged = 0;
  log::SetObserver([&](LogLevel level, std::string_view) {
    if (level == LogLevel::Error || level == LogLevel::Exception) ++logged;
  });
  TemporaryFolder data;
  EngineOptions options;
  options.dataFolder = data.Path();
  options.offscreen = true;
  options.virtualClock = true;
  options.size = kScreen;
  bool ok = false;
  {
    Engine engine(options);
    ok = engine.Start(error);
    if (ok) {
      engine.SetScriptedInput(true);
      StartGameParts(1);
      if (!StartDemo()) error = "the first zone of Main Street did not start";
      ok = error.empty() && AddCrowd(error);
    }
    if (ok) {
      World::Get().SetDrawEnabled(true);
      // The drawing's share of the frame: from before the first piece of work at the draw stage to after the last.
      std::chrono::steady_clock::time_point drawStart;
      double drawSeconds = 0;
      bool measuring = false;
      World::Get().AddStage(
          Stage::Draw, [&] { drawStart = std::chrono::steady_clock::now(); }, kFirst);
      World::Get().AddStage(
          Stage::Draw,
          [&] {
            RenderWorld::Finish();
            if (measuring)
              drawSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - drawStart).count();
          },
          kLast);
      double seconds = 0;
      for (int frame = 0; frame < kWarmUpFrames + kMeasuredFrames; ++frame) {
        measuring = frame >= kWarmUpFrames;
        const auto start = std::chrono::steady_clock::now();
        engine.Step(kFrame);
        RenderWorld::Finish();
        if (frame >= kWarmUpFrames)
          seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      }
      const RenderStats& stats = RenderSystem::Get().Stats();
      figures["fps"] = std::round(kMeasuredFrames / seconds * 10.0) / 10.0;
      figures["draw_ms"] = std::round(drawSeconds / kMeasuredFrames * 1e4) / 10.0;
      figures["draw_calls"] = stats.drawCalls;
      figures["triangles"] = stats.triangles;
      figures["rss_mb"] = ResidentMegabytes();
      figures["scene"] = "Main Street zone 1, the pistol, 20 walking zombies, no HUD";
    }
  }
  log::SetObserver({});
  if (ok && logged > 0) {
    error = std::to_string(logged) + " errors logged";
    ok = false;
  }
  return ok;
}

const bool kRegistered = [] {
  Benches::Get().Add({"render", RenderBench}, true);
  return true;
}();

}  // namespace
}  // namespace dusk::dev
