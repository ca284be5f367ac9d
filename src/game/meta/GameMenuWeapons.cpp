// The main menu's part of the weapon screens: the video-upgrade panels it shows on request, and the end of the
// max-level trial.

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "game/core/EventDispatcher.h"
#include "game/data/Texts.h"
#include "game/data/UserData.h"
#include "game/meta/GameMenu.h"
#include "game/meta/MaxLevelWeaponTrialPanel.h"
#include "game/meta/UpgradeWeaponPanel.h"
#include "game/meta/WeaponUpgradeOverPanel.h"

namespace duskline {

void GameMenu::ShowUpgradeWeaponPanel(int weaponId) {
  duskline::UpgradeWeaponPanel* panel = UpgradeWeaponPanel.Get();
  if (!panel) return;
  panel->Owner().SetActive(true);
  panel->Init(weaponId);
}

void GameMenu::ShowWeaponUpgradeOverPanel(int weaponId) {
  duskline::WeaponUpgradeOverPanel* panel = WeaponUpgradeOverPanel.Get();
  if (!panel) return;
  panel->Owner().SetActive(true);
  panel->Init(weaponId);
}

void GameMenu::ShowMaxLevelWeaponTrialPanel(int weaponId) {
  duskline::MaxLevelWeaponTrialPanel* panel = MaxLevelWeaponTrialPanel.Get();
  if (!panel) return;
  panel->Owner().SetActive(true);
  panel->Init(weaponId);
}

void GameMenu::ClearTrialFlags() {
  IsChooseTrialWeapon = IsShowingWeaponCanTrial = HasSeenWeaopnTrialVideo = false;
  // The trial may have made a slot current that the player does not own; later battles would start with it.
  const auto& owned = UserData::SlotOwnedList;
  if (std::find(owned.begin(), owned.end(), UserData::CurrentSelectedSlotId) == owned.end())
    UserData::SetCurrentUsedSlotId(0);
}

}  // namespace duskline
