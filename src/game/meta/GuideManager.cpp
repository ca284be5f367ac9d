/*
 * Moves the tutorial steps through their states as events arrive. OnGuideEvent scans the steps,
 * starts at most one that waits for the event and finishes those that the event completes.
 * TriggerGuide puts the overlay up and records its step in IsGuiding and guidingId_; FinishGuide
 * releases them, activates the steps that follow and saves. A follower that should start at once
 * is held until OnLateUpdate, so it does not start inside the report that finished its
 * predecessor.
 */
#include "game/meta/GuideManager.h"

#include <algorithm>
#include <string>

#include "engine/base/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Schema.h"
#include "game/core/EventDispatcher.h"
#include "game/core/GameLoader.h"
#include "game/data/StaticDatas.h"
#include "game/data/Texts.h"
#include "game/data/UserData.h"
#include "game/meta/GameMenu.h"
#include "game/meta/GuidePanel.h"
#include "game/services/GameHelperAnalytics.h"

namespace duskline {

namespace {

bool PausesGame(GuideEvent e) {
  return e == GuideEvent::EnemyWarning || e == GuideEvent::OnBattleGetWeapon ||
         e == GuideEvent::OnClickBattleWeaponSlot || e == GuideEvent::OnBattleZoomBtnShow;
}

// A click on a battle weapon slot is in both lists: it pauses for a step it starts and resumes for
// a step it finishes.
bool ResumesGame(GuideEvent e) {
  return e == GuideEvent::OnClickBattleWeaponSlot || e == GuideEvent::OnClickFirstLevelUpRewardResumeGame ||
         e == GuideEvent::OnClickGrenadeBtn;
}

}  // namespace

GuideManager& GuideManager::Instance() {
  static GuideManager manager;
  return manager;
}

dusk::SceneObject* GuideManager::Target(GuideObject object) const {
  auto it = GuideObjectDic.find(object);
  return it == GuideObjectDic.end() ? nullptr : it->second.Get();
}

void GuideManager::Reset() {
  // The panel needs the id of the step it shows, so it is told before guidingId_ is cleared.
  if (GuidePanel* panel = GuidePanel::Instance()) panel->FinishedGuide(guidingId_);
  IsGuiding = false;
  guidingId_ = 0;
  GuideObjectDic.clear();
  CurrentSpecialAction = GuideSpecialAction::None;
  handledThisFrame_.clear();
  // Both lists hold pointers into the profile's step records, which must not be kept once the
  // profile is erased.
  startCandidates_.clear();
  finishCandidates_.clear();
  atOncePending_ = false;
}

void GuideManager::OnLateUpdate() {
  handledThisFrame_.clear();
  if (!atOncePending_) return;
  // Lowered before the report, because handling AtOnce may finish a step and set it again; that
  // follower then waits for the next late update.
  atOncePending_ = false;
  OnGuideEvent(GuideEvent::AtOnce);
}

void GuideManager::OnGuideEvent(GuideEvent e) {
  if (!handledThisFrame_.insert(e).second) return;
  startCandidates_.clear();
  finishCandidates_.clear();
  for (auto& [id, info] : UserData::GuideInfoDic) {
    if (!info.StaticData) continue;
    const GuideStaticData& step = *info.StaticData;
    if (info.GuideState == GuideState::Active && step.TriggerEvent == e) {
      // CanStart may refuse the start and put the step into the finishing list instead, so it is
      // given that list.
      if (CanStart(info, finishCandidates_)) startCandidates_.push_back(&info);
    } else if (info.GuideState == GuideState::Guiding && step.CompleteEvent == e) {
      finishCandidates_.push_back(&info);
    }
  }
  // Starting is decided while the finishing step still guides: one report never both finishes and starts.
  if (!IsGuiding && !startCandidates_.empty()) {
    // The lowest Order starts; equal ones keep the dictionary's order. The others stay Active and
    // need a later report of their trigger.
    std::stable_sort(startCandidates_.begin(), startCandidates_.end(), [](const GuideInfo* a, const GuideInfo* b) {
      return a->StaticData->Order < b->StaticData->Order;
    });
    GuideInfo& first = *startCandidates_.front();
    if (PausesGame(e)) {
      if (GameLoader* loader = GameLoader::Instance()) loader->GamePause();
    }
    // Tops the balance up to the minimum before the step shows: 30 coins against a minimum of 100
    // add 70.
    if (e == GuideEvent::OnShopInit && UserData::Coin < StaticDatas::BattleShopGuideMinCoin) {
      if (GameMenu* menu = GameMenu::Instance()) menu->AddCoin(StaticDatas::BattleShopGuideMinCoin - UserData::Coin);
    }
    first.GuideState = GuideState::Guiding;
    TriggerGuide(first);
  }
  // Copied: finishing saves and may run handlers that report further events.
  const std::vector<GuideInfo*> finishing = finishCandidates_;
  for (GuideInfo* info : finishing) {
    // Set before CloseSteps, so a step that lists its own id ends as Finished; the other way round
    // this state would overwrite it.
    info->GuideState = GuideState::WaitFinished;
    CloseSteps(info->StaticData->CloseIds);
    FinishGuide(*info);
    if (ResumesGame(e)) {
      if (GameLoader* loader = GameLoader::Instance()) loader->GameResume();
    }
  }
}

void GuideManager::CloseSteps(const std::vector<int>& ids) {
  for (int id : ids) {
    if (GuideInfo* closed = UserData::GuideInfoDic.Find(id)) closed->GuideState = GuideState::Finished;
  }
}

void GuideManager::TriggerGuide(GuideInfo& info) {
  IsGuiding = true;
  guidingId_ = info.Id;
  std::string error;
  GuidePanel* panel = GuidePanel::Instance();
  if (!panel) {
    error = "no tutorial panel";
  } else if (!panel->TriggerGuide(info, error)) {
    panel->FinishedGuide(info.Id);
  }
  if (!error.empty()) {
    // The step stays Guiding but holds nothing back; its completion event can still finish it.
    IsGuiding = false;
    guidingId_ = 0;
    dusk::log::Warning("TriggerGuide eror:{}\n{}", dusk::WriteRecord(info).Dump(), error);
    return;
  }
  CurrentSpecialAction = info.StaticData->SpecialAction;
  if (CurrentSpecialAction == GuideSpecialAction::ChangeSuperFireAD)
    EventDispatcher::TriggerEvent(Texts::EventChangeSuperFireADIcon);
}

void GuideManager::FinishGuide(GuideInfo& info) {
  const int id = info.Id;
  const GuideStaticData& step = *info.StaticData;
  // The finishing step need not own the overlay: it may have failed to show or been finished by
  // its start rule. Only the owner releases the shared state, and its icon is changed back before
  // the special action is forgotten.
  if (guidingId_ == id) {
    IsGuiding = false;
    guidingId_ = 0;
    if (CurrentSpecialAction == GuideSpecialAction::ChangeSuperFireAD)
      EventDispatcher::TriggerEvent(Texts::EventChangeBackSuperFireADIcon);
    CurrentSpecialAction = GuideSpecialAction::None;
  }
  if (GuidePanel* panel = GuidePanel::Instance()) panel->FinishedGuide(id);
  for (auto& [nextId, next] : UserData::GuideInfoDic) {
    if (next.GuideState != GuideState::Deactive || !next.StaticData || next.StaticData->PreId != id) continue;
    next.GuideState = GuideState::Active;
    // Only noted here; reporting it now would re-enter OnGuideEvent in the middle of finishing.
    if (next.StaticData->TriggerEvent == GuideEvent::AtOnce) atOncePending_ = true;
  }
  GameHelper::LogEvent(Texts::StatisticsEventGuideFinish, {{"guide", std::to_string(id)}, {"guide_name", step.Name}});
  EventPairs pairs{{"guide_id", id}};
  if (!step.Name.empty()) pairs.push_back({"guide_name", step.Name});
  GameHelper::LogEventWithHeader("vq_guide", pairs);
  // Saved last, so the file holds the followers' Active states too.
  UserData::SaveUserData();
}

}  // namespace duskline
