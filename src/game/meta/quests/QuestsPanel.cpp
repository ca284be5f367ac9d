/*
 * Fills the quest screen with rows cloned from a prefab and keeps them in step with the quest
 * records. EventUpdateQuestsPanel runs Init, which goes through OnClickTab to InitNormal; that
 * clears the old rows with Release and clones new ones. Creation measures the viewport once, and
 * Init and OnEndDrag use those sizes to announce which rows are in view. Two more events open and
 * close the reward popup. Listeners are added on creation and removed on destruction, so an
 * inactive panel still reacts.
 */
#include "game/meta/quests/QuestsPanel.h"

#include <cmath>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/TabGroup.h"
#include "game/core/AudioController.h"
#include "game/core/EventDispatcher.h"
#include "game/data/Texts.h"
#include "game/data/UserData.h"
#include "game/meta/GameMenu.h"
#include "game/meta/quests/QuestRewardPanel.h"
#include "game/meta/quests/QuestsItem.h"
#include "game/meta/quests/QuestsManager.h"

namespace duskline {

void QuestsPanel::Describe(dusk::Schema<QuestsPanel>& schema) {
  schema.Field("Tab", &QuestsPanel::Tab)
      .Field("Content", &QuestsPanel::Content)
      .Field("ItemPrefab", &QuestsPanel::ItemPrefab)
      .Field("SVParent", &QuestsPanel::SVParent)
      .Field("QuestRewardPanel", &QuestsPanel::QuestRewardPanel)
      .Field("itemHeight", &QuestsPanel::itemHeight)
      .Message("OnClickOpen", &QuestsPanel::OnClickOpen)
      .Message("OnClickClose", &QuestsPanel::OnClickClose)
      .Message("OnClickTab", &QuestsPanel::OnClickTab);
}

void QuestsPanel::Subscribe(bool add) {
  // Built anew for adding and for removing, so removal depends on listeners with the same object
  // and method comparing equal. Both branches must name the same pairs.
  EventListener init(*this, &QuestsPanel::Init);
  EventListener open(*this, &QuestsPanel::OpenQuestRewardPanel);
  EventListener close(*this, &QuestsPanel::CloseQuestRewardPanel);
  if (add) {
    EventDispatcher::AddEventListener(Texts::EventUpdateQuestsPanel, init);
    EventDispatcher::AddEventListener(Texts::EventOpenQuestRewardPanel, open);
    EventDispatcher::AddEventListener(Texts::EventCloseQuestRewardPanel, close);
  } else {
    EventDispatcher::RemoveEventListener(Texts::EventUpdateQuestsPanel, init);
    EventDispatcher::RemoveEventListener(Texts::EventOpenQuestRewardPanel, open);
    EventDispatcher::RemoveEventListener(Texts::EventCloseQuestRewardPanel, close);
  }
}

float QuestsPanel::ContentY() const {
  const dusk::RectTransform* content = Content.Get();
  return content ? content->AnchoredPosition().y : 0.0f;
}

void QuestsPanel::OnCreated() {
  Subscribe(true);
  if (const dusk::RectTransform* view = SVParent.Get()) screenHeight = view->Size().y;
  // Rounded up so that a partly visible row counts: a viewport of 1000 with rows of 300 and no
  // scroll offset gives 4. The height has to be read first, and a row height of 0 would divide by
  // zero.
  if (itemHeight > 0) defaultCount = static_cast<int>(std::ceil((screenHeight + ContentY()) / itemHeight));
}

void QuestsPanel::OnStart() {
  if (dusk::TabGroup* tabs = Tab.Get()) tabs->Select(tabIndex);
}

void QuestsPanel::OnDestroyed() { Subscribe(false); }

void QuestsPanel::OnClickOpen() {
  if (AudioController* audio = AudioController::Instance()) audio->SoundPlay(Texts::SoundPathBtnNormal);
  if (GameMenu* menu = GameMenu::Instance())
    menu->OnPanelOpen(&Owner());
  else
    Owner().SetActive(true);
  // Comes last because Init rebuilds the rows only while the panel is active in the hierarchy.
  Init();
}

void QuestsPanel::OnClickClose() {
  if (AudioController* audio = AudioController::Instance()) audio->SoundPlay(Texts::SoundPathBtnMenuClose);
  if (GameMenu* menu = GameMenu::Instance())
    menu->OnPanelClose(&Owner());
  else
    Owner().SetActive(false);
}

void QuestsPanel::Init() {
  // A hidden panel skips the costly row rebuild but still brings the records up to date and
  // announces the scroll position.
  if (Owner().ActiveInHierarchy()) OnClickTab(tabIndex);
  QuestsManager& quests = QuestsManager::Instance();
  quests.UpdateQuests();
  quests.UpdateDailyQuests();
  if (dusk::RectTransform* content = Content.Get())
    content->SetAnchoredPosition(dusk::Vec2(content->AnchoredPosition().x, 0));
  // At the top of the list the lowest row in view is also the number of rows that fit, so both
  // values are the same.
  EventDispatcher::TriggerEvent(Texts::EventUpdateScrollViewCurrentIndex, defaultCount, defaultCount);
}

void QuestsPanel::OnClickTab(int index) {
  tabIndex = index;
  // Other indices are remembered but leave the current rows in place.
  if (index == 0 || index == 1) InitNormal();
}

void QuestsPanel::Release() {
  dusk::RectTransform* content = Content.Get();
  if (!content) return;
  // Detached first, so that the list counts only live rows at once; destruction waits for the frame's end.
  std::vector<dusk::Transform*> rows = content->Owner().GetTransform().Children();
  // Walks its own copy of the child list, because detaching a row changes the content's list.
  for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
    dusk::SceneObject& row = (*it)->Owner();
    row.GetTransform().SetParent(nullptr, false);
    dusk::Destroy(row);
  }
}

void QuestsPanel::InitNormal() {
  Release();
  normalFinished.clear();
  normalUnfinished.clear();
  for (const auto& [id, record] : UserData::QuestsDynamicInfoDic) {
    // Claimed and unaccepted records match neither test below, so they get no row.
    if (!record.StaticData || record.StaticData->AcceptType == AcceptType::Daily) continue;
    if (record.QuestsState == QuestsState::Doing) normalUnfinished.push_back(id);
    if (record.QuestsState == QuestsState::Finished) normalFinished.push_back(id);
  }
  // Finished ids 4 and unfinished ids 1 and 9 give rows 4, 1, 9 with indices 0 to 2. Rows are made
  // from these copied ids, not while walking the map, so setting up a row cannot disturb the
  // iteration.
  std::vector<int> listed = normalFinished;
  listed.insert(listed.end(), normalUnfinished.begin(), normalUnfinished.end());
  dusk::SceneObject* prefab = ItemPrefab.Get();
  dusk::RectTransform* content = Content.Get();
  if (!prefab || !content) return;
  int index = 0;
  for (int id : listed) {
    dusk::SceneObject& row = dusk::World::Get().Clone(*prefab, &content->Owner().GetTransform());
    row.SetName("Quest" + std::to_string(id));
    row.GetTransform().SetLocalScale(dusk::Vec3(1));
    row.SetActive(true);
    if (QuestsItem* item = row.GetComponent<QuestsItem>()) item->Init(id, index);
    ++index;
  }
}

void QuestsPanel::OnBeginDrag() {
  for (QuestsItem* row : Rows()) row->CloseAllDesc();
}

void QuestsPanel::OnEndDrag() {
  if (itemHeight <= 0) return;
  // A row counts once more than a third of it shows. With a viewport of 1000 and rows of 300,
  // offset 0 gives 900 / 300 = 3, and offset 150 gives 1050 / 300 = 3.5, rounded up to 4.
  const int index = static_cast<int>(std::ceil((screenHeight + ContentY() - itemHeight / 3) / itemHeight));
  EventDispatcher::TriggerEvent(Texts::EventUpdateScrollViewCurrentIndex, index, defaultCount);
}

void QuestsPanel::OpenQuestRewardPanel(int id) {
  // The member has the same name as its type, so the type needs its namespace here.
  duskline::QuestRewardPanel* popup = QuestRewardPanel.Get();
  if (!popup) return;
  popup->Owner().SetActive(true);
  popup->Init(id);
}

void QuestsPanel::CloseQuestRewardPanel() {
  if (duskline::QuestRewardPanel* popup = QuestRewardPanel.Get()) popup->Owner().SetActive(false);
}

// Reads the rows from the scene, so there is no second list to keep in step. Children without a
// QuestsItem are skipped, and rows detached by Release no longer appear.
std::vector<QuestsItem*> QuestsPanel::Rows() const {
  std::vector<QuestsItem*> rows;
  if (const dusk::RectTransform* content = Content.Get())
    for (dusk::Transform* child : content->Owner().GetTransform().Children())
      if (QuestsItem* row = child->Owner().GetComponent<QuestsItem>()) rows.push_back(row);
  return rows;
}

}  // namespace duskline
