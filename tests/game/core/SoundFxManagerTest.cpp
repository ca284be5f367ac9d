/*
 * Checks how sounds reach a channel or source: plays by clip and by name, the fade with distance,
 * random picks, the animator's state hook and the music object. The manager plays on its own
 * channels, and those tests mostly count the busy ones, while the hook plays on a source of the
 * animated object. The battle switch and the sound centre are static and outlast a test's manager,
 * so they have to be set or cleared around the tests that depend on them.
 */
#include <gtest/gtest.h>

#include "AudioFixture.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorRuntime.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Json.h"
#include "game/core/BGMusic.h"
#include "game/core/GameHelper.h"
#include "game/core/PlaySoundScript.h"
#include "game/core/SoundFxManager.h"

using namespace duskline;

namespace {

class SoundFxManagerTest : public test::AudioFixture {
 protected:
  void SetUp() override {
    AudioFixture::SetUp();
    manager = w.Create("SoundFx").AddComponent<SoundFxManager>();
    beep = Clip("Audio/Test/Beep", 1.0f);
  }
  void TearDown() override {
    // A test may install a switch that refers to one of its local variables; putting back an empty
    // one keeps it from being called after that variable is gone.
    SoundFxManager::SetBattleSoundSwitch({});
    AudioFixture::TearDown();
  }
  int Busy() const {
    int busy = 0;
    for (const auto& channel : manager->Channels()) busy += channel->IsPlaying() ? 1 : 0;
    return busy;
  }

  SoundFxManager* manager = nullptr;
  dusk::Asset<dusk::AudioClip> beep;
};

TEST_F(SoundFxManagerTest, EightChannelsThenSoundsAreDropped) {
  ASSERT_EQ(manager->Channels().size(), 8u);
  const SoundFX sound(beep);
  for (int i = 0; i < 8; ++i) EXPECT_NE(manager->PlaySound(&sound), nullptr);
  // The ninth sound finds all eight channels taken and is refused. None of the earlier sounds is
  // cut off for it, so the count stays at 8.
  EXPECT_EQ(manager->PlaySound(&sound), nullptr);
  EXPECT_EQ(Busy(), 8);

  // All eight channels play this same sound, yet one stop frees just one of them.
  EXPECT_TRUE(manager->StopSound(&sound));
  EXPECT_EQ(Busy(), 7);
  EXPECT_FALSE(manager->StopSound(nullptr));
  // The cast chooses among the overloads of PlaySound. A channel is free by now, so the null
  // results here and below come from the missing sound or clip and not from a full set.
  EXPECT_EQ(manager->PlaySound(static_cast<const SoundFX*>(nullptr)), nullptr);
  const SoundFX silent;
  EXPECT_EQ(manager->PlaySound(&silent), nullptr);
}

TEST_F(SoundFxManagerTest, ByNameOnlyWhileTheBattleSoundsAreOn) {
  bool battleSounds = false;
  // The switch is asked at each play by name, so changing the local variable takes effect without
  // installing it again.
  SoundFxManager::SetBattleSoundSwitch([&] { return battleSounds; });
  EXPECT_FALSE(manager->PlaySound(std::string_view("Audio/UI/Click")).has_value());
  EXPECT_EQ(Busy(), 0);

  battleSounds = true;
  // With the switch on, an empty name still plays nothing.
  EXPECT_FALSE(manager->PlaySound(std::string_view()).has_value());
  const std::optional<SoundFX> sound = manager->PlaySound(std::string_view("Audio/UI/Click"));
  ASSERT_TRUE(sound.has_value());
  // The returned name carries the file extension, though the clip is the one found by the path
  // without it.
  EXPECT_EQ(sound->clipName, "Audio/UI/Click.wav");
  EXPECT_EQ(sound->Clip(), GameHelper::GetResAsset<dusk::AudioClip>("Audio/UI/Click")) << "the same clip";
  EXPECT_EQ(Busy(), 1);

  // The clip-based plays ignore the battle switch.
  battleSounds = false;
  manager->PlaySound(beep);
  EXPECT_EQ(Busy(), 2);
}

TEST_F(SoundFxManagerTest, DistanceFadesFromTheCentreInTheGroundPlane) {
  SoundFxManager::soundCentre = dusk::Vec2(0);  // a battle run before leaves it where its player stood
  // Height does not count: (6, 50, 0) is 6 away and plays in full. (-6, 0, 8) is 10 away, since 36
  // + 64 = 100, and gets the same 0.75 as (0, 0, 10). At 20 the sound is gone, and at 35 the
  // result stays 0 and does not turn negative.
  const struct {
    dusk::Vec3 origin;
    float multiplier;
  } cases[] = {{{0, 0, 0}, 1},      {{6, 50, 0}, 1}, {{0, 0, 10}, 0.75f},
               {{-6, 0, 8}, 0.75f}, {{20, 0, 0}, 0}, {{0, 0, -35}, 0}};
  for (const auto& c : cases) EXPECT_FLOAT_EQ(SoundFxManager::GetSoundDistanceMultiplier(c.origin), c.multiplier);
}

TEST_F(SoundFxManagerTest, ARandomSoundFromNoneOrSomePlaysOnlyWhenThereAreSome) {
  manager->PlayRandomSound({});
  EXPECT_EQ(Busy(), 0);
  const dusk::Asset<dusk::AudioClip> clips[] = {beep, Clip("Audio/Test/Boop", 1.0f)};
  // The sounds keep the order of the clips, so the second one must hold the second clip.
  const std::vector<SoundFX> sounds = SoundFxManager::SetupSoundArray(nullptr, clips, true, true);
  ASSERT_EQ(sounds.size(), 2u);
  EXPECT_EQ(sounds[1].Clip(), clips[1]);
  manager->PlayRandomSound(sounds);
  EXPECT_EQ(Busy(), 1);
  EXPECT_TRUE(logged.empty());
}

TEST_F(SoundFxManagerTest, TheStateHookPlaysOnTheAnimatedObjectsSourceAndNothingWithoutOne) {
  // The hook is created by its type name, so the type has to be registered first.
  PlaySoundScript::Register();
  dusk::Json settings;
  ASSERT_TRUE(dusk::Json::Parse(R"({"soundClip": "Audio/Test/Beep"})", settings));
  std::unique_ptr<dusk::StateHook> hook = dusk::CreateStateHook(PlaySoundScript::TypeName, settings);
  ASSERT_TRUE(hook);

  dusk::SceneObject& zombie = w.Create("Zombie");
  dusk::AnimatorRuntime runtime;
  runtime.owner = zombie.AddComponent<dusk::Animator>();
  logged.clear();  // an animator without a skeleton says so; this one only carries the hook to its object
  hook->OnEnter(runtime, {}, 0);  // no audio source: nothing
  // A runtime with no owner gives the hook no object to search, and it must pass over that quietly
  // too.
  dusk::AnimatorRuntime unowned;
  hook->OnEnter(unowned, {}, 0);

  // The source arrives after the hook has already been entered without one, so the hook must look
  // for it at each entry and not remember the earlier miss.
  auto* source = zombie.AddComponent<dusk::AudioSource>();
  hook->OnEnter(runtime, {}, 0);
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_EQ(source->Clip, beep);
  EXPECT_TRUE(logged.empty());
}

TEST_F(SoundFxManagerTest, OfTwoMusicObjectsTheSecondGoes) {
  dusk::SceneObject& first = w.Create("Music");
  // The tag goes on before the component, so it is in place when the component first runs.
  first.SetTag(BGMusic::Tag);
  first.AddComponent<BGMusic>();
  // A frame lets the first object settle in before the second appears, which makes clear which of
  // them came first.
  Frames(1);
  dusk::SceneObject& second = w.Create("Music");
  second.SetTag(BGMusic::Tag);
  second.AddComponent<BGMusic>();
  Frames(2);
  ASSERT_EQ(w.FindAllWithTag(BGMusic::Tag).size(), 1u);
  EXPECT_EQ(w.FindAllWithTag(BGMusic::Tag)[0], &first);
  // The survivor has moved to the persistent scene and no longer belongs to the one it was created
  // in.
  EXPECT_EQ(first.GetScene(), &w.PersistentScene());
}

}  // namespace
