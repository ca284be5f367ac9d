#pragma once
// The battle HUD on the main menu's canvas. This part holds what the character and weapon code reaches: the
// panel itself and its weapon slot bars.

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace duskline {

class AmmoBar;

class BattleHUDPanel : public dusk::Component {
 public:
  /// Slots 0-2, super fire 3, temporary weapon 4.
  static constexpr int SlotCount = 5;

  /// The panel of the running game; none before it exists and once it is destroyed.
  static BattleHUDPanel* Instance();

  std::vector<dusk::Ref<AmmoBar>> WeaponAmmoBars;
  /// The bar of a slot; none for a slot without a bar.
  AmmoBar* WeaponAmmoBar(int slot) const;

  static void Describe(dusk::Schema<BattleHUDPanel>& s);

 protected:
  void OnCreated() override;
  void OnDestroyed() override;
};

}  // namespace duskline
