#pragma once
// The second message box, for the privacy agreement: a yes/no pair or a single confirm button, a short or a long
// scrolling text, and an optional automatic answer after `Duration` seconds. Shown by EventShowVerifyMessageBox(bool
// show, MessageBoxModel model); the component stays active while its panel is shown and hidden.

#include <functional>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace dusk {
class RectTransform;
class SceneObject;
class Text;
}  // namespace dusk

namespace duskline {

struct MessageBoxModel;

class VerifyMessageBox final : public dusk::Component {
 public:
  dusk::Ref<dusk::SceneObject> MessageBoxPanel;
  dusk::Ref<dusk::Text> TextTitle;
  dusk::Ref<dusk::Text> TextContent;  ///< The short text.
  dusk::Ref<dusk::Text> TextOK;
  dusk::Ref<dusk::Text> TextCancel;
  dusk::Ref<dusk::Text> TextConfirm;
  std::vector<dusk::Ref<dusk::SceneObject>> btnYesNo;  ///< Shown without `IsConfirm`.
  dusk::Ref<dusk::SceneObject> btnConfirm;             ///< Shown alone with `IsConfirm`.
  dusk::Ref<dusk::SceneObject> scrollRect;             ///< Holds the long text.
  dusk::Ref<dusk::Text> TextContentLong;
  dusk::Ref<dusk::RectTransform> rect;  ///< The box; its designed height is kept at creation.
  std::function<void()> OKCallback;
  std::function<void()> CloseCallback;
  float height = 0;        ///< The box's designed height.
  float duration = -1;     ///< s until the automatic answer; not positive: none.
  float showElapse = 0;    ///< s shown so far.
  bool isConfirm = false;  ///< The automatic answer is OK, else close.

  static void Describe(dusk::Schema<VerifyMessageBox>& schema);

  void Show(bool show, const MessageBoxModel& model);
  void OnClickOK();
  void OnClickClose();

 protected:
  void OnCreated() override;
  void OnFrame() override;
  void OnDestroyed() override;

 private:
  void Answer(bool ok);
};

}  // namespace duskline
