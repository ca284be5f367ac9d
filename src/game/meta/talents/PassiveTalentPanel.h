#pragma once
// The talent panel: tab 0 lists the training talents (bought level by level with coins; the finished ones scrolled
// above the view) under the present training bonuses, tab 1 shows the study cards. The bonuses themselves follow
// the total rescue level, not the purchases.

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

struct TalentInfo;
class PassiveTalentItem;

class PassiveTalentPanel final : public dusk::Component {
 public:
  dusk::Ref<dusk::Transform> TalentParent;
  dusk::Ref<dusk::RectTransform> TalentParentRect;  ///< The rows' container, scrolled past the finished rows.
  dusk::Ref<dusk::SceneObject> TalentItem;          ///< Row template.
  dusk::Ref<dusk::Text> TextTrainningLevel;
  dusk::Ref<dusk::SceneObject> TalentStudyItem;  ///< Study card template.
  dusk::Ref<dusk::Transform> TalentStudyParent;
  dusk::Ref<dusk::SceneObject> TalentPropertyItem;  ///< Bonus row template.
  dusk::Ref<dusk::Transform> TalentPropertyParent;
  dusk::Ref<dusk::RectTransform> TalentPropertyParentRect;
  std::vector<dusk::Ref<dusk::SceneObject>> BtnTabs;
  std::vector<dusk::Ref<dusk::SceneObject>> ImgBtnSelect;
  dusk::Ref<dusk::SceneObject> GroupTraining;
  dusk::Ref<dusk::SceneObject> GroupStudy;

  std::vector<dusk::Ref<PassiveTalentItem>> items;
  std::vector<const TalentInfo*> talentInfos;
  std::vector<const TalentInfo*> talentStudyInfos;  ///< Display order: the two below, one after the other.
  std::vector<const TalentInfo*> talentStudyOverInfos;
  std::vector<const TalentInfo*> talentUnstudyInfos;
  float itemHeight = 250;  ///< Canvas units per row.
  int finishedCount = 0;
  bool initOver = false;

  static void Describe(dusk::Schema<PassiveTalentPanel>& schema);

  void Init();
  void OnClickBtnTab(int index);
  void OnClickClose();
  /// Destroys the rows, bonus rows and cards; the next Init builds them again.
  void Release();
  void SortTalentItems(bool isRefresh);
  void RefreshTalentItems();
  void CreateTalentProperty();
  void ClearTalentProperty();
  void UpdateTalentTrainingLevel();
  void CreateTalentStudyItem();
  void ClearTalentStudyItem();

 private:
  void CreatePassiveItem();
  void ShowTab(int index);
};

}  // namespace duskline
