/*
 * Ties the launcher's steps to the component's life and merges two causes of pause into one time
 * scale. Creation does the set-up and the first frame does the start, each giving way when the
 * tables failed to load. The pause methods only change their own flag and leave the effect to
 * CheckPaused, so their order does not matter.
 */
#include "game/core/GameLoader.h"

#include "engine/base/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "game/battle/GameWorld.h"
#include "game/core/GameLauncher.h"
#include "game/data/GameDataManager.h"
#include "game/data/StaticDatas.h"

namespace duskline {
namespace {

void MakeEach(const std::vector<dusk::Asset<dusk::Template>>& templates) {
  for (const dusk::Asset<dusk::Template>& t : templates)
    if (t) t->Instantiate();
}

}  // namespace

void GameLoader::OnCreated() {
  // Set first, so that objects made during the set-up can already reach the loader.
  _instance = this;
  GameDataManager::InitLanguages();
  // The configuration's component applies its cached copy when it is created; the tables read the constants.
  if (dusk::SceneObject* config = ConfigObject.Get(); config && !config->ActiveSelf()) config->SetActive(true);
  // After a failed set-up the delayed and debug objects are not made, since they could rely on
  // tables that did not load.
  if (!GameLauncher::Instance().SetUp(&InitObjects)) return;
  MakeEach(delayObjects);
  if (StaticDatas::LoadDebugObjects) MakeEach(debugObjects);
  // The engine's input tracks one touch only, so there is no multi-touch to switch off.
}

void GameLoader::OnStart() {
  // Leaving OnCreated early does not cancel this callback, so the failure is checked again here.
  if (!GameLauncher::StartError.empty()) return;
  GameLauncher::Instance().Start();
}

// Unscaled, because the pause sets the time scale to 0 and would stop the clock.
void GameLoader::OnFrame() { GameTime += dusk::GameTime().unscaledDeltaTime; }

void GameLoader::GamePause() {
  isGamePaused = true;
  CheckPaused();
}

void GameLoader::GameResume() {
  isGamePaused = false;
  CheckPaused();
}

void GameLoader::VideoPause() {
  isVideoPaused = true;
  CheckPaused();
}

void GameLoader::VideoResume() {
  isVideoPaused = false;
  CheckPaused();
}

void GameLoader::CheckPaused() {
  // The game runs only when both flags are clear. If a video opens over a paused game, VideoResume
  // leaves isGamePaused set and the scale stays 0 until GameResume.
  bool paused = isGamePaused || isVideoPaused;
  dusk::World::Get().SetTimeScale(paused ? 0.0f : 1.0f);
  if (GameWorld* world = GameWorld::Instance()) world->IsSuspended = paused;
}

void GameLoader::OnApplicationPause(bool paused) { GameLauncher::Instance().OnApplicationPause(paused); }

void GameLoader::OnApplicationFocus(bool focused) { GameLauncher::Instance().OnApplicationFocus(focused); }

void GameLoader::OnApplicationQuit() { GameLauncher::Instance().OnApplicationQuit(); }

void GameLoader::OnDestroyed() {
  GameLauncher::Instance().OnLoaderDestroyed();
  // A newer loader may have taken the place already; its reference must survive the old one's end.
  if (_instance == this) _instance.Reset();
}

}  // namespace duskline
