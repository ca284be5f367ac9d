#pragma once
// Walking bodies on a navigation mesh: the locomotion fixture's bodies with an actor and a movement component, a
// mesh built from the ground and the walls the test places, and a recorder of the movement's messages.

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "../characters/LocomotionFixture.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/scene/ComponentType.h"
#include "game/ai/AIMovement.h"
#include "game/characters/Actor.h"

namespace duskline::test {

/// Records the messages the movement component sends to its object.
class MovementMessages final : public dusk::Component {
 public:
  std::vector<std::string> Names;
  dusk::Vec3 Unreachable{0.0f};

  static void Describe(dusk::Schema<MovementMessages>& s) {
    s.Message("OnMoving", &MovementMessages::OnMoving)
        .Message("OnStopMoving", &MovementMessages::OnStopMoving)
        .Message("OnPositionUnreachable", &MovementMessages::OnPositionUnreachable)
        .Message("OnMoveFromFail", &MovementMessages::OnMoveFromFail)
        .Message("OnCircleFail", &MovementMessages::OnCircleFail);
  }
  void OnMoving() { Names.emplace_back("OnMoving"); }
  void OnStopMoving() { Names.emplace_back("OnStopMoving"); }
  void OnPositionUnreachable(dusk::Vec3 destination) {
    Names.emplace_back("OnPositionUnreachable");
    Unreachable = destination;
  }
  void OnMoveFromFail() { Names.emplace_back("OnMoveFromFail"); }
  void OnCircleFail() { Names.emplace_back("OnCircleFail"); }
  int Count(const char* name) const {
    int n = 0;
    for (const std::string& m : Names) n += m == name;
    return n;
  }
};

class AIFixture : public LocomotionFixture {
 protected:
  void SetUp() override {
    LocomotionFixture::SetUp();
    dusk::ComponentTypes::Add<AIMovement>("AIMovement");
    dusk::ComponentTypes::Add<MovementMessages>("MovementMessages");
    input_.AddBox({0, -0.5f, 0}, {50, 0.5f, 50});
  }

  /// A wall on the ground layer, also cut out of the mesh built next.
  dusk::SceneObject& Wall(dusk::Vec3 centre, dusk::Vec3 size) {
    input_.AddBox(centre, size * 0.5f, dusk::kIdentity, false);
    return Solid("wall", centre, size);
  }
  /// Builds the mesh from the ground and the walls placed so far.
  void BuildMesh() {
    dusk::NavMeshSurface* surface = w.Create("map").AddComponent<dusk::NavMeshSurface>();
    surface->AgentRadius = kRadius;
    surface->Build(input_);
  }

  /// A body with an actor and a movement component, on side `side`.
  AIMovement& MakeMover(dusk::Vec3 position, int side = 3, float yaw = 0) {
    CharacterMotor& motor = MakeBody(position, yaw);
    Actor* actor = motor.Owner().AddComponent<Actor>();
    actor->Side = side;
    actor->UniqueId = Actor::_uniqueId++;
    motor.Owner().AddComponent<MovementMessages>();
    return *motor.Owner().AddComponent<AIMovement>();
  }
  static MovementMessages& Messages(AIMovement& m) { return *m.Owner().GetComponent<MovementMessages>(); }
  static Actor& ActorOf(AIMovement& m) { return *m.Owner().GetComponent<Actor>(); }
  static CharacterMotor& MotorOf(AIMovement& m) { return *m.Owner().GetComponent<CharacterMotor>(); }
  static dusk::Vec3 Position(AIMovement& m) { return m.GetTransform().Position(); }

  /// Runs frames until `done` or the time is up; returns the seconds taken.
  template <typename Done>
  float RunUntil(float seconds, Done done) {
    int frames = 0;
    for (const int n = static_cast<int>(std::lround(seconds * 50)); frames < n && !done(); ++frames) Frame();
    return static_cast<float>(frames) * 0.02f;
  }

  GameWorld& World() { return *GameWorld::Instance(); }

 private:
  dusk::NavMeshInput input_;
};

}  // namespace duskline::test
