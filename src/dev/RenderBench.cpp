// The `render` bench: a battle on the first zone with 20 zombies of the map's own waves in view, the player firing
// and the HUD up, drawn at 720 x 1280 by the software rasteriser. The frames are timed whole and the drawing's share
// apart; the counts are those of the busiest frame, with the shadow pass's share (included) and the interface's
// draw calls (added) also apart. CPU time a frame is given too, of the whole process (the rasteriser's threads
// included) and of the main thread, whose sending of the draws is the drawing's share: a loaded machine stretches
// the frames far more than it changes these.

#include <algorithm>
#include <chrono>
#include <cmath>

#include "dev/Benches.h"
#include "dev/Driver.h"
#include "dev/Process.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/components/RenderSystem.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/World.h"
#include "engine/ui/UiSystem.h"

namespace dusk::dev {
namespace {

constexpr IVec2 kScreen{720, 1280};
constexpr int kZombies = 20;  ///< In view.
constexpr int kMostAlive = 40;
constexpr int kFps = 30;
constexpr int kApproachSeconds = 40;  ///< At most, for the zombies to walk into view.
constexpr int kMeasuredFrames = 90;
constexpr int kBriefFrames = 3;
constexpr float kSpread = 2.0f;                    ///< m either side of a spawn point.
constexpr int kFirst = -1000000, kLast = 1000000;  ///< Orders around all other work of a stage.
constexpr double kFpsBudget = 30, kDrawCallBudget = 150, kTriangleBudget = 50000, kRssBudgetMb = 270;

}  // namespace

bool RenderBench(const BenchOptions& options, Json& figures, std::string& error) {
  BenchGame game(kScreen);
  if (!game.Start(error) || !game.EnterBattle(error)) return false;
  game.HoldWaves();
  game.KeepPlayerStanding();
  // The crowd walks in from the zone's spawn points, undrawn, until 20 are on screen; those that leave the view
  // (round the cover, past the edges) are made up by more from the spawn points, up to twice as many alive.
  const auto keepInView = [&](int perFrame) {
    const int missing = std::max(0, kZombies - game.EnemiesInView());
    game.TopUpEnemies(std::min(game.LivingEnemies() + missing, kMostAlive), perFrame, kSpread);
  };
  for (int frame = 0; frame < kApproachSeconds * kFps; ++frame) {
    keepInView(kZombies);
    game.FiringFrame(false);
    if (game.EnemiesInView() >= kZombies || (options.brief && frame >= kBriefFrames)) break;
  }

  // The drawing's share of the frame: from before the first piece of work at the draw stage to after the last.
  double drawStart = 0, drawMs = 0, sendStart = 0, sendCpuMs = 0;
  bool measuring = false;
  const int before = World::Get().AddStage(
      Stage::Draw,
      [&] {
        drawStart = NowMs();
        sendStart = ThreadCpuMs();
      },
      kFirst);
  const int after = World::Get().AddStage(
      Stage::Draw,
      [&] {
        if (measuring) sendCpuMs += ThreadCpuMs() - sendStart;
        RenderWorld::Finish();
        if (measuring) drawMs += NowMs() - drawStart;
      },
      kLast);
  const int frames = options.brief ? kBriefFrames : kMeasuredFrames;
  double seconds = 0;
  int drawCalls = 0, uiDrawCalls = 0, shadowDrawCalls = 0, triangles = 0, shadowTriangles = 0, fewestInView = kZombies,
      seen = 0;
  measuring = true;
  const double processCpuStart = ProcessCpuMs(), mainCpuStart = ThreadCpuMs();
  for (int frame = 0; frame < frames; ++frame) {
    keepInView(1);
    const double start = NowMs();
    game.FiringFrame(true);
    RenderWorld::Finish();
    seconds += (NowMs() - start) / 1000.0;
    const RenderStats& stats = RenderSystem::Get().Stats();
    const int ui = UiSystem::Get().DrawCalls();
    if (stats.drawCalls + ui > drawCalls) {
      drawCalls = stats.drawCalls + ui;
      uiDrawCalls = ui;
      shadowDrawCalls = stats.shadowDrawCalls;
    }
    shadowTriangles = std::max(shadowTriangles, stats.shadowTriangles);
    triangles = std::max(triangles, stats.triangles);
    const int now = game.EnemiesInView();
    fewestInView = std::min(fewestInView, now);
    seen += now;
  }
  const double processCpuMs = ProcessCpuMs() - processCpuStart, mainCpuMs = ThreadCpuMs() - mainCpuStart;
  World::Get().RemoveStage(before);
  World::Get().RemoveStage(after);
  if (!options.shot.empty() && !game.GetDriver().GetEngine().Screenshot(options.shot, &error)) return false;
  figures["fps"] = std::round(frames / seconds * 10.0) / 10.0;
  figures["draw_ms"] = RoundedMs(drawMs / frames);
  figures["cpu_ms"] = RoundedMs(processCpuMs / frames);
  figures["main_cpu_ms"] = RoundedMs(mainCpuMs / frames);
  figures["draw_cpu_ms"] = RoundedMs(sendCpuMs / frames);
  figures["draw_calls"] = drawCalls;
  figures["ui_draw_calls"] = uiDrawCalls;
  figures["shadow_draw_calls"] = shadowDrawCalls;
  figures["triangles"] = triangles;
  figures["shadow_triangles"] = shadowTriangles;
  figures["rss_mb"] = ResidentMegabytes();
  figures["enemies_in_view"] = std::round(seen * 10.0 / frames) / 10.0;
  figures["fewest_in_view"] = fewestInView;
  figures["living"] = game.LivingEnemies();
  figures["frames"] = frames;
  figures["shots"] = game.Shots();
  figures["budget_fps"] = kFpsBudget;
  figures["budget_draw_calls"] = kDrawCallBudget;
  figures["budget_triangles"] = kTriangleBudget;
  figures["budget_rss_mb"] = kRssBudgetMb;
  game.ReportErrors(figures);
  return true;
}

}  // namespace dusk::dev
