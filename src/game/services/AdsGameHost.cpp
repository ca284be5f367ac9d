/*
 * Answers the advertisement code's questions from the player's profile and the machine, and turns
 * its requests into calls on the game's audio, message box, loader and launcher. It keeps no state
 * of its own, so each answer is the value at the moment of the call.
 */
#include "game/services/AdsGameHost.h"

#include <string>

#include "engine/platform/Host.h"
#include "game/core/AudioController.h"
#include "game/core/EventDispatcher.h"
#include "game/core/GameLauncher.h"
#include "game/core/GameLoader.h"
#include "game/data/GameDataManager.h"
#include "game/data/Texts.h"
#include "game/data/UserData.h"
#include "game/meta/MessageBoxModel.h"

namespace duskline {

int AdsGameHost::Diamonds() const { return UserData::Diamond; }
bool AdsGameHost::IsNewUser() const { return UserData::IsNewUser; }
int AdsGameHost::LoginTimes() const { return UserData::LoginTimes; }
bool AdsGameHost::NetworkReachable() const { return GameLauncher::Machine().NetworkReachable(); }
bool AdsGameHost::MusicEnabled() const { return UserData::EnableSound; }

// The volume is dropped silently when no audio controller exists, and the pause and resume
// requests below treat a missing loader the same way.
void AdsGameHost::SetMusicVolume(float volume) {
  if (AudioController* audio = AudioController::Instance()) audio->BGMSetVolume(volume);
}

void AdsGameHost::ShowMessage(std::string_view key) {
  MessageBoxModel model;
  model.Content = GameDataManager::GetText(std::string(key));
  EventDispatcher::TriggerEvent(Texts::EventShowMessageBox, true, model);
}

void AdsGameHost::VideoPause() {
  if (GameLoader* loader = GameLoader::Instance()) loader->VideoPause();
}

void AdsGameHost::VideoResume() {
  if (GameLoader* loader = GameLoader::Instance()) loader->VideoResume();
}

void AdsGameHost::PreloadAds() { GameLauncher::Instance().PreloadAds(); }

}  // namespace duskline
