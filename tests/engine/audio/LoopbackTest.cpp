/*
 * Drives the audio system without a world and listens to its loopback output. Sound time moves
 * only inside Listen, so each test reads as a timeline: change something, listen for a while, then
 * check loudness, voices and the number of sources. A Sound belongs to the test that declares it,
 * whereas music and one-shots are kept by the system until they end. Clips render on a clock of
 * their own, so tests load them beforehand or hold the render back by hand.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <optional>

#include "Listening.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/audio/Sound.h"
#include "engine/base/Files.h"
#include "engine/base/SourceTree.h"

using namespace dusk;

namespace {

// Each test gets a fresh system with four voices.
class Loopback : public ::testing::Test {
 protected:
  void SetUp() override {
    SetAssetRoot(dusk::source_tree::AssetsDir());
    if (audio_.Device().IsSilent()) GTEST_SKIP() << "no loopback output in this build of the sound library";
  }
  AudioSystem audio_{AudioOutput::Loopback, 4};
};

}  // namespace

TEST_F(Loopback, ListenerPauseSilencesEverythingMusicIncluded) {
  LoadClip("Audio/Music/Menu");  // rendered before it is asked for, so it starts at once
  audio_.PlayMusic("Audio/Music/Menu", 1.0f, 0.0f);
  Sound near;
  near.SetClip(test::Tone());
  near.SetSpatial(true);
  near.SetPosition({0, 0, 5});
  near.SetLoop(true);
  near.Play();
  EXPECT_GT(test::Rms(test::Listen(audio_, 0.3f), 0), 0.02f);

  audio_.SetPaused(true);
  const std::vector<float> paused = test::Listen(audio_, 0.5f);
  // The offset skips one 10 ms frame, 441 pairs of samples, in which the sound may still fade out.
  EXPECT_EQ(test::Rms({paused.begin() + 2 * 441, paused.end()}, 0), 0.0f) << "silent after the first frame";
  // A pause gives the voices back and does not just turn them down. Both sounds must later go on
  // without being played again.
  EXPECT_EQ(audio_.Sources().VoicesInUse(), 0);

  audio_.SetPaused(false);
  EXPECT_GT(test::Rms(test::Listen(audio_, 0.3f), 0), 0.02f);
}

TEST_F(Loopback, ASuspendedApplicationIsSilentAndComingBackKeepsThePlayersMute) {
  LoadClip("Audio/Music/Menu");
  audio_.PlayMusic("Audio/Music/Menu", 1.0f, 0.0f);
  EXPECT_GT(test::Rms(test::Listen(audio_, 0.3f), 0), 0.02f);

  audio_.SetSuspended(true);
  const std::vector<float> away = test::Listen(audio_, 0.5f);
  EXPECT_EQ(test::Rms({away.begin() + 2 * 441, away.end()}, 0), 0.0f) << "silent while away";
  audio_.SetSuspended(false);
  EXPECT_GT(test::Rms(test::Listen(audio_, 0.3f), 0), 0.02f) << "heard again on coming back";

  // Pausing and suspending are separate states, so ending the suspension must not lift a pause set
  // before it.
  audio_.SetPaused(true);
  audio_.SetSuspended(true);
  audio_.SetSuspended(false);
  const std::vector<float> muted = test::Listen(audio_, 0.5f);
  EXPECT_EQ(test::Rms({muted.begin() + 2 * 441, muted.end()}, 0), 0.0f) << "the player's mute outlasts the return";
  audio_.SetPaused(false);
}

TEST_F(Loopback, PositionsAreHeardFromTheListenersPointOfView) {
  Sound sound;
  sound.SetClip(test::Tone());
  sound.SetLoop(true);
  sound.SetSpatial(true);
  sound.SetPosition({5, 0, 5});  // ahead and to the right
  sound.Play();
  std::vector<float> heard = test::Listen(audio_, 0.2f);
  EXPECT_GT(test::Rms(heard, 1), 1.5f * test::Rms(heard, 0)) << "right louder than left";

  audio_.SetListener({0, 0, 0}, Euler(0, 180, 0));  // turned round, it is on the left
  heard = test::Listen(audio_, 0.2f);
  EXPECT_GT(test::Rms(heard, 0), 1.5f * test::Rms(heard, 1));

  audio_.SetListener({0, 0, 0}, kIdentity);
  // Each level is read after the output has settled from the move.
  sound.SetPosition({0, 0, 10});  // at the minimum distance: full volume
  test::Listen(audio_, 0.05f);
  const float atTen = test::Rms(test::Listen(audio_, 0.2f), 0);
  sound.SetPosition({0, 0, 40});
  test::Listen(audio_, 0.05f);
  const float atForty = test::Rms(test::Listen(audio_, 0.2f), 0);
  // With a minimum distance of 10, a source at 40 is heard at 10 / 40 = 0.25 of full volume.
  EXPECT_NEAR(atForty / atTen, 0.25f, 0.03f) << "inverse distance beyond the minimum";
}

TEST(LoopbackVoices, TakingAVoiceAwayDoesNotClick) {
  // With a single voice, the second sound can only be heard by taking it from the first.
  AudioSystem audio(AudioOutput::Loopback, 1);
  if (audio.Device().IsSilent()) GTEST_SKIP() << "no loopback output in this build of the sound library";
  Sound loud, quiet;
  loud.SetClip(test::Tone(440, 2.0f, 0.9f));
  loud.Play();
  // The tone's own steepest step is the yardstick: about 0.9 * 2 * pi * 440 / 44100 = 0.056 at
  // full gain. It is measured and not computed, so the output's gain cancels out.
  const float toneStep = test::LargestStep(test::Listen(audio, 0.1f));
  quiet.SetClip(test::Tone(440, 2.0f, 0.001f));
  quiet.Play();
  const std::vector<float> heard = test::Listen(audio, 0.1f);
  EXPECT_FALSE(loud.HasVoice());
  EXPECT_TRUE(quiet.HasVoice());
  // The last 200 floats are 100 stereo frames, about 2 ms at the very end. The quiet tone alone,
  // at 0.001, stays well below the limit.
  EXPECT_LT(test::Rms({heard.end() - 200, heard.end()}, 0), 0.01f) << "the loud tone is gone";
  EXPECT_LE(test::LargestStep(heard), 1.05f * toneStep) << "it faded rather than stopped dead";
}

TEST_F(Loopback, MusicCrossFadesAndLetsTheOldTrackGo) {
  LoadClip("Audio/Music/Menu");  // rendered before they are asked for, so each starts at once
  LoadClip("Audio/UI/Confirm");
  audio_.PlayMusic("Audio/Music/Menu", 1.0f, 0.0f);
  test::Listen(audio_, 0.1f);
  EXPECT_EQ(audio_.MusicPath(), "Audio/Music/Menu");
  EXPECT_EQ(audio_.Sources().Count(), 1u);
  audio_.PlayMusic("Audio/Music/Menu", 0.5f);
  EXPECT_EQ(audio_.Sources().Count(), 1u) << "the same music again only changes its volume";

  // The fade lasts 0.5 s: after 0.25 s both tracks still sound, and after 0.55 s the old one must
  // have been released.
  audio_.PlayMusic("Audio/UI/Confirm", 1.0f, 0.5f);
  test::Listen(audio_, 0.25f);
  EXPECT_EQ(audio_.Sources().Count(), 2u) << "both sound during the fade";
  test::Listen(audio_, 0.3f);
  EXPECT_EQ(audio_.Sources().Count(), 1u);
  EXPECT_EQ(audio_.MusicPath(), "Audio/UI/Confirm");
  audio_.StopMusic(0.1f);
  test::Listen(audio_, 0.2f);
  EXPECT_EQ(audio_.Sources().Count(), 0u);
  EXPECT_EQ(audio_.MusicPath(), "");

  // The call returns before the recipe is known to be missing. Once the search has ended, a single
  // frame is enough to drop the track.
  audio_.PlayMusic("Audio/Music/Nothing");
  EXPECT_EQ(LoadClip("Audio/Music/Nothing"), nullptr);  // waits for the search to end
  test::Listen(audio_, 0.01f);
  EXPECT_EQ(audio_.MusicPath(), "");
  EXPECT_EQ(audio_.Sources().Count(), 0u);
}

TEST_F(Loopback, DelayedOneShotsWaitTheirTurnAndCleanUp) {
  OneShot shot;
  shot.position = Vec3(0, 0, 3);
  shot.delay = 0.2f;
  // The tone should sound from 0.2 s to 0.5 s. Silence is checked up to 0.15 s and loudness from
  // 0.25 s to 0.45 s, and at 0.55 s the source must be gone. The returned handle is dropped, which
  // does not end the sound.
  audio_.PlayOneShot(test::Tone(440, 0.3f), shot);
  EXPECT_EQ(test::Rms(test::Listen(audio_, 0.15f), 0), 0.0f) << "not yet";
  test::Listen(audio_, 0.1f);
  EXPECT_GT(test::Rms(test::Listen(audio_, 0.2f), 0), 0.05f);
  test::Listen(audio_, 0.1f);
  EXPECT_EQ(audio_.Sources().Count(), 0u);
  EXPECT_EQ(test::Rms(test::Listen(audio_, 0.1f), 0), 0.0f);
}

// A sound whose clip is still rendering waits for it without holding up a frame, and starts from its beginning
// once the clip is ready; a sound that does not loop is dropped instead when that would be too late to belong to
// what made it. A clip whose recipe fails ends the sound.
TEST_F(Loopback, ASoundWaitsForItsClipToRenderWithoutHoldingUpAFrame) {
  struct Case {
    const char* name;
    bool loop;
    float renderSeconds;  // how long the render is held back
    bool heard;
  };
  // The limit for a late one-shot lies somewhere between the two times used here; a loop has none.
  const Case cases[] = {
      {"a one-shot ready soon", false, 0.05f, true},
      {"a one-shot far too late", false, 0.3f, false},
      {"a loop, however late", true, 0.3f, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The promise takes the place of the render, so the test decides when the clip is ready.
    std::promise<ClipPtr> render;
    const ClipPtr pending = AudioClip::Pending("Held", render.get_future().share());
    // Filled only for the loop, which needs an owner that outlives the branch and can be ended
    // later; a one-shot leaves it empty.
    std::optional<Sound> looped;
    if (c.loop) {
      looped.emplace();
      looped->SetClip(pending);
      looped->SetLoop(true);
      looped->Play();
    } else {
      ASSERT_TRUE(static_cast<bool>(audio_.PlayOneShot(pending)));
    }
    const auto start = std::chrono::steady_clock::now();
    // The clip is delivered by this same thread further down, so a frame that waited for it would
    // never return.
    const std::vector<float> waiting = test::Listen(audio_, c.renderSeconds);
    EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), 0.5)
        << "the frames went on while the clip rendered";
    EXPECT_EQ(test::Rms(waiting, 0), 0.0f);
    // A waiting sound is counted as a source but takes no voice from sounds that could be heard.
    EXPECT_EQ(audio_.Sources().VoicesInUse(), 0);
    EXPECT_EQ(pending->Length(), 0.0f);

    render.set_value(test::Tone(440, 0.5f));
    const std::vector<float> after = test::Listen(audio_, 0.1f);
    if (c.heard) {
      EXPECT_GT(test::Rms(after, 0), 0.05f);
      if (looped) {
        // About 0.1 s has been played by now. Had the position also run during the wait, it would
        // stand near 0.4 s.
        EXPECT_LT(looped->Time(), 0.15f) << "from its start, not from when it was asked for";
      }
    } else {
      EXPECT_EQ(test::Rms(after, 0), 0.0f);
    }
    // The pending clip takes on the rendered length even when the sound that wanted it was
    // dropped.
    EXPECT_EQ(pending->Length(), 0.5f);
    // A loop does not end by itself, so its owner is destroyed here; the 0.6 s that follow outlast
    // the 0.5 s tone of a one-shot.
    looped.reset();
    test::Listen(audio_, 0.6f);
    EXPECT_EQ(audio_.Sources().Count(), 0u) << "a one-shot is gone, heard or dropped";
  }

  std::promise<ClipPtr> faulty;
  const ClipPtr broken = AudioClip::Pending("Broken", faulty.get_future().share());
  Sound sound;
  sound.SetClip(broken);
  sound.Play();
  test::Listen(audio_, 0.05f);
  EXPECT_TRUE(sound.IsPlaying()) << "waiting counts as playing, so a channel stays taken";
  // A failed render arrives as a null clip, and the waiting sound must then end instead of holding
  // its channel for good.
  faulty.set_value(nullptr);
  test::Listen(audio_, 0.02f);
  EXPECT_FALSE(sound.IsPlaying());
}
