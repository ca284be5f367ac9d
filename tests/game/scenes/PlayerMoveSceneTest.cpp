// The real player's body, never drawn, walks and sprints where it is sent (its animator hears only the movement
// speed, so the body's own speed must carry it), and takes the cover it is brought to.

#include <cmath>

#include "SceneFixture.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace duskline::test {
namespace {

class PlayerMoveScene : public SceneFixture {};

TEST_F(PlayerMoveScene, TheHiddenBodyCoversGroundAtEachPace) {
  struct Pace {
    const char* name;
    float magnitude;
  };
  for (const Pace& pace : {Pace{"run", 1.0f}, Pace{"sprint", 1.5f}}) {
    SCOPED_TRACE(pace.name);
    Actor& player = SpawnPlayer({1001}, {-10, 0, -10});
    CharacterMotor& motor = MotorOf(player);
    ASSERT_FALSE(player.IsShowAvatar);
    Seconds(0.5f);
    const dusk::Vec3 start = player.GetTransform().Position();
    for (int frame = 0; frame < 60; ++frame) {
      motor.InputMovement(CharacterMovement(dusk::Vec3(0, 0, 1), pace.magnitude, 0, false));
      Frames(1, 1.0f / 60);
    }
    const dusk::Vec3 moved = player.GetTransform().Position() - start;
    EXPECT_GT(moved.z, 1.5f) << "a second of movement toward +Z";
    EXPECT_LT(std::abs(moved.x), 0.3f);
    dusk::Destroy(player.Owner());
    Frames(1, 1.0f / 60);
  }
}

TEST_F(PlayerMoveScene, ThePlayerStandingByACoverTakesIt) {
  Actor& player = SpawnPlayer({1001}, {0.3f, 0, 6.55f});
  CharacterMotor& motor = MotorOf(player);
  EXPECT_TRUE(RunUntil([&] { return motor.IsInCover(); }, 2)) << "its back to the wall behind the cover";
  EXPECT_EQ(motor.CurrentCover(), cover);

  // Walking off, it does not cling to the cover it leaves; stopping by it again as the movement component stops a
  // body on arrival (the walk-away ended, a search at once), it takes it again.
  motor.InputLeaveCover();
  for (int frame = 0; frame < 20; ++frame) {
    motor.InputMovement(CharacterMovement(dusk::Vec3(-1, 0, 0), 1, 0, false));
    Frames(1, 1.0f / 60);
    EXPECT_FALSE(motor.IsInCover()) << "frame " << frame;
  }
  motor.InputReadyEnterCover();
  motor.InputImmediateCoverSearch();
  EXPECT_TRUE(RunUntil([&] { return motor.IsInCover(); }, 2));
}

}  // namespace
}  // namespace duskline::test
