// The game in the tool: its components everywhere, and, where the tool runs it, its start through the first scene's
// loader (a start hook of `drive`, so before the first command that needs the game); then the commands and keys that
// reach into its advertisement services: `ads ok|none|fail|offline` sets the built-in provider's behaviour; `video TAG`
// asks for a rewarded video as a panel does, and the keys `videoCalls` (its callbacks so far, in order), `paused`,
// `mask` and `messageBox` show what came of it; `tip` is the tip message on screen. The game runs on a machine of the
// tool's: a restart the game asks for relaunches the engine on the same data folder after the frame, as a new process
// would, and opened addresses and haptic pulses are counted instead of reaching the desktop (keys `restarts`, `opened`,
// `pulses`); the keys `music`, `voice`, `vibration` and `language` read the player's settings.

#include "dev/GameParts.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "dev/Driver.h"
#include "dev/Objects.h"
#include "dev/Registry.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/SourceTree.h"
#include "engine/platform/Host.h"
#include "engine/platform/Settings.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "game/Game.h"
#include "game/core/EventDispatcher.h"
#include "game/core/GameLauncher.h"
#include "game/core/GameLauncherHost.h"
#include "game/core/GameLoader.h"
#include "game/data/Texts.h"
#include "game/data/UserData.h"
#include "game/hud/HudWidgets.h"
#include "game/meta/GameMenu.h"
#include "game/meta/MessageBox.h"
#include "game/services/BuiltinAdProvider.h"
#include "game/services/GameHelperAds.h"
#include "game/services/PlatformServices.h"

namespace dusk::dev {
namespace {

std::unique_ptr<duskline::GameLauncherHost> launch;
std::vector<std::string> videoCalls;  ///< Of the last `video`.
bool maskShown = false;               ///< As the bus last set the busy mask.
int deaths = 0;                       ///< Of this run.
bool lostLastFrame = false;           ///< The game state was Lost after the last frame.

void OnShowLoading(bool show) { maskShown = show; }

/// The machine the game runs on in the tool. Its restart is taken for after the frame; the rest is counted.
class ToolMachine final : public Host {
 public:
  bool Restart(const std::function<void()>& beforeExec, std::string*) override {
    if (beforeExec) beforeExec();
    restartPending = true;
    return true;
  }
  bool OpenAddress(const std::string& url) override {
    opened = url;
    return true;
  }
  void KeepAwake(bool) override {}
  void Vibrate(Haptic) override { ++pulses; }
  Language DeviceLanguage() const override { return Real().DeviceLanguage(); }
  bool NetworkReachable() const override { return true; }

  bool restartPending = false;
  int restarts = 0;
  int pulses = 0;
  std::string opened;

 private:
  Host& Real() const {
    if (!real_) real_ = Host::Create();
    return *real_;
  }
  mutable std::unique_ptr<Host> real_;
};

ToolMachine machine;

std::string Joined(const std::vector<std::string>& words) {
  std::string text;
  for (const std::string& w : words) text += (text.empty() ? "" : ",") + w;
  return text;
}

const bool kRegistered = [] {
  Registry& r = Registry::Get();
  Command ads;
  ads.usage = "ads ok|none|fail|offline";
  ads.check = [](const Args& args) -> std::string {
    if (args.size() != 1) return "takes 1 argument";
    return duskline::BuiltinAdModeByName(args[0]) ? "" : "wants ok, none, fail or offline";
  };
  ads.run = [](Driver&, const Args& args, std::string& error) {
    duskline::BuiltinAdProvider* provider = launch ? launch->Ads() : nullptr;
    if (!provider) {
      error = "the game has no advertisement provider";
      return false;
    }
    provider->SetMode(*duskline::BuiltinAdModeByName(args[0]));
    return true;
  };
  r.AddCommand("ads", std::move(ads));

  Command video;
  video.usage = "video TAG";
  video.check = [](const Args& args) { return args.size() == 1 ? std::string() : std::string("takes 1 argument"); };
  video.run = [](Driver&, const Args& args, std::string&) {
    videoCalls.clear();
    duskline::GameHelper::PlayRewardVideo(
        [](const duskline::QuollixPlacement*) { videoCalls.push_back("reward"); }, [] { videoCalls.push_back("end"); },
        [](const duskline::QuollixError&) { videoCalls.push_back("fail"); }, args[0], 1);
    return true;
  };
  r.AddCommand("video", std::move(video));
  r.AddStartHook([](Driver&, std::string& error) { return LaunchGameParts(error); });
  r.AddFrameHook([](Driver& d) {
    if (!machine.restartPending) return;
    machine.restartPending = false;
    ++machine.restarts;
    log::Info("The game restarts");
    std::string error;
    if (!d.Relaunch(error)) log::Error("the game did not start again: {}", error);
  });
  r.AddStateKey("restarts", [](Driver&) -> std::optional<Json> { return Json(machine.restarts); });
  r.AddStateKey("pulses", [](Driver&) -> std::optional<Json> { return Json(machine.pulses); });
  r.AddStateKey("opened", [](Driver&) -> std::optional<Json> { return Json(machine.opened); });
  r.AddStateKey("music", [](Driver&) -> std::optional<Json> { return Json(duskline::UserData::EnableSound); });
  r.AddStateKey("voice", [](Driver&) -> std::optional<Json> { return Json(duskline::UserData::EnableVoice); });
  r.AddStateKey("vibration", [](Driver&) -> std::optional<Json> { return Json(duskline::UserData::EnableShake); });
  r.AddStateKey("language", [](Driver&) -> std::optional<Json> { return Json(duskline::UserData::CurrentLanguage); });
  r.AddFrameHook([](Driver&) {
    const duskline::GameMenu* menu = duskline::GameMenu::Instance();
    const bool lost = menu && menu->state == duskline::GameState::Lost;
    if (lost && !lostLastFrame) ++deaths;
    lostLastFrame = lost;
  });

  r.AddStateKey("videoCalls", [](Driver&) -> std::optional<Json> { return Json(Joined(videoCalls)); });
  r.AddStateKey("paused", [](Driver&) -> std::optional<Json> {
    const duskline::GameLoader* loader = duskline::GameLoader::Instance();
    if (!loader) return std::nullopt;
    return Json(loader->isGamePaused || loader->isVideoPaused || World::Get().GetTime().timeScale == 0);
  });
  r.AddStateKey("mask", [](Driver&) -> std::optional<Json> { return Json(maskShown); });
  r.AddStateKey("messageBox", [](Driver&) -> std::optional<Json> {
    SceneObject* object = World::Get().Find("MessageBox");
    const auto* box = object ? object->GetComponent<duskline::MessageBox>() : nullptr;
    if (!box) return std::nullopt;
    const SceneObject* panel = box->MessageBoxPanel.Get();
    const Text* content = box->TextContent.Get();
    return Json(panel && panel->ActiveInHierarchy() && content ? content->GetText() : std::string());
  });
  r.AddStateKey("tip", [](Driver&) -> std::optional<Json> {
    std::string shown;
    ForEachLiveObject([&](const SceneObject& o) {
      const auto* item = o.GetComponent<duskline::TipMessageItem>();
      const Text* content = item ? item->TextContent.Get() : nullptr;
      if (shown.empty() && content && o.ActiveInHierarchy()) shown = content->GetText();
    });
    return Json(shown);
  });
  return true;
}();

/// The settings of the assets in use; the project's own when those have none (a scratch folder of a test or a check).
std::string SettingsFile() {
  const std::string own = AssetRoot() + "/" + Settings::kFileName;
  return std::filesystem::exists(own) ? own : std::string(source_tree::AssetsDir()) + "/" + Settings::kFileName;
}

}  // namespace

void StartGameParts(uint64_t seed) {
  duskline::StartGame(seed);
  // Each engine of the tool is a run of its own, as a new process would be; the last run's host closed when its
  // engine quit. Its services are there for any scene that is loaded, the first one or another.
  launch.reset();
  duskline::GameLauncher::Instance().EndRun();
  duskline::GameLauncher::UseMachine(&machine);
  videoCalls.clear();
  maskShown = false;
  deaths = 0;
  lostLastFrame = false;
  const duskline::EventListener onMask(&OnShowLoading);
  duskline::EventDispatcher::RemoveEventListener(duskline::Texts::EventShowLoading, onMask);
  duskline::EventDispatcher::AddEventListener(duskline::Texts::EventShowLoading, onMask);
  Engine* engine = Engine::Current();
  if (!engine) return;
  launch = std::make_unique<duskline::GameLauncherHost>();
  std::string error;
  if (!launch->Install(engine->DataFolder(), SettingsFile(), error)) {
    log::Error("the game's services did not start: {}", error);
    launch.reset();
  }
}

bool LaunchGameParts(std::string& error) {
  if (launch && launch->Open(error)) return true;
  if (!launch) error = "the game's services did not start";
  return false;
}

duskline::GameLauncherHost* GameLaunch() { return launch.get(); }

int RunDeaths() { return deaths; }

std::optional<int> RunVideosWatched() {
  const duskline::BuiltinAdProvider* provider = launch ? launch->Ads() : nullptr;
  if (!provider) return std::nullopt;
  return provider->RewardsEarned();
}

}  // namespace dusk::dev
