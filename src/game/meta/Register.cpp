/*
 * Registers the components of the menus, panels, quests, rescue, rewards, talents and guide with
 * dusk::ComponentTypes, each under a string equal to its class name. One call to RegisterMeta does
 * it all in a fixed straight sequence, with no condition and no result to check. The long include
 * list is there because each Add names a concrete class as its template argument.
 */
#include "game/meta/Register.h"

#include "engine/scene/ComponentType.h"
#include "game/meta/BtnWeaponSlot.h"
#include "game/meta/CenterOnChild.h"
#include "game/meta/CommentPanel.h"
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
#include "game/meta/SettingMenu.h"
#include "game/meta/SlotButtonsGroup.h"
#include "game/meta/UpgradeWeaponPanel.h"
#include "game/meta/WeaponInfoPanel.h"
#include "game/meta/WeaponListItem.h"
#include "game/meta/WeaponListPanel.h"
#include "game/meta/WeaponUpgradeOverPanel.h"
#include "game/meta/WinPanel.h"
#include "game/meta/quests/QuestRewardPanel.h"
#include "game/meta/quests/QuestsItem.h"
#include "game/meta/quests/QuestsManager.h"
#include "game/meta/quests/QuestsPanel.h"
#include "game/meta/rescue/RescueInfoPanel.h"
#include "game/meta/rescue/RescueItem.h"
#include "game/meta/rescue/RescueLevelUpTip.h"
#include "game/meta/rescue/RescuePanel.h"
#include "game/meta/rewards/BonusFlyer.h"
#include "game/meta/rewards/IdleEarnings.h"
#include "game/meta/rewards/LoginRewardPanel.h"
#include "game/meta/rewards/RewardFly.h"
#include "game/meta/rewards/SpinWheel.h"
#include "game/meta/talents/PassiveTalentItem.h"
#include "game/meta/talents/PassiveTalentPanel.h"
#include "game/meta/talents/TalentPropertyItem.h"
#include "game/meta/talents/TalentStudyItem.h"

namespace duskline {

// A new component needs its header above and a line here. The class and the string are separate
// arguments: renaming a class in code leaves the registered string as it was, and the compiler
// does not notice a string that differs from its class.
void RegisterMeta() {
  dusk::ComponentTypes::Add<MessageBox>("MessageBox");
  dusk::ComponentTypes::Add<GameMenu>("GameMenu");
  dusk::ComponentTypes::Add<CenterOnChild>("CenterOnChild");
  dusk::ComponentTypes::Add<MapItem>("MapItem");
  dusk::ComponentTypes::Add<MenuBackdrop>("MenuBackdrop");
  // The reel's own Describe lists its fields, while this line only ties the class to its name. The
  // same split holds for MessageBox and SettingMenu, so adding a field to one of them needs no
  // change here.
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
  dusk::ComponentTypes::Add<SettingMenu>("SettingMenu");
  dusk::ComponentTypes::Add<CommentPanel>("CommentPanel");
  dusk::ComponentTypes::Add<QuestsPanel>("QuestsPanel");
  dusk::ComponentTypes::Add<QuestsItem>("QuestsItem");
  dusk::ComponentTypes::Add<QuestRewardPanel>("QuestRewardPanel");
  // Has no header of its own name in the list above; its declaration arrives through one of the
  // other includes. Removing an include because no registered class carries its name can therefore
  // break lines such as this one.
  dusk::ComponentTypes::Add<QuestsDragRelay>("QuestsDragRelay");
  // The one call here that is not an Add: QuestsManager is linked through its own static function
  // and gets no component name in this list.
  QuestsManager::Link();
  dusk::ComponentTypes::Add<PassiveTalentPanel>("PassiveTalentPanel");
  dusk::ComponentTypes::Add<PassiveTalentItem>("PassiveTalentItem");
  dusk::ComponentTypes::Add<TalentPropertyItem>("TalentPropertyItem");
  dusk::ComponentTypes::Add<TalentStudyItem>("TalentStudyItem");
  dusk::ComponentTypes::Add<RescuePanel>("RescuePanel");
  dusk::ComponentTypes::Add<RescueItem>("RescueItem");
  dusk::ComponentTypes::Add<RescueInfoPanel>("RescueInfoPanel");
  dusk::ComponentTypes::Add<RescueLevelUpTip>("RescueLevelUpTip");
  dusk::ComponentTypes::Add<EasyDiamondMove>("EasyDiamondMove");
  dusk::ComponentTypes::Add<DiamondSpawner>("DiamondSpawner");
  // The string repeats the class name letter for letter, unusual spelling included. Changing the
  // spelling in one place only would make the two differ without a compile error.
  dusk::ComponentTypes::Add<ExpSpawer>("ExpSpawer");
  dusk::ComponentTypes::Add<LoginRewardPanel>("LoginRewardPanel");
  dusk::ComponentTypes::Add<LoginRewardItem>("LoginRewardItem");
  dusk::ComponentTypes::Add<EarningHandler>("EarningHandler");
  dusk::ComponentTypes::Add<MultiplicityEarningPanel>("MultiplicityEarningPanel");
  dusk::ComponentTypes::Add<UFORunPathManager>("UFORunPathManager");
  dusk::ComponentTypes::Add<GroupUFO>("GroupUFO");
  dusk::ComponentTypes::Add<UFOBonusPanel>("UFOBonusPanel");
  dusk::ComponentTypes::Add<PointCollider>("PointCollider");
  dusk::ComponentTypes::Add<ChunkSlice>("ChunkSlice");
  dusk::ComponentTypes::Add<SpinWheel>("SpinWheel");
  // Registered apart from SpinWheel: each class has its own entry and name, and neither line
  // covers the other.
  dusk::ComponentTypes::Add<SpinWheelSimple>("SpinWheelSimple");
  dusk::ComponentTypes::Add<GuidePanel>("GuidePanel");
  dusk::ComponentTypes::Add<Guide>("Guide");
  dusk::ComponentTypes::Add<GuideNextStepBtn>("GuideNextStepBtn");
  dusk::ComponentTypes::Add<OnClickGuideAnywhere>("OnClickGuideAnywhere");
  dusk::ComponentTypes::Add<GuideStepTwo>("GuideStepTwo");
  // The names in this list are all distinct; a new entry should keep it so, as the string is what
  // tells one registration from another.
  dusk::ComponentTypes::Add<InvertedMaskImage>("InvertedMaskImage");
}

}  // namespace duskline
