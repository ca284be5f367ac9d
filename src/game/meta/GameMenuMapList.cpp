// The map list of the main menu, the stack of open menu panels and the small handlers.

#include <algorithm>
#include <string>

#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/render/components/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/Tween.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/battle/GameWorld.h"
#include "game/characters/Actor.h"
#include "game/characters/CharacterMotor.h"
#include "game/core/AudioController.h"
#include "game/core/EventDispatcher.h"
#include "game/data/GameDataManager.h"
#include "game/data/Texts.h"
#include "game/data/UserData.h"
#include "game/meta/CenterOnChild.h"
#include "game/meta/GameMenu.h"
#include "game/meta/GuideManager.h"
#include "game/meta/MapItem.h"
#include "game/meta/rescue/RescuePanel.h"
#include "game/meta/talents/PassiveTalentPanel.h"
#include "game/services/GameHelperAnalytics.h"

namespace duskline {
namespace {

// Fades from the current alpha, so a fade cut short continues without a jump. The old tween is
// killed first, as two would write the same alpha. The callback holds a reference that is checked
// on each step, since the group may be destroyed within the 0.2 seconds. Unscaled time keeps the
// fade going when the game's time is slowed or stopped.
void FadeGroup(dusk::CanvasGroup* group, float to) {
  if (!group) return;
  dusk::Ref<dusk::CanvasGroup> target(group);
  dusk::Tweens::KillTarget(*group);
  dusk::Tweens::Value(dusk::Ref<dusk::Object>(group), group->Alpha, to, 0.2f, [target](float alpha) {
    if (dusk::CanvasGroup* g = target.Get()) g->Alpha = alpha;
  }).SetUnscaled();
}

// Both overloads take the bare result of a reference's Get and ignore null, so an unassigned
// widget is skipped.
void SetActive(dusk::SceneObject* object, bool active) {
  if (object) object->SetActive(active);
}

void SetActive(dusk::Text* text, bool active) {
  if (text) text->Owner().SetActive(active);
}

}  // namespace

int GameMenu::CurrentMapIndex() const { return GameDataManager::IndexOfBigMap(CurrentBigMapInfo); }

// Picks the current map for the player's level and rebuilds the list entries from the map table.
// Restart relies on it after ReleaseMapItem has emptied the list for a battle.
void GameMenu::OnUpdateMapMenu() {
  auto& maps = GameDataManager::BigMapInfos;
  if (maps.empty()) {
    dusk::log::Error("The map table is empty: no map to play");
    CurrentBigMapInfo = nullptr;
    return;
  }
  GameDataManager::RestoreEndlessBigMap();
  int current = 0;
  // Searches from the end for the last map already unlocked. With unlock levels 0, 5 and 12, level
  // 7 stops at index 1; if none fits, index 0 stays.
  for (int i = static_cast<int>(maps.size()) - 1; i >= 0; --i) {
    if (maps[i].UnlockLevel <= UserData::AdditionalLevel) {
      current = i;
      break;
    }
  }
  BigMapInfo& map = maps[current];
  if (map.Infinity) {
    // An index outside the table (an old or edited profile) is drawn again.
    int borrowed = UserData::InfinityBigMapIndex;
    // Index 0 counts as not drawn yet, and an endless map cannot borrow from another endless one;
    // both lead to a new draw.
    if (borrowed <= 0 || borrowed >= static_cast<int>(maps.size()) || maps[borrowed].Infinity) {
      borrowed = GameDataManager::GetInfinityRandomBigMapIndex();
      if (borrowed < 0 || borrowed >= static_cast<int>(maps.size())) borrowed = 0;
      // Kept in the user data, so that later refreshes show the same borrowed map instead of
      // drawing again.
      UserData::InfinityBigMapIndex = borrowed;
    }
    map.CloneBigMap(maps[borrowed]);
  }
  // Points into the map table itself, so it holds only while the table's elements stay in place.
  CurrentBigMapInfo = &map;

  if (dusk::RectTransform* content = MapContent.Get()) {
    auto children = content->GetTransform().Children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
      dusk::SceneObject& child = (*it)->Owner();
      // Detached as well as destroyed, so the old entries are no longer children of the content
      // when the new ones are added and the scroll list counts its children.
      child.GetTransform().SetParent(nullptr, false);
      dusk::Destroy(child);
    }
  }
  mapItems.clear();
  dusk::SceneObject* itemTemplate = MapItemTemplate.Get();
  dusk::RectTransform* content = MapContent.Get();
  if (itemTemplate && content) {
    for (int i = 0; i < static_cast<int>(maps.size()); ++i) {
      dusk::SceneObject& object =
          dusk::World::Get().Clone(*itemTemplate, &content->GetTransform(), dusk::Vec3(0), dusk::Quat(1, 0, 0, 0));
      object.SetActive(true);
      // A clone without this component stays visible in the list but gets no entry in mapItems, so
      // positions there need not match map indices.
      if (MapItem* item = object.GetComponent<MapItem>()) {
        item->Init(i);
        mapItems.emplace_back(item);
      }
    }
  }
  if (CenterOnChild* list = MapScrollView.Get()) {
    // A list that has already started must be told of its new children; switching it off and on
    // then makes it go through its enabling again.
    if (list->IsStarted) {
      list->UpdateChildren();
      list->Owner().SetActive(false);
      list->Owner().SetActive(true);
    }
    if (isStarted) list->Owner().SetActive(true);
  }
}

// Refreshes everything around the list for the map it came to rest on: start button, three level
// labels, arrows, masks, unlock text and logos. The index is clamped into the table first, and an
// empty table changes nothing.
void GameMenu::OnScrollViewEndDrag(int index) {
  int count = static_cast<int>(GameDataManager::BigMapInfos.size());
  if (count == 0) return;
  index = std::clamp(index, 0, count - 1);
  int current = CurrentMapIndex();
  // Only the current map can be started; the others can just be looked at.
  SetActive(BtnStartGame.Get(), index == current);
  bool last = index == count - 1;
  const std::string& endless = Texts::String_Infinite();
  if (dusk::Text* up = TextBigLevelUp.Get()) up->SetText(std::to_string(index));
  // Labels are one-based, and the table's last map shows the endless text instead of a number.
  // With 5 maps, index 3 reads "3", "4" and endless from top to bottom; at index 4 the middle one
  // is endless and the lower one is hidden further down.
  if (dusk::Text* middle = TextBigLevelMiddle.Get())
    middle->SetText(index + 1 == count ? "<size=60>" + endless + "</size>" : std::to_string(index + 1));
  if (dusk::Text* down = TextBigLevelDown.Get())
    down->SetText(index + 2 == count ? endless : std::to_string(index + 2));
  bool first = index == 0;
  // With a single map the index is both first and last; this is then false and the map is treated
  // as the first.
  bool lastNotFirst = last && !first;
  SetActive(ImgMapArrowUp.Get(), !first);
  SetActive(ImgMapArrowDown.Get(), !lastNotFirst);
  SetActive(TextBigLevelUp.Get(), !first);
  SetActive(TextBigLevelMiddle.Get(), true);
  SetActive(TextBigLevelDown.Get(), !lastNotFirst);
  for (const dusk::Ref<MapItem>& item : mapItems)
    if (MapItem* entry = item.Get()) entry->RefreshMask(index);
  // Only maps beyond the current one name their unlock level; for the rest the text is emptied,
  // which removes the one left from the previous position.
  if (dusk::Text* unlock = TextMapUnlockLevel.Get()) {
    unlock->SetText(index > current ? dusk::Format(GameDataManager::GetText("{0}级解锁"),
                                                   GameDataManager::BigMapInfos[index].UnlockLevel)
                                    : std::string());
  }
  // The lower logo shows at the last map and the upper one at the first; in between both fade out.
  if (lastNotFirst) {
    FadeGroup(CGLogoUp.Get(), 0);
    FadeGroup(CGLogoDown.Get(), 1);
  } else {
    FadeGroup(CGLogoUp.Get(), first ? 1.0f : 0.0f);
    FadeGroup(CGLogoDown.Get(), 0);
  }
}

// Empties the list but leaves CurrentBigMapInfo alone, because Play still needs it right after
// this to load the map.
void GameMenu::ReleaseMapItem() {
  if (dusk::RectTransform* content = MapContent.Get()) {
    auto children = content->GetTransform().Children();
    for (dusk::Transform* child : children) dusk::Destroy(child->Owner());
  }
  mapItems.clear();
}

// Keeps open panels as a stack with only the top one shown. Opening A over the stack A, B hides B,
// shows A and moves it up, giving B, A.
void GameMenu::OnPanelOpen(dusk::SceneObject* panel) {
  if (!panel) return;
  // Panels destroyed meanwhile leave the stack first, so that the top is a live one.
  std::erase_if(ActivePanelList, [](const dusk::Ref<dusk::SceneObject>& p) { return !p.Get(); });
  // Hiding comes before showing: if the panel is already on top, the next line turns it on again.
  if (!ActivePanelList.empty()) ActivePanelList.back()->SetActive(false);
  panel->SetActive(true);
  std::erase_if(ActivePanelList, [panel](const dusk::Ref<dusk::SceneObject>& p) { return p.Get() == panel; });
  ActivePanelList.emplace_back(panel);
}

// Takes the panel out wherever it stands, along with destroyed ones, and shows the panel that is
// now on top. A null panel only cleans the stack.
void GameMenu::OnPanelClose(dusk::SceneObject* panel) {
  UpdateRedDot();
  if (panel) panel->SetActive(false);
  std::erase_if(ActivePanelList,
                [panel](const dusk::Ref<dusk::SceneObject>& p) { return !p.Get() || p.Get() == panel; });
  if (!ActivePanelList.empty()) ActivePanelList.back()->SetActive(true);
}

void GameMenu::ShowChangeScenesLoading() { SetActive(ChangeScenesLoading.Get(), true); }

void GameMenu::ShowLoading(bool show) { SetActive(LoadingMask.Get(), show); }

// Cancels a held grenade when the given point lies inside the cancel area. Outside of Playing, or
// without an area, a player or a grenade in hand, it does nothing.
void GameMenu::CheckCancelGrenade(dusk::Vec2 screenPoint) {
  if (state != GameState::Playing) return;
  dusk::RectTransform* area = grenadeCancelArea_.Get();
  GameWorld* world = GameWorld::Instance();
  Actor* player = world ? world->CurrentPlayer.Get() : nullptr;
  CharacterMotor* motor = player ? player->Motor() : nullptr;
  if (!area || !motor || !motor->HasGrenadeInHand()) return;
  const dusk::CameraView* view = nullptr;
  // The area has to be tested with the view it is drawn with: the UI camera's if there is one,
  // else its canvas's. With neither, nothing is cancelled.
  if (dusk::Camera* camera = UICamera.Get()) {
    view = &camera->View();
  } else if (dusk::Canvas* canvas = area->GetCanvas()) {
    view = canvas->View();
  }
  if (view && area->ContainsScreenPoint(screenPoint, *view)) motor->InputCancelGrenade();
}

void GameMenu::OnClickShowPassiveTalent() {
  // Both guide events go out before the panel is looked up, so the guide learns of the tap even
  // when there is no panel to show.
  GuideManager::Instance().OnGuideEvent(GuideEvent::ShowTalentPanel);
  GuideManager::Instance().OnGuideEvent(GuideEvent::ShowTalentPanelForStudy);
  duskline::PassiveTalentPanel* panel = PassiveTalentPanel.Get();
  if (!panel) return;
  panel->Owner().SetActive(true);
  panel->Init();
}

void GameMenu::OnClickShowRescue() {
  duskline::RescuePanel* panel = RescuePanel.Get();
  if (!panel) return;
  panel->Owner().SetActive(true);
  panel->Init();
}

// The lock icon opens nothing; it only shows a tip that clearing the secret laboratory unlocks the
// feature.
void GameMenu::OnClickMainMenuLockIcon() {
  EventDispatcher::TriggerEvent(Texts::EventOnShowTipMessage, GameDataManager::GetText("通关秘密实验室解锁"));
}

}  // namespace duskline
