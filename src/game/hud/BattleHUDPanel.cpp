#include "game/hud/BattleHUDPanel.h"

#include "game/hud/AmmoBar.h"

namespace duskline {

namespace {
dusk::Ref<BattleHUDPanel>& Published() {
  static dusk::Ref<BattleHUDPanel> panel;
  return panel;
}
}  // namespace

void BattleHUDPanel::Describe(dusk::Schema<BattleHUDPanel>& s) {
  s.Field("WeaponAmmoBars", &BattleHUDPanel::WeaponAmmoBars);
}

BattleHUDPanel* BattleHUDPanel::Instance() { return Published().Get(); }

AmmoBar* BattleHUDPanel::WeaponAmmoBar(int slot) const {
  if (slot < 0 || slot >= static_cast<int>(WeaponAmmoBars.size())) return nullptr;
  return WeaponAmmoBars[static_cast<size_t>(slot)].Get();
}

void BattleHUDPanel::OnCreated() { Published() = this; }

void BattleHUDPanel::OnDestroyed() {
  if (Published() == this) Published().Reset();
}

}  // namespace duskline
