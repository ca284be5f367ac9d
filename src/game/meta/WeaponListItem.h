#pragma once
// One cell of the weapon list: icon, name, grade, stars and level of a weapon, or what unlocks it; the in-use and
// selected marks, the upgrade dot and the max-level trial marks. A tap equips an unlocked weapon (or takes the
// trial, after its video) and shows the weapon in the detail panel.

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace dusk {
class Image;
class SceneObject;
class Text;
}  // namespace dusk

namespace duskline {

struct QuollixError;
struct QuollixPlacement;
struct WeaponInfo;
class GroupStarCtrl;
class WeaponListPanel;

class WeaponListItem final : public dusk::Component {
 public:
  dusk::Ref<dusk::SceneObject> ImgUsed;
  dusk::Ref<dusk::SceneObject> ImgSelected;
  dusk::Ref<dusk::Image> ImgIcon;
  dusk::Ref<dusk::Text> TextName;
  dusk::Ref<dusk::Image> ImgGrade;
  dusk::Ref<dusk::Text> TextLevel;
  dusk::Ref<GroupStarCtrl> StarCtrl;
  dusk::Ref<dusk::SceneObject> GroupNoUnlocked;
  dusk::Ref<dusk::SceneObject> GroupCanUnlock;
  dusk::Ref<dusk::Text> TextUnlockLevelCanUnlock;
  dusk::Ref<dusk::Image> ImgUnlockMoneyCanUnlock;
  dusk::Ref<dusk::Text> TextUnlockMoneyCanUnlock;
  dusk::Ref<dusk::Text> TextUnlockVideoCountCanUnlock;
  dusk::Ref<dusk::SceneObject> GroupLocked;
  dusk::Ref<dusk::Text> TextUnlockLevelLocked;
  dusk::Ref<dusk::Image> ImgUnlockMoneyLocked;
  dusk::Ref<dusk::Text> TextUnlockMoneyLocked;
  dusk::Ref<dusk::Text> TextUnlockDesc;
  dusk::Ref<dusk::Text> TextUnlockVideoCount;
  dusk::Ref<dusk::SceneObject> ImgCanUpgrade;
  dusk::Ref<dusk::SceneObject> ImgTrialNow;
  dusk::Ref<dusk::SceneObject> ImgCanTrial;
  dusk::Ref<dusk::SceneObject> GroupMaxLevelFreeTrial;

  const WeaponInfo* cacheWeaponInfo = nullptr;
  bool isTrial = false;  ///< The cell's weapon is the live trial weapon.
  int currentSlotId = 0;
  dusk::Ref<WeaponListPanel> parentPanel;

  static void Describe(dusk::Schema<WeaponListItem>& schema);

  void Init(const WeaponInfo* info, int slotId, dusk::Ref<WeaponListPanel> groupWeaponListNew);
  void UpdateRedDot();
  void UpdateWeaponTrial();
  /// Refreshes the body when `weaponId` is this cell's weapon.
  void UpdateImgBG(int weaponId);
  void OnClickSelect();
  void OnChooseTrialWeapon();
  void DoSelectedWeapon();
  void OnSelectedWeapon(int id);
  void OnVideoReward(const QuollixPlacement* placement);
  void OnVideoEnd();
  void OnVideoFailed(const QuollixError& error);

  int WeaponId() const;

 protected:
  void OnCreated() override;
  void OnDestroyed() override;

 private:
  void Subscribe(bool add);
  /// A locked weapon stands smaller at the cell's left, clear of the lock details on the right; an unlocked one
  /// takes the template's place again.
  void PlaceIcon(bool locked);

  bool iconPlaceKnown_ = false;
  dusk::Vec2 iconPosition_{0.0f};
  dusk::Vec2 iconSize_{0.0f};
  /// The cell's weapon is the one in use in its slot (the trial weapon while the trial is in use there).
  bool IsInUse() const;
};

}  // namespace duskline
