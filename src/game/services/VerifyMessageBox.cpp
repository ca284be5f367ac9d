/*
 * Fills and shows a message box on an event, then closes it with exactly one answer. Show copies
 * the texts, callbacks and duration out of the model; a click or the countdown in OnFrame then
 * leads to Answer, which hides the panel and runs the matching callback. A duration that is not
 * positive means no countdown is running.
 */
#include "game/services/VerifyMessageBox.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/AudioController.h"
#include "game/core/EventDispatcher.h"
#include "game/core/Liveness.h"
#include "game/data/Texts.h"
#include "game/meta/MessageBoxModel.h"

namespace duskline {
namespace {

void SetActive(const dusk::Ref<dusk::SceneObject>& object, bool active) {
  if (dusk::SceneObject* o = object.Get()) o->SetActive(active);
}

void SetText(const dusk::Ref<dusk::Text>& text, const std::string& value) {
  if (dusk::Text* t = text.Get()) t->SetText(value);
}

// Switches the object that owns the text, not the text component alone.
void ShowText(const dusk::Ref<dusk::Text>& text, bool shown) {
  if (dusk::Text* t = text.Get()) t->Owner().SetActive(shown);
}

}  // namespace

void VerifyMessageBox::Describe(dusk::Schema<VerifyMessageBox>& schema) {
  schema.Field("MessageBoxPanel", &VerifyMessageBox::MessageBoxPanel)
      .Field("TextTitle", &VerifyMessageBox::TextTitle)
      .Field("TextContent", &VerifyMessageBox::TextContent)
      .Field("TextOK", &VerifyMessageBox::TextOK)
      .Field("TextCancel", &VerifyMessageBox::TextCancel)
      .Field("TextConfirm", &VerifyMessageBox::TextConfirm)
      .Field("btnYesNo", &VerifyMessageBox::btnYesNo)
      .Field("btnConfirm", &VerifyMessageBox::btnConfirm)
      .Field("scrollRect", &VerifyMessageBox::scrollRect)
      .Field("TextContentLong", &VerifyMessageBox::TextContentLong)
      .Field("rect", &VerifyMessageBox::rect)
      .Message("OnClickOK", &VerifyMessageBox::OnClickOK)
      .Message("OnClickClose", &VerifyMessageBox::OnClickClose);
}

void VerifyMessageBox::OnCreated() {
  // Read once here because Show overwrites the box's size; read later, it could be an already
  // halved height.
  if (dusk::RectTransform* box = rect.Get()) height = box->SizeDelta().y;
  EventDispatcher::AddEventListener(Texts::EventShowVerifyMessageBox, EventListener(*this, &VerifyMessageBox::Show));
}

void VerifyMessageBox::OnDestroyed() {
  // Built from the same object and method as in OnCreated, so that it names the listener added
  // there.
  EventDispatcher::RemoveEventListener(Texts::EventShowVerifyMessageBox, EventListener(*this, &VerifyMessageBox::Show));
}

void VerifyMessageBox::Show(bool show, const MessageBoxModel& model) {
  showElapse = 0;
  SetActive(MessageBoxPanel, show);
  if (!show) {
    // Hiding by event stops the countdown and runs neither callback.
    duration = -1;
    return;
  }
  const bool longContent = model.MessageBoxType == MessageBoxType::LongContent;
  // Computed from the kept height, so repeated short boxes do not shrink further: with a height of
  // 600, a short box is 300 each time and a long one 600 again.
  if (dusk::RectTransform* box = rect.Get()) box->SetSizeDelta({box->SizeDelta().x, longContent ? height : height / 2});
  ShowText(TextContent, model.MessageBoxType == MessageBoxType::Content);
  SetActive(scrollRect, longContent);
  if (model.MessageBoxType == MessageBoxType::Content) SetText(TextContent, model.Content);
  if (longContent) SetText(TextContentLong, model.Content);
  SetText(TextTitle, model.Title);
  SetText(TextOK, model.BtnOKText);
  // The confirm button shares the OK label, since it stands in for the yes/no pair.
  SetText(TextConfirm, model.BtnOKText);
  SetText(TextCancel, model.BtnCancelText);
  OKCallback = model.OKCallback;
  CloseCallback = model.CloseCallback;
  duration = model.Duration;
  isConfirm = model.IsConfirm;
  for (const dusk::Ref<dusk::SceneObject>& button : btnYesNo) SetActive(button, !isConfirm);
  SetActive(btnConfirm, isConfirm);
}

void VerifyMessageBox::OnFrame() {
  if (duration <= 0) return;
  showElapse += dusk::GameTime().deltaTime;
  // With a duration of 3 and frames of 0.5 s, the sixth frame answers: OK for a confirm box, close
  // for a yes/no pair.
  if (showElapse < duration) return;
  Answer(isConfirm);
}

void VerifyMessageBox::OnClickOK() { Answer(true); }

void VerifyMessageBox::OnClickClose() { Answer(false); }

void VerifyMessageBox::Answer(bool ok) {
  // Answered once: the automatic answer does not come again on the following frames.
  duration = -1;
  // Copied, because the callback may show this box again, and Show would replace the stored
  // function while it runs.
  std::function<void()> run = ok ? OKCallback : CloseCallback;
  if (AudioController* audio = AudioController::Instance()) audio->SoundPlay(Texts::SoundPathBtnMenuClose, 1.0f, 1);
  SetActive(MessageBoxPanel, false);
  // Run last: a callback that opens the next box would otherwise have its panel hidden by the line
  // above.
  if (run) run();
}

}  // namespace duskline
