// Stands in for the battle until the game's own code arrives.
#include "app/demo/ZombieDeath.h"

#include "app/demo/RootMotionWalker.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSystem.h"
#include "engine/scene/SceneObject.h"

namespace dusk {

void ZombieDeath::OnShot(Vec3 point) {
  if (AudioSystem* audio = AudioSystem::Instance(); audio && ImpactSound) {
    OneShot at;
    at.position = point;
    audio->PlayOneShot(ImpactSound.Shared(), at);
  }
  if (dead_) return;
  dead_ = true;
  if (auto* walker = GetComponent<RootMotionWalker>()) walker->SetEnabled(false);
  if (auto* animator = GetComponent<Animator>()) animator->Runtime().SetBool("Dead", true);
  if (AudioSystem* audio = AudioSystem::Instance(); audio && DeathSound) {
    OneShot cry;
    cry.position = GetTransform().Position() + Vec3(0, 1.5f, 0);
    cry.delay = DeathDelay;
    audio->PlayOneShot(DeathSound.Shared(), cry);
  }
}

}  // namespace dusk
