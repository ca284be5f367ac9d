/*
 * Builds the weapon list of one slot and connects it with the detail panel. Init copies the slot's
 * records, replaces the old cells with clones of the template, hands the first two to the tutorial
 * and starts a routine that scrolls to the weapon in use. A tapped cell does not call the panel;
 * it raises an event that arrives in ShowWeaponInfo, which passes the weapon on. OnClickClose
 * hides both views and refreshes the menu.
 */
#include "game/meta/WeaponListPanel.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/ui/widgets/ScrollView.h"
#include "game/core/EventDispatcher.h"
#include "game/data/GameDataManager.h"
#include "game/data/Texts.h"
#include "game/data/UserData.h"
#include "game/meta/GameMenu.h"
#include "game/meta/GuideManager.h"
#include "game/meta/WeaponListItem.h"
#include "game/meta/WeaponScreens.h"

namespace duskline {

void WeaponListPanel::Describe(dusk::Schema<WeaponListPanel>& schema) {
  schema.Field("WeaponSR", &WeaponListPanel::WeaponSR)
      .Field("WeaponListItemParent", &WeaponListPanel::WeaponListItemParent)
      .Field("WeaponListItem", &WeaponListPanel::WeaponListItem)
      .Field("WeaponInfoPanel", &WeaponListPanel::WeaponInfoPanel)
      .Field("ImgGradeSprites", &WeaponListPanel::ImgGradeSprites)
      .Field("contentMaxCount", &WeaponListPanel::contentMaxCount)
      .Message("OnClickClose", &WeaponListPanel::OnClickClose);
}

// Called with true on creation and false on destruction, so the panel also hears the event while
// it is hidden.
void WeaponListPanel::Subscribe(bool add) {
  EventListener listener(*this, &WeaponListPanel::ShowWeaponInfo);
  if (add) {
    EventDispatcher::AddEventListener(Texts::EventShowWeaponInfo, listener);
  } else {
    EventDispatcher::RemoveEventListener(Texts::EventShowWeaponInfo, listener);
  }
}

void WeaponListPanel::OnCreated() { Subscribe(true); }
void WeaponListPanel::OnDestroyed() { Subscribe(false); }

// Position 1 is the top and 0 the bottom. With 12 cells and 4 visible rows there are 6 rows, 2 of
// them beyond the view: index 3 is in row 1 and gives 1 - 1/2 = 0.5. Rows from the last full
// screen on give 0, and so does a list that fits entirely.
float WeaponListPanel::ScrollPositionFor(int index, int count, int maxRows) {
  int rows = (count + 1) / 2;
  int row = index / 2;
  if (rows > maxRows && row <= count / 2 - maxRows)
    return 1.0f - static_cast<float>(row) / static_cast<float>(rows - maxRows);
  return 0.0f;
}

// Can be called again for another slot; the records, cells and scroll target are all rebuilt. A
// slot without weapons gives an empty list.
void WeaponListPanel::Init(int slotId) {
  CacheSlotId = slotId;
  cacheWeaponList.clear();
  if (const auto* list = GameDataManager::WeaponDicBySlot.Find(slotId))
    cacheWeaponList.assign(list->begin(), list->end());
  if (dusk::Transform* parent = WeaponListItemParent.Get()) {
    auto children = parent->Children();
    // Walking from the back keeps the positions of the remaining children stable. Each old cell is
    // detached before Destroy, so it no longer counts as a child of the grid when new cells are
    // added.
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
      dusk::SceneObject& child = (*it)->Owner();
      child.GetTransform().SetParent(nullptr, false);
      dusk::Destroy(child);
    }
  }
  cachedItems.clear();
  dusk::SceneObject* cellTemplate = WeaponListItem.Get();
  dusk::Transform* parent = WeaponListItemParent.Get();
  if (cellTemplate && parent) {
    for (const WeaponInfo* info : cacheWeaponList) {
      dusk::SceneObject& object = dusk::World::Get().Clone(*cellTemplate, parent);
      object.SetName("WeaponItem" + std::to_string(info->ID));
      // Switched on explicitly, so the template itself may be kept inactive.
      object.SetActive(true);
      // The qualified name is required: inside this class, plain WeaponListItem means the template
      // member, not the cell type.
      if (duskline::WeaponListItem* cell = object.GetComponent<duskline::WeaponListItem>()) {
        cell->Init(info, slotId, dusk::Ref<WeaponListPanel>(this));
        cachedItems.emplace_back(cell);
      }
    }
  }
  // The tutorial's targets are registered before the two guide events below, so a step reacting to
  // them finds the new cells.
  const GuideObject cellTargets[] = {GuideObject::FirstWeaponItem, GuideObject::SecondWeaponItem};
  for (size_t i = 0; i < cachedItems.size() && i < 2; ++i) {
    if (duskline::WeaponListItem* cell = cachedItems[i].Get())
      GuideManager::Instance().GuideObjectDic[cellTargets[i]] = &cell->Owner();
  }
  GuideManager::Instance().OnGuideEvent(GuideEvent::OpenWeaponListToUpgrade);
  GuideManager::Instance().OnGuideEvent(GuideEvent::OpenWeaponListToUnlock);
  int equipped =
      WeaponScreens::TrialShownIn(slotId) ? WeaponScreens::TrialWeaponId() : WeaponScreens::EquippedWeapon(slotId);
  // Stays 0 if no record matches, for instance with an empty slot, and the list then opens at the
  // top row.
  int at = 0;
  for (size_t i = 0; i < cacheWeaponList.size(); ++i) {
    if (cacheWeaponList[i]->ID == equipped) {
      at = static_cast<int>(i);
      break;
    }
  }
  // Stops a scroll still waiting from an earlier Init, which would otherwise apply a position
  // computed for the old list.
  if (scroll_.id) StopRoutine(scroll_);
  scroll_ = StartRoutine(ApplyScroll(ScrollPositionFor(at, static_cast<int>(cacheWeaponList.size()), contentMaxCount)));
}

dusk::Routine WeaponListPanel::ApplyScroll(float position) {
  // The grid lays the new cells out during the frame: the position means something only after that.
  co_await dusk::EndOfFrame();
  if (dusk::ScrollView* view = WeaponSR.Get()) view->SetVerticalNormalizedPosition(position);
}

void WeaponListPanel::ShowWeaponInfo(int weaponId) {
  dusk::SceneObject* panel = WeaponInfoPanel.Get();
  // A hidden list ignores the event, so it does not open its detail panel.
  if (!panel || !Owner().ActiveInHierarchy()) return;
  panel->SetActive(true);
  panel->SendMessage("Init", WeaponInfoRequest{CacheSlotId, weaponId, dusk::Ref<WeaponListPanel>(this)}, true);
}

void WeaponListPanel::OnClickClose() {
  Owner().SetActive(false);
  EventDispatcher::TriggerEvent(Texts::EventUpdateSlotInfoSelected, false, CacheSlotId);
  WeaponScreens::SetActive(WeaponInfoPanel, false);
  // Closing the list counts as having seen the new weapons. The ids are cleared before the event,
  // so listeners that read them find none left.
  UserData::NewUnlockWeaponIds.clear();
  EventDispatcher::TriggerEvent(Texts::EventUpdateRedDot);
  if (GameMenu* menu = GameMenu::Instance()) menu->OnRefreshMainMenu();
}

}  // namespace duskline
