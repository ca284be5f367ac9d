// A humanoid ragdoll on the project's skeleton: limit joints between its bodies, drive joints pulling it toward an
// animated pose, then limp on request.

#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <map>
#include <string>

#include "PhysicsFixture.h"
#include "engine/base/Files.h"
#include "engine/base/Json.h"
#include "engine/base/SourceTree.h"
#include "engine/physics/Joints.h"

namespace dusk::test {
namespace {

struct Pose {
  Vec3 position{0.0f};
  Quat rotation = kIdentity;
  Pose operator*(const Pose& local) const { return {position + rotation * local.position, rotation * local.rotation}; }
  Pose Inverse() const {
    Quat inverse = dusk::Inverse(rotation);
    return {inverse * -position, inverse};
  }
};

struct Bone {
  std::string name, parent;
  Pose rest;  // Local to the parent.
};

std::vector<Bone> LoadSkeleton() {
  auto text = ReadFile(std::string(dusk::source_tree::AssetsDir()) + "/Skeletons/Humanoid.json");
  Json json;
  EXPECT_TRUE(text && Json::Parse(*text, json));
  std::vector<Bone> bones;
  for (const Json& b : json.Find("bones")->Items()) {
    Bone bone{b.Find("name")->AsString(), b.Find("parent")->AsString(), {}};
    const Json& p = *b.Find("position");
    bone.rest.position = {p[0].AsFloat(), p[1].AsFloat(), p[2].AsFloat()};
    if (const Json* r = b.Find("rotation"))
      bone.rest.rotation = Euler((*r)[0].AsFloat(), (*r)[1].AsFloat(), (*r)[2].AsFloat());
    bones.push_back(bone);
  }
  return bones;
}

/// How each body is shaped, weighed and limited against its parent body.
struct Part {
  const char* bone;
  const char* parentBody;  // Empty for the root.
  float mass;              // kg
  ShapeKind shape;
  Vec3 centre;           // In the bone's frame.
  Vec3 size;             // Box: edges. Capsule: radius, height, direction.
  Vec3 axis, secondary;  // Limit frame.
  float lowTwist, highTwist, swing1, swing2;
};

// Arms lie along -x (left) and +x (right) in the rest pose, legs along -y; limbs are capsules along their bones.
// The widest range of each joint goes on its first axis (which takes any range); the bone's own twist on the second.
const Part kParts[] = {
    {"Hips", "", 12, ShapeKind::Box, {0, 0.02f, 0}, {0.3f, 0.2f, 0.2f}, {}, {}, 0, 0, 0, 0},
    {"Chest", "Hips", 20, ShapeKind::Box, {0, 0.1f, 0}, {0.32f, 0.3f, 0.2f}, {1, 0, 0}, {0, 1, 0}, -30, 30, 20, 20},
    {"Head", "Chest", 5, ShapeKind::Sphere, {0, 0.09f, 0}, {0.1f, 0, 0}, {1, 0, 0}, {0, 1, 0}, -40, 40, 40, 30},
    {"LeftUpperArm",
     "Chest",
     2.5f,
     ShapeKind::Capsule,
     {-0.14f, 0, 0},
     {0.05f, 0.28f, 0},
     {0, 0, 1},
     {1, 0, 0},
     -80,
     80,
     45,
     80},
    {"LeftLowerArm",
     "LeftUpperArm",
     1.5f,
     ShapeKind::Capsule,
     {-0.13f, 0, 0},
     {0.04f, 0.26f, 0},
     {0, 1, 0},
     {1, 0, 0},
     -110,
     110,
     10,
     5},
    {"RightUpperArm",
     "Chest",
     2.5f,
     ShapeKind::Capsule,
     {0.14f, 0, 0},
     {0.05f, 0.28f, 0},
     {0, 0, 1},
     {1, 0, 0},
     -80,
     80,
     45,
     80},
    {"RightLowerArm",
     "RightUpperArm",
     1.5f,
     ShapeKind::Capsule,
     {0.13f, 0, 0},
     {0.04f, 0.26f, 0},
     {0, 1, 0},
     {1, 0, 0},
     -110,
     110,
     10,
     5},
    {"LeftUpperLeg",
     "Hips",
     8,
     ShapeKind::Capsule,
     {0, -0.215f, 0},
     {0.07f, 0.43f, 1},
     {1, 0, 0},
     {0, 1, 0},
     -80,
     80,
     20,
     30},
    {"LeftLowerLeg",
     "LeftUpperLeg",
     4,
     ShapeKind::Capsule,
     {0, -0.26f, 0},
     {0.05f, 0.52f, 1},
     {1, 0, 0},
     {0, 1, 0},
     -100,
     100,
     5,
     5},
    {"RightUpperLeg",
     "Hips",
     8,
     ShapeKind::Capsule,
     {0, -0.215f, 0},
     {0.07f, 0.43f, 1},
     {1, 0, 0},
     {0, 1, 0},
     -80,
     80,
     20,
     30},
    {"RightLowerLeg",
     "RightUpperLeg",
     4,
     ShapeKind::Capsule,
     {0, -0.26f, 0},
     {0.05f, 0.52f, 1},
     {1, 0, 0},
     {0, 1, 0},
     -100,
     100,
     5,
     5},
};

constexpr float kAngularDrag = 1;  // Per second, so that a limp body comes to rest.

class Ragdoll {
 public:
  Ragdoll(World& world, const std::vector<Bone>& skeleton, Vec3 at) : skeleton_(skeleton) {
    for (const Bone& b : skeleton) {
      Transform* parent = b.parent.empty() ? nullptr : &bones_.at(b.parent)->GetTransform();
      SceneObject& o = world.Create(b.name, parent);
      o.GetTransform().SetLocalPose(b.rest.position + (parent ? Vec3(0.0f) : at), b.rest.rotation);
      bones_[b.name] = &o;
    }
    root_ = at;
    for (const Part& p : kParts) {
      SceneObject& o = *bones_.at(p.bone);
      auto* body = o.AddComponent<RigidBody>();
      body->SetMass(p.mass);
      body->SetAngularDrag(kAngularDrag);
      if (p.shape == ShapeKind::Box) {
        auto* c = o.AddComponent<BoxCollider>();
        c->SetSize(p.size);
        c->SetCentre(p.centre);
      } else if (p.shape == ShapeKind::Sphere) {
        auto* c = o.AddComponent<SphereCollider>();
        c->SetRadius(p.size.x);
        c->SetCentre(p.centre);
      } else {
        auto* c = o.AddComponent<CapsuleCollider>();
        c->SetRadius(p.size.x);
        c->SetHeight(p.size.y);
        c->SetDirection(static_cast<int>(p.size.z));
        c->SetCentre(p.centre);
      }
      bodies_.push_back(body);
    }
    for (const Part& p : kParts) {
      if (!*p.parentBody) continue;
      auto* limit = bones_.at(p.bone)->AddComponent<LimitJoint>();
      limit->axis = p.axis;
      limit->secondaryAxis = p.secondary;
      limit->lowTwist = p.lowTwist;
      limit->highTwist = p.highTwist;
      limit->swing1 = p.swing1;
      limit->swing2 = p.swing2;
      limit->SetConnectedBody(Body(p.parentBody));
      limits_.push_back(limit);
    }
  }

  RigidBody* Body(const std::string& bone) const { return bones_.at(bone)->GetComponent<RigidBody>(); }

  /// Drive joints toward the animated pose: the root to the world in position and rotation, every other body in
  /// rotation to its parent body (its limit joint holds its place).
  void Drive(float rotationSpring, float rootPositionSpring) {
    for (const Part& p : kParts) {
      auto* drive = bones_.at(p.bone)->AddComponent<DriveJoint>();
      drive->rotationSpring = *p.parentBody ? rotationSpring : 20 * rotationSpring;
      drive->positionSpring = *p.parentBody ? 0 : rootPositionSpring;
      drive->SetConnectedBody(*p.parentBody ? Body(p.parentBody) : nullptr);
      drives_.push_back(drive);
    }
  }

  /// Animated local rotations on top of the rest pose, by bone.
  void SetPose(const std::map<std::string, Quat>& rotations) {
    std::map<std::string, Pose> world;
    for (const Bone& b : skeleton_) {
      Pose local = b.rest;
      if (auto it = rotations.find(b.name); it != rotations.end()) local.rotation = local.rotation * it->second;
      if (b.parent.empty()) local.position += root_;
      world[b.name] = b.parent.empty() ? local : world.at(b.parent) * local;
    }
    targets_.clear();
    for (size_t i = 0; i < drives_.size(); ++i) {
      const Part& p = kParts[i];
      Pose target = *p.parentBody ? world.at(p.parentBody).Inverse() * world.at(p.bone) : world.at(p.bone);
      drives_[i]->SetTarget(target.position, target.rotation);
      targets_[p.bone] = world.at(p.bone);
    }
  }

  void Limp() {
    for (DriveJoint* d : drives_) Destroy(*d);
    drives_.clear();
  }

  /// The largest distance between a limit joint's anchor on its body and where the parent body holds it, metres.
  float MaxSeparation() const {
    float worst = 0;
    for (size_t i = 0; i < limits_.size(); ++i) {
      const Transform& child = limits_[i]->GetTransform();
      const Transform& parent = limits_[i]->ConnectedBody()->GetTransform();
      Vec3 held = parent.TransformPoint(restInParent_.at(i));
      worst = std::max(worst, Distance(child.Position(), held));
    }
    return worst;
  }
  void NoteRest() {
    restInParent_.clear();
    for (LimitJoint* l : limits_)
      restInParent_.push_back(l->ConnectedBody()->GetTransform().InverseTransformPoint(l->GetTransform().Position()));
  }

  float MaxSpeed() const {
    float worst = 0;
    for (RigidBody* b : bodies_) worst = std::max(worst, Length(b->Velocity()));
    return worst;
  }
  float MaxSpin() const {
    float worst = 0;
    for (RigidBody* b : bodies_) worst = std::max(worst, Length(b->AngularVelocity()));
    return worst;
  }
  /// The largest angle between a body and its animated target, degrees.
  float MaxPoseError() const {
    float worst = 0;
    for (const Part& p : kParts) worst = std::max(worst, Angle(Body(p.bone)->Rotation(), targets_.at(p.bone).rotation));
    return worst;
  }
  float MaxPositionError() const {
    float worst = 0;
    for (const Part& p : kParts)
      worst = std::max(worst, Distance(Body(p.bone)->Position(), targets_.at(p.bone).position));
    return worst;
  }
  float HighestBody() const {
    float top = -kInfinity;
    for (RigidBody* b : bodies_) top = std::max(top, b->WorldCentreOfMass().y);
    return top;
  }
  float LowestBody() const {
    float bottom = kInfinity;
    for (RigidBody* b : bodies_) bottom = std::min(bottom, b->WorldCentreOfMass().y);
    return bottom;
  }

 private:
  const std::vector<Bone>& skeleton_;
  Vec3 root_{0.0f};
  std::map<std::string, SceneObject*> bones_;
  std::vector<RigidBody*> bodies_;
  std::vector<LimitJoint*> limits_;
  std::vector<DriveJoint*> drives_;
  std::map<std::string, Pose> targets_;
  std::vector<Vec3> restInParent_;
};

class RagdollTest : public PhysicsTest {
 protected:
  void SetUp() override { Box("ground", {0, -0.5f, 0}, {200, 1, 200}); }
  std::vector<Bone> skeleton = LoadSkeleton();
};

// Undamped springs: 1000 N·m per radian on every limb, the root twenty times stiffer against the world and held in
// place by 40000 N/m.
constexpr float kRotationSpring = 1000;
constexpr float kPositionSpring = 40000;

TEST_F(RagdollTest, ADrivenRagdollStandsFollowsAPoseAndFallsLimpToRest) {
  ASSERT_EQ(skeleton.size(), 22u);
  Ragdoll ragdoll(world, skeleton, {0, 0, 0});
  ragdoll.NoteRest();
  ragdoll.Drive(kRotationSpring, kPositionSpring);
  ragdoll.SetPose({});

  struct Watch {
    float separation = 0, speed = 0, spin = 0;
  };
  auto run = [&](float seconds, Watch& w) {
    for (int i = 0, n = static_cast<int>(std::lround(seconds * 50)); i < n; ++i) {
      world.Step(0.02f);
      w.separation = std::max(w.separation, ragdoll.MaxSeparation());
      w.speed = std::max(w.speed, ragdoll.MaxSpeed());
      w.spin = std::max(w.spin, ragdoll.MaxSpin());
    }
  };

  // Standing in the rest pose: it holds, and nothing jitters.
  Watch standing, still;
  run(3, standing);
  run(1, still);
  std::printf("standing: separation %.2f mm, speed %.3f m/s, spin %.3f rad/s, pose error %.2f deg, %.1f mm\n",
              standing.separation * 1000, standing.speed, standing.spin, ragdoll.MaxPoseError(),
              ragdoll.MaxPositionError() * 1000);
  EXPECT_LT(standing.separation, 0.003f);
  EXPECT_LT(ragdoll.MaxPoseError(), 3.0f);
  EXPECT_LT(ragdoll.MaxPositionError(), 0.02f);
  EXPECT_LT(still.speed, 0.02f) << "at rest in the pose";
  EXPECT_LT(still.spin, 0.1f);

  // A pose change: the left arm raised, the right elbow and knee bent, the chest leaning forward.
  // A pose change, animated over half a second: the left arm raised, the right elbow and knee bent, the chest
  // leaning forward.
  Watch moving, holding;
  for (int frame = 1; frame <= 25; ++frame) {
    float t = frame / 25.0f;
    ragdoll.SetPose({{"LeftUpperArm", Euler(0, 0, -60 * t)},
                     {"RightLowerArm", Euler(0, -70 * t, 0)},
                     {"RightLowerLeg", Euler(50 * t, 0, 0)},
                     {"RightUpperLeg", Euler(-40 * t, 0, 0)},
                     {"Chest", Euler(15 * t, 0, 0)}});
    run(0.02f, moving);
  }
  run(3.5f, moving);
  run(2, holding);
  std::printf("posed: separation %.2f mm, speed %.3f m/s, spin %.3f rad/s, pose error %.2f deg; holding speed %.4f\n",
              moving.separation * 1000, moving.speed, moving.spin, ragdoll.MaxPoseError(), holding.speed);
  EXPECT_LT(moving.separation, 0.005f);
  EXPECT_LT(moving.speed, 5.0f);
  EXPECT_LT(moving.spin, 30.0f);
  EXPECT_LT(ragdoll.MaxPoseError(), 5.0f);
  EXPECT_LT(holding.speed, 0.02f);
  EXPECT_LT(holding.spin, 0.3f);

  // Limp: it falls and comes to rest on the ground, joints still holding.
  ragdoll.Limp();
  Watch falling, resting;
  run(6, falling);
  run(1, resting);
  std::printf(
      "limp: separation %.2f mm falling, %.2f mm at rest; at rest speed %.4f m/s, spin %.3f rad/s; bodies %.2f..%.2f m "
      "high\n",
      falling.separation * 1000, resting.separation * 1000, resting.speed, resting.spin, ragdoll.LowestBody(),
      ragdoll.HighestBody());
  EXPECT_LT(ragdoll.HighestBody(), 0.4f) << "lying down";
  EXPECT_GT(ragdoll.LowestBody(), 0.0f) << "on the ground, not through it";
  EXPECT_LT(resting.speed, 0.05f);
  EXPECT_LT(resting.spin, 0.5f);
  EXPECT_LT(resting.separation, 0.003f);
  EXPECT_LT(falling.separation, 0.04f) << "a brief stretch on hitting the ground";
}

TEST_F(RagdollTest, FiftyDrivenRagdollsStep) {
  std::vector<std::unique_ptr<Ragdoll>> ragdolls;
  for (int i = 0; i < 50; ++i) {
    const int row = i / 10, column = i % 10;
    ragdolls.push_back(std::make_unique<Ragdoll>(world, skeleton, Vec3(column * 2.0f, 0, row * 2.0f)));
    ragdolls.back()->Drive(kRotationSpring, kPositionSpring);
  }
  // An animated pose keeps every body awake: arms and chest swaying, each ragdoll in its own phase.
  float time = 0;
  auto animate = [&](size_t from) {
    time += 0.02f;
    for (size_t i = from; i < ragdolls.size(); ++i) {
      float s = std::sin(time * 3 + i);
      ragdolls[i]->SetPose({{"LeftUpperArm", Euler(0, 0, -40 * s)},
                            {"RightLowerArm", Euler(0, -30 - 30 * s, 0)},
                            {"Chest", Euler(10 * s, 0, 0)}});
    }
  };
  // The machine may be shared: the best of five runs of 50 steps, in this thread's processor time.
  auto measure = [&](size_t animatedFrom) {
    double best = kInfinity;
    for (int run = 0; run < 5; ++run) {
      timespec t0, t1;
      clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t0);
      for (int i = 0; i < 50; ++i) {
        animate(animatedFrom);
        physics.Step(0.02f);
      }
      clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t1);
      best = std::min(best, ((t1.tv_sec - t0.tv_sec) * 1e3 + (t1.tv_nsec - t0.tv_nsec) * 1e-6) / 50);
    }
    return best;
  };
  for (int i = 0; i < 50; ++i) {
    animate(0);
    physics.Step(0.02f);
  }
  const double driven = measure(0);
  for (size_t i = 0; i < 50; i += 2) ragdolls[i]->Limp();
  const double mixed = measure(25);
  std::printf("550 bodies, 500 limit joints: 50 driven ragdolls %.3f ms a step; 25 driven and 25 lying limp %.3f ms\n",
              driven, mixed);
  RecordProperty("driven_ms_per_step", std::to_string(driven));
  RecordProperty("mixed_ms_per_step", std::to_string(mixed));
  float worst = 0;
  for (auto& r : ragdolls) worst = std::max(worst, r->MaxSpeed());
  EXPECT_LT(worst, 5.0f) << "all of them calm";
}

}  // namespace
}  // namespace dusk::test
