/*
 * Looks up texts and sprite names in the game data and writes to a label or image only when the
 * translation differs from what it holds.
 */
#include "game/core/Extensions.h"

#include "engine/base/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/GameDataManager.h"

namespace duskline::Extensions {

std::string ToLocale(std::string_view text) { return GameDataManager::GetText(std::string(text)); }

void ToLocale(dusk::Text& text) {
  const std::string& translated = GameDataManager::GetText(text.GetText());
  if (translated != text.GetText()) text.SetText(translated);
}

void ToLocale(dusk::Image& image) {
  std::string name = image.SpriteName();
  if (name.empty()) return;
  const std::string& translated = GameDataManager::GetImage(name);
  if (translated == name) return;
  // "hero" becomes "UIAssets/hero", while "Icons/hero" is used as it stands.
  std::string path = translated.find('/') == std::string::npos ? "UIAssets/" + translated : translated;
  // Taken before the attempt, so that the old sprite can be put back if the path does not load.
  dusk::Asset<dusk::Sprite> kept = image.GetSprite();
  if (!image.SetSprite(path)) {
    dusk::log::Warning("ToLocale: sprite \"{}\" does not load; \"{}\" stays", path, name);
    image.SetSprite(kept);
  }
}

}  // namespace duskline::Extensions
