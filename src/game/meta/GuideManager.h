#pragma once
// The tutorial: sixteen guided steps started and finished by the events that screens, the HUD and the battle report
// through OnGuideEvent. A guided step shows its overlay in the main menu's GuidePanel, which darkens all but the
// control the step points at (registered by its screen in GuideObjectDic) and lets only that control through. The
// steps' states are part of the profile (UserData::GuideInfoDic); a finished step never comes back.

#include <map>
#include <set>
#include <vector>

#include "engine/scene/Ref.h"
#include "game/data/MenuRecords.h"
#include "game/data/ProfileRecords.h"

namespace dusk {
class SceneObject;
}

namespace duskline {

class GuideManager {
 public:
  /// The one manager, made on first use; it lives for the whole process.
  static GuideManager& Instance();

  bool IsGuiding = false;  ///< A step's overlay is up.
  /// The controls steps point at; a later registration replaces the earlier one, a destroyed control counts as
  /// unregistered.
  std::map<GuideObject, dusk::Ref<dusk::SceneObject>> GuideObjectDic;
  GuideSpecialAction CurrentSpecialAction = GuideSpecialAction::None;

  /// Reports an event; an event already handled in this frame is ignored.
  void OnGuideEvent(GuideEvent e);
  /// The menu's per-frame hook: nothing to do.
  void OnUpdate() {}
  /// The menu's after-frame hook: forgets the events of the frame, then reports AtOnce when a finished step's
  /// successor waits for it.
  void OnLateUpdate();
  /// Back to a fresh process: nothing guiding, no controls, no events remembered (after the profile was erased).
  void Reset();

  /// The registered control, or nullptr when none or destroyed.
  dusk::SceneObject* Target(GuideObject object) const;
  /// The id of the step whose overlay is up, 0 when none.
  int GuidingId() const { return IsGuiding ? guidingId_ : 0; }

 private:
  GuideManager() = default;
  /// Whether the start rule of the step's completion allows it; may also finish steps instead (ClickSlot1) or add
  /// coins (ShowTalentPanel).
  bool CanStart(GuideInfo& info, std::vector<GuideInfo*>& finish);
  void TriggerGuide(GuideInfo& info);
  void FinishGuide(GuideInfo& info);
  void CloseSteps(const std::vector<int>& ids);

  std::set<GuideEvent> handledThisFrame_;
  std::vector<GuideInfo*> startCandidates_;
  std::vector<GuideInfo*> finishCandidates_;
  bool atOncePending_ = false;
  int guidingId_ = 0;
};

}  // namespace duskline
