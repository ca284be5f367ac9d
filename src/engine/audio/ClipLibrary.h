#pragma once
// Clips by resource path. "Audio/Weapons/PistolShot" (or "...PistolShot.wav") is the recipe
// assets/Audio/Weapons/PistolShot.json, rendered the first time it is asked for and kept for the process.

#include <future>
#include <string>
#include <string_view>

#include "engine/audio/AudioClip.h"

namespace dusk {

/// The clip, or none with one warning when there is no such recipe (an unreadable recipe is an error naming the
/// place). Either result is remembered, so a path is read and rendered once.
ClipPtr LoadClip(std::string_view path);
/// The same, rendered on another thread when it is not ready yet, so a long sound (music) never holds up a frame.
std::shared_future<ClipPtr> LoadClipAsync(std::string_view path);
/// For a frame, which must never wait: the clip when rendered already, and otherwise a pending clip standing in
/// while it renders on another thread (started here when not yet). None with one warning when there is no such
/// recipe. While frames await renders (below) it is LoadClip.
ClipPtr LoadClipNoWait(std::string_view path);
/// Waits for every clip rendering on another thread. A recording on a virtual clock runs faster than real time; so
/// that it hears each sound about when a player would, it waits before each frame.
void WaitForClips();
/// While on, what a frame asks for is rendered before it is handed back, as LoadClip does, and never stands in
/// pending. An engine on a virtual clock that is asked to turns it on: its frames take none of the world's time, and a
/// sound timed from when its clip is ready would otherwise time the world by the render thread's pace, which differs
/// from run to run. Off by default, so that a frame on the wall clock never waits.
void SetFramesAwaitRenders(bool on);
/// Sound outputs tell the library when they open and close. While only silent ones are open (no sound device), clips
/// keep their length and let their samples go; once one that plays them is open, clips are rendered whole again.
void OutputOpened(bool audible);
void OutputClosed(bool audible);
/// Drops every clip kept and every answer remembered, a missing recipe's too, so that what is asked for next is read
/// and rendered afresh (a test's start). Clips still held elsewhere live on.
void ForgetClips();
/// Renders recipe text, for tools and tests; none and a message on a fault.
ClipPtr ClipFromRecipe(std::string_view text, std::string name, std::string& error);

}  // namespace dusk
