// The settings button, the rate panel's showing on the return to the menu, and the privacy agreement.

#include <algorithm>
#include <utility>

#include "engine/base/Log.h"
#include "engine/platform/Settings.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneObject.h"
#include "game/core/AudioController.h"
#include "game/core/EventDispatcher.h"
#include "game/data/GameDataManager.h"
#include "game/data/StaticDatas.h"
#include "game/data/Texts.h"
#include "game/data/UserData.h"
#include "game/meta/CommentPanel.h"
#include "game/meta/GameMenu.h"
#include "game/meta/GuideManager.h"
#include "game/meta/MessageBoxModel.h"
#include "game/services/GameHelperAnalytics.h"
#include "game/services/ServiceSink.h"

namespace duskline {

void GameMenu::OnClickBtnSetting() {
  // Not over a battle that is already loading: erasing the data there would pull the scene from under it.
  if (!IsIdle()) return;
  if (AudioController* audio = AudioController::Instance()) audio->SoundPlay(Texts::SoundPathBtnNormal);
  GameHelper::LogEvent(Texts::StatisticsEventOnSettingMenuShow);
  if (dusk::SceneObject* panel = SettingPanel.Get()) panel->SetActive(true);
}

void GameMenu::CheckRateShown() {
  rateWaiting_ = false;
  duskline::CommentPanel* panel = CommentPanel.Get();
  const dusk::Settings* settings = Services().settings;
  if (!panel || !settings || settings->storePage.empty()) return;
  // Each showing counts itself, so the n-th level of the list opens the panel once.
  const std::vector<int>& levels = StaticDatas::OpenCommentGuidePassedLevel;
  const int shown = std::max(0, UserData::NewRatePanelShowTimes);
  if (shown >= static_cast<int>(levels.size()) || UserData::AdditionalLevel < levels[shown]) return;
  // Never under a tutorial overlay or beside the login panel: it waits until both are gone (OnFrame).
  rateWaiting_ = GuideManager::Instance().IsGuiding || IsShowingLoginRewardPanel;
  if (rateWaiting_ || IsShowingRate) return;
  IsShowingRate = true;
  panel->Owner().SetActive(true);
  panel->Init();
}

void GameMenu::StartPrivateAgree(const std::function<void()>& success, const std::function<void()>& /*close*/) {
  UserData::IsPrivateAgree = true;
  UserData::SaveUserData();
  if (success) success();
}

void GameMenu::PrivateQuitTip(std::function<void()> cancelHandler) {
  MessageBoxModel model;
  model.Title = GameDataManager::GetText("温馨提示");
  model.Content = GameDataManager::GetText("您确定要拒绝用户协议和隐私政策吗？拒绝后将无法进入游戏");
  model.BtnOKText = GameDataManager::GetText("取消");
  model.BtnCancelText = GameDataManager::GetText("退出游戏");
  model.OKCallback = std::move(cancelHandler);
  model.CloseCallback = [] {
    dusk::log::Info("Quit");
    if (dusk::Engine* engine = dusk::Engine::Current()) engine->GetInput().RequestQuit();
  };
  EventDispatcher::TriggerEvent(Texts::EventShowVerifyMessageBox, true, model);
}

}  // namespace duskline
