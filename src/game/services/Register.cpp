/*
 * Adds nine component classes to the engine's type table, each under a string equal to its class
 * name. The string is a separate literal, so renaming a class leaves its registered name as it was
 * unless the string is changed as well.
 */
#include "game/services/Register.h"

#include "engine/scene/ComponentType.h"
#include "game/services/AdCardView.h"
#include "game/services/AdsWrapper.h"
#include "game/services/DebugTools.h"
#include "game/services/GDPRMenu.h"
#include "game/services/QuollixEvents.h"
#include "game/services/VerifyMessageBox.h"

namespace duskline {

void RegisterServices() {
  dusk::ComponentTypes::Add<QuollixEvents>("QuollixEvents");
  dusk::ComponentTypes::Add<AdsWrapper>("AdsWrapper");
  dusk::ComponentTypes::Add<AdCardView>("AdCardView");
  dusk::ComponentTypes::Add<VerifyMessageBox>("VerifyMessageBox");
  dusk::ComponentTypes::Add<GDPRMenu>("GDPRMenu");
  dusk::ComponentTypes::Add<ClearDataResetGuide>("ClearDataResetGuide");
  dusk::ComponentTypes::Add<ColliderTest>("ColliderTest");
  dusk::ComponentTypes::Add<AddForceTest>("AddForceTest");
  dusk::ComponentTypes::Add<AddSceneTest>("AddSceneTest");
}

}  // namespace duskline
