#pragma once

#include "engine/audio/AudioDevice.h"

namespace dusk {

/// Starts the sound system on `output` (until CloseAudio; calls in between keep the one running), registers the audio
/// components and the clip loader, and updates the sounds at the end of every frame in real time.
void RegisterAudio(AudioOutput output = AudioOutput::Default);
/// Stops the sound system and closes its output: the engine's end. A later RegisterAudio opens its own output, so
/// what one engine (or test) opened is not heard by, nor counted against, the next.
void CloseAudio();

}  // namespace dusk
