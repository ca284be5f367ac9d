/*
 * Checks the pool of sources that plays clips at points in the world. A sound takes an idle source
 * or makes a new one, and the source goes back to the pool, inactive, once its clip has run out in
 * real time. Count gives the idle sources, while the Sources helper finds idle and playing ones
 * alike under the shared audio root. Cleaning up empties the pool but lets playing sources finish,
 * after which they are destroyed and not pooled.
 */
#include <gtest/gtest.h>

#include "AudioFixture.h"
#include "engine/audio/AudioSource.h"
#include "game/core/AudioManager.h"

using namespace duskline;

namespace {

class AudioManagerTest : public test::AudioFixture {
 protected:
  void SetUp() override {
    AudioFixture::SetUp();
    w.Create("Battle").AddComponent<AudioManager>();
    shot = Clip("Audio/Test/Shot", 0.3f);
    groan = Clip("Audio/Test/Groan", 1.0f);
  }
  // Children does not look at the active flag, so pooled sources are included.
  std::vector<dusk::SceneObject*> Sources() const {
    return Children(*AudioManager::AudioRoot(), "Public Audio Source");
  }

  dusk::Asset<dusk::AudioClip> shot, groan;
};

TEST_F(AudioManagerTest, ASourceReturnsAfterItsClipInRealTimeAndIsReused) {
  w.SetTimeScale(0);
  AudioManager::PlayClipAtPoint(shot, {3, 0, 4}, 0.7f);
  ASSERT_EQ(Sources().size(), 1u);
  dusk::SceneObject* object = Sources()[0];
  auto* source = object->GetComponent<dusk::AudioSource>();
  EXPECT_TRUE(source->Spatial);
  EXPECT_FALSE(source->Loop);
  EXPECT_FLOAT_EQ(source->MinDistance, 10);
  EXPECT_FLOAT_EQ(source->Volume, 0.7f);
  EXPECT_EQ(object->GetTransform().Position(), dusk::Vec3(3, 0, 4));
  EXPECT_TRUE(source->IsPlaying());

  Run(0.2f);
  EXPECT_EQ(AudioManager::Count(), 0) << "still playing";
  Run(0.15f);
  EXPECT_EQ(AudioManager::Count(), 1);
  EXPECT_FALSE(object->ActiveSelf());

  AudioManager::PlayClipAtPoint(groan, {0, 0, 0}, 1);
  EXPECT_EQ(Sources().size(), 1u);
  EXPECT_TRUE(object->ActiveSelf()) << "the same source again";
  EXPECT_EQ(AudioManager::Count(), 0);
}

// A battle's shots and voices come in bursts; the pool holds as many sources as ever sounded at once.
TEST_F(AudioManagerTest, ThePoolGrowsOnlyToTheMostSoundsAtOnce) {
  for (int burst = 0; burst < 40; ++burst) {
    // Bursts of 1, 2, 3 and 4 sounds in turn, 100 in all. Each burst is followed by 0.35 s, longer
    // than the 0.3 s clip, so every source is idle again before the next one.
    for (int i = 0; i < 1 + burst % 4; ++i) AudioManager::PlayClipAtPoint(shot, {0, 0, static_cast<float>(i)}, 1);
    Run(0.35f);
  }
  EXPECT_EQ(Sources().size(), 4u);
  EXPECT_EQ(AudioManager::Count(), 4);
}

TEST_F(AudioManagerTest, SourcesStillPlayingWhenABattleIsLeftFinishAndAreDestroyed) {
  AudioManager::PlayClipAtPoint(shot, {1, 0, 0}, 1);
  AudioManager::PlayClipAtPoint(groan, {2, 0, 0}, 1);
  Run(0.35f);
  ASSERT_EQ(AudioManager::Count(), 1);
  // The shot was started first and has ended; the second source carries the 1 s groan.
  dusk::SceneObject* playing = Sources()[1];

  AudioManager::CleanupAudioSources();
  EXPECT_EQ(AudioManager::Count(), 0);
  Frames(1);
  ASSERT_EQ(Sources().size(), 1u) << "the idle one is gone";
  EXPECT_TRUE(playing->GetComponent<dusk::AudioSource>()->IsPlaying()) << "the voice is not cut off";

  AudioManager::PlayClipAtPoint(shot, {0, 0, 0}, 1);
  EXPECT_EQ(Sources().size(), 2u) << "the next sound makes a new source";

  // Takes the groan past its full second, and the new shot past its 0.3 s, so the one idle source
  // counted is the shot's.
  Run(0.7f);
  EXPECT_EQ(Sources().size(), 1u) << "the one left playing is destroyed, not taken back";
  EXPECT_EQ(AudioManager::Count(), 1);
}

TEST_F(AudioManagerTest, BattleAfterBattleLeavesNoSourcesBehind) {
  for (int battle = 0; battle < 6; ++battle) {
    // Three groans and two shots, all still playing when the battle is left 0.1 s later, so
    // cleaning up finds nothing idle.
    for (int i = 0; i < 5; ++i) AudioManager::PlayClipAtPoint(i % 2 ? shot : groan, {0, 0, 0}, 1);
    Run(0.1f);
    AudioManager::CleanupAudioSources();
  }
  // Longer than the groan, so the last battle's sounds end too.
  Run(1.1f);
  EXPECT_TRUE(Sources().empty());
  EXPECT_EQ(AudioManager::Playing(), 0);
}

TEST_F(AudioManagerTest, NothingPlaysWithoutAClipOrAManager) {
  AudioManager::PlayClipAtPoint({}, {0, 0, 0}, 1);
  EXPECT_TRUE(Sources().empty());
  // Removes the manager through its object; the shared root must still be there for Sources to
  // search.
  dusk::Destroy(*w.Find("Battle"));
  Frames(1);
  AudioManager::PlayClipAtPoint(shot, {0, 0, 0}, 1);
  EXPECT_TRUE(Sources().empty());
  EXPECT_TRUE(logged.empty());
}

}  // namespace
