// The real player's body, never drawn, walks and sprints where it is sent: its animator hears only the movement
// speed, so the body's own speed must carry it.

#include "SceneFixture.h"
#include <cmath>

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

}  // namespace
}  // namespace duskline::test
