#pragma once
// One training row of the talent panel: icon, name, level out of the top level, the description of the bonus and
// the coin price of the next level with its buy button; locked until enough training levels were bought.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace dusk {
class Button;
class CanvasGroup;
class Image;
class SceneObject;
class Text;
}  // namespace dusk

namespace duskline {

struct TalentInfo;
class PassiveTalentPanel;

class PassiveTalentItem final : public dusk::Component {
 public:
  dusk::Ref<dusk::SceneObject> GroupLock;
  dusk::Ref<dusk::SceneObject> GroupUnLock;
  dusk::Ref<dusk::Text> TextLevel;
  dusk::Ref<dusk::Text> TextTalentName;
  dusk::Ref<dusk::Text> TextTalentDesc;
  dusk::Ref<dusk::Text> TextBuyPrice;
  dusk::Ref<dusk::Button> BtnGrow;
  dusk::Ref<dusk::CanvasGroup> GroupBtnGrow;
  dusk::Ref<dusk::Image> ImgTalent;
  dusk::Ref<dusk::SceneObject> ImgMaxLevel;
  dusk::Ref<dusk::Text> TextLockCondition;

  dusk::Ref<PassiveTalentPanel> talentParent;
  const TalentInfo* talentInfo = nullptr;
  const TalentInfo* tempTalentInfo = nullptr;  ///< The training record looked up again by id.
  int tempTalentLevel = 0;
  int buyPrice = 0;  ///< Coins.

  static void Describe(dusk::Schema<PassiveTalentItem>& schema);

  void InitItem(const TalentInfo* talent, dusk::Ref<PassiveTalentPanel> parent, int index);
  /// Writes the description of `info` for the profile as it stands.
  void UpdateTalentBasicCount(const TalentInfo* info);
  /// Buys the next level when the coins suffice and the top is not reached.
  void OnClickBtnGrow();

  /// The row shows its talent as locked.
  bool IsLocked() const { return locked_; }

 private:
  bool locked_ = false;
};

}  // namespace duskline
