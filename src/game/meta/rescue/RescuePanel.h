#pragma once
// The rescue screen: tab 0 lists the survivor kinds with their rescue level and opens a survivor's detail, tab 1
// shows the study talent cards; above both, the total rescue level and the training bonuses it gives. The study tab
// wears a red dot while a study level can be claimed.

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace dusk {
class RectTransform;
class SceneObject;
class Text;
class Transform;
}  // namespace dusk

namespace duskline {

struct RescueInfo;
struct TalentInfo;
class RescueInfoPanel;
class RescueItem;

class RescuePanel final : public dusk::Component {
 public:
  dusk::Ref<dusk::Transform> ItemParent;
  dusk::Ref<dusk::SceneObject> RescueItemTemplate;  ///< Row template.
  dusk::Ref<dusk::Text> TextTotalRescueLevel;
  dusk::Ref<duskline::RescueInfoPanel> RescueInfoPanel;
  dusk::Ref<dusk::SceneObject> TalentPropertyItem;  ///< Bonus row template.
  dusk::Ref<dusk::Transform> RescuePropertyParent;
  dusk::Ref<dusk::RectTransform> RescuePropertyParentRect;
  dusk::Ref<dusk::SceneObject> TalentStudyItem;  ///< Study card template.
  dusk::Ref<dusk::Transform> StudyParent;
  std::vector<dusk::Ref<dusk::SceneObject>> BtnTabs;
  std::vector<dusk::Ref<dusk::SceneObject>> ImgBtnSelect;
  dusk::Ref<dusk::SceneObject> GroupRescue;
  dusk::Ref<dusk::SceneObject> GroupStudy;
  dusk::Ref<dusk::SceneObject> StudyRedDot;

  std::vector<const RescueInfo*> rescueInfos;
  std::vector<const RescueInfo*> unlockedRescueInfos;
  std::vector<const RescueInfo*> lockedRescueInfos;
  std::vector<const TalentInfo*> studyInfos;  ///< Display order: the two below, one after the other.
  std::vector<const TalentInfo*> studyOverInfos;
  std::vector<const TalentInfo*> unstudyInfos;
  dusk::Ref<RescueItem> cachedItem;
  const RescueInfo* cachedInfo = nullptr;

  static void Describe(dusk::Schema<RescuePanel>& schema);

  void Init();
  void OnClickBtnTab(int index);
  void InitRescues();
  void CreateStudyItem();
  void ClearStudyItem();
  void CreateTalentProperty();
  void ClearTalentProperty();
  void UpdateStudyRedDot();
  void OnClickItem(dusk::Ref<RescueItem> item, const RescueInfo* info);
  /// The detail closed: the remembered row shows its survivor again.
  void OnInfoClose();
  void OnClickClose();

 protected:
  void OnCreated() override;
  void OnDestroyed() override;

 private:
  void Subscribe(bool add);
};

}  // namespace duskline
