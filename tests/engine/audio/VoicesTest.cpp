/*
 * Checks how an AudioSystem shares a fixed number of voices among more sounds than it can play,
 * and how sounds keep time. Each system is made with AudioOutput::None, so time passes through
 * Update alone and the tests choose every step. A Sound works on whichever system is the current
 * instance, so one has to exist before Play. Being in play and having a voice are separate states:
 * a sound can lose its voice and still run on.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Listening.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/audio/Sound.h"
#include "engine/base/Files.h"
#include "engine/base/SourceTree.h"
#include "engine/math/Random.h"

using namespace dusk;

namespace {

// Needs a live AudioSystem, as Instance() is used unchecked. Clip, priority and loop are set
// before Play so that the sound competes for a voice with its final settings.
std::unique_ptr<Sound> Playing(const ClipPtr& clip, int priority, bool loop = false) {
  auto s = std::make_unique<Sound>();
  s->SetClip(clip);
  s->SetPriority(priority);
  s->SetLoop(loop);
  s->Play();
  AudioSystem::Instance()->Update(0.001f);  // each starts in its own frame, so their ages differ
  return s;
}

}  // namespace

TEST(Voices, TheOldestOfTheLeastImportantLosesItsVoice) {
  AudioSystem audio(AudioOutput::None, 4);
  const ClipPtr clip = test::Tone();
  // Declarators in one statement are initialised from left to right, so a is the oldest. The
  // system is declared first and therefore outlives the sounds.
  auto a = Playing(clip, 0, true), b = Playing(clip, 0), c = Playing(clip, 0), d = Playing(clip, 0);
  for (Sound* s : {a.get(), b.get(), c.get(), d.get()}) EXPECT_TRUE(s->HasVoice());

  auto e = Playing(clip, 0);
  audio.Update(0.001f);
  EXPECT_FALSE(a->HasVoice()) << "the oldest goes first";
  EXPECT_TRUE(a->IsPlaying()) << "and plays on unheard";
  EXPECT_TRUE(e->HasVoice());

  auto important = Playing(clip, 5);
  audio.Update(0.001f);
  EXPECT_TRUE(important->HasVoice());
  EXPECT_FALSE(b->HasVoice());

  auto minor = Playing(clip, -1);
  audio.Update(0.001f);
  EXPECT_FALSE(minor->HasVoice()) << "a less important sound takes no voice from more important ones";
  EXPECT_EQ(audio.Sources().VoicesInUse(), 4);

  // This frees two of the four voices. c and d keep theirs, a and b at priority 0 take the free
  // ones, and minor at -1 still goes without.
  important->Stop();
  e->Stop();
  audio.Update(0.001f);
  EXPECT_TRUE(a->HasVoice()) << "the looping sound gets a voice back when one frees";
  EXPECT_TRUE(b->HasVoice());
  EXPECT_FALSE(minor->HasVoice());
}

TEST(Voices, ManySourcesNeverTakeMoreVoicesNorLeakThem) {
  AudioSystem audio(AudioOutput::None, 8);
  const ClipPtr clips[] = {test::Tone(300, 0.05f), test::Tone(500, 0.4f), test::Tone(700, 3.0f)};
  std::vector<std::unique_ptr<Sound>> sounds;
  Random random(7);
  int busiest = 0;
  for (int frame = 0; frame < 600; ++frame) {
    for (int k = 0; k < 3; ++k) {
      const int action = random.Range(0, 10);
      // Range leaves out its upper bound, so 4 actions in 10 start a sound and erasing, stopping
      // and one-shots get 2 each. An empty list also leads here, since the next two branches need
      // an element to pick.
      if (action < 4 || sounds.empty()) {
        sounds.push_back(std::make_unique<Sound>());
        sounds.back()->SetClip(clips[random.Range(0, 3)]);
        sounds.back()->SetLoop(random.Range(0, 4) == 0);
        sounds.back()->SetPriority(random.Range(0, 3));
        sounds.back()->Play();
      } else if (action < 6) {
        sounds.erase(sounds.begin() + random.Range(0, static_cast<int>(sounds.size())));
      } else if (action < 8) {
        sounds[static_cast<size_t>(random.Range(0, static_cast<int>(sounds.size())))]->Stop();
      } else {
        OneShot shot;
        shot.position = Vec3(1, 0, 5);
        shot.delay = random.Range(0.0f, 0.1f);
        audio.PlayOneShot(clips[random.Range(0, 2)], shot);
      }
    }
    audio.Update(1.0f / 60.0f);
    ASSERT_LE(audio.Sources().VoicesInUse(), 8) << "frame " << frame;
    busiest = std::max(busiest, audio.Sources().VoicesInUse());
  }
  EXPECT_EQ(busiest, 8) << "the voices were all in use at times";
  // Looping sounds would never end by themselves, so their handles go first. The one-shots use the
  // two shorter clips: under 0.1 s of delay plus 0.4 s at most, against 30 frames or 0.5 s.
  sounds.clear();
  for (int frame = 0; frame < 30; ++frame) audio.Update(1.0f / 60.0f);
  EXPECT_EQ(audio.Sources().Count(), 0u) << "one-shots end and forget themselves";
  EXPECT_EQ(audio.Sources().VoicesInUse(), 0);
}

TEST(Voices, ClocksRunWithoutADevice) {
  AudioSystem audio(AudioOutput::None);
  ASSERT_TRUE(audio.Device().IsSilent());
  Sound sound;
  sound.SetClip(test::Tone(440, 0.5f));
  sound.Play();
  audio.Update(0.2f);
  EXPECT_TRUE(sound.IsPlaying());
  EXPECT_EQ(sound.Time(), 0.0f) << "the frame it is played in starts it from its beginning, attack and all";
  audio.Update(0.2f);
  EXPECT_NEAR(sound.Time(), 0.2f, 1e-5f);
  sound.Pause();
  audio.Update(1.0f);
  EXPECT_TRUE(sound.IsPaused());
  EXPECT_NEAR(sound.Time(), 0.2f, 1e-5f) << "a paused sound holds its place";
  sound.Resume();
  sound.SetPitch(2.0f);
  audio.Update(0.1f);
  EXPECT_NEAR(sound.Time(), 0.4f, 1e-5f) << "pitch speeds the clock";
  // At double pitch 0.1 s adds 0.2 s, which takes the clock from 0.4 s past the clip's 0.5 s.
  audio.Update(0.1f);
  EXPECT_FALSE(sound.IsPlaying()) << "it ends with its clip";

  SetAssetRoot(dusk::source_tree::AssetsDir());
  sound.SetClip(LoadClip("Audio/Weapons/Reload"));
  EXPECT_NEAR(sound.Clip()->Length(), 1.4f, 0.05f) << "lengths are known with no device";

  OneShot later;
  later.delay = 0.5f;
  const SoundId delayed = audio.PlayOneShot(test::Tone(440, 0.1f), later);
  audio.Update(0.3f);
  EXPECT_EQ(audio.Sources().Find(delayed)->voice, -1) << "waiting to start";
  EXPECT_TRUE(audio.Sources().Find(delayed)->playing);
  // 0.6 s have now passed against a delay of 0.5 s. The 0.1 s left over is not played ahead, or
  // the clip would already be finished.
  audio.Update(0.3f);
  ASSERT_NE(audio.Sources().Find(delayed), nullptr);
  EXPECT_EQ(audio.Sources().Find(delayed)->time, 0.0f) << "its delay ran out: it starts from its beginning";
  audio.Update(0.3f);
  EXPECT_EQ(audio.Sources().Find(delayed), nullptr) << "played its 0.1 s and ended";
}

TEST(Voices, HandlesOutliveNoSystem) {
  auto audio = std::make_unique<AudioSystem>(AudioOutput::None);
  Sound before;
  before.SetClip(test::Tone());
  before.Play();
  audio.reset();
  // No system exists at this point, and the handle must still answer.
  EXPECT_FALSE(before.IsPlaying());
  audio = std::make_unique<AudioSystem>(AudioOutput::None);
  Sound fresh;
  fresh.SetClip(test::Tone());
  fresh.Play();
  before.Stop();  // an id from the old system matches nothing in the new one
  EXPECT_TRUE(fresh.IsPlaying());
}

// A system made for a while over the running one (a test's, a tool's) hands the sounds back to it when it ends, and
// the running one ending first leaves the later one in charge.
TEST(Voices, ASystemMadeOverAnotherHandsTheSoundsBackWhenItEnds) {
  auto running = std::make_unique<AudioSystem>(AudioOutput::None);
  {
    const AudioSystem over(AudioOutput::None);
    EXPECT_EQ(AudioSystem::Instance(), &over);
  }
  EXPECT_EQ(AudioSystem::Instance(), running.get());
  Sound sound;
  sound.SetClip(test::Tone());
  sound.Play();
  EXPECT_TRUE(sound.IsPlaying()) << "played by the running system";

  auto later = std::make_unique<AudioSystem>(AudioOutput::None);
  // Ending the older system first must neither clear the instance nor, once the later one ends,
  // bring back a pointer to the one already gone.
  running.reset();
  EXPECT_EQ(AudioSystem::Instance(), later.get());
  later.reset();
  EXPECT_EQ(AudioSystem::Instance(), nullptr);
}
