#pragma once
// One weapon-slot button of the battle HUD: slots 0-2, the super-fire slot 3 (unlocked for the run by a rewarded
// video) and the temporary-weapon slot 4. The battle world sets the slot's motor and gun, then Init refreshes it.
// Slot ids are the keys of the player inventory's weapon table.

#include <string>

#include "engine/scene/Ref.h"
#include "game/hud/PressButton.h"

namespace dusk {
class SceneObject;
class Text;
}  // namespace dusk

namespace duskline {

class BaseGun;
class CharacterMotor;

class AmmoBar : public PressButton {
 public:
  static constexpr int SuperFireSlot = 3;
  static constexpr int TempWeaponSlot = 4;

  // ---- Template settings
  int SlotId = 0;
  bool IsTempWeapon = false;
  bool IsSuperFire = false;
  dusk::Ref<dusk::SceneObject> ImgVideo;  ///< The video badge of the super-fire slot.
  dusk::Ref<dusk::SceneObject> GroupLock;
  dusk::Ref<dusk::SceneObject> BackgroundRect;  ///< Shown while this slot's gun is in hand.
  dusk::Ref<dusk::Image> Icon;
  dusk::Ref<dusk::Text> TextAmmo;
  dusk::Ref<dusk::SceneObject> EmptyMark;  ///< Shown while the slot is owned but this battle gives it no gun.

  // ---- Per battle
  dusk::Ref<BaseGun> Target;  ///< The slot's gun.
  dusk::Ref<CharacterMotor> Motor;

  /// Refreshes lock, icon and text.
  void Init();
  /// Forgets gun and motor; the super-fire badge shows again.
  void Reset();
  void OnPress() override;
  void EquipWeapon();
  void EquipSuperFire();

  bool IsLocked() const { return locked_; }

  /// The slot's ammo text in the HUD's rich-text form.
  static std::string AmmoText(int loaded, int magazine);

  static void Describe(dusk::Schema<AmmoBar>& s);

 protected:
  void OnCreated() override;
  void OnEnabled() override { Init(); }
  void OnDestroyed() override;
  void OnAfterFrame() override;

 private:
  /// A press on a slot that can be equipped now.
  void PressUsable();
  void RequestSuperFireVideo();
  bool IsUsable() const { return !locked_ || isTrial_; }
  /// Gives the super-fire or temporary slot back and returns to the slot used before it.
  void Recover(bool superFire);
  void OnExitBattle();
  void OnRecoverSuperFireVideo() {
    if (IsSuperFire) Recover(true);
  }
  void OnRecoverTempWeapon();
  void OnEquipSuperFire() {
    if (IsSuperFire) EquipSuperFire();
  }
  void OnEquipTempWeapon();

  int cacheMagazineSize_ = -1, cacheLoadedBullets_ = -1;
  bool lastIsZeroZero_ = false;
  bool locked_ = false, isTrial_ = false, hasSeenVideo_ = false;
};

}  // namespace duskline
