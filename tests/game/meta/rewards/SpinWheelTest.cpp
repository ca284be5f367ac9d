// The reward wheel: where a spin stops, what each kind of slice pays (once), and a setup it cannot use.

#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "../MenuFixture.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "game/core/GameRandom.h"
#include "game/meta/rewards/SpinWheel.h"
#include "game/services/QuollixEvents.h"

namespace duskline::test {
namespace {

// Drives reward wheels built in code through their spins and checks the angle they stop at, what
// they pay and when they may close. A spin normally starts with OnVideoReward, draws its slice at
// once, turns while frames run and pays through a coin or diamond event, which the fixture's
// listeners record in the static list. The wheels read the fixture's own setup through a global
// instance, so a test can change the slices after making a wheel. The last test covers the display
// wheel, which only turns its slices and runs lights.
class SpinWheelTest : public MenuFixture {
 protected:
  void SetUp() override {
    MenuFixture::SetUp();
    MakeMenu();
    setup.rewarItem.assign(8, RewardItem{});
    // Even slices pay diamonds and odd ones coins, each a different amount from 10 to 17, so a
    // payment identifies its slice.
    for (int i = 0; i < 8; ++i) {
      setup.rewarItem[i].rewardType = i % 2 ? RewardType::Coin : RewardType::Diamond;
      setup.rewarItem[i].rewardQuantity = 10 + i;
    }
    setup.speed = 2;
    setup.spinDurationMin = 3;
    setup.spinDurationMax = 6;
    // The instance points at a member of this fixture, so TearDown has to clear it before the
    // fixture goes away.
    SpinWheelSetup::SetInstance(&setup);
    EventDispatcher::AddEventListener(Texts::EventSpinRewardCoin, EventListener(&OnCoin));
    EventDispatcher::AddEventListener(Texts::EventSpinRewardDiamond, EventListener(&OnDiamond));
    // The list is static so that the plain listener functions can reach it; payments of an earlier
    // test would otherwise remain.
    paid.clear();
  }
  void TearDown() override {
    EventDispatcher::RemoveEventListener(Texts::EventSpinRewardCoin, EventListener(&OnCoin));
    EventDispatcher::RemoveEventListener(Texts::EventSpinRewardDiamond, EventListener(&OnDiamond));
    SpinWheelSetup::SetInstance(nullptr);
    MenuFixture::TearDown();
  }
  /// A shown wheel of `slices` slices that has not asked for a video.
  SpinWheel& MakeWheel(int slices = 8) {
    dusk::SceneObject& root = w.Create("Wheel");
    // The root stays inactive while it is put together, so the wheel first becomes active with its
    // disc, slices and curve in place.
    root.SetActive(false);
    dusk::SceneObject& disc = w.Create("Disc", &root.GetTransform());
    for (int i = 0; i < slices; ++i) w.Create("Slice", &disc.GetTransform()).AddComponent<ChunkSlice>();
    auto* wheel = root.AddComponent<SpinWheel>();
    wheel->chunksParent = &disc;
    wheel->animationCurve = dusk::Curve::Linear(0, 0, 1, 1);
    // An origin the wheel does not know: showing it asks for no video.
    wheel->originFrom = static_cast<SpinOrigin>(9);
    root.SetActive(true);
    return *wheel;
  }
  /// Spins from the video's reward to the stop.
  void SpinToTheEnd(SpinWheel& wheel) {
    // Replaces the unknown origin from MakeWheel with a real one before the reward arrives.
    wheel.originFrom = SpinOrigin::LevelWin;
    wheel.OnVideoReward(nullptr);
    // A failed ASSERT here leaves only this helper; the calling test goes on.
    ASSERT_TRUE(wheel.spinning);
    // Six seconds at 60 frames each, longer than the longest spin of five seconds.
    Frames(60 * 6);
    ASSERT_FALSE(wheel.spinning);
  }
  static void OnCoin(int amount, const std::string&) { paid.emplace_back('c', amount); }
  static void OnDiamond(int amount, const std::string&) { paid.emplace_back('d', amount); }

  SpinWheelSetup setup;
  static inline std::vector<std::pair<char, int>> paid;
};

TEST_F(SpinWheelTest, TheDrawnSliceStopsUnderThePointerFromAnyStart) {
  SpinWheel& wheel = MakeWheel();
  EXPECT_EQ(wheel.anglePerItem, 45);
  // Speed 2 means two turns, or 720°, a second: slice 3 after 4 seconds is 2880° plus 3 × 45° =
  // 135°.
  EXPECT_EQ(wheel.TargetAngle(3, 4), 720 * 4 + 135);
  // The disc must end on the slice's own angle whatever angle it started from, so the start may
  // not be added to the target.
  for (float start : {0.0f, 123.0f, 359.0f}) {
    SCOPED_TRACE(start);
    wheel.SetDiscAngle(start);
    SpinToTheEnd(wheel);
    EXPECT_GE(wheel.randomTime, 3);
    // The setup's maximum of 6 is itself not expected: drawn times run from 3 to 5.
    EXPECT_LE(wheel.randomTime, 5);
    ASSERT_GE(wheel.SelectedReward, 0);
    ASSERT_LT(wheel.SelectedReward, 8);
    EXPECT_NEAR(wheel.DiscAngle(), 45.0f * static_cast<float>(wheel.SelectedReward), 0.01f);
    // The won slice, turned by its own −45° × k on the turned disc, points straight up.
    dusk::Vec3 up = wheel.chunkSlices[wheel.SelectedReward]->Owner().GetTransform().Up();
    EXPECT_NEAR(up.x, 0, 1e-3f);
    EXPECT_GT(up.y, 0.999f);
    Frames(60 * 2);
  }
}

TEST_F(SpinWheelTest, EachSpinPaysItsSliceOnce) {
  SpinWheel& wheel = MakeWheel();
  SpinToTheEnd(wheel);
  const RewardItem& won = setup.rewarItem[wheel.SelectedReward];
  ASSERT_EQ(paid.size(), 1u);
  EXPECT_EQ(paid[0].first, won.rewardType == RewardType::Coin ? 'c' : 'd');
  EXPECT_EQ(paid[0].second, won.rewardQuantity);
  // The spin has already paid by itself when it stopped, so these clicks must add nothing.
  wheel.OnClickGetReward();
  wheel.OnClickGetReward();
  EXPECT_EQ(paid.size(), 1u);
  // Asking again while it turns changes nothing; a late second reward of the same video neither.
  Frames(60 * 2);
  wheel.OnVideoReward(nullptr);
  wheel.OnVideoReward(nullptr);
  Frames(60 * 6);
  EXPECT_EQ(paid.size(), 2u);
}

TEST_F(SpinWheelTest, RatioSlicesMultiplyTheBasesAndPayNothingWithoutThem) {
  struct Case {
    RewardType type;
    int baseCoin, baseDiamond;
    std::vector<std::pair<char, int>> expect;
  };
  // Every slice has the ratio 3. DiamondRatio multiplies the coin base but pays diamonds, 7 × 3 =
  // 21, and with a base of 0 it still sends an event with amount 0. BonusRatio pays both kinds, 7
  // × 3 coins and 2 × 3 diamonds, and sends no event when both bases are 0. A Weapon slice sends
  // neither event.
  const Case cases[] = {
      {RewardType::DiamondRatio, 7, 0, {{'d', 21}}},
      {RewardType::DiamondRatio, 0, 0, {{'d', 0}}},
      {RewardType::BonusRatio, 7, 2, {{'c', 21}, {'d', 6}}},
      {RewardType::BonusRatio, 0, 0, {}},
      {RewardType::Weapon, 7, 2, {}},
  };
  SpinWheel& wheel = MakeWheel();
  for (const Case& c : cases) {
    // All slices are made alike, so the expected payment does not depend on which one is drawn.
    for (RewardItem& item : setup.rewarItem) {
      item.rewardType = c.type;
      item.rewardQuantity = 3;
    }
    paid.clear();
    wheel.Init(c.baseCoin, c.baseDiamond, nullptr, SpinOrigin::LevelWin);
    SpinToTheEnd(wheel);
    EXPECT_EQ(paid, c.expect) << static_cast<int>(c.type) << " " << c.baseCoin;
    Frames(60 * 2);
  }
}

TEST_F(SpinWheelTest, WithFewerEntriesOnlyThoseWinAndWithoutASetupNothingTurns) {
  // The disc still has eight slices, but only the first three have an entry, and the draw must
  // stay among them.
  setup.rewarItem.resize(3);
  SpinWheel& wheel = MakeWheel();
  EXPECT_EQ(wheel.UsableSlices(), 3);
  for (int i = 0; i < 6; ++i) {
    SpinToTheEnd(wheel);
    EXPECT_LT(wheel.SelectedReward, 3);
    Frames(60 * 2);
  }

  SpinWheelSetup::SetInstance(nullptr);
  std::vector<std::string> errors;
  dusk::log::SetObserver([&errors](dusk::LogLevel level, std::string_view line) {
    if (level == dusk::LogLevel::Error) errors.emplace_back(line);
  });
  SpinWheel& idle = MakeWheel();
  // The observer refers to the local list, so it is removed before that list goes out of scope.
  dusk::log::SetObserver({});
  EXPECT_EQ(idle.UsableSlices(), 0);
  EXPECT_EQ(errors.size(), 1u);
  idle.originFrom = SpinOrigin::LevelWin;
  idle.OnClickStartSpin();
  idle.OnVideoReward(nullptr);
  EXPECT_FALSE(idle.spinning);
}

TEST_F(SpinWheelTest, AWheelHiddenMidSpinStopsOnItsSliceAndPaysIt) {
  SpinWheel& wheel = MakeWheel();
  wheel.originFrom = SpinOrigin::LevelWin;
  wheel.OnVideoReward(nullptr);
  // Half a second is well short of the three-second minimum, so the wheel is certainly still
  // turning when it is hidden.
  Frames(30);
  wheel.Owner().SetActive(false);
  EXPECT_FALSE(wheel.spinning);
  EXPECT_EQ(paid.size(), 1u);
  EXPECT_NEAR(wheel.DiscAngle(), 45.0f * static_cast<float>(wheel.SelectedReward), 0.01f);
  // The unknown origin again keeps showing the wheel from asking for a video.
  wheel.originFrom = static_cast<SpinOrigin>(9);
  wheel.Owner().SetActive(true);  // shown again it may spin again
  wheel.OnVideoReward(nullptr);
  EXPECT_TRUE(wheel.spinning);
}

// 1600 spins over 8 slices give 200 wins each on average, and the bounds allow 50 either way. The
// amounts 1 and 1000000 would reveal a draw weighted by payout.
TEST_F(SpinWheelTest, EverySliceWinsAsOftenWhateverItPays) {
  setup.rewarItem[0].rewardQuantity = 1;
  setup.rewarItem[7].rewardQuantity = 1000000;
  SpinWheel& wheel = MakeWheel();
  int wins[8] = {};
  for (int i = 0; i < 1600; ++i) {
    wheel.StartSpin();
    // The slice is known as soon as the spin starts, so no frames need to run; hiding the wheel
    // then settles the payment.
    ++wins[wheel.SelectedReward];
    wheel.Owner().SetActive(false);  // stops the spin at once, paid
    wheel.Owner().SetActive(true);
  }
  for (int slice = 0; slice < 8; ++slice) {
    EXPECT_GT(wins[slice], 150) << slice;
    EXPECT_LT(wins[slice], 250) << slice;
  }
  EXPECT_EQ(paid.size(), 1600u);
}

TEST_F(SpinWheelTest, ClosingCallsBackAtOnceAndHidesHalfASecondLater) {
  SpinWheel& wheel = MakeWheel();
  int closed = 0;
  wheel.Init(
      0, 0, [&closed] { ++closed; }, SpinOrigin::LevelWin);
  wheel.Init(0, 0, nullptr, SpinOrigin::LevelWin);  // keeps the callback
  wheel.OnClickBack();
  EXPECT_EQ(closed, 1);
  EXPECT_TRUE(wheel.Owner().ActiveSelf());
  // 20 frames are a third of a second, before the hide; 20 more make two thirds, after it.
  Frames(20);
  EXPECT_TRUE(wheel.Owner().ActiveSelf());
  Frames(20);
  EXPECT_FALSE(wheel.Owner().ActiveSelf());
}

TEST_F(SpinWheelTest, TheCloseWaitsForTheVideoThatPaysForASpin) {
  SpinWheel& wheel = MakeWheel();
  int closed = 0;
  wheel.Init(
      0, 0, [&closed] { ++closed; }, SpinOrigin::LevelWin);
  // Only the address matters: it is the key under which the listener is added and later removed.
  const int request = 0;  // the video flow is subscribed to the hub while its request runs
  QuollixEvents::onRewardedVideoAdClosedEvent.Add(&request, [] {});
  wheel.OnClickBack();
  EXPECT_EQ(closed, 0) << "refused while the video runs";
  wheel.OnVideoReward(nullptr);
  QuollixEvents::onRewardedVideoAdClosedEvent.Remove(&request);
  EXPECT_TRUE(wheel.spinning) << "the watched video turns the wheel";
  Frames(60 * 6);
  EXPECT_EQ(paid.size(), 1u);
  Frames(60 * 2);
  wheel.OnClickBack();
  EXPECT_EQ(closed, 1);
  wheel.OnClickStartSpin();  // a closing wheel asks for no video
  EXPECT_EQ(recorded.Count("StartSpinVideo"), 0);
}

TEST_F(SpinWheelTest, TheDisplayWheelTurnsItsSlicesAndRunsTheLightsWhileShown) {
  auto sprite = [](const char* name) {
    std::string error;
    const char* svg =
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"><rect width="8" height="8"/></svg>)";
    return dusk::Asset<dusk::Sprite>(dusk::Sprite::FromSvg(name, name, svg, error), name);
  };
  dusk::Asset<dusk::Sprite> unlit = sprite("unlit"), lit = sprite("lit");
  ASSERT_TRUE(unlit && lit);
  dusk::SceneObject& root = w.Create("Simple");
  root.SetActive(false);
  dusk::SceneObject& disc = w.Create("Disc", &root.GetTransform());
  std::vector<dusk::Image*> backs;
  for (int i = 0; i < 8; ++i) {
    dusk::SceneObject& slice = w.Create("Slice", &disc.GetTransform());
    auto* chunk = slice.AddComponent<ChunkSlice>();
    backs.push_back(slice.AddComponent<dusk::Image>());
    chunk->spRend = backs.back();
  }
  auto* simple = root.AddComponent<SpinWheelSimple>();
  simple->chunksParent = &disc;
  simple->chunkSp = {unlit, lit};
  // Taken before the wheel is shown, so that a draw made while starting the lights would be
  // noticed too.
  const uint64_t outcomes = GameRandom().State();
  root.SetActive(true);
  float third = simple->chunkSlices[2]->Owner().GetTransform().LocalEulerAngles().z;
  // Slice 2 is turned by −2 × 45°. Adding 360 before the remainder gives 270 whether the angle
  // reads as −90 or 270.
  EXPECT_NEAR(std::fmod(third + 360.0f, 360.0f), 270, 0.01f);  // turned by −90°
  auto litCount = [&] {
    int n = 0;
    for (dusk::Image* back : backs) n += back->GetSprite() == lit;
    return n;
  };
  Frames(15);  // the first step of the alternating light: every other slice lit
  EXPECT_EQ(litCount(), 4);
  EXPECT_EQ(GameRandom().State(), outcomes) << "the lights only show: they leave the game's generator alone";
  // Hiding the wheel must put all slices back to the unlit sprite, not freeze the lights at their
  // last step.
  root.SetActive(false);
  EXPECT_EQ(litCount(), 0);
}

}  // namespace
}  // namespace duskline::test
