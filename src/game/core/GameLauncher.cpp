/*
 * Carries the start-up through two guarded steps and passes application events on to the services.
 * SetUp loads the tables before it builds anything that depends on them; Start then reports the
 * launch, subscribes the advertisement handlers and sets the frame rate. The static flags make a
 * repeated call harmless when a later loader runs, and EndRun clears them together with the state
 * they guard. PreloadAds works apart from both, as a routine stepped by the loader.
 */
#include "game/core/GameLauncher.h"

#include <exception>

#include "engine/base/Log.h"
#include "engine/platform/Host.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Routine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "game/battle/BattleManager.h"
#include "game/core/Extensions.h"
#include "game/core/GameLoader.h"
#include "game/data/GameConfigUpdate.h"
#include "game/data/GameDataManager.h"
#include "game/data/StaticDatas.h"
#include "game/data/UserData.h"
#include "game/services/AdsWrapper.h"
#include "game/services/GameHelperAnalytics.h"
#include "game/services/InterstitialCallbacks.h"
#include "game/services/LocalNotifications.h"
#include "game/services/Quollix.h"
#include "game/services/ShakeManager.h"

namespace duskline {
namespace {

// The default host is owned and the replacement is borrowed. Keeping them in two variables lets
// UseMachine(nullptr) return to the default without rebuilding it, and leaves the replacement's
// lifetime to its caller.
std::unique_ptr<dusk::Host> ownMachine;
dusk::Host* machine = nullptr;

// Waits in real time, so a paused game does not hold it up, then asks for the advertisements in
// turn. An exception from one request skips those after it and is logged instead of leaving the
// routine. A skipped interstitial or banner keeps its flag clear, so the next PreloadAds can still
// ask for it.
dusk::Routine Preload() {
  co_await dusk::RealSeconds(0.5f);
  GameLauncher& launcher = GameLauncher::Instance();
  try {
    // A load replaces the video the wrapper holds, so none while one plays: its close would never come and the game
    // would stay paused behind its card.
    const AdsWrapper* playing = AdsWrapper::Instance();
    if (!playing || !playing->isRewardPlaying) Quollix::Agent().loadRewardedVideo();
    if (!launcher.preloadedInsterstitial && StaticDatas::IsInsterstitial) {
      // Set before the request, so a request that throws is not repeated in this run.
      launcher.preloadedInsterstitial = true;
      Quollix::Agent().loadInterstitial();
      dusk::log::Info("PreloadedInsterstitial");
    }
    if (!launcher.preloadBanner && StaticDatas::IsBanner) {
      launcher.preloadBanner = true;
      if (AdsWrapper* wrapper = AdsWrapper::Instance()) wrapper->LoadExpressBannerAd();
      dusk::log::Info("PreloadBanner");
    }
  } catch (const std::exception& e) {
    dusk::log::Exception("PreloadAds: {}", e.what());
  }
}

}  // namespace

GameLauncher& GameLauncher::Instance() {
  static GameLauncher launcher;  // Kept to the end of the process, like the tables it set up.
  return launcher;
}

dusk::Host& GameLauncher::Machine() {
  if (machine) return *machine;
  if (!ownMachine) ownMachine = dusk::Host::Create();
  return *ownMachine;
}

void GameLauncher::UseMachine(dusk::Host* host) { machine = host; }

GameLauncher::GameLauncher() = default;
// The body runs while battleManager_ is still alive, so the comparison is with a valid address. A
// manager that someone else has made current is left alone.
GameLauncher::~GameLauncher() {
  if (BattleManager::Current == battleManager_.get()) BattleManager::Current = nullptr;
}

bool GameLauncher::SetUp(const std::vector<dusk::Asset<dusk::Template>>* templates) {
  // A repeated call reports the outcome of the first: true after a good set-up, false while
  // StartError holds its reason. The flag below is raised before the tables load, so a failed load
  // is not tried again until EndRun.
  if (IsAwaked) return StartError.empty();
  IsAwaked = true;
  if (!GameDataManager::InitDatas(StartError)) {
    dusk::log::Error("The game cannot start: {}", StartError);
    return false;
  }
  battleManager_ = std::make_unique<BattleManager>();
  // Made current before the templates are instantiated, so that components created there already
  // find it.
  BattleManager::Current = battleManager_.get();
  if (templates)
    for (const dusk::Asset<dusk::Template>& t : *templates) {
      if (!t) continue;
      // Made once per process, so they outlive a reload of the first scene.
      dusk::SceneObject& made = t->Instantiate();
      dusk::World::Get().KeepAcrossLoads(made);
    }
  Machine().KeepAwake(true);
  // Looks the host up at each pulse instead of capturing it, so a later UseMachine takes effect
  // for vibration too.
  ShakeManager::SetPulse([](dusk::Haptic strength) { Machine().Vibrate(strength); });
  UserData::Start();
  return true;
}

void GameLauncher::Start() {
  // Does not look at StartError itself: the loader checks it first and leaves this call out after
  // a failed set-up.
  if (IsStarted) return;
  IsStarted = true;
  GameHelper::LogEventWithHeader("vq_module_conversion", {{"module_id", "1"}, {"module_name", "初始化"}});
  GameHelper::LogEventWithHeader("vq_log_in");
  InterstitialCallbacks::Subscribe();
  if (notifications_) notifications_->PreregisterNotificaton();
  if (dusk::Engine* engine = dusk::Engine::Current()) engine->SetTargetFrameRate(StaticDatas::targetFrameRate);
}

void GameLauncher::OnApplicationPause(bool paused) { Quollix::Agent().onApplicationPause(paused); }

void GameLauncher::OnApplicationFocus(bool focused) {
  if (notifications_) notifications_->OnApplicationFocus(focused);
}

void GameLauncher::OnApplicationQuit() {
  dusk::log::Info("Application ending after {} seconds", dusk::GameTime().time);
}

void GameLauncher::OnLoaderDestroyed() { dusk::log::Info("onDestroy"); }

void GameLauncher::PreloadAds() {
  // The routine needs a living component to step it, and the loader is that component; before it
  // exists, or once it is gone, the request is dropped with a warning.
  GameLoader* loader = GameLoader::Instance();
  if (!loader) {
    dusk::log::Warning("PreloadAds: no loader to wait on");
    return;
  }
  loader->StartRoutine(Preload());
}

void GameLauncher::EndRun() {
  IsAwaked = IsStarted = false;
  // The next run loads its tables and applies its cached configuration as a new process would.
  GameDataManager::Clear();
  GameConfigUpdate::IsStarted = false;
  GameConfigUpdate::lastConfig.reset();
  StartError.clear();
  preloadedInsterstitial = preloadBanner = false;
  // Has to come before the reset: afterwards get() would be null, the comparison would miss the
  // old manager, and Current would be left pointing at freed memory.
  if (BattleManager::Current == battleManager_.get()) BattleManager::Current = nullptr;
  battleManager_.reset();
}

void GameLauncher::UseNotificationCenter(NotificationCenter* center) {
  // The old reminders go first, since they refer to a schedule the caller may be about to destroy.
  // The host passes nullptr for this reason before it releases its platform services.
  notifications_.reset();
  if (!center) return;
  notifications_ = std::make_unique<LocalNotifications>(
      *center, [] { return UserData::LastEarningCycleTime; },
      [](std::string_view key) { return Extensions::ToLocale(key); });
}

}  // namespace duskline
