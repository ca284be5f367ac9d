#pragma once
// The name a body goes by (a survivor's calling), shown over its head on a small label that turns to the camera
// while the body lives.

#include <string>

#include "engine/scene/Asset.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/characters/CharacterListeners.h"

namespace dusk {
class Template;
class SceneObject;
}  // namespace dusk

namespace duskline {

class CharacterName final : public dusk::Component, public ICharacterHealthListener {
 public:
  std::string Name;
  dusk::Asset<dusk::Template> Label;  ///< With a Text at "Face/Canvas/Text"; none: the name is not shown.
  float Height = 3.0f;                ///< m above the body's root.

  static void Describe(dusk::Schema<CharacterName>& s);

  void OnDead() override { ShowLabel(false); }
  void OnResurrect() override { ShowLabel(true); }
  /// The label made for the name; none before the first frame or without a name.
  dusk::SceneObject* LabelObject() const { return label_.Get(); }

 protected:
  void OnStart() override;

 private:
  void ShowLabel(bool shown);

  dusk::Ref<dusk::SceneObject> label_;
};

}  // namespace duskline
