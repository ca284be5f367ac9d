// Stands in for the battle until the game's own code arrives.
#include "app/demo/ZombieDeath.h"

#include "app/demo/RootMotionWalker.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSystem.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneObject.h"

namespace dusk {

// Each hit sounds at the struck point and pushes the struck body, if there is one; the first also
// turns the animated figure into a ragdoll and queues its cry.
void ZombieDeath::Hit(const RaycastHit& hit, Vec3 direction) {
  AudioSystem* audio = AudioSystem::Instance();
  if (audio && ImpactSound) {
    OneShot at;
    at.position = hit.point;
    audio->PlayOneShot(ImpactSound.Shared(), at);
  }
  // Read before GoLimp sets dead_, so that later hits still push the corpse but never repeat the
  // cry.
  bool dying = !dead_;
  if (dying) GoLimp();
  // Comes after GoLimp because a kinematic body does not respond to impulses.
  if (hit.body) hit.body->AddForceAtPosition(Normalize(direction) * Push, hit.point, ForceMode::Impulse);
  if (dying && audio && DeathSound) {
    OneShot cry;
    cry.position = GetTransform().Position() + Vec3(0, 1.5f, 0);
    cry.delay = DeathDelay;
    audio->PlayOneShot(DeathSound.Shared(), cry);
  }
}

void ZombieDeath::GoLimp() {
  dead_ = true;
  if (auto* walker = GetComponent<RootMotionWalker>()) walker->SetEnabled(false);
  if (auto* animator = GetComponent<Animator>()) animator->SetEnabled(false);
  std::vector<RigidBody*> bodies;
  Owner().GetComponentsInChildren(bodies);
  for (RigidBody* body : bodies) body->SetKinematic(false);
}

}  // namespace dusk
