#pragma once
// The main menu's bar of weapon-slot buttons (index = slot id): a tap on an owned slot makes it current and opens
// its weapon list, a second tap closes the list, a tap on a locked slot whose rule is met unlocks it.

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace duskline {

class BtnWeaponSlot;

class SlotButtonsGroup final : public dusk::Component {
 public:
  std::vector<dusk::Ref<BtnWeaponSlot>> BtnWeaponSlots;

  static void Describe(dusk::Schema<SlotButtonsGroup>& schema);

  void UpdateBtnSlots();
  void OnClickBtnSwitchWeapon(int slotId);
  void ShowGroupWeaponList(int slotId);

 protected:
  void OnCreated() override;
  void OnStart() override;
  void OnDestroyed() override;

 private:
  void Subscribe(bool add);
};

}  // namespace duskline
