#pragma once
// The quest screen of the main menu: the player's quests as a scrolling list of rows (finished ones first, claimed
// ones no longer listed) under two tabs, and the reward popup shown after a claim. It reads the quest engine's
// records and changes no quest state itself. The menu's quest button opens it; its close button closes it.

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/PointerEvents.h"

namespace dusk {
class RectTransform;
class SceneObject;
class TabGroup;
}  // namespace dusk

namespace duskline {

class QuestRewardPanel;
class QuestsItem;

class QuestsPanel final : public dusk::Component {
 public:
  dusk::Ref<dusk::TabGroup> Tab;
  dusk::Ref<dusk::RectTransform> Content;  ///< The scroll view's content, parent of the rows.
  dusk::Ref<dusk::SceneObject> ItemPrefab;
  dusk::Ref<dusk::RectTransform> SVParent;  ///< The scroll view's viewport.
  dusk::Ref<duskline::QuestRewardPanel> QuestRewardPanel;

  std::vector<int> normalFinished;    ///< Quest ids of the list's finished rows, in map order.
  std::vector<int> normalUnfinished;  ///< And of the rows in progress, after them.
  int tabIndex = 0;
  float itemHeight = 300;  ///< One row and its spacing, canvas units.
  float screenHeight = 0;  ///< The viewport's height, canvas units.
  int defaultCount = 0;    ///< Rows that fit the viewport.

  static void Describe(dusk::Schema<QuestsPanel>& schema);

  /// The menu's quest button: shows the screen on top of the menu's panels and fills it.
  void OnClickOpen();
  void OnClickClose();
  /// Rebuilds the list and scrolls to its top (the bus event EventUpdateQuestsPanel).
  void Init();
  /// Both tabs show the same list.
  void OnClickTab(int index);
  void InitNormal();
  /// Takes every row away (before a battle).
  void Release();
  void OnBeginDrag();
  void OnEndDrag();
  void OpenQuestRewardPanel(int id);
  void CloseQuestRewardPanel();
  /// The rows now listed, in order.
  std::vector<QuestsItem*> Rows() const;

 protected:
  void OnCreated() override;
  void OnStart() override;
  void OnDestroyed() override;

 private:
  void Subscribe(bool add);
  float ContentY() const;
};

/// Hands the drags of the scroll view it sits on to the quest screen.
class QuestsDragRelay final : public dusk::Component, public dusk::BeginDragHandler, public dusk::EndDragHandler {
 public:
  dusk::Ref<QuestsPanel> Panel;

  static void Describe(dusk::Schema<QuestsDragRelay>& schema) { schema.Field("Panel", &QuestsDragRelay::Panel); }

  void OnBeginDrag(dusk::PointerEvent&) override {
    if (QuestsPanel* panel = Panel.Get()) panel->OnBeginDrag();
  }
  void OnEndDrag(dusk::PointerEvent&) override {
    if (QuestsPanel* panel = Panel.Get()) panel->OnEndDrag();
  }
};

}  // namespace duskline
