#pragma once
// The game's guns: a BaseGun whose numbers come from the weapon tables when it is given to an actor (damage from
// the weapon's level and the player's level, magazine size, reload speed, buff overrides, extra laser beams), and
// which loads bullets and magazines, refusing while the player holds a temporary weapon.

#include "game/weapons/BaseGun.h"

namespace duskline {

class Gun : public BaseGun {
 public:
  float defaultReloadSpeed = 1;  ///< The level record's reload speed.
  bool inited = false;           ///< The one-time set-up of magazine, aim and error has run.

  int LoadedBulletsLeft() const override { return LoadedBullets; }
  void SetLoadedBulletsLeft(int value) override { LoadedBullets = value; }
  bool IsFullyLoaded() const override { return LoadedBullets >= MagazineSize; }
  void Init(CharacterMotor* motor) override;
  void OnRelive() override;
  /// Damage, magazine size and reload speed from the owner; nothing without a motor. Also on
  /// "EventRefreshWeaponData".
  void RefreshData() override;
  void OnUnload() override;
  bool LoadMagazine() override;
  bool LoadBullet() override;
  void Consume() override { LoadedBullets -= 1; }
  void SecondaryConsume() override {}

  /// The level index Init uses: the last one for a trial of this weapon, else the saved level, clamped to the list.
  int LevelIndex(int levelCount) const;

  static void Describe(dusk::Schema<Gun>& s) { s.Inherit<BaseGun>(); }

 protected:
  void OnDestroyed() override;

 private:
  /// Refused loading while the player holds a temporary weapon (raises "EventRecoverTempWeapon").
  bool refusesTempWeaponLoad() const;
  void applyLevel(duskline::WeaponInfo& record, const WeaponLevelInfo& level, int levelIndex, Actor* actor);
  void addSubLasers(int count);

  bool subscribed_ = false;  ///< At most one subscription to "EventRefreshWeaponData".
};

}  // namespace duskline
