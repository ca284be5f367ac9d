/*
 * Plays audio components in a live world and judges them by the samples a loopback output renders.
 * World and output advance together in 10 ms steps, so a change made to an object is heard only in
 * what is run afterwards. Direction is read from the loudness of left against right. The last test
 * instead fills a source from JSON and looks at its clip.
 */
#include <gtest/gtest.h>

#include "Listening.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/audio/Register.h"
#include "engine/base/Files.h"
#include "engine/base/SourceTree.h"
#include "engine/scene/World.h"

using namespace dusk;

namespace {

class AudioComponents : public ::testing::Test {
 protected:
  void SetUp() override {
    SetAssetRoot(dusk::source_tree::AssetsDir());
    RegisterAudio(AudioOutput::Loopback);
    // Registering comes first, since the instance is fetched straight after it. If the output is
    // silent the test body is skipped, but TearDown still runs.
    audio_ = AudioSystem::Instance();
    if (audio_->Device().IsSilent()) GTEST_SKIP() << "no loopback output in this build of the sound library";
  }
  void TearDown() override {
    World::Reset();
    CloseAudio();  // the next test's silent outputs are not joined by this audible one
  }

  // Frames of the world and of the output together, 10 ms each; returns what was heard.
  std::vector<float> Run(float seconds) {
    constexpr int kFrame = AudioDevice::kLoopbackRate / 100;
    // Two floats per frame, left and right interleaved.
    std::vector<float> heard, block(static_cast<size_t>(2 * kFrame));
    for (int n = 0; n < static_cast<int>(seconds * 100.0f); ++n) {
      World::Get().Step(0.01f);
      audio_->Device().Render(block.data(), kFrame);
      heard.insert(heard.end(), block.begin(), block.end());
    }
    return heard;
  }

  // Returns a source that is set up but not yet playing; its object owns it. It loops, so the
  // tone's two seconds never run out during a test.
  AudioSource& Source(Vec3 position) {
    SceneObject& object = World::Get().Create("Speaker");
    object.GetTransform().SetPosition(position);
    auto* source = object.AddComponent<AudioSource>();
    source->Clip = Asset<AudioClip>(test::Tone(), "Tone");
    source->Spatial = true;
    source->Loop = true;
    return *source;
  }

  AudioSystem* audio_ = nullptr;
};

}  // namespace

TEST_F(AudioComponents, ASourceFollowsItsObjectAndStopsWithIt) {
  SceneObject& head = World::Get().Create("Head");
  head.AddComponent<AudioListener>();
  AudioSource& source = Source({-5, 0, 5});
  source.Play();
  std::vector<float> heard = Run(0.2f);
  EXPECT_GT(test::Rms(heard, 0), 1.5f * test::Rms(heard, 1)) << "on the left";

  source.Owner().GetTransform().SetPosition({5, 0, 5});
  // This short run is thrown away, so that the change of position does not colour the measurement
  // that follows.
  Run(0.05f);
  heard = Run(0.2f);
  EXPECT_GT(test::Rms(heard, 1), 1.5f * test::Rms(heard, 0)) << "followed to the right";

  // The source at (5, 0, 5) now lies behind the listener and to the left.
  head.GetTransform().SetRotation(Euler(0, 180, 0));
  Run(0.05f);
  heard = Run(0.2f);
  EXPECT_GT(test::Rms(heard, 0), 1.5f * test::Rms(heard, 1)) << "the listener turned round";

  source.Owner().SetActive(false);
  EXPECT_FALSE(source.IsPlaying()) << "stops when its object is hidden";
  source.Owner().SetActive(true);
  EXPECT_FALSE(source.IsPlaying()) << "and does not play again unless asked";

  source.Play();
  Destroy(source.Owner());
  Run(0.05f);
  EXPECT_EQ(audio_->Sources().Count(), 0u) << "destroyed with its object";
  // Exactly zero: not even the tail of a fade is left.
  EXPECT_EQ(test::Rms(Run(0.1f), 0), 0.0f);
}

TEST_F(AudioComponents, PlaysOnEnableAndIgnoresTheTimeScale) {
  AudioSource& source = Source({0, 0, 5});
  source.PlayOnEnable = true;
  // The component was enabled before the flag was set, so it has to be switched off and on for the
  // flag to act.
  source.Owner().SetActive(false);
  source.Owner().SetActive(true);
  EXPECT_TRUE(source.IsPlaying());
  World::Get().SetTimeScale(0.0f);
  Run(0.5f);
  // Fifty steps of 10 ms make 0.5 s although world time stands still; the tolerance is two steps.
  EXPECT_NEAR(source.Time(), 0.5f, 0.02f) << "sound runs in real time";
  EXPECT_GT(test::Rms(Run(0.1f), 0), 0.02f);

  AudioListener::SetPaused(true);
  EXPECT_EQ(test::Rms({Run(0.2f)}, 0), 0.0f) << "the listener's pause silences it";
  // The pause is static, not part of this world's objects, so it is undone here.
  AudioListener::SetPaused(false);
}

TEST_F(AudioComponents, ReadFromATemplateWithItsClipByPath) {
  SceneObject& object = World::Get().Create("Button");
  auto* source = object.AddComponent<AudioSource>();
  Json json;
  ASSERT_TRUE(Json::Parse(R"({"Clip": "Audio/UI/Click.wav", "Volume": 0.5, "Priority": 3})", json));
  ReadContext ctx;
  EXPECT_TRUE(Schema<AudioSource>::Get().ReadFields(source, json, ctx));
  ASSERT_TRUE(source->Clip);
  const ClipPtr click = LoadClip("Audio/UI/Click");  // waits for a render, which reading a template does not
  // Depending on how far the render had got, the source holds either the finished clip or a
  // pending one that leads to it. LoadClip has waited by now, so both can be compared.
  EXPECT_TRUE(source->Clip.Shared() == click || source->Clip->Rendered() == click);
  EXPECT_GT(source->Clip->Length(), 0.0f);
  EXPECT_EQ(source->Volume, 0.5f);

  ASSERT_TRUE(Json::Parse(R"({"Clip": "Audio/UI/Nothing"})", json));
  // The context is used a second time, so the newest error is the last in its list.
  EXPECT_FALSE(Schema<AudioSource>::Get().ReadFields(source, json, ctx));
  ASSERT_FALSE(ctx.errors.empty());
  EXPECT_NE(ctx.errors.back().find("Audio/UI/Nothing"), std::string::npos) << ctx.errors.back();
}
