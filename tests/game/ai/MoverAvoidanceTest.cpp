// Mover avoidance: movers that come straight at each other side-step; the actors' flags decide who avoids whom.

#include "AIFixture.h"
#include "engine/physics/Collider.h"
#include "game/core/Layers.h"
#include "game/weapons/GameHelperShots.h"

namespace duskline::test {
namespace {

using dusk::Vec3;

class MoverAvoidance : public AIFixture {
 protected:
  /// Two actors on the line x = `x`, facing each other; the first from z = 0, the second from z = 4.
  std::pair<AIMovement*, AIMovement*> Facing(int side1 = 1, int side2 = 1, float x = 0) {
    AIMovement& a = MakeMover({x, 0, 0}, side1);
    AIMovement& b = MakeMover({x, 0, 4}, side2, 180);
    Run(0.1f);
    return {&a, &b};
  }
  int avoidedA = 0, avoidedB = 0;
  /// Walks both through each other's start; counts the frames each spent in a side step.
  void Cross(AIMovement& a, AIMovement& b) {
    const float x = Position(a).x;
    a.ToWalkTo({x, 0, 5});
    b.ToWalkTo({x, 0, -1});
    RunUntil(16, [&] {
      avoidedA += a.IsAvoidingMover();
      avoidedB += b.IsAvoidingMover();
      return a.CurrentMode() == AIMovement::Mode::none && b.CurrentMode() == AIMovement::Mode::none;
    });
  }
};

TEST_F(MoverAvoidance, TwoMoversOnOneLineStepAsideAndBothArrive) {
  BuildMesh();
  auto [a, b] = Facing();
  Cross(*a, *b);
  EXPECT_GT(avoidedA + avoidedB, 0);
  EXPECT_EQ(a->CurrentMode(), AIMovement::Mode::none);
  EXPECT_EQ(b->CurrentMode(), AIMovement::Mode::none);
  EXPECT_NEAR(Position(*a).z, 5, 1e-3f);
  EXPECT_NEAR(Position(*b).z, -1, 1e-3f);
  EXPECT_FALSE(MotorOf(*a).IsAvoiding) << "the motor's flag ends with the step";
}

TEST_F(MoverAvoidance, TheActorsFlagsDecideWhoAvoids) {
  struct Case {
    const char* name;
    int side1, side2;
    bool aggressive, ignoreAvoid, onlySameKind;
    bool avoids;
  };
  const Case cases[] = {
      {"allies", 1, 1, true, false, false, true},
      {"aggressive opponents walk into each other", 1, 3, true, false, false, false},
      {"opponents that are not both aggressive", 1, 3, false, false, false, true},
      {"an actor that avoids nobody", 1, 1, true, true, false, false},
      {"only its own kind, of another record", 1, 1, true, false, true, false},
  };
  BuildMesh();
  float x = -20;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto [a, b] = Facing(c.side1, c.side2, x += 8);
    for (AIMovement* m : {a, b}) {
      Actor& actor = ActorOf(*m);
      actor.IsAggressive = c.aggressive;
      actor.IsIgnoreAvoid = c.ignoreAvoid;
      actor.IsOnlyAvoidSameKind = c.onlySameKind;
    }
    ActorInfo first, second;
    first.Id = 201;
    second.Id = 202;
    ActorOf(*a).Info = &first;
    ActorOf(*b).Info = &second;
    avoidedA = avoidedB = 0;
    Cross(*a, *b);
    EXPECT_EQ(avoidedA + avoidedB > 0, c.avoids);
    ActorOf(*a).Info = nullptr;
    ActorOf(*b).Info = nullptr;
  }
}

TEST_F(MoverAvoidance, AStandingActorOnAWalkersLineStepsToTheWalkersLeftFirst) {
  BuildMesh();
  AIMovement& walker = MakeMover({0, 0, 0});
  AIMovement& stander = MakeMover({0, 0, 2.5f});
  ActorOf(walker).IsIgnoreAvoid = true;  // it keeps its line, so the stander must clear it
  Run(0.1f);
  walker.ToWalkTo({0, 0, 6});
  RunUntil(4, [&] { return stander.IsAvoidingMover(); });
  ASSERT_TRUE(stander.IsAvoidingMover()) << "steps aside although it has no request";
  // Away from the walker is +Z; away x up is -X: the walker's left as it walks up +Z.
  EXPECT_LT(stander.AvoidanceDirection().x, -0.9f);
}

TEST_F(MoverAvoidance, AvoidFromPushesStraightAwayOrAlongARandomDirectionWhenOnThePoint) {
  BuildMesh();
  AIMovement& pushed = MakeMover({0, 0, 0});
  Run(0.1f);
  EXPECT_TRUE(pushed.ToAvoidFrom({0, 0, -0.5f}, {0, 0, 1}, 1));
  EXPECT_GT(pushed.AvoidanceDirection().z, 0.9f) << "straight away from the point";
  Run(0.5f);
  EXPECT_GT(Position(pushed).z, 0.02f);
  EXPECT_FALSE(pushed.IsAvoidingMover()) << "one step of 0.15 s";

  AIMovement& onSpot = MakeMover({3, 0, 0});
  Run(0.1f);
  EXPECT_TRUE(onSpot.ToAvoidFrom(Position(onSpot), {0, 0, 1}, 1)) << "standing on the point: a random direction";
  EXPECT_NEAR(dusk::Length(onSpot.AvoidanceDirection()), 1, 1e-4f);
  EXPECT_NEAR(onSpot.AvoidanceDirection().y, 0, 1e-6f);
}

TEST_F(MoverAvoidance, ASpawnSendsAMoverAsideBehindACrowdOfOtherColliders) {
  BuildMesh();
  // Props on the character layer fill the spawn point before the mover does: a short query would stop at them.
  for (int i = 0; i < 40; ++i) {
    dusk::SceneObject& prop = w.Create("prop");
    prop.SetLayer(Layers::CharacterLayer);
    prop.GetTransform().SetPosition({0.01f * static_cast<float>(i), 0.3f, -0.3f});
    prop.AddComponent<dusk::BoxCollider>()->SetSize({0.05f, 0.05f, 0.05f});
  }
  AIMovement& mover = MakeMover({0, 0, 0.3f});
  Run(0.1f);
  ASSERT_FALSE(mover.IsAvoidingMover());
  GameHelper::FreeActorSpawnRadius({0, 0.3f, 0}, dusk::kIdentity, 0.5f);
  EXPECT_TRUE(mover.IsAvoidingMover());
}

}  // namespace
}  // namespace duskline::test
