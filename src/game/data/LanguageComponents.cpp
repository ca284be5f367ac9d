#include "game/data/LanguageComponents.h"

#include "engine/base/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/GameDataManager.h"

namespace duskline {

void TextLanguage::OnStart() {
  dusk::Text* text = GetComponent<dusk::Text>();
  if (!text) return;
  const std::string& translated = GameDataManager::GetText(text->GetText());
  if (translated != text->GetText()) text->SetText(translated);
}

void ImageLanguage::OnStart() {
  dusk::Image* image = GetComponent<dusk::Image>();
  if (!image) return;
  std::string name = image->SpriteName();
  if (name.empty()) return;
  const std::string& translated = GameDataManager::GetImage(name);
  if (translated == name) return;
  std::string path = translated.find('/') == std::string::npos ? "UIAssets/" + translated : translated;
  dusk::Asset<dusk::Sprite> kept = image->GetSprite();
  if (!image->SetSprite(path)) {
    dusk::log::Warning("ImageLanguage: sprite \"{}\" does not load; \"{}\" stays", path, name);
    image->SetSprite(kept);
  }
}

}  // namespace duskline
