/*
 * Shows the result of a weapon upgrade: icon, name and the level reached, read from the stored
 * data when Init is called.
 */
#include "game/meta/WeaponUpgradeOverPanel.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/GameDataManager.h"
#include "game/data/Texts.h"
#include "game/data/UserData.h"
#include "game/meta/WeaponScreens.h"

namespace duskline {

void WeaponUpgradeOverPanel::Describe(dusk::Schema<WeaponUpgradeOverPanel>& schema) {
  schema.Field("ImgWeaponIcon", &WeaponUpgradeOverPanel::ImgWeaponIcon)
      .Field("TextWeaponName", &WeaponUpgradeOverPanel::TextWeaponName)
      .Field("TextLevelUpTo", &WeaponUpgradeOverPanel::TextLevelUpTo)
      .Message("OnClickClose", &WeaponUpgradeOverPanel::OnClickClose);
}

// Expects the new level to be stored already. An unknown id leaves the widgets unchanged.
void WeaponUpgradeOverPanel::Init(int weaponId) {
  cacheWeaponinfo = GameDataManager::FindWeaponInfo(weaponId);
  if (!cacheWeaponinfo) return;
  if (dusk::Image* icon = ImgWeaponIcon.Get()) icon->SetSprite(WeaponScreens::IconPath(weaponId));
  WeaponScreens::SetText(TextWeaponName, cacheWeaponinfo->RealName());
  // Capped at the table's end, as in the list cell: with last index 9, a stored 12 is shown as
  // level 10.
  int level = std::min(UserData::GetWeaponLevel(weaponId), WeaponScreens::LastLevelIndex(weaponId));
  WeaponScreens::SetText(TextLevelUpTo, Texts::String_LevelUpTo() + std::to_string(level + 1));
}

// Only hides the panel, so Init can fill the same object again.
void WeaponUpgradeOverPanel::OnClickClose() { Owner().SetActive(false); }

}  // namespace duskline
