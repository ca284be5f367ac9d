/*
 * Fills the engine's table of task types, tying each name to the C++ class that stands behind it,
 * so that behaviour graphs can refer to tasks by name. One function makes all the entries by plain
 * calls, and nothing is registered from here until it is called, so it has to run before a graph
 * that uses these names is built. The task headers are included because each entry is a template
 * call on the class itself.
 */
#include "game/ai/tasks/RegisterTasks.h"

#include "engine/behaviour/Task.h"
#include "game/ai/tasks/AirTasks.h"
#include "game/ai/tasks/AttackTasks.h"
#include "game/ai/tasks/ConditionTasks.h"
#include "game/ai/tasks/FlowTasks.h"
#include "game/ai/tasks/MovementTasks.h"

namespace duskline {

// A new task needs its own line here besides its class. The string is the name graphs use and the
// template argument is the class, so a class can be renamed freely while its string stays;
// changing the string breaks the graphs that hold it.
void RegisterAITasks() {
  dusk::TaskTypes::Add<CloseToTarget>("CloseToTarget");
  dusk::TaskTypes::Add<SurvivalMove>("SurvivalMove");
  dusk::TaskTypes::Add<ClearLineOfFire>("ClearLineOfFire");
  dusk::TaskTypes::Add<DroneMove>("DroneMove");
  dusk::TaskTypes::Add<TakeDodge>("TakeDodge");
  dusk::TaskTypes::Add<TeleportCover>("TeleportCover");
  dusk::TaskTypes::Add<GetPathPoint>("GetPathPoint");
  // The one class entered under two names: both give the same StopMove, with no difference in
  // behaviour. Here alone the string differs from the class name.
  dusk::TaskTypes::Add<StopMove>("ForceStopMove");
  dusk::TaskTypes::Add<StopMove>("StopMove");
  dusk::TaskTypes::Add<LockBodyTarget>("LockBodyTarget");
  dusk::TaskTypes::Add<DisableMovement>("DisableMovement");
  dusk::TaskTypes::Add<TakeCover>("TakeCover");
  dusk::TaskTypes::Add<LeaveCover>("LeaveCover");
  dusk::TaskTypes::Add<ExitTeleport>("ExitTeleport");
  dusk::TaskTypes::Add<Crouch>("Crouch");
  // This task and ActorTeleport fail as soon as they execute, yet graphs name them, so their
  // entries must stay for those names to be found.
  dusk::TaskTypes::Add<ActorPatrol>("ActorPatrol");
  dusk::TaskTypes::Add<ActorTeleport>("ActorTeleport");
  dusk::TaskTypes::Add<Aim>("Aim");
  dusk::TaskTypes::Add<JustShowWarning>("JustShowWarning");
  dusk::TaskTypes::Add<Fire>("Fire");
  dusk::TaskTypes::Add<MeleeAttack>("MeleeAttack");
  dusk::TaskTypes::Add<HitPlayer>("HitPlayer");
  dusk::TaskTypes::Add<ThrowGrenade>("ThrowGrenade");
  dusk::TaskTypes::Add<Reload>("Reload");
  dusk::TaskTypes::Add<DoExplode>("DoExplode");
  dusk::TaskTypes::Add<LookAtTarget>("LookAtTarget");
  dusk::TaskTypes::Add<SetAngleYOffset>("SetAngleYOffset");
  dusk::TaskTypes::Add<FireBaseRotate>("FireBaseRotate");
  dusk::TaskTypes::Add<GetFireDelay>("GetFireDelay");
  dusk::TaskTypes::Add<FindTarget>("FindTarget");
  dusk::TaskTypes::Add<GiveUpTarget>("GiveUpTarget");
  dusk::TaskTypes::Add<SummonActor>("SummonActor");
  dusk::TaskTypes::Add<SummonAllPoints>("SummonAllPoints");
  dusk::TaskTypes::Add<SummonFromBarracks>("SummonFromBarracks");
  dusk::TaskTypes::Add<ChangeTransparent>("ChangeTransparent");
  dusk::TaskTypes::Add<EnterTransparent>("EnterTransparent");
  dusk::TaskTypes::Add<ExitTransparent>("ExitTransparent");
  dusk::TaskTypes::Add<SpawnCheckLight>("SpawnCheckLight");
  dusk::TaskTypes::Add<DespawnCheckLight>("DespawnCheckLight");
  dusk::TaskTypes::Add<WaitCD>("WaitCD");
  dusk::TaskTypes::Add<EnterCD>("EnterCD");
  dusk::TaskTypes::Add<ForceDead>("ForceDead");
  dusk::TaskTypes::Add<TakeWeapon>("TakeWeapon");
  dusk::TaskTypes::Add<SetGuideChangeCoverOnDead>("SetGuideChangeCoverOnDead");
  dusk::TaskTypes::Add<ChangePatrolGroup>("ChangePatrolGroup");
  dusk::TaskTypes::Add<EnterPlayerFoundMode>("EnterPlayerFoundMode");
  // Checks go in through the same call as the tasks that act, so both kinds share one set of
  // names.
  dusk::TaskTypes::Add<CheckOwnedTarget>("CheckOwnedTarget");
  dusk::TaskTypes::Add<CheckTargetIsPlayer>("CheckTargetIsPlayer");
  dusk::TaskTypes::Add<CheckTargetAim>("CheckTargetAim");
  dusk::TaskTypes::Add<CheckInSight>("CheckInSight");
  dusk::TaskTypes::Add<CheckSeeTarget>("CheckSeeTarget");
  dusk::TaskTypes::Add<CheckSeeTargetWithAngleDistance>("CheckSeeTargetWithAngleDistance");
  dusk::TaskTypes::Add<CheckCover>("CheckCover");
  dusk::TaskTypes::Add<CheckLightTarget>("CheckLightTarget");
  dusk::TaskTypes::Add<CheckDistancePlayer>("CheckDistancePlayer");
  dusk::TaskTypes::Add<CheckRadius>("CheckRadius");
  dusk::TaskTypes::Add<CheckSlave>("CheckSlave");
  dusk::TaskTypes::Add<CheckHealth>("CheckHealth");
  dusk::TaskTypes::Add<CheckFiredCount>("CheckFiredCount");
  dusk::TaskTypes::Add<CheckHitFriend>("CheckHitFriend");
  dusk::TaskTypes::Add<CheckMagEmpty>("CheckMagEmpty");
  // CheckCD and CheckCooldown are two separate classes, not one class under two names as with
  // StopMove.
  dusk::TaskTypes::Add<CheckCD>("CheckCD");
  dusk::TaskTypes::Add<CheckCooldown>("CheckCooldown");
  dusk::TaskTypes::Add<CheckTransparent>("CheckTransparent");
  dusk::TaskTypes::Add<CheckNextAreaTargetUsed>("CheckNextAreaTargetUsed");
  dusk::TaskTypes::Add<CheckBossShowing>("CheckBossShowing");
  dusk::TaskTypes::Add<CheckInPlayerFoundMode>("CheckInPlayerFoundMode");
  dusk::TaskTypes::Add<BalloonCloseToTarget>("BalloonCloseToTarget");
  dusk::TaskTypes::Add<PropellerCloseToTarget>("PropellerCloseToTarget");
  dusk::TaskTypes::Add<TakeFlight>("TakeFlight");
  dusk::TaskTypes::Add<AirAim>("AirAim");
  dusk::TaskTypes::Add<AirFire>("AirFire");
}

}  // namespace duskline
