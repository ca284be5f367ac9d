#pragma once
// The two-step "do you like the game" panel of the main menu: the first step asks whether the player likes the
// game, the second asks for a review in the store, pays `RateCoin` coins when the player agrees (nothing checks that
// a review was written) and opens the game's store page. The menu opens it on the return from a battle (see
// GameMenu::CheckRateShown).

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace dusk {
class Image;
class SceneObject;
class Text;
}  // namespace dusk

namespace duskline {

enum class CommentPanelState { One = 0, Two = 1 };

class CommentPanel final : public dusk::Component {
 public:
  dusk::Ref<dusk::SceneObject> GroupOne;  ///< The question.
  dusk::Ref<dusk::SceneObject> GroupTwo;  ///< The request for a review, with its reward.
  dusk::Ref<dusk::Image> ImgDiamond;      ///< The reward's icon.
  dusk::Ref<dusk::Text> TextDiamondCount;
  dusk::Ref<dusk::Text> TextTitle;
  dusk::Ref<dusk::Text> TextDesc;
  dusk::Ref<dusk::Text> TextYes;
  dusk::Ref<dusk::Text> TextAdviseNow;
  CommentPanelState currentState = CommentPanelState::One;

  static void Describe(dusk::Schema<CommentPanel>& schema);

  /// Shows the first step and counts the showing (`NewRatePanelShowTimes`).
  void Init();
  void OnClickToTwo();      ///< Yes, I like it.
  void OnClickToComment();  ///< Review now: the reward, then the store page.
  void OnClickNo();
  /// At the first step as No, at the second as the review; the menu's other prompts may show again.
  void OnClickClose();

 protected:
  void OnStart() override;

 private:
  void Hide();
};

}  // namespace duskline
