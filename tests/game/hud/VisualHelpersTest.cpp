// The visual helpers whose rules can go wrong: culling registration, sprite-sheet cells, the damage number, delayed
// showing, real-time effects while paused, the shakers and the UI scaling.

#include <memory>

#include "engine/render/Primitives.h"
#include "engine/render/Register.h"
#include "engine/render/components/Camera.h"
#include "engine/render/components/MeshRenderer.h"
#include "engine/render/components/ParticleSystem.h"
#include "engine/ui/Register.h"
#include "engine/ui/Text.h"
#include "game/battle/GameWorld.h"
#include "game/battle/Register.h"
#include "game/core/CoreFixture.h"
#include "game/core/EventDispatcher.h"
#include "game/data/StaticDatas.h"
#include "game/data/Texts.h"
#include "game/hud/CameraCulling.h"
#include "game/hud/EffectHelpers.h"
#include "game/hud/HitEnemyNumberHandler.h"
#include "game/hud/MaterialUV.h"
#include "game/hud/Register.h"
#include "game/hud/Shakers.h"
#include "game/hud/UIScaling.h"

namespace duskline::test {
namespace {

using dusk::Vec2;
using dusk::Vec3;

class VisualHelpersTest : public CoreFixture {
 protected:
  // The render, UI, battle and HUD types are registered before any component is added. The
  // GameWorld made last is where the tests read what the helpers leave behind: the renderer
  // tables, the battle camera and the shake angles.
  void SetUp() override {
    CoreFixture::SetUp();
    dusk::RegisterRender();
    dusk::RegisterUi();
    RegisterBattle();
    RegisterHud();
    world = w.Create("GameWorld").AddComponent<GameWorld>();
  }
  void TearDown() override {
    // The switch is static and outlives the fixture, so a test that turned it on would otherwise
    // change what the next one registers.
    StaticDatas::IsCameraCull = false;
    CoreFixture::TearDown();
  }

  /// Scenery with a culling component over two renderers, created inactive.
  dusk::SceneObject& Scenery(bool cullDistance) {
    dusk::SceneObject& o = w.Create("Scenery");
    // Inactive until the flag is set below, so the culling component first becomes enabled with
    // its final IsCullDistance. The caller decides when that happens and can set the static switch
    // first.
    o.SetActive(false);
    for (const char* name : {"Wall", "Roof"}) {
      dusk::SceneObject& part = w.Create(name, &o.GetTransform());
      part.AddComponent<dusk::MeshRenderer>()->SetMesh(std::make_shared<dusk::MeshData>(dusk::MakeBox(Vec3(1))));
    }
    o.AddComponent<CameraCulling>()->IsCullDistance = cullDistance;
    return o;
  }

  dusk::Ref<GameWorld> world;
};

TEST_F(VisualHelpersTest, CameraCullingRegistersOnlyWhileTheSwitchIsOnAndAlwaysLetsGoWhenDisabled) {
  // Off when created: nothing, and switching it on later does not register it either.
  dusk::SceneObject& early = Scenery(true);
  early.SetActive(true);
  StaticDatas::IsCameraCull = true;
  // One frame gives a component that was shown while the switch was off the chance to register
  // late, which it must not do.
  Frames(1);
  EXPECT_TRUE(world->Renderers.empty());

  dusk::SceneObject& near = Scenery(true);
  near.SetActive(true);
  dusk::SceneObject& far = Scenery(false);
  far.SetActive(true);
  // Each scenery brings two renderers and its flag picks the table, so the tables hold 2 and 2
  // instead of 4 and 0. The earlier scenery is still active and adds nothing to either.
  EXPECT_EQ(world->Renderers.size(), 2u);
  EXPECT_EQ(world->FarRenderers.size(), 2u);

  // Hidden after the switch went off: both tables still let go of them.
  StaticDatas::IsCameraCull = false;
  near.SetActive(false);
  far.SetActive(false);
  EXPECT_TRUE(world->Renderers.empty());
  EXPECT_TRUE(world->FarRenderers.empty());
  // Shown again while off: nothing.
  near.SetActive(true);
  EXPECT_TRUE(world->Renderers.empty());
}

TEST_F(VisualHelpersTest, ARollingSheetOfTwentyFourCellsGoesRoundInTwoPointFourSeconds) {
  RandomMaterialUV sheet;  // 24 x 1 at 10 cells a second
  const struct {
    float time;
    dusk::IVec2 cell;
  } cases[] = {{0.0f, {0, 0}}, {0.05f, {0, 0}}, {0.1f, {1, 0}}, {2.35f, {23, 0}}, {2.4f, {0, 0}}, {4.85f, {0, 0}}};
  // The cell is the whole part of time x 10, wrapped at 24: 2.35 s gives 23, 2.4 s gives 24 and so
  // 0, and 4.85 s gives 48, two full rounds, again 0.
  for (const auto& c : cases) EXPECT_EQ(sheet.RollCell(c.time), c.cell) << "at " << c.time << " s";
  sheet.tileX = 4;
  sheet.tileY = 2;
  // At 0.5 s the index is 5. With four columns that is one full row and one cell more, so column 1
  // of row 1.
  EXPECT_EQ(sheet.RollCell(0.5f), (dusk::IVec2{1, 1}));

  dusk::SceneObject& quad = w.Create("Quad");
  // The tile counts must be in place before the object is shown, because the cell written to the
  // material depends on them.
  quad.SetActive(false);
  quad.AddComponent<dusk::MeshRenderer>()->SetSharedMaterial(0, std::make_shared<dusk::Material>());
  auto* uv = quad.AddComponent<RandomMaterialUV>();
  uv->tileX = 4;
  uv->tileY = 2;
  quad.SetActive(true);
  // "_MainTex_ST" holds (scale x, scale y, offset x, offset y): one cell of a quarter by a half, on the grid.
  const dusk::Vec4 st = quad.GetComponent<dusk::MeshRenderer>()->MaterialInstance(0)->GetVector("_MainTex_ST");
  EXPECT_FLOAT_EQ(st.x, 0.25f);
  EXPECT_FLOAT_EQ(st.y, 0.5f);
  // The cell is random, so the test checks only that the offset is a whole multiple of the cell
  // size. Quarters and halves are exact in binary, which lets the remainder be compared with zero.
  EXPECT_FLOAT_EQ(std::fmod(st.z, 0.25f), 0.0f);
  EXPECT_FLOAT_EQ(std::fmod(st.w, 0.5f), 0.0f);
}

TEST_F(VisualHelpersTest, ADamageNumberShowsWholeNumbersAndAHeadKillIsLargerAndFliesHarder) {
  dusk::SceneObject& number = w.Create("Number");
  dusk::SceneObject& label = w.Create("Text", &number.GetTransform());
  auto* text = label.AddComponent<dusk::Text>();
  auto* handler = number.AddComponent<HitEnemyNumberHandler>();
  // Init writes the text, size and colour through this reference, so it is assigned first.
  handler->TextDamage = text;
  handler->Init(false, 12.6);
  EXPECT_EQ(text->GetText(), "13");
  EXPECT_EQ(text->FontSize, 60);
  EXPECT_EQ(text->GetColor(), (dusk::Color{1, 1, 1, 1}));
  // The same handler is used again: a second Init replaces the text, size and colour of the first.
  // 12.6 became 13 and 12.4 becomes 12, so the damage is rounded to the nearest whole number, not
  // cut off.
  handler->Init(true, 12.4);
  EXPECT_EQ(text->GetText(), "12");
  EXPECT_EQ(text->FontSize, 65);
  EXPECT_EQ(text->GetColor(), handler->headKillColor);

  // The argument scales the whole force: at 1.1 the sideways parts lie between 110 and 132 and the
  // upward part between 660 and 682. The force is random, hence the 50 draws, and sideways it may
  // point either way, hence the absolute values.
  for (float a : {1.0f, 1.1f})
    for (int i = 0; i < 50; ++i) {
      const Vec3 f = HitEnemyNumberHandler::ThrowForce(a);
      EXPECT_GE(std::abs(f.x), 100 * a - 1e-3f);
      EXPECT_LE(std::abs(f.x), 120 * a + 1e-3f);
      EXPECT_GE(f.y, 600 * a - 1e-3f);
      EXPECT_LE(f.y, 620 * a + 1e-3f);
      EXPECT_GE(std::abs(f.z), 100 * a - 1e-3f);
      EXPECT_LE(std::abs(f.z), 120 * a + 1e-3f);
    }

  // It swells to 1.2 x 1.1, then shrinks away.
  Frames(5, 0.02f);
  // Five frames of 0.02 s reach 0.1 s, where the number is at its largest. The last Init was a
  // head kill, which supplies the factor 1.1. By 0.7 s it has all but vanished.
  EXPECT_NEAR(number.GetTransform().LocalScale().x, 1.32f, 0.01f);
  Frames(30, 0.02f);
  EXPECT_LT(number.GetTransform().LocalScale().x, 0.01f);
}

// Nearer the battle camera than 6 m a number swells less, in proportion, so that on screen it is never larger than
// at 6 m; from there on it keeps its size.
TEST_F(VisualHelpersTest, ADamageNumberNearTheCameraIsDrawnNoLargerThanAtSixMetres) {
  dusk::SceneObject& rig = w.Create("Rig");
  rig.AddComponent<dusk::Camera>();
  world->CameraBase = &rig;
  struct Case {
    float distance, swell;
  };
  // The full swell of 1.2 is multiplied by distance / 6, limited to 1: 1.5 m gives 1.2 x 0.25 =
  // 0.3, 3 m gives 0.6, and 20 m stays at 1.2. The rig is not moved, so z is the distance.
  for (const Case c : {Case{1.5f, 0.3f}, Case{3, 0.6f}, Case{6, 1.2f}, Case{20, 1.2f}}) {
    dusk::SceneObject& number = w.Create("Number");
    number.GetTransform().SetPosition(Vec3(0, 0, c.distance));
    number.AddComponent<HitEnemyNumberHandler>()->Init(false, 5);
    Frames(5, 0.02f);
    EXPECT_NEAR(number.GetTransform().LocalScale().x, c.swell, 0.01f) << c.distance;
  }
}

TEST_F(VisualHelpersTest, DelayActiveShowsEachObjectAfterItsDelayAndAMissingDelayCountsAsZero) {
  dusk::SceneObject& holder = w.Create("Holder");
  holder.SetActive(false);
  dusk::SceneObject& late = w.Create("Late");
  dusk::SceneObject& unlisted = w.Create("Unlisted");
  auto* delay = holder.AddComponent<DelayActive>();
  delay->Gos = {&late, &unlisted};
  // Delays are matched to objects by index. This list is one entry short, so the second object has
  // none of its own.
  delay->Delays = {0.5f};
  holder.SetActive(true);
  // Both objects were active when created; showing the holder hides them at once, even the one
  // whose delay is zero.
  EXPECT_FALSE(late.ActiveSelf());
  EXPECT_FALSE(unlisted.ActiveSelf());
  Frames(2);
  EXPECT_TRUE(unlisted.ActiveSelf());
  EXPECT_FALSE(late.ActiveSelf());
  Frames(25);
  EXPECT_TRUE(late.ActiveSelf());
}

TEST_F(VisualHelpersTest, AnEffectThatIgnoresTheTimeScaleKeepsRunningWhilePaused) {
  dusk::SceneObject& effect = w.Create("Effect");
  effect.SetActive(false);
  auto* particles = effect.AddComponent<dusk::ParticleSystem>();
  particles->Settings.rate = 50;
  particles->Settings.looping = true;
  effect.AddComponent<IgnoreTimeScaleOnlyOne>();
  effect.SetActive(true);
  // No frame has run before time stops, so the particles counted below were emitted while the
  // scale was 0.
  w.SetTimeScale(0);
  Frames(10);
  EXPECT_GT(particles->ParticleCount(), 0u);
}

TEST_F(VisualHelpersTest, TheCameraShakerRollsWithinItsLimitAndEasesBack) {
  auto* shaker = w.Create("Shaker").AddComponent<EasyCameraShaker>();
  shaker->ShakeDuration = 1;
  shaker->ShakeLimit = 0.05f;
  EventDispatcher::TriggerEvent(Texts::EventShakeCamera);
  float largest = 0;
  // Past the shake's second, whatever the shared generator draws: from there it only eases back.
  for (int i = 0; i < 55; ++i) {
    Frames(1);
    largest = std::max(largest, std::abs(world->CurrentShakeAngles.z));
  }
  EXPECT_GT(largest, 0.0f);
  EXPECT_LE(largest, 0.05f);
  const float after = std::abs(world->CurrentShakeAngles.z);
  Frames(100);
  // The small margin matters when the angle has already returned to exactly 0 at the first
  // reading: 0 < 0 would fail although nothing is wrong.
  EXPECT_LT(std::abs(world->CurrentShakeAngles.z), after + 1e-6f);
  EXPECT_LT(std::abs(world->CurrentShakeAngles.z), 0.05f * 0.45f);
}

TEST_F(VisualHelpersTest, ScreensNarrowerThanTheDesignMatchTheWidthAndShrinkUIEffects) {
  const Vec2 design(1080, 1920);
  // A match of 0 follows the width and 1 the height. Only the shape counts: 720 x 1280 has the
  // design's ratio of 0.5625 and gets the same result as the design size. 1536 x 2048 has 0.75, so
  // it matches the height, and its factor stops at 1 instead of growing to 1.33.
  const struct {
    Vec2 screen;
    float match, factor;
  } cases[] = {{{1080, 2340}, 0, (1080.0f / 2340.0f) / 0.5625f},
               {{1536, 2048}, 1, 1},
               {{1080, 1920}, 0, 1},
               {{720, 1280}, 0, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.screen.x << " x " << c.screen.y);
    EXPECT_EQ(UIScaler::MatchFor(c.screen, design), c.match);
    EXPECT_NEAR(UIParticleScale::FactorFor(c.screen, design), c.factor, 1e-5f);
  }
  EXPECT_NEAR(UIParticleScale::FactorFor(Vec2(1080, 2340), design), 0.82f, 0.005f);
}

}  // namespace
}  // namespace duskline::test
