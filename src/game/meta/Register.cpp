#include "game/meta/Register.h"

#include "engine/scene/ComponentType.h"
#include "game/meta/BtnWeaponSlot.h"
#include "game/meta/CenterOnChild.h"
#include "game/meta/GameMenu.h"
#include "game/meta/GroupStarCtrl.h"
#include "game/meta/GroupWeaponAttr.h"
#include "game/meta/GuideOverlay.h"
#include "game/meta/GuidePanel.h"
#include "game/meta/LosePanel.h"
#include "game/meta/MapItem.h"
#include "game/meta/MaxLevelWeaponTrialPanel.h"
#include "game/meta/MenuBackdrop.h"
#include "game/meta/MessageBox.h"
#include "game/meta/PositionController.h"
#include "game/meta/SlotButtonsGroup.h"
#include "game/meta/UpgradeWeaponPanel.h"
#include "game/meta/WeaponInfoPanel.h"
#include "game/meta/WeaponListItem.h"
#include "game/meta/WeaponListPanel.h"
#include "game/meta/WeaponUpgradeOverPanel.h"
#include "game/meta/WinPanel.h"

namespace duskline {

void RegisterMeta() {
  dusk::ComponentTypes::Add<MessageBox>("MessageBox");
  dusk::ComponentTypes::Add<GameMenu>("GameMenu");
  dusk::ComponentTypes::Add<CenterOnChild>("CenterOnChild");
  dusk::ComponentTypes::Add<MapItem>("MapItem");
  dusk::ComponentTypes::Add<MenuBackdrop>("MenuBackdrop");
  dusk::ComponentTypes::Add<PositionController>("PositionController");
  dusk::ComponentTypes::Add<WinPanel>("WinPanel");
  dusk::ComponentTypes::Add<LosePanel>("LosePanel");
  dusk::ComponentTypes::Add<SlotButtonsGroup>("SlotButtonsGroup");
  dusk::ComponentTypes::Add<BtnWeaponSlot>("BtnWeaponSlot");
  dusk::ComponentTypes::Add<WeaponListPanel>("WeaponListPanel");
  dusk::ComponentTypes::Add<WeaponListItem>("WeaponListItem");
  dusk::ComponentTypes::Add<GroupStarCtrl>("GroupStarCtrl");
  dusk::ComponentTypes::Add<UpgradeWeaponPanel>("UpgradeWeaponPanel");
  dusk::ComponentTypes::Add<WeaponUpgradeOverPanel>("WeaponUpgradeOverPanel");
  dusk::ComponentTypes::Add<MaxLevelWeaponTrialPanel>("MaxLevelWeaponTrialPanel");
  dusk::ComponentTypes::Add<GroupWeaponAttr>("GroupWeaponAttr");
  dusk::ComponentTypes::Add<WeaponInfoPanel>("WeaponInfoPanel");
  dusk::ComponentTypes::Add<GuidePanel>("GuidePanel");
  dusk::ComponentTypes::Add<Guide>("Guide");
  dusk::ComponentTypes::Add<GuideNextStepBtn>("GuideNextStepBtn");
  dusk::ComponentTypes::Add<OnClickGuideAnywhere>("OnClickGuideAnywhere");
  dusk::ComponentTypes::Add<GuideStepTwo>("GuideStepTwo");
}

}  // namespace duskline
