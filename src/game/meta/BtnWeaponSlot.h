#pragma once
// One weapon-slot button of the main menu's bar: the weapon equipped in the slot (or the max-level trial weapon in
// use there), or the lock with the level or coin price that opens the slot; red dots for a new or unlockable weapon
// and for an affordable upgrade; the trial marks.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace dusk {
class Image;
class SceneObject;
class Text;
}  // namespace dusk

namespace duskline {

struct WeaponInfo;

class BtnWeaponSlot final : public dusk::Component {
 public:
  dusk::Ref<dusk::SceneObject> GroupSelected;
  dusk::Ref<dusk::Image> ImgIcon;
  dusk::Ref<dusk::SceneObject> GroupLock;
  dusk::Ref<dusk::Text> TextUnlockLV;
  dusk::Ref<dusk::Text> TextUnlockCoin;
  dusk::Ref<dusk::Text> ShadowUnlockCoin;  ///< The label whose shadow colour follows the price (the price itself).
  dusk::Ref<dusk::SceneObject> ImgOnTrial;
  dusk::Ref<dusk::SceneObject> ImgCanUpgrade;
  dusk::Ref<dusk::SceneObject> ImgNewWeapon;
  dusk::Ref<dusk::SceneObject> ImgMaxLevelFreeTrial;

  int cacheSlotId = 0;
  const WeaponInfo* cacheWeaponInfo = nullptr;

  static void Describe(dusk::Schema<BtnWeaponSlot>& schema);

  void Init(int slotId);
  /// Init again when `slotId` is this button's slot.
  void ReInit(int slotId);
  void UpdateWeaponInfo();
  void DeactiveImgSelected(bool active, int slotId);
  void UpdateRedDot();
  void UpdateWeaponTrial();

  /// The lock shows (the slot is neither owned nor showing the trial weapon).
  bool IsLockShown() const;

 protected:
  void OnCreated() override;
  void OnStart() override;
  void OnDestroyed() override;

 private:
  void Subscribe(bool add);
};

}  // namespace duskline
