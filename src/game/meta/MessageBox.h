#pragma once
// The one modal message box of the game: shows the last request raised with EventShowMessageBox (a title, a text or
// an icon with a caption, an OK and a close button). Each button hides the box, then runs the request's callback. A
// new request replaces the one showing, callbacks included.

#include <functional>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/meta/MessageBoxModel.h"

namespace dusk {
class Image;
class SceneObject;
class Text;
}  // namespace dusk

namespace duskline {

class MessageBox final : public dusk::Component {
 public:
  dusk::Ref<dusk::SceneObject> MessageBoxPanel;
  dusk::Ref<dusk::Text> TextTitle;
  dusk::Ref<dusk::Text> TextContent;
  dusk::Ref<dusk::SceneObject> GroupIcon;
  dusk::Ref<dusk::Image> ImgIcon;
  dusk::Ref<dusk::Text> TextIconName;
  dusk::Ref<dusk::Text> TextIconCoins;     ///< On its tag, shown only for a price in coins.
  dusk::Ref<dusk::Text> TextIconDiamonds;  ///< On its tag, shown only for a price in diamonds.
  dusk::Ref<dusk::Text> TextOK;

  /// The callbacks of the request shown last.
  std::function<void()> OKCallback;
  std::function<void()> CloseCallback;

  static void Describe(dusk::Schema<MessageBox>& schema);

  void Show(bool show, const MessageBoxModel& model);
  void OnClickOK();
  void OnClickClose();

 protected:
  void OnCreated() override;
  void OnDestroyed() override;

 private:
  /// Hides the box, then runs a copy of `callback` unless the request's owner is gone.
  void Close(const std::function<void()>& callback);
  /// Shows `price` on the tag of `text`, or hides the tag when there is nothing to pay.
  static void ShowPrice(const dusk::Ref<dusk::Text>& text, int price);

  dusk::Ref<dusk::Object> owner_;  ///< Of the request shown last.
};

}  // namespace duskline
