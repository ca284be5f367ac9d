#include "dev/GameParts.h"

#include <memory>
#include <string>

#include "app/demo/Register.h"
#include "engine/base/Log.h"
#include "engine/runtime/Engine.h"
#include "game/Game.h"
#include "game/core/GameLauncher.h"
#include "game/core/GameLauncherHost.h"

namespace dusk::dev {
namespace {

std::unique_ptr<duskline::GameLauncherHost> launch;

}  // namespace

void StartGameParts(uint64_t seed) {
  duskline::StartGame(seed);
  // Each engine of the tool is a run of its own, as a new process would be. A run closes its host when its engine
  // quits; one that never reached its loader cannot be closed once its world is gone, so it is let go.
  if (launch && !launch->Closed()) static_cast<void>(launch.release());
  launch.reset();
  duskline::GameLauncher::Instance().EndRun();
  launch = std::make_unique<duskline::GameLauncherHost>();
  std::string error;
  Engine* engine = Engine::Current();
  if (!engine || !launch->Open(engine->DataFolder(), error)) log::Error("the game did not start: {}", error);
  RegisterDemo();  // Stands in for the battle until the game's own code arrives.
}

duskline::GameLauncherHost* GameLaunch() { return launch.get(); }

}  // namespace dusk::dev
