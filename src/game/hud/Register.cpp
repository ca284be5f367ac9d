#include "game/hud/Register.h"

#include "engine/scene/ComponentType.h"
#include "game/hud/AmmoBar.h"
#include "game/hud/BattleHUDPanel.h"
#include "game/hud/CrossHairHandler.h"
#include "game/hud/EnemyWarnings.h"
#include "game/hud/GrenadeBar.h"
#include "game/hud/HudWidgets.h"
#include "game/hud/PressButton.h"
#include "game/hud/ThirdPersonCamera.h"
#include "game/hud/ThirdPersonController.h"
#include "game/hud/ThirdPersonInput.h"
#include "game/hud/TouchPads.h"

namespace duskline {

void RegisterHud() {
  // The pads write the aim and fire flags before the input reads them in the same frame.
  dusk::ComponentTypes::Add<TouchAim>("TouchAim");
  dusk::ComponentTypes::Add<TouchJoystickParent>("TouchJoystickParent");
  dusk::ComponentTypes::Add<TouchJoyLookAround>("TouchJoyLookAround");
  dusk::ComponentTypes::Add<ThirdPersonCamera>("ThirdPersonCamera");
  dusk::ComponentTypes::Add<ThirdPersonController>("ThirdPersonController");
  dusk::ComponentTypes::Add<ThirdPersonInput>("ThirdPersonInput");
  dusk::ComponentTypes::Add<PressButton>("PressButton");
  dusk::ComponentTypes::Add<CloseButton>("CloseButton");
  dusk::ComponentTypes::Add<AmmoBar>("AmmoBar");
  dusk::ComponentTypes::Add<GrenadeBar>("GrenadeBar");
  dusk::ComponentTypes::Add<BattleHUDPanel>("BattleHUDPanel");
  dusk::ComponentTypes::Add<BuffTimerItem>("BuffTimerItem");
  dusk::ComponentTypes::Add<LevelGroupHandler>("LevelGroupHandler");
  dusk::ComponentTypes::Add<GroupEnemyRemainHandler>("GroupEnemyRemainHandler");
  dusk::ComponentTypes::Add<TipMessageItem>("TipMessageItem");
  dusk::ComponentTypes::Add<TipMessageController>("TipMessageController");
  dusk::ComponentTypes::Add<EnemyInViewPosItem>("EnemyInViewPosItem");
  dusk::ComponentTypes::Add<EnemyInViewPosTips>("EnemyInViewPosTips");
  dusk::ComponentTypes::Add<EnemyInViewWarning>("EnemyInViewWarning");
  dusk::ComponentTypes::Add<EnemyPosTipsManager>("EnemyPosTipsManager");
  dusk::ComponentTypes::Add<EnemyHpHandler>("EnemyHpHandler");
  dusk::ComponentTypes::Add<CrossHairHandler>("CrossHairHandler");
}

}  // namespace duskline
