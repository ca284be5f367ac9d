#pragma once
// One study card: icon, name, effect, level out of the top level, and the claim button once the total rescue level
// unlocks it. Claiming is free; the screen that holds the card rebuilds its cards afterwards.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace dusk {
class Image;
class SceneObject;
class Text;
}  // namespace dusk

namespace duskline {

struct TalentInfo;
class PassiveTalentPanel;
class RescuePanel;

class TalentStudyItem final : public dusk::Component {
 public:
  dusk::Ref<dusk::SceneObject> BtnGet;
  dusk::Ref<dusk::SceneObject> GroupLock;
  dusk::Ref<dusk::Text> TextLock;
  dusk::Ref<dusk::SceneObject> ImgMaxLevel;
  dusk::Ref<dusk::Text> TextDesc;
  dusk::Ref<dusk::Text> TextName;
  dusk::Ref<dusk::Text> TextLevel;
  dusk::Ref<dusk::Image> ImgIcon;

  const TalentInfo* talentStudyInfo = nullptr;
  dusk::Ref<RescuePanel> parentPanel;
  dusk::Ref<PassiveTalentPanel> talentPanel;  ///< Holds the card instead of the rescue screen.
  int indexInParent = 0;
  int tempTalentLevel = 0;

  static void Describe(dusk::Schema<TalentStudyItem>& schema);

  void Init(const TalentInfo* talentInfo, dusk::Ref<RescuePanel> parent, int index);
  void Init(const TalentInfo* talentInfo, dusk::Ref<PassiveTalentPanel> parent, int index);
  /// Claims the next study level when the card is unlocked and below its top level.
  void OnClickBtnGet();

 private:
  void Fill(const TalentInfo* talentInfo, int index);
  bool claimable_ = false;
};

}  // namespace duskline
