#pragma once

#include "engine/audio/AudioDevice.h"

namespace dusk {

/// Starts the sound system on `output` (once a process; later calls keep it), registers the audio components and
/// the clip loader, and updates the sounds at the end of every frame in real time.
void RegisterAudio(AudioOutput output = AudioOutput::Default);

}  // namespace dusk
