// What a body plays when it is hit or dies: the hurt sound at most every half second and a moment late, a big hit
// from the threshold on, and the death cry after its delay.

#include <map>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/scene/SceneObject.h"
#include "game/characters/CharacterSounds.h"
#include "game/characters/Hit.h"
#include "game/core/AudioFixture.h"
#include "game/core/AudioManager.h"

namespace duskline::test {
namespace {

class CharacterSoundsTest : public AudioFixture {
 protected:
  void SetUp() override {
    AudioFixture::SetUp();
    w.Create("Battle").AddComponent<AudioManager>();
    sounds = w.Create("Body").AddComponent<CharacterSounds>();
    sounds->Hurt = {Clip("Audio/Test/Hurt", 2)};
    sounds->Hit = {Clip("Audio/Test/Hit", 2)};
    sounds->BigHit = {Clip("Audio/Test/BigHit", 2)};
    sounds->Death = {Clip("Audio/Test/Death", 2)};
  }
  /// How many times each clip has started, by its path; the clips outlast the test, so every start is still heard.
  std::map<std::string, int> Heard() const {
    std::map<std::string, int> heard;
    for (dusk::SceneObject* object : Children(*AudioManager::AudioRoot(), "Public Audio Source"))
      if (const auto* source = object->GetComponent<dusk::AudioSource>(); object->ActiveSelf() && source->Clip)
        ++heard[source->Clip.Path()];
    return heard;
  }
  void TakeHit(float damage) {
    Hit hit;
    hit.Damage = damage;
    sounds->Owner().SendMessage("OnTakenHit", hit);
  }

  CharacterSounds* sounds = nullptr;
};

TEST_F(CharacterSoundsTest, HurtPlaysOnceForTwoQuickHitsAndTheThresholdPicksTheBigHit) {
  TakeHit(50);
  TakeHit(49.9f);
  using Heard = std::map<std::string, int>;
  EXPECT_EQ(this->Heard(), (Heard{{"Audio/Test/BigHit", 1}, {"Audio/Test/Hit", 1}})) << "hurt comes 0.1 s late";
  Run(0.1f);
  EXPECT_EQ(this->Heard(), (Heard{{"Audio/Test/BigHit", 1}, {"Audio/Test/Hit", 1}, {"Audio/Test/Hurt", 1}}));
  Run(0.45f);
  TakeHit(10);
  Run(0.15f);
  EXPECT_EQ(this->Heard()["Audio/Test/Hurt"], 2) << "half a second later it hurts again";

  sounds->OnDead();
  Run(0.25f);
  EXPECT_EQ(this->Heard().count("Audio/Test/Death"), 0u);
  Run(0.1f);
  EXPECT_EQ(this->Heard()["Audio/Test/Death"], 1);
}

}  // namespace
}  // namespace duskline::test
