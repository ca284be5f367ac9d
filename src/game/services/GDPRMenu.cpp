/*
 * Turns the two buttons of the consent screen into a saved consent or a request to quit, and
 * deactivates the screen's object either way.
 */
#include "game/services/GDPRMenu.h"

#include "engine/runtime/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/core/AudioController.h"
#include "game/data/Texts.h"
#include "game/data/UserData.h"
#include "game/meta/GameMenu.h"
#include "game/services/SDKHelper.h"

namespace duskline {

void GDPRMenu::Describe(dusk::Schema<GDPRMenu>& schema) {
  schema.Field("TextLink", &GDPRMenu::TextLink)
      .Message("OnClickStart", &GDPRMenu::OnClickStart)
      .Message("OnClickClose", &GDPRMenu::OnClickClose);
}

// The save follows the consent and the menu flag; a scene without a GameMenu skips only the flag.
void GDPRMenu::OnClickStart() {
  SDKHelper::SetPersonalizedAdAgree(true);
  if (GameMenu* menu = GameMenu::Instance()) menu->IsGDPRAgreed = true;
  SDKHelper::LogGdprAgree();
  UserData::SaveUserData();
  Owner().SetActive(false);
}

void GDPRMenu::OnClickClose() {
  if (AudioController* audio = AudioController::Instance()) audio->SoundPlay(Texts::SoundPathBtnMenuClose);
  Owner().SetActive(false);
  // Without a current engine the screen just closes.
  if (dusk::Engine* engine = dusk::Engine::Current()) engine->GetInput().RequestQuit();
}

}  // namespace duskline
