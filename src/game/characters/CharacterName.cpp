#include "game/characters/CharacterName.h"

#include "engine/assets/Template.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"

namespace duskline {

void CharacterName::Describe(dusk::Schema<CharacterName>& s) {
  s.Field("Name", &CharacterName::Name).Field("Label", &CharacterName::Label).Field("Height", &CharacterName::Height);
}

void CharacterName::OnStart() {
  if (Name.empty() || !Label) return;
  dusk::SceneObject& label = Label->Instantiate(&Owner().GetTransform());
  label.GetTransform().SetLocalPosition({0, Height, 0});
  label_ = &label;
  if (dusk::SceneObject* text = label.FindChild("Canvas/Text"))
    if (dusk::Text* shown = text->GetComponent<dusk::Text>()) shown->SetText(Name);
}

void CharacterName::ShowLabel(bool shown) {
  if (dusk::SceneObject* label = label_.Get()) label->SetActive(shown);
}

}  // namespace duskline
