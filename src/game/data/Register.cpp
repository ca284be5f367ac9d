/*
 * Ties the two translating components to the type names the engine's registry knows them by.
 */
#include "game/data/Register.h"

#include "engine/scene/ComponentType.h"
#include "game/data/LanguageComponents.h"

namespace duskline {

void RegisterData() {
  dusk::ComponentTypes::Add<TextLanguage>("TextLanguage");
  dusk::ComponentTypes::Add<ImageLanguage>("ImageLanguage");
}

}  // namespace duskline
