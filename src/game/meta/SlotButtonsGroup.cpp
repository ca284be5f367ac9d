#include "game/meta/SlotButtonsGroup.h"

#include "engine/scene/SceneObject.h"
#include "game/core/EventDispatcher.h"
#include "game/data/Texts.h"
#include "game/data/UserData.h"
#include "game/meta/BtnWeaponSlot.h"
#include "game/meta/GameMenu.h"
#include "game/meta/GuideManager.h"
#include "game/meta/WeaponListPanel.h"
#include "game/meta/WeaponScreens.h"

namespace duskline {

void SlotButtonsGroup::Describe(dusk::Schema<SlotButtonsGroup>& schema) {
  schema.Field("BtnWeaponSlots", &SlotButtonsGroup::BtnWeaponSlots)
      .Message("OnClickBtnSwitchWeapon", &SlotButtonsGroup::OnClickBtnSwitchWeapon);
}

void SlotButtonsGroup::Subscribe(bool add) {
  auto hook = [add](std::string_view name, EventListener listener) {
    if (add) {
      EventDispatcher::AddEventListener(name, listener);
    } else {
      EventDispatcher::RemoveEventListener(name, listener);
    }
  };
  hook(Texts::EventUpdateBtnSlots, EventListener(*this, &SlotButtonsGroup::UpdateBtnSlots));
  hook(Texts::EventShowGroupWeaponList, EventListener(*this, &SlotButtonsGroup::ShowGroupWeaponList));
}

void SlotButtonsGroup::OnCreated() {
  Subscribe(true);
  const GuideObject targets[] = {GuideObject::MainWeaponSlot0, GuideObject::MainWeaponSlot1,
                                 GuideObject::MainWeaponSlot2};
  for (size_t i = 0; i < BtnWeaponSlots.size() && i < 3; ++i) {
    if (BtnWeaponSlot* button = BtnWeaponSlots[i].Get())
      GuideManager::Instance().GuideObjectDic[targets[i]] = &button->Owner();
  }
}
void SlotButtonsGroup::OnDestroyed() { Subscribe(false); }

// The buttons are otherwise first filled by a coin change, a wave result or a return to the menu, and the first
// menu would show blank buttons that all take themselves for slot 0.
void SlotButtonsGroup::OnStart() { UpdateBtnSlots(); }

void SlotButtonsGroup::UpdateBtnSlots() {
  for (size_t i = 0; i < BtnWeaponSlots.size(); ++i) {
    BtnWeaponSlot* button = BtnWeaponSlots[i].Get();
    if (!button) continue;
    button->Init(static_cast<int>(i));
    button->UpdateRedDot();
    button->UpdateWeaponTrial();
  }
}

void SlotButtonsGroup::OnClickBtnSwitchWeapon(int slotId) {
  GameMenu* menu = GameMenu::Instance();
  WeaponListPanel* list = menu ? menu->WeaponListPanel.Get() : nullptr;
  if (list && list->Owner().ActiveSelf() && list->CacheSlotId == slotId) {
    list->OnClickClose();
    return;
  }
  if (menu) menu->UpdateRedDot();
  if (WeaponScreens::TrialShownIn(slotId) || WeaponScreens::IsSlotOwned(slotId)) {
    ShowGroupWeaponList(slotId);
    UserData::SetCurrentUsedSlotId(slotId);
    return;
  }
  if (!UserData::CheckSlotCanUnlock(slotId)) return;
  // The tap itself ends the tutorial step: a price still to settle (a video, a declined box, a failed video, or a rule
  // that takes no callback) must not keep the step's overlay up.
  if (slotId == 2) GuideManager::Instance().OnGuideEvent(GuideEvent::UnlockSlot2);
  dusk::Ref<SlotButtonsGroup> self(this);
  UserData::UnlockSlot(slotId, [self, slotId] {
    EventDispatcher::TriggerEvent(Texts::EventUpdateWeaponSlotInfo, slotId);
    if (SlotButtonsGroup* group = self.Get()) group->ShowGroupWeaponList(slotId);
    UserData::SetCurrentUsedSlotId(slotId);
  });
}

void SlotButtonsGroup::ShowGroupWeaponList(int slotId) {
  GameMenu* menu = GameMenu::Instance();
  WeaponListPanel* list = menu ? menu->WeaponListPanel.Get() : nullptr;
  if (!list) return;
  list->Owner().SetActive(true);
  list->Init(slotId);
  EventDispatcher::TriggerEvent(Texts::EventUpdateSlotInfoSelected, true, slotId);
}

}  // namespace duskline
