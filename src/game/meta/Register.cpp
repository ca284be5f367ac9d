#include "game/meta/Register.h"

#include "engine/scene/ComponentType.h"
#include "game/meta/CenterOnChild.h"
#include "game/meta/GameMenu.h"
#include "game/meta/LosePanel.h"
#include "game/meta/MapItem.h"
#include "game/meta/MenuBackdrop.h"
#include "game/meta/MessageBox.h"
#include "game/meta/PositionController.h"
#include "game/meta/WinPanel.h"

namespace duskline {

void RegisterMeta() {
  dusk::ComponentTypes::Add<MessageBox>("MessageBox");
  dusk::ComponentTypes::Add<GameMenu>("GameMenu");
  dusk::ComponentTypes::Add<CenterOnChild>("CenterOnChild");
  dusk::ComponentTypes::Add<MapItem>("MapItem");
  dusk::ComponentTypes::Add<MenuBackdrop>("MenuBackdrop");
  dusk::ComponentTypes::Add<PositionController>("PositionController");
  dusk::ComponentTypes::Add<WinPanel>("WinPanel");
  dusk::ComponentTypes::Add<LosePanel>("LosePanel");
}

}  // namespace duskline
