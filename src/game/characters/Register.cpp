/*
 * Ties the component types of the character system to the names they are registered under, in a
 * single call. Most types are added directly, while the locomotion and body state hooks are left
 * to registration functions of their own. Some names are literals written here and others come
 * from the type's own TypeName constant.
 */
#include "game/characters/Register.h"

#include "engine/scene/ComponentType.h"
#include "game/characters/Actor.h"
#include "game/characters/BodyPart.h"
#include "game/characters/BodyPartHealth.h"
#include "game/characters/BodyStateHooks.h"
#include "game/characters/CharacterAlerts.h"
#include "game/characters/CharacterEffects.h"
#include "game/characters/CharacterHealth.h"
#include "game/characters/CharacterMotor.h"
#include "game/characters/CharacterName.h"
#include "game/characters/CharacterOutline.h"
#include "game/characters/CharacterSleep.h"
#include "game/characters/CharacterSounds.h"
#include "game/characters/CharacterStamina.h"
#include "game/characters/Cover.h"
#include "game/characters/EffectHandler.h"
#include "game/characters/HitReactions.h"
#include "game/characters/LocomotionHooks.h"
#include "game/characters/QigongMasterHandler.h"
#include "game/characters/ResetOnDeath.h"
#include "game/characters/SideBuffs.h"
#include "game/characters/Visibility.h"
#include "game/characters/ragdoll/ActorRagdollAndIK.h"
#include "game/characters/ragdoll/RagdollBehaviours.h"
#include "game/characters/ragdoll/RagdollController.h"
#include "game/characters/ragdoll/TvRagdoll.h"

namespace duskline {

// The strings are the names templates use, so changing one cuts off the templates that still carry
// the old spelling. A new component needs its header above and one Add line here.
void RegisterCharacters() {
  // Where a type has a TypeName, the name is kept in the class and a change there reaches this
  // call; a literal has to be edited here.
  dusk::ComponentTypes::Add<CharacterMotor>(CharacterMotor::TypeName);
  dusk::ComponentTypes::Add<Cover>("Cover");
  RegisterLocomotionHooks();
  dusk::ComponentTypes::Add<Actor>("Actor");
  dusk::ComponentTypes::Add<EffectHandler>("EffectHandler");
  dusk::ComponentTypes::Add<QigongMasterHandler>("QigongMasterHandler");
  dusk::ComponentTypes::Add<CharacterHealth>(CharacterHealth::TypeName);
  dusk::ComponentTypes::Add<BodyPart>(BodyPart::TypeName);
  dusk::ComponentTypes::Add<BodyPartHealth>(BodyPartHealth::TypeName);
  dusk::ComponentTypes::Add<Visibility>("Visibility");
  dusk::ComponentTypes::Add<CharacterEffects>("CharacterEffects");
  dusk::ComponentTypes::Add<CharacterSounds>("CharacterSounds");
  dusk::ComponentTypes::Add<CharacterStamina>("CharacterStamina");
  dusk::ComponentTypes::Add<HitEffect>("HitEffect");
  dusk::ComponentTypes::Add<HitSounds>("HitSounds");
  RegisterBodyStateHooks();
  dusk::ComponentTypes::Add<CharacterAlerts>("CharacterAlerts");
  dusk::ComponentTypes::Add<HitAlerts>("HitAlerts");
  dusk::ComponentTypes::Add<CharacterOutline>("CharacterOutline");
  // These three come from SideBuffs.h. Their base, BaseBuff, is not added: its Begin and End are
  // pure virtual, so no object of it can be created.
  dusk::ComponentTypes::Add<ArmorBuff>("ArmorBuff");
  dusk::ComponentTypes::Add<DamageBuff>("DamageBuff");
  dusk::ComponentTypes::Add<TempOutline>("TempOutline");
  dusk::ComponentTypes::Add<CharacterSleep>("CharacterSleep");
  dusk::ComponentTypes::Add<ResetOnDeath>("ResetOnDeath");
  dusk::ComponentTypes::Add<CharacterName>("CharacterName");
  dusk::ComponentTypes::Add<TvRagdoll>(TvRagdoll::TypeName);
  dusk::ComponentTypes::Add<TvBalancerDefault>(TvBalancerDefault::TypeName);
  dusk::ComponentTypes::Add<JointBounceStabilizerBehaviour>(JointBounceStabilizerBehaviour::TypeName);
  dusk::ComponentTypes::Add<GetUpAnimationBehaviour>(GetUpAnimationBehaviour::TypeName);
  dusk::ComponentTypes::Add<ActorRagdollAndIK>(ActorRagdollAndIK::TypeName);
  dusk::ComponentTypes::Add<RagdollController>(RagdollController::TypeName);
}

}  // namespace duskline
