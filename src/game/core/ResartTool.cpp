#include "game/core/ResartTool.h"

#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/platform/Host.h"
#include "game/core/GameLauncher.h"
#include "game/data/UserData.h"
#include "game/data/UserDataLinks.h"
#include "game/services/ServiceSink.h"

namespace duskline::ResartTool {
namespace {

constexpr int kNewTaskClearTask = 0x10008000;  ///< The activity's new-task and clear-task flags together.
constexpr std::string_view kProcess = "android.os.Process";

dusk::Json Args(std::initializer_list<dusk::Json> items) { return dusk::Json(dusk::Json::Array(items)); }

}  // namespace

void ResartApp() {
  if (ServiceSink* sink = Services().sink) {
    // The current activity (the player's currentActivity) relaunches its own package and finishes; the process then
    // ends itself.
    sink->Call(ServiceSink::kActivity, "getPackageManager", Args({}));
    sink->Call(ServiceSink::kActivity, "getLaunchIntentForPackage", Args({}));
    sink->Call(ServiceSink::kActivity, "setFlags", Args({kNewTaskClearTask}));
    sink->Call(ServiceSink::kActivity, "startActivity", Args({}));
    sink->Call(ServiceSink::kActivity, "finish", Args({}));
    const std::string pid = sink->Call(kProcess, "myPid", Args({}));
    sink->Call(kProcess, "killProcess", Args({pid}));
  }
  dusk::log::Info("Restarting the application");
  std::string error;
  // A machine that takes the restart for later (a tool that runs the game in its own process) answers true.
  if (GameLauncher::Machine().Restart(
          [] {
            if (UserData::links.PayOwedRewards) UserData::links.PayOwedRewards();
            UserData::CloseStore();
          },
          &error))
    return;
  throw std::runtime_error("the application could not restart: " + error);
}

}  // namespace duskline::ResartTool
