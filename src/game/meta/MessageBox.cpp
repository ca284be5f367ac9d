/*
 * Turns a request event into what the box shows and a button press into the requester's callback.
 * The event reaches Show, which fills the widgets from the model and keeps its callbacks and
 * owner; a button then goes through Close, which hides the panel and runs the kept callback. The
 * kept members are the only link between the two, so Show has to replace all three together.
 */
#include "game/meta/MessageBox.h"

#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/core/AudioController.h"
#include "game/core/EventDispatcher.h"
#include "game/core/Liveness.h"
#include "game/data/Texts.h"

namespace duskline {

MessageBoxModel::MessageBoxModel()
    : Title(Texts::String_Tips()), BtnOKText(Texts::String_OK()), BtnCancelText(Texts::String_Cancel()) {}

void MessageBox::Describe(dusk::Schema<MessageBox>& schema) {
  schema.Field("MessageBoxPanel", &MessageBox::MessageBoxPanel)
      .Field("TextTitle", &MessageBox::TextTitle)
      .Field("TextContent", &MessageBox::TextContent)
      .Field("GroupIcon", &MessageBox::GroupIcon)
      .Field("ImgIcon", &MessageBox::ImgIcon)
      .Field("TextIconName", &MessageBox::TextIconName)
      .Field("TextIconCoins", &MessageBox::TextIconCoins)
      .Field("TextIconDiamonds", &MessageBox::TextIconDiamonds)
      .Field("TextOK", &MessageBox::TextOK)
      .Message("OnClickOK", &MessageBox::OnClickOK)
      .Message("OnClickClose", &MessageBox::OnClickClose);
}

// The listener is registered for the life of the component, not for the time the panel is visible,
// so a hidden box still answers the next request.
void MessageBox::OnCreated() {
  EventDispatcher::AddEventListener(Texts::EventShowMessageBox, EventListener(*this, &MessageBox::Show));
}

// The object and method named here must be the pair registered in OnCreated.
void MessageBox::OnDestroyed() {
  EventDispatcher::RemoveEventListener(Texts::EventShowMessageBox, EventListener(*this, &MessageBox::Show));
}

// With `show` false only the panel is hidden: the model is not read, and the texts, callbacks and
// owner stay those of the last request.
void MessageBox::Show(bool show, const MessageBoxModel& model) {
  if (dusk::SceneObject* panel = MessageBoxPanel.Get()) panel->SetActive(show);
  if (!show) return;
  dusk::SceneObject* icon = GroupIcon.Get();
  dusk::Text* content = TextContent.Get();
  // The icon group and the content text take the same area, so each branch shows one and hides the
  // other. The remaining types enter neither branch but still replace the title, the OK text and
  // the callbacks.
  if (model.MessageBoxType == MessageBoxType::Icon) {
    if (dusk::Image* image = ImgIcon.Get()) image->SetSprite(dusk::Asset<dusk::Sprite>::Load(model.IconPath));
    if (dusk::Text* name = TextIconName.Get()) name->SetText(model.IconName);
    ShowPrice(TextIconCoins, model.IconPriceCoins);
    ShowPrice(TextIconDiamonds, model.IconPriceDiamonds);
    if (icon) icon->SetActive(true);
    if (content) content->Owner().SetActive(false);
  } else if (model.MessageBoxType == MessageBoxType::Content) {
    if (icon) icon->SetActive(false);
    if (content) {
      content->SetText(model.Content);
      content->Owner().SetActive(true);
    }
  }
  if (dusk::Text* title = TextTitle.Get()) title->SetText(model.Title);
  if (dusk::Text* ok = TextOK.Get()) ok->SetText(model.BtnOKText);
  // Copies, because the model is only borrowed for the call. An empty callback is copied too,
  // which keeps a request without one from inheriting the previous request's action.
  OKCallback = model.OKCallback;
  CloseCallback = model.CloseCallback;
  owner_ = model.Owner;
}

void MessageBox::ShowPrice(const dusk::Ref<dusk::Text>& text, int price) {
  dusk::Text* label = text.Get();
  if (!label) return;
  // The tag is the text's parent, with its currency icon.
  dusk::Transform* tag = label->GetTransform().Parent();
  // A price of 0 or less hides the whole tag, currency icon included; the label then keeps its old
  // number out of sight.
  if (tag) tag->Owner().SetActive(price > 0);
  if (price > 0) label->SetText(std::to_string(price));
}

void MessageBox::OnClickOK() { Close(OKCallback); }

void MessageBox::OnClickClose() { Close(CloseCallback); }

void MessageBox::Close(const std::function<void()>& callback) {
  // The callback may raise a new request, which replaces the kept one while it runs.
  std::function<void()> run = callback;
  dusk::Ref<dusk::Object> owner = owner_;
  if (AudioController* audio = AudioController::Instance()) audio->SoundPlay(Texts::SoundPathBtnMenuClose, 1.0f, 1);
  // Hidden before the callback runs: a callback that raises a new request shows the panel again,
  // and hiding it afterwards would close that new box.
  if (dusk::SceneObject* panel = MessageBoxPanel.Get()) panel->SetActive(false);
  // The owner is checked when the button is pressed, not when the request was shown. An empty
  // callback is skipped, since calling an empty std::function throws.
  if (run && OwnerAllows(owner)) run();
}

}  // namespace duskline
