#pragma once
// The weapon detail of a slot's weapon list: name, description, icon, grade, level, ammunition, the attribute rows,
// the stars with the progress toward the next one, and the one action that fits the weapon: unlock for money, by
// videos or at once, go up a level (a star-up when the next level brings a star), or the maximum mark. A weapon on
// the max-level trial shows its last level with the trial mark.
//
// Split by concern: WeaponInfoPanel.cpp (life cycle, the display), WeaponInfoPanelActions.cpp (the buttons, the
// unlock video, the star routine).

#include <string>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"

namespace dusk {
class Image;
class SceneObject;
class Text;
}  // namespace dusk

namespace duskline {

struct QuollixError;
struct QuollixPlacement;
struct WeaponInfo;
struct WeaponInfoRequest;
struct WeaponLevelInfo;
class GroupWeaponAttr;
class WeaponListPanel;

/// The star progress of an unlocked weapon at level index `level`.
struct StarProgress {
  int stars = 0;       ///< Lit at `level`.
  int nextStars = 0;   ///< Lit at `level` + 1.
  bool shown = false;  ///< False once every threshold is passed.
  int levelsToGo = 0;  ///< Upgrades before the next star; 0: the next upgrade brings it.
  float fill = 0;
};

class WeaponInfoPanel final : public dusk::Component {
 public:
  dusk::Ref<dusk::Text> TextName;
  dusk::Ref<dusk::Text> TextDescShowWeapon;
  dusk::Ref<dusk::Image> ImgIcon;
  dusk::Ref<dusk::Image> ImgGrade;
  dusk::Ref<dusk::SceneObject> ImgLock;
  dusk::Ref<dusk::Text> TextLV;
  dusk::Ref<dusk::Text> TextAmmoNumber;
  std::vector<dusk::Ref<dusk::SceneObject>> Stars;  ///< One per star the template draws.
  dusk::Ref<dusk::SceneObject> StarUpEffect;
  dusk::Ref<dusk::SceneObject> ImgStarProgressBG;
  dusk::Ref<dusk::Image> ImgStarProgress;  ///< A filled image.
  dusk::Ref<dusk::Text> TextLevelStarUp;
  std::vector<dusk::Ref<GroupWeaponAttr>> GroupWeaponAttrs;  ///< Five rows.
  dusk::Ref<dusk::SceneObject> BtnUnlock;
  dusk::Ref<dusk::Image> ImgUnlockMoney;
  dusk::Ref<dusk::Text> TextUnlockMoney;
  dusk::Ref<dusk::SceneObject> BtnNoCoinUnlock;
  dusk::Ref<dusk::Image> ImgNoCoinUnlockMoney;
  dusk::Ref<dusk::Text> TextNoCoinUnlockMoney;
  dusk::Ref<dusk::SceneObject> BtnUnlockNow;
  dusk::Ref<dusk::SceneObject> BtnVideoUnlock;
  dusk::Ref<dusk::Text> TextVideoUnlockCount;
  dusk::Ref<dusk::Text> TextADUnlockLevel;
  dusk::Ref<dusk::SceneObject> GroupCantUnlock;
  dusk::Ref<dusk::Text> TextGroupCantUnlockLevel;
  dusk::Ref<dusk::Image> ImgGroupCantUnlockMoney;
  dusk::Ref<dusk::Text> TextGroupCantUnlockMoney;
  dusk::Ref<dusk::Text> TextUnlockDesc;
  dusk::Ref<dusk::SceneObject> BtnUpgrade;
  dusk::Ref<dusk::Image> ImgUpgradeMoney;
  dusk::Ref<dusk::Text> TextUpgradeMoney;
  dusk::Ref<dusk::Text> TextUpgradeMoneyShadow;  ///< Takes the shadow colour of the price.
  dusk::Ref<dusk::SceneObject> BtnStarUp;
  dusk::Ref<dusk::Image> ImgStarUpMoney;
  dusk::Ref<dusk::Text> TextStarUpMoney;
  dusk::Ref<dusk::Text> TextStarUpMoneyShadow;
  dusk::Ref<dusk::SceneObject> ImgTrial;
  dusk::Ref<dusk::SceneObject> GroupMax;

  int showWeaponId = 0;
  const WeaponInfo* showWeaponInfo = nullptr;
  int showWeaponLevel = 0;  ///< Level index shown, within the weapon's levels.
  const WeaponLevelInfo* showWeaponLevelInfo = nullptr;
  const WeaponLevelInfo* nextWeaponLevelInfo = nullptr;
  int cacheSlotId = 0;
  int cacheWeaponId = 0;
  dusk::Ref<WeaponListPanel> parentPanel;
  int cacheStar = 0;
  dusk::RoutineHandle StarDelayActiveCo;
  dusk::Color iconLockAlphaColor{1, 1, 1, 0.5f};

  static void Describe(dusk::Schema<WeaponInfoPanel>& schema);

  void Init(int slotId, int weaponId, dusk::Ref<WeaponListPanel> parent);
  /// The list's "Init" message.
  void InitFromList(const WeaponInfoRequest& request);
  void OnSelectedWeapon(int weaponId);

  void OnClickUnlock();
  void OnClickUnlockNow();
  void OnClickVideoUnlock();
  void OnClickUpgrade();
  void OnClickClose();
  void OnVideoReward(const QuollixPlacement* placement);
  void OnVideoEnd();
  void OnVideoFailed(const QuollixError& error);

  /// The weapon is shown at its last level with the trial mark.
  static bool ShownAsTrial(int weaponId);
  static StarProgress StarProgressAt(int level);

 protected:
  void OnCreated() override;
  void OnDestroyed() override;

 private:
  void Subscribe(bool add);
  /// Events that name a weapon; nothing happens before the list first opened the panel.
  void OnWeaponEvent(int weaponId);
  void ShowLocked();
  void ShowUpgrade();
  /// The star bar and its text; hidden when `p` is not shown.
  void ShowStarProgress(const StarProgress& p);
  /// Unlocks the weapon into the panel's slot and tells the screens; `pay` takes the price through the wallet.
  void DoUnlock(bool pay);
  void SetStarsLit(int count);
  dusk::Routine StarDelayActive(int index);

  bool initialised_ = false;
};

}  // namespace duskline
