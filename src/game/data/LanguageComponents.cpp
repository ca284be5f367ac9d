/*
 * When started, each component passes the UI text or image found on its own object to
 * Extensions::ToLocale, and does nothing without one.
 */
#include "game/data/LanguageComponents.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Extensions.h"

namespace duskline {

void TextLanguage::OnStart() {
  if (dusk::Text* text = GetComponent<dusk::Text>()) Extensions::ToLocale(*text);
}

void ImageLanguage::OnStart() {
  if (dusk::Image* image = GetComponent<dusk::Image>()) Extensions::ToLocale(*image);
}

}  // namespace duskline
