// The aiming sight and the beams, shields, the flashlight and the weapon slot's component cache.

#include <gtest/gtest.h>

#include "WeaponsFixture.h"
#include "engine/render/components/Light.h"
#include "engine/render/components/LineRenderer.h"
#include "engine/render/components/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "game/ai/AITools.h"
#include "game/characters/Actor.h"
#include "game/characters/BodyPart.h"
#include "game/characters/WeaponDescription.h"
#include "game/core/GameRandom.h"
#include "game/weapons/BulletShield.h"
#include "game/weapons/Flashlight.h"
#include "game/weapons/Gun.h"
#include "game/weapons/Laser.h"
#include "game/weapons/LaserScope.h"
#include "game/weapons/Melee.h"

namespace duskline::test {
namespace {

using SightsAndTools = WeaponsFixture;

TEST_F(SightsAndTools, SightIsAtMostMaxLengthAndFadesInButVanishesAtOnce) {
  dusk::SceneObject& o = Make("sight");
  auto& renderer = *o.AddComponent<dusk::MeshRenderer>();
  Laser& sight = *o.AddComponent<Laser>();
  // The target is 10 m away but the length comes out as 4, so the reach is capped while the
  // direction still follows the target.
  sight.Setup({0, 0, 0}, {0, 0, 10});
  EXPECT_FLOAT_EQ(sight.Length, 4);
  EXPECT_NEAR(dusk::Distance(o.GetTransform().Forward(), dusk::kForward), 0, 1e-5f);

  sight.Alpha = 1;
  // Intensity climbs by 3 per second: one 0.1 s frame gives 0.3. Three more would make 1.2, so the
  // exact 1 below also shows that it stops at full.
  Frames(1, 0.1f);
  EXPECT_NEAR(sight.Intensity(), 0.3f, 1e-4f);
  EXPECT_TRUE(renderer.Enabled());
  Frames(3, 0.1f);
  EXPECT_FLOAT_EQ(sight.Intensity(), 1);  // full after a third of a second

  sight.Alpha = 0;
  // The short step tells a cut from a fade: falling at the rate it rose, the sight would still be
  // at 0.94 after 0.02 s and the renderer would stay on.
  Frames(1, 0.02f);
  EXPECT_FALSE(renderer.Enabled());  // gone in the same frame
  ASSERT_NE(renderer.GetMesh(), nullptr);
  EXPECT_EQ(renderer.GetMesh()->vertices.size(), 64u);
  // 186 indices are 62 triangles, two fewer than the 64 vertices, as in one unbroken strip.
  EXPECT_EQ(renderer.GetMesh()->indices.size(), 186u);
}

TEST_F(SightsAndTools, BeamFindsItsObstacleButNotItsOwnSide) {
  // Both of the ally's colliders stand between the beam and the wall. This one has the Actor on
  // its own object, while the hit box leads to it only through BodyPart::Owner, so the beam has to
  // recognise its side either way.
  dusk::SceneObject& ally = Make("ally", {0, 0, 3});
  ally.SetLayer(Layers::CharacterLayer);
  ally.AddComponent<dusk::BoxCollider>();
  Actor& allyActor = *ally.AddComponent<Actor>();
  allyActor.GroupId = 0;
  // A hit box of the ally's body, on the character layer as the bodies' bones are.
  dusk::BoxCollider& hitBox = Box("ally hit box", {0, 0, 4}, Layers::CharacterLayer);
  hitBox.Owner().AddComponent<BodyPart>()->Owner = &allyActor;
  Box("wall", {0, 0, 6}, Layers::EnvironmentLayer);  // front face at 5.75

  dusk::SceneObject& beam = Make("beam");
  auto& line = *beam.AddComponent<dusk::LineRenderer>();
  // With local points, Points[1].z is the beam's length along its own forward axis and compares
  // directly with the distance to the wall.
  line.UseWorldSpace = false;
  line.Points = {dusk::Vec3(0.0f), dusk::Vec3(0.0f)};
  // Taken before the scope is added, so a draw from the generator during its setup would show up
  // in the last check as well as one made in a frame.
  const uint64_t outcomes = GameRandom().State();
  LaserScope& scope = *beam.AddComponent<LaserScope>();
  scope.CheckRayCast = true;
  scope.GroupId = 0;
  Frames(1);
  EXPECT_NEAR(line.Points[1].z, 5.75f, 1e-3f);

  dusk::Destroy(*world.Find("wall"));
  Frames(2);
  EXPECT_NEAR(line.Points[1].z, scope.MaxDistance, 1e-3f);
  EXPECT_EQ(GameRandom().State(), outcomes) << "the beam's drift only shows: it leaves the game's generator alone";
}

TEST_F(SightsAndTools, ChainBeamIsPlacedOnlyByAssign) {
  dusk::SceneObject& markerTemplate = world.CreatePrototype("marker");
  dusk::SceneObject& beam = Make("beam");
  auto& line = *beam.AddComponent<dusk::LineRenderer>();
  line.Points = {dusk::Vec3(0.0f), dusk::Vec3(0.0f)};
  // The beam stays inactive until the pointer template is set, so the scope first becomes active
  // with its marker already assigned.
  beam.SetActive(false);
  LaserScope& scope = *beam.AddComponent<LaserScope>();
  scope.pointer = dusk::Asset<dusk::Template>(std::make_shared<dusk::Template>("marker", markerTemplate), "marker");
  beam.SetActive(true);
  Frames(1);
  ASSERT_TRUE(scope.pointerInst);
  EXPECT_FALSE(scope.pointerInst->ActiveSelf());
  EXPECT_EQ(line.Points[1], dusk::Vec3(0.0f));  // no ray of its own

  // The marker sits 0.1 short of the beam's end, at 10 - 0.1 = 9.9. It survives a frame without
  // another call, and goes out when the beam is deactivated.
  scope.AssignLaser({0, 0, 0}, {0, 0, 10});
  EXPECT_EQ(line.Points[1], dusk::Vec3(0, 0, 10));
  EXPECT_TRUE(scope.pointerInst->ActiveSelf());
  EXPECT_NEAR(scope.pointerInst->GetTransform().Position().z, 9.9f, 1e-4f);
  Frames(1);
  EXPECT_TRUE(scope.pointerInst->ActiveSelf());
  beam.SetActive(false);
  // ActiveSelf reads the marker's own flag, so the marker itself must be switched off; an inactive
  // parent would not be enough.
  EXPECT_FALSE(scope.pointerInst->ActiveSelf());
}

TEST_F(SightsAndTools, ShieldsAreKnownWhileEnabled) {
  dusk::SceneObject& o = Make("shield");
  BulletShield& shield = *o.AddComponent<BulletShield>();
  EXPECT_EQ(BulletShield::Get(&o), &shield);
  shield.SetEnabled(false);
  EXPECT_FALSE(BulletShield::Contains(&o));
  // Enabled again first, so that the destruction has an entry to remove; after the disable above,
  // the last check would pass without it.
  shield.SetEnabled(true);
  dusk::Destroy(o);
  Frames(1);
  EXPECT_FALSE(BulletShield::Contains(&o));
}

TEST_F(SightsAndTools, FlashlightShinesOnlyInFramesOfUse) {
  dusk::SceneObject& o = Make("torch");
  auto& light = *o.AddComponent<dusk::Light>();
  Flashlight& torch = *o.AddComponent<Flashlight>();
  // One call lights one frame. The second frame has no call before it and turns the light off, so
  // whoever holds the torch must call this for each frame it should shine.
  torch.ContinuousUse(nullptr, false);
  Frames(1);
  EXPECT_TRUE(light.Enabled());
  Frames(1);
  EXPECT_FALSE(light.Enabled());
  EXPECT_FALSE(torch.IsTurnedOn());
}

TEST_F(SightsAndTools, SlotCacheFollowsTheRightItem) {
  dusk::SceneObject& rifle = Make("rifle");
  Gun& gun = *rifle.AddComponent<Gun>();
  dusk::SceneObject& knife = Make("knife");
  Melee& melee = *knife.AddComponent<Melee>();
  dusk::SceneObject& torchItem = Make("torchItem");
  // The flashlight is on a child of the item, so the slot has to look below the item's root to
  // find it.
  Flashlight& torch = *Make("bulb", {}, &torchItem.GetTransform()).AddComponent<Flashlight>();

  WeaponDescription slot;
  EXPECT_TRUE(slot.IsNull());
  slot.RightItem = rifle;
  slot.LeftItem = knife;
  EXPECT_EQ(slot.Gun(), &gun);
  EXPECT_EQ(slot.LeftMelee(), &melee);
  // The right item is a gun, so the knife in the left hand is enough for this to be true.
  EXPECT_TRUE(slot.HasMelee());
  EXPECT_EQ(slot.ToolType(), ToolType::none);

  // The slot has already answered for the rifle, so a cache not tied to the current item would
  // still return its gun here.
  slot.RightItem = torchItem;  // the cache is rebuilt for the new item
  EXPECT_EQ(slot.Gun(), nullptr);
  EXPECT_EQ(slot.Flashlight(), &torch);
  EXPECT_EQ(slot.ToolType(), ToolType::flashlight);

  // A phone or a radio names the tool before any flashlight the item also carries.
  for (bool phone : {true, false}) {
    dusk::SceneObject& set = Make(phone ? "phone" : "radio");
    if (phone)
      set.AddComponent<Phone>();
    else
      set.AddComponent<Radio>();
    // Each item carries a flashlight too, so the result depends on the order of the checks:
    // testing for the flashlight first would report it for both.
    Make("screen", {}, &set.GetTransform()).AddComponent<Flashlight>();
    slot.RightItem = set;
    EXPECT_EQ(slot.ToolType(), phone ? ToolType::phone : ToolType::radio);
  }
  EXPECT_FALSE(slot.IsTheSame(WeaponDescription::Default()));
  EXPECT_TRUE(WeaponDescription::Default().IsNull());
}

}  // namespace
}  // namespace duskline::test
