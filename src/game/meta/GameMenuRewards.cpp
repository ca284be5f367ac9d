// The menu's side of the time rewards, the bonus flyer and the wheel: the panels it shows and initialises.

#include "engine/scene/SceneObject.h"
#include "game/data/GameDataManager.h"
#include "game/data/UserData.h"
#include "game/meta/GameMenu.h"
#include "game/meta/Saturate.h"
#include "game/meta/rewards/BonusFlyer.h"
#include "game/meta/rewards/IdleEarnings.h"
#include "game/meta/rewards/LoginRewardPanel.h"
#include "game/meta/rewards/SpinWheel.h"

namespace duskline {

void GameMenu::OpenLoginRewardPanel() {
  duskline::LoginRewardPanel* panel = LoginRewardPanel.Get();
  if (!panel) return;
  IsShowingLoginRewardPanel = true;
  panel->Owner().SetActive(true);
  panel->Init();
}

void GameMenu::CloseLoginRewardPanel() {
  IsShowingLoginRewardPanel = false;
  if (duskline::LoginRewardPanel* panel = LoginRewardPanel.Get()) panel->Owner().SetActive(false);
  OnRefreshMainMenu();
}

void GameMenu::ShowCollectDailyEarnings() {
  duskline::MultiplicityEarningPanel* panel = MultiplicityEarningPanel.Get();
  if (!panel) return;
  panel->Owner().SetActive(true);
  panel->Init();
}

void GameMenu::ShowUFOBonusPanel() {
  duskline::UFOBonusPanel* panel = UFOBonusPanel.Get();
  if (!panel) return;
  panel->Owner().SetActive(true);
  panel->Init();
}

void GameMenu::OnClickShowSpinWheel() {
  SpinWheel* wheel = SpinWheelPanel.Get();
  if (!wheel || wheel->Owner().ActiveInHierarchy() || state != GameState::Ready) return;
  int levelCoins = SaturatedMul(GameDataManager::GetBaseEnemyDropCoinCount(UserData::AdditionalLevel),
                                UserData::LastLevelEnemyCount);
  // The wheel is shown after its origin is set: showing it asks for the first spin's video at once.
  wheel->Init(levelCoins, 0, nullptr, SpinOrigin::CollectionDiamond);
  wheel->Owner().SetActive(true);
}

}  // namespace duskline
