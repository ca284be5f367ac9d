#pragma once
// The offer shown when the next level of a weapon cannot be paid: after a rewarded video the weapon rises by five
// levels, capped at its last, and the result panel shows the new level.

#include "engine/scene/Component.h"

namespace duskline {

struct QuollixError;
struct QuollixPlacement;
struct WeaponInfo;

class UpgradeWeaponPanel final : public dusk::Component {
 public:
  const WeaponInfo* cacheWeaponInfo = nullptr;
  int levelsPerVideo = 5;

  static void Describe(dusk::Schema<UpgradeWeaponPanel>& schema);

  void Init(int weaponId);
  void OnClickUpgrade();
  void OnVideoReward(const QuollixPlacement* placement);
  void OnVideoEnd();
  void OnVideoFailed(const QuollixError& error);
  void OnClickClose();

 private:
  bool rewarded_ = false;  ///< This opening's video already paid.
};

}  // namespace duskline
