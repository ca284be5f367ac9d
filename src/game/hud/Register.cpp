/*
 * Binds each HUD component class to a name equal to its class name. The order of the calls matters
 * as well as their presence, because the touch types have to run ahead of the input that reads
 * their flags. Only components are listed; plain data they hold, such as PressButtonSettings, is
 * described through the fields of its owner.
 */
#include "game/hud/Register.h"

#include "engine/scene/ComponentType.h"
#include "game/hud/AmmoBar.h"
#include "game/hud/BattleHUDPanel.h"
#include "game/hud/CameraCulling.h"
#include "game/hud/CameraFacing.h"
#include "game/hud/CrossHairHandler.h"
#include "game/hud/DebrisHelpers.h"
#include "game/hud/EffectHelpers.h"
#include "game/hud/EnemyWarnings.h"
#include "game/hud/GrenadeBar.h"
#include "game/hud/HitEnemyNumberHandler.h"
#include "game/hud/HudWidgets.h"
#include "game/hud/MaterialUV.h"
#include "game/hud/PressButton.h"
#include "game/hud/Shakers.h"
#include "game/hud/StaticCulling.h"
#include "game/hud/ThirdPersonCamera.h"
#include "game/hud/ThirdPersonController.h"
#include "game/hud/ThirdPersonInput.h"
#include "game/hud/TouchPads.h"
#include "game/hud/UIScaling.h"

namespace duskline {

void RegisterHud() {
  // The pads write the aim and fire flags before the input reads them in the same frame.
  dusk::ComponentTypes::Add<TouchAim>("TouchAim");
  dusk::ComponentTypes::Add<TouchJoystickParent>("TouchJoystickParent");
  dusk::ComponentTypes::Add<TouchJoyLookAround>("TouchJoyLookAround");
  dusk::ComponentTypes::Add<ThirdPersonCamera>("ThirdPersonCamera");
  dusk::ComponentTypes::Add<ThirdPersonController>("ThirdPersonController");
  // Has to stay below the three touch types; placed above them, it would read the aim and fire
  // flags before they are written for the frame.
  dusk::ComponentTypes::Add<ThirdPersonInput>("ThirdPersonInput");
  dusk::ComponentTypes::Add<PressButton>("PressButton");
  // Needs its own entry although it derives from PressButton. Its Describe inherits the base
  // fields, so the Button settings are available under this name too.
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
  // The trees and their nodes have no entry here, since they are data reached through the _trees
  // field.
  dusk::ComponentTypes::Add<StaticCulling>("StaticCulling");
  dusk::ComponentTypes::Add<CameraBase>("CameraBase");
  dusk::ComponentTypes::Add<CameraCulling>("CameraCulling");
  dusk::ComponentTypes::Add<ChangeSortingLayerAndOrder>("ChangeSortingLayerAndOrder");
  dusk::ComponentTypes::Add<ClearTrailRenderOnDisable>("ClearTrailRenderOnDisable");
  dusk::ComponentTypes::Add<DelayActive>("DelayActive");
  dusk::ComponentTypes::Add<LookAtCamera>("LookAtCamera");
  dusk::ComponentTypes::Add<FaceToBattleCamera>("FaceToBattleCamera");
  dusk::ComponentTypes::Add<FaceToMoveDir>("FaceToMoveDir");
  dusk::ComponentTypes::Add<FireEffect>("FireEffect");
  dusk::ComponentTypes::Add<GlassPieceShrink>("GlassPieceShrink");
  dusk::ComponentTypes::Add<HeadShotEffectHandler>("HeadShotEffectHandler");
  dusk::ComponentTypes::Add<HitEnemyNumberHandler>("HitEnemyNumberHandler");
  dusk::ComponentTypes::Add<IgnoreTimeScaleOnlyOne>("IgnoreTimeScaleOnlyOne");
  dusk::ComponentTypes::Add<MovementScript>("MovementScript");
  dusk::ComponentTypes::Add<RandomMaterialUV>("RandomMaterialUV");
  // ScrollUV writes the "_MainTex" offset every frame, as RandomMaterialUV does while rolling. On
  // one object the two compete for the same value, and the later writer in a frame wins.
  dusk::ComponentTypes::Add<ScrollUV>("ScrollUV");
  dusk::ComponentTypes::Add<SpriteFull>("SpriteFull");
  dusk::ComponentTypes::Add<EasyCameraShaker>("EasyCameraShaker");
  // Moves its own object, whereas EasyCameraShaker changes angles held by the battle world, so the
  // two can run at the same time.
  dusk::ComponentTypes::Add<EasyUIShaker>("EasyUIShaker");
  dusk::ComponentTypes::Add<UIScaler>("UIScaler");
  dusk::ComponentTypes::Add<UIParticleScale>("UIParticleScale");
}

}  // namespace duskline
