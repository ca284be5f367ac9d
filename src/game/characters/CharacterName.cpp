/*
 * Hangs a floating name label over a body. On start a copy of the Label template becomes a child
 * of the body, takes Name as its text and gets the main camera for its canvas. Death and
 * resurrection then hide and show that copy through a handle that may be empty, so without a label
 * both do nothing.
 */
#include "game/characters/CharacterName.h"

#include "engine/assets/Template.h"
#include "engine/render/components/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/battle/GameWorld.h"

namespace duskline {

void CharacterName::Describe(dusk::Schema<CharacterName>& s) {
  s.Field("Name", &CharacterName::Name).Field("Label", &CharacterName::Label).Field("Height", &CharacterName::Height);
}

void CharacterName::OnStart() {
  if (Name.empty() || !Label) return;
  dusk::SceneObject& label = Label->Instantiate(&Owner().GetTransform());
  // Local to the body's transform, so the label goes where the body goes.
  label.GetTransform().SetLocalPosition({0, Height, 0});
  label_ = &label;
  if (dusk::SceneObject* text = label.FindChild("Face/Canvas/Text"))
    if (dusk::Text* shown = text->GetComponent<dusk::Text>()) shown->SetText(Name);
  // A world-space canvas is drawn only through the camera given to it.
  if (dusk::Canvas* canvas = label.GetComponentInChildren<dusk::Canvas>(); canvas && !canvas->WorldCamera)
    if (GameWorld* world = GameWorld::Instance()) canvas->WorldCamera = world->MainCamera();
}

void CharacterName::ShowLabel(bool shown) {
  if (dusk::SceneObject* label = label_.Get()) label->SetActive(shown);
}

}  // namespace duskline
