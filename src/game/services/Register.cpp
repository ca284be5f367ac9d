#include "game/services/Register.h"

#include "engine/scene/ComponentType.h"
#include "game/services/AdCardView.h"
#include "game/services/AdsWrapper.h"
#include "game/services/QuollixEvents.h"

namespace duskline {

void RegisterServices() {
  dusk::ComponentTypes::Add<QuollixEvents>("QuollixEvents");
  dusk::ComponentTypes::Add<AdsWrapper>("AdsWrapper");
  dusk::ComponentTypes::Add<AdCardView>("AdCardView");
}

}  // namespace duskline
