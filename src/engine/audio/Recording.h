#pragma once
// A recording of the sound: while it is on, an engine starting renders its sound by hand (AudioDevice::Render) on a
// loopback device whose sum is limited as the default device's is, so that it holds what a player would hear, and
// it does so with no sound device at all.

namespace dusk {

void RecordAudio(bool on);
bool RecordingAudio();

}  // namespace dusk
