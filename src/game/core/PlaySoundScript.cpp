/*
 * Registers a factory that builds a hook from a state's settings, and plays the hook's clip on
 * entry. The clip is fetched when the hook is made, so entering the state loads nothing.
 */
#include "game/core/PlaySoundScript.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorRuntime.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Json.h"
#include "engine/scene/SceneObject.h"
#include "game/core/GameHelper.h"

namespace duskline {

void PlaySoundScript::Register() {
  dusk::RegisterStateHook(TypeName, [](const dusk::Json& settings) {
    auto hook = std::make_unique<PlaySoundScript>();
    // A missing or non-text setting leaves the clip empty, which OnEnter tests.
    if (const dusk::Json* clip = settings.Find("soundClip"); clip && clip->IsString())
      hook->soundClip = GameHelper::GetResAsset<dusk::AudioClip>(clip->AsString());
    return hook;
  });
}

void PlaySoundScript::OnEnter(dusk::AnimatorRuntime& animator, const dusk::StateInfo&, int) {
  if (!soundClip || !animator.owner) return;
  dusk::AudioSource* source = animator.owner->Owner().GetComponent<dusk::AudioSource>();
  if (!source) return;
  // Replaces whatever clip the source held, so other users of that source are affected.
  source->Clip = soundClip;
  source->Play();
}

}  // namespace duskline
