#pragma once
// What the weapon screens share: the max-level trial as the menu's flags describe it, the price a record shows, the
// rewarded-video button log, and small widget helpers.

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Ref.h"

namespace dusk {
class Image;
class SceneObject;
class Text;
}  // namespace dusk

namespace duskline {

struct WeaponInfo;

namespace WeaponScreens {

/// A trial is on offer or its video was watched.
bool TrialLive();
/// The slot the trial belongs to.
int TrialSlot();
/// The trial weapon is the one in use in the trial slot.
bool TrialInUse();
int TrialWeaponId();
/// The trial weapon is shown in `slotId` in place of the equipped one.
bool TrialShownIn(int slotId);

/// The weapon equipped in the slot; 0 when the slot has no entry.
int EquippedWeapon(int slotId);
bool IsUnlocked(int weaponId);
bool IsSlotOwned(int slotId);
/// The last level index of the weapon; 0 without levels.
int LastLevelIndex(int weaponId);

/// "UIAssets/WeaponIcons/" and the id.
std::string IconPath(int weaponId);
/// The price of a record: coins when at least 1, else diamonds when at least 1; `icon` the currency's sprite path.
/// False when it has neither.
bool PriceOf(int coins, int diamonds, int& amount, std::string& icon);
/// "Clear {map}-{level}" for a running unlock level.
std::string LevelPassText(int unlockLevel);
/// The grade's sprite from a list indexed by grade value, localised; an unknown grade leaves the image as it is.
void SetGradeSprite(dusk::Image* image, const std::vector<std::string>& sprites, int grade);

/// "vq_ad_button_show" for a rewarded-video placement.
void LogAdButtonShow(std::string_view placement);
/// The current map's id; 0 before a map is chosen.
int CurrentMapId();
/// The failed-video message box.
void ShowVideoFailed();

void SetActive(const dusk::Ref<dusk::SceneObject>& object, bool active);
void SetText(const dusk::Ref<dusk::Text>& text, const std::string& value);

}  // namespace WeaponScreens
}  // namespace duskline
