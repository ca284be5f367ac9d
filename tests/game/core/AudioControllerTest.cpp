/*
 * Checks the controller that plays sound effects and music, by the child objects it makes for them
 * and by its counter for each path. Effects live on "SoundClip" children, are capped for each path
 * and can repeat; music lives on a single "LoopSound" child that is replaced when the path
 * changes. The two user switches act differently: one stops effects from being played, the other
 * only sets the music's volume to zero. Made-up clips of known length let the tests say which play
 * should be sounding at a given moment, while the music test that waits for a render watches the
 * real clock.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "AudioFixture.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipLibrary.h"
#include "game/core/AudioController.h"
#include "game/data/Texts.h"
#include "game/data/UserData.h"

using namespace duskline;

namespace {

class AudioControllerTest : public test::AudioFixture {
 protected:
  void SetUp() override {
    // The fixture registers the audio components first, before the controller is added to the
    // world.
    AudioFixture::SetUp();
    dusk::SceneObject& object = w.Create("AudioController");
    controller = object.AddComponent<AudioController>();
  }
  void TearDown() override {
    // The switches are static and outlive the world, so a test that turns one off would otherwise
    // silence the tests after it.
    UserData::EnableSound = true;
    UserData::EnableVoice = true;
    AudioFixture::TearDown();
  }
  std::vector<dusk::SceneObject*> Plays() const { return Children(controller->GetTransform(), "SoundClip"); }
  // A path's entry rests at 1 and rises by one for each play asked for and not yet finished. Zero
  // here means that the path has no entry at all, which is different from an entry with nothing
  // left to play.
  int Counter(const std::string& path) const {
    auto found = controller->AudioDictionary().find(path);
    return found == controller->AudioDictionary().end() ? 0 : found->second;
  }

  AudioController* controller = nullptr;
};

// Sound ignores the time scale: on a paused screen a sound played three times plays three times back to back,
// each for its whole length, and frees its places under the cap as it ends.
TEST_F(AudioControllerTest, RepeatsPlayBackToBackInRealSecondsAtTimeScaleZero) {
  Clip("Audio/Test/Warning", 0.5f);
  w.SetTimeScale(0);
  controller->SoundPlay("Audio/Test/Warning", 0.8f, 3);
  ASSERT_EQ(Plays().size(), 1u) << "the first play starts at once";
  // One for the entry and three for the plays asked for, although a single one is sounding.
  EXPECT_EQ(Counter("Audio/Test/Warning"), 4);

  struct Step {
    float until;  ///< Real seconds since the call.
    size_t plays;
    int counter;
  };
  // With a clip of 0.5 s the plays cover 0 to 0.5, 0.5 to 1.0 and 1.0 to 1.5 s. The moments
  // checked lie well away from those edges, so a frame of 50 ms more or less does not change the
  // result: at 1.25 s the third play sounds and the counter is 1 + 1 = 2.
  const Step steps[] = {{0.3f, 1, 4}, {0.75f, 1, 3}, {1.25f, 1, 2}, {1.75f, 0, 1}};
  float at = 0;
  dusk::SceneObject* previous = nullptr;
  for (const Step& step : steps) {
    // Run takes a duration, while the table holds times since the call, so only the difference is
    // run: 0.45 s between the first two steps.
    Run(step.until - at);
    at = step.until;
    SCOPED_TRACE(at);
    const std::vector<dusk::SceneObject*> plays = Plays();
    ASSERT_EQ(plays.size(), step.plays);
    EXPECT_EQ(Counter("Audio/Test/Warning"), step.counter);
    if (plays.empty()) continue;
    auto* source = plays[0]->GetComponent<dusk::AudioSource>();
    EXPECT_TRUE(source->IsPlaying()) << "still sounding";
    EXPECT_FLOAT_EQ(source->Volume, 0.8f);
    if (at > 0.5f) {
      EXPECT_NE(plays[0], previous) << "a new play each clip length";
    }
    previous = plays[0];
  }
}

TEST_F(AudioControllerTest, AtMostTwentyPlaysOfOnePathOverlap) {
  Clip("Audio/Test/Click", 0.4f);
  for (int i = 0; i < 25; ++i) controller->SoundPlay("Audio/Test/Click");
  EXPECT_EQ(Plays().size(), 20u);
  // 1 + 20: the five calls over the cap started nothing and were not counted either.
  EXPECT_EQ(Counter("Audio/Test/Click"), 21);
  // Halfway through the 0.4 s clips all twenty still hold their places. The 0.3 s run further down
  // takes the time to 0.5 s, past the end of them all.
  Run(0.2f);
  controller->SoundPlay("Audio/Test/Click");
  EXPECT_EQ(Plays().size(), 20u) << "still full";

  Run(0.3f);
  EXPECT_TRUE(Plays().empty());
  EXPECT_EQ(Counter("Audio/Test/Click"), 1);
  controller->SoundPlay("Audio/Test/Click", 1, 2);
  EXPECT_EQ(Plays().size(), 1u) << "plays start again";
  // 1 + 2, although one play is sounding. Repeats still waiting take up places under the cap as
  // well.
  EXPECT_EQ(Counter("Audio/Test/Click"), 3) << "the repeat counts when it is asked for";
}

TEST_F(AudioControllerTest, SoundEffectsSwitchedOffOrMissingPlayNothing) {
  Clip("Audio/Test/Coin", 0.3f);
  UserData::EnableVoice = false;
  controller->SoundPlay("Audio/Test/Coin");
  EXPECT_TRUE(Plays().empty());
  // The switch is looked at before the path gets an entry, unlike the missing sound below, which
  // leaves an entry at rest.
  EXPECT_TRUE(controller->AudioDictionary().empty()) << "no counter either";

  UserData::EnableVoice = true;
  controller->SoundPlay("Audio/Test/NoSuchSound", 1, 3);
  EXPECT_TRUE(Plays().empty());
  // Back at 1 although three plays were asked for. If the failed ones stayed counted, they would
  // use up places under the cap for good.
  EXPECT_EQ(Counter("Audio/Test/NoSuchSound"), 1);
}

// The menu plays its music at the volume the music switch asks for: off mutes it, and the music runs on.
TEST_F(AudioControllerTest, MusicSwitchesByPathAndTheSettingOnlyMutesIt) {
  // Loaded beforehand so that the music is ready when asked for; the checks below expect it to be
  // playing before any frame has run.
  dusk::LoadClip("Audio/UI/Click");
  dusk::LoadClip("Audio/UI/Confirm");
  for (const bool on : {true, false}) {
    SCOPED_TRACE(on);
    UserData::EnableSound = on;
    controller->BGMPlay("Audio/UI/Click", AudioController::MusicVolume());
    dusk::AudioSource* first = controller->BGMAudioSource();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->Loop);
    EXPECT_TRUE(first->IsPlaying());
    EXPECT_FLOAT_EQ(first->Volume, on ? 1.0f : 0.0f);
    EXPECT_EQ(first->Owner().Name(), "LoopSound");

    controller->BGMPlay("Audio/UI/Confirm", AudioController::MusicVolume());
    Frames(1);
    EXPECT_EQ(controller->BGMPath(), "Audio/UI/Confirm");
    // Children leaves out objects already asked to be destroyed, so a count of one means the
    // earlier music has been given up as well as the new one started.
    EXPECT_EQ(Children(controller->GetTransform(), "LoopSound").size(), 1u) << "the old music is gone";
    EXPECT_EQ(controller->BGMAudioSource()->Clip.Path(), "Audio/UI/Confirm");
    EXPECT_TRUE(controller->BGMAudioSource()->IsPlaying());

    controller->BGMSetVolume(0.5f);
    EXPECT_FLOAT_EQ(controller->BGMAudioSource()->Volume, 0.5f);
    // Also clears the way for the second pass of the loop, which must start its music from silence
    // with the switch off.
    controller->BGMStop();
    Frames(1);
    EXPECT_EQ(controller->BGMAudioSource(), nullptr);
    EXPECT_TRUE(Children(controller->GetTransform(), "LoopSound").empty());
  }
}

TEST_F(AudioControllerTest, MusicNotYetRenderedStartsWhenReadyAndAMissingOneLeavesSilence) {
  controller->BGMPlay("Audio/Music/Menu", 1);
  EXPECT_EQ(controller->BGMPath(), "Audio/Music/Menu");
  // Set while the music is still awaited. The 1 given to BGMPlay must not come back when the clip
  // is ready.
  controller->BGMSetVolume(0.25f);
  // Its source is there at once, silent until the music is ready.
  ASSERT_NE(controller->BGMAudioSource(), nullptr);
  EXPECT_EQ(Children(controller->GetTransform(), "LoopSound").size(), 1u);
  // The render takes real time, much more of it on a loaded machine or under the sanitizers.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(90);
  // The sleep gives the rendering thread real time, and the frame lets the controller notice that
  // the clip is ready. The deadline is only a limit: the loop ends as soon as the music plays.
  while (!controller->BGMAudioSource()->IsPlaying() && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    Frames(1);
  }
  ASSERT_TRUE(controller->BGMAudioSource()->IsPlaying()) << "rendered on another thread, then started";
  EXPECT_FLOAT_EQ(controller->BGMAudioSource()->Volume, 0.25f) << "the volume set meanwhile holds";

  // Asked for while the menu music sounds, so the failure must both clear the path and end what
  // was playing.
  controller->BGMPlay("Audio/Music/NoSuchMusic", 1);
  while (!controller->BGMPath().empty() && std::chrono::steady_clock::now() < deadline + std::chrono::seconds(90)) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    Frames(1);
  }
  EXPECT_TRUE(controller->BGMPath().empty());
  EXPECT_EQ(controller->BGMAudioSource(), nullptr);
  EXPECT_TRUE(Children(controller->GetTransform(), "LoopSound").empty()) << "the old music stopped";
}

TEST_F(AudioControllerTest, OneControllerSurvivesAndASecondDestroysItself) {
  EXPECT_EQ(AudioController::Instance(), controller);
  EXPECT_EQ(controller->Owner().GetScene(), &w.PersistentScene());
  dusk::SceneObject& second = w.Create("AudioController");
  second.AddComponent<AudioController>();
  // The second controller's object is gone only after a frame. Both objects share one name, so the
  // lookup below shows which of them is left.
  Frames(1);
  EXPECT_EQ(AudioController::Instance(), controller);
  EXPECT_EQ(w.Find("AudioController"), &controller->Owner());
}

TEST_F(AudioControllerTest, EverySoundTheTextsNameIsThere) {
  std::vector<std::string_view> paths = {
      Texts::SoundPathMenuBGM,       Texts::SoundPathCoin,          Texts::SoundPathWin,
      Texts::SoundPathFailed,        Texts::SoundPathBtnNormal,     Texts::SoundPathBtnMenuClose,
      Texts::SoundPathAreaClear,     Texts::SoundPathOptionsSelect, Texts::SoundPathBossWarning,
      Texts::SoundPathWeaponLevelUp, Texts::SoundPathWeaponStarUp};
  paths.insert(paths.end(), Texts::SoundPathsZombie.begin(), Texts::SoundPathsZombie.end());
  // A missing clip just plays nothing in the game, so a wrong path is caught here, with its name
  // in the failure.
  for (const std::string_view path : paths) EXPECT_TRUE(dusk::LoadClip(path)) << path;
  EXPECT_TRUE(logged.empty());
}

}  // namespace
