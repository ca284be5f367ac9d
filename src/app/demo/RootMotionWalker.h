#pragma once
// Stands in for the battle until the game's own code arrives.
// Walks an animated body along a navigation path by the animator's root motion: the walker only turns the body
// toward the next corner and sets the animator's Speed; the clips' own stride carries it. At the goal it attacks.

#include "engine/navigation/NavMesh.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace dusk {

class Animator;

class RootMotionWalker final : public Component {
 public:
  Ref<Transform> Goal;         ///< What it walks to (the player's cover).
  Vec3 GoalOffset{0.0f};       ///< Metres in the world from the goal: where to stand.
  float WalkSpeed = 1.0f;      ///< The animator's Speed while walking (m/s wanted).
  float TurnSpeed = 120.0f;    ///< Degrees a second.
  float CornerRadius = 0.35f;  ///< Metres: a corner this near counts as passed.
  float StopDistance = 0.3f;   ///< Metres from the stand point at which it stops.
  float RepathSeconds = 1.0f;  ///< Seconds between path requests.
  float AttackSeconds = 2.2f;  ///< Seconds between swings at the goal.

  static void Describe(Schema<RootMotionWalker>& s) {
    s.Field("Goal", &RootMotionWalker::Goal).Field("GoalOffset", &RootMotionWalker::GoalOffset);
    s.Field("WalkSpeed", &RootMotionWalker::WalkSpeed).Field("TurnSpeed", &RootMotionWalker::TurnSpeed);
    s.Field("CornerRadius", &RootMotionWalker::CornerRadius).Field("StopDistance", &RootMotionWalker::StopDistance);
    s.Field("RepathSeconds", &RootMotionWalker::RepathSeconds);
    s.Field("AttackSeconds", &RootMotionWalker::AttackSeconds);
  }

  /// Where it means to stand, in the world.
  Vec3 StandPoint() const;
  bool Arrived() const { return arrived_; }
  const NavPath& Path() const { return path_; }

 private:
  void OnStart() override;
  void OnFrame() override;
  void OnAfterFrame() override;
  void OnDisabled() override;
  void Repath(const NavMesh& mesh);
  /// Turns toward a point at TurnSpeed; returns the heading error left, in degrees.
  float TurnToward(Vec3 point, float dt);

  Ref<Animator> animator_;
  NavPath path_;
  size_t corner_ = 1;
  float repathIn_ = 0;  // Seconds.
  float attackIn_ = 0;  // Seconds.
  bool arrived_ = false;
};

}  // namespace dusk
