// Fast bodies meeting the ground: a jointed limb thrown down as a blast throws a ragdoll's parts, on a box floor and
// on a triangle-mesh floor like the maps', must not sink into it on impact, nor hover above it once at rest.

#include <cstdio>

#include "PhysicsFixture.h"
#include "engine/physics/Joints.h"

namespace dusk::test {
namespace {

/// The lowest point of a collider's world shape, metres.
float LowestPoint(const Collider& c) {
  const ScaledShape s = c.Shape();
  const Transform& t = c.GetTransform();
  const Quat r = t.Rotation();
  const Vec3 centre = t.Position() + r * s.centre;
  switch (s.kind) {
    case ShapeKind::Sphere: return centre.y - s.radius;
    case ShapeKind::Capsule: {
      Vec3 axis(0.0f);
      axis[s.axis] = 1;
      return centre.y - std::abs((r * axis).y) * s.halfHeight - s.radius;
    }
    default: {
      float reach = 0;
      for (int i = 0; i < 3; ++i) {
        Vec3 edge(0.0f);
        edge[i] = s.halfExtents[i];
        reach += std::abs((r * edge).y);
      }
      return centre.y - reach;
    }
  }
}

/// A hip with a thigh and a shin hanging from it on limit joints, the proportions of the zombies' rigs: the
/// capsules are 7 and 5 cm thick. Built hanging straight down from `root`, then turned by `turn` about it.
struct Limb {
  std::vector<Collider*> parts;
  std::vector<RigidBody*> bodies;

  Limb(World& world, Vec3 root, Quat turn) {
    struct Piece {
      Vec3 origin;  // Before turning, from the root.
      float mass;
      float radius, height;  // Capsule; zero radius: the hip box.
    };
    const Piece pieces[] = {{{0, 0, 0}, 12, 0, 0}, {{0, -0.1f, 0}, 8, 0.07f, 0.43f}, {{0, -0.53f, 0}, 4, 0.05f, 0.52f}};
    for (const Piece& p : pieces) {
      SceneObject& o = world.Create("limb");
      o.GetTransform().SetPose(root + turn * p.origin, turn);
      auto* body = o.AddComponent<RigidBody>();
      body->SetMass(p.mass);
      body->SetAngularDrag(1);
      if (p.radius == 0) {
        auto* box = o.AddComponent<BoxCollider>();
        box->SetSize({0.3f, 0.2f, 0.2f});
        parts.push_back(box);
      } else {
        auto* capsule = o.AddComponent<CapsuleCollider>();
        capsule->SetRadius(p.radius);
        capsule->SetHeight(p.height);
        capsule->SetCentre({0, -p.height / 2, 0});
        parts.push_back(capsule);
      }
      if (!bodies.empty()) {
        auto* joint = o.AddComponent<LimitJoint>();
        joint->axis = {1, 0, 0};
        joint->lowTwist = -100;
        joint->highTwist = 100;
        joint->swing1 = 20;
        joint->swing2 = 20;
        joint->SetConnectedBody(bodies.back());
      }
      bodies.push_back(body);
    }
  }
  void Throw(Vec3 velocity, Vec3 spin) {
    for (RigidBody* b : bodies) {
      b->SetVelocity(velocity);
      b->SetAngularVelocity(spin);
    }
  }
  float Lowest() const {
    float low = kInfinity;
    for (const Collider* c : parts) low = std::min(low, LowestPoint(*c));
    return low;
  }
};

/// A flat floor of 1 m squares at height 0, two triangles each, facing up.
Asset<MeshData> FloorMesh(int cells) {
  auto mesh = std::make_shared<MeshData>();
  const float half = cells / 2.0f;
  for (int z = 0; z <= cells; ++z)
    for (int x = 0; x <= cells; ++x) {
      MeshVertex v;
      v.position = {x - half, 0, z - half};
      mesh->vertices.push_back(v);
    }
  for (int z = 0; z < cells; ++z)
    for (int x = 0; x < cells; ++x) {
      const uint32_t a = z * (cells + 1) + x, b = a + 1, c = a + cells + 1, d = c + 1;
      mesh->indices.insert(mesh->indices.end(), {a, c, b, b, c, d});
    }
  return Asset<MeshData>(mesh, "floor");
}

enum class Floor { Box, Mesh };

class GroundContactTest : public PhysicsTest, public ::testing::WithParamInterface<Floor> {
 protected:
  void SetUp() override {
    if (GetParam() == Floor::Box) {
      Box("ground", {0, -0.5f, 0}, {40, 1, 40});
    } else {
      Add<MeshCollider>(Make("ground", {0, 0, 0})).SetMesh(FloorMesh(40));
    }
  }
};

struct ThrowCase {
  const char* what;
  Vec3 turn;  // Euler degrees of the limb, hanging straight down at zero.
  Vec3 velocity, spin;
};

// A blast throws parts at up to about 10 m/s: flat, end first, and tumbling at a slant.
const ThrowCase kThrows[] = {
    {"flat", {0, 0, 90}, {0, -10, 0}, {0, 0, 0}},
    {"foot first", {0, 0, 0}, {0, -10, 0}, {0, 0, 0}},
    {"knee first", {70, 0, 20}, {1, -8, 0}, {0, 0, 0}},
    {"tumbling at a slant", {40, 30, 60}, {5, -8, 3}, {4, 0, 6}},
};

TEST_P(GroundContactTest, ALimbThrownAtTheGroundNeitherSinksNorHovers) {
  float worst = 0;
  for (const ThrowCase& c : kThrows) {
    // From three heights a fraction of a step's travel apart, so that the last step before the impact ends at
    // different depths.
    for (float gap : {0.6f, 0.667f, 0.733f}) {
      Limb limb(world, {0.3f, 0, 0.2f}, Euler(c.turn.x, c.turn.y, c.turn.z));
      // Lift it so that its lowest point is `gap` above the floor.
      const float lift = gap - limb.Lowest();
      for (RigidBody* b : limb.bodies) b->GetTransform().SetPosition(b->GetTransform().Position() + Vec3(0, lift, 0));
      limb.Throw(c.velocity, c.spin);
      float deepest = 0;
      for (int step = 0; step < 150; ++step) {
        world.Step(0.02f);
        deepest = std::max(deepest, -limb.Lowest());
      }
      const float resting = limb.Lowest();
      std::printf("%s floor, %s from %.3f m: deepest %.1f mm, resting at %.1f mm\n",
                  GetParam() == Floor::Box ? "box" : "mesh", c.what, gap, deepest * 1000, resting * 1000);
      EXPECT_LT(deepest, 0.045f) << c.what << " from " << gap;
      EXPECT_GT(resting, -0.01f) << c.what << ": pushed out";
      EXPECT_LT(resting, 0.01f) << c.what << ": lying on the floor, not held above it";
      for (RigidBody* b : limb.bodies) Destroy(b->Owner());
      worst = std::max(worst, deepest);
    }
  }
  RecordProperty("deepest_mm", std::to_string(worst * 1000));
}

INSTANTIATE_TEST_SUITE_P(Floors, GroundContactTest, ::testing::Values(Floor::Box, Floor::Mesh),
                         [](const auto& info) { return info.param == Floor::Box ? "Box" : "Mesh"; });

/// m from `p` to the segment from `a` to `b`.
float ToSegment(Vec3 p, Vec3 a, Vec3 b) {
  const Vec3 ab = b - a;
  const float along = Dot(ab, ab) > 0 ? Clamp01(Dot(p - a, ab) / Dot(ab, ab)) : 0;
  return Length(p - (a + ab * along));
}

// A limb flung sideways at a standing obstacle of each round form stops at its surface: the sweeps ahead of the limb
// are passed over only where they cannot reach the obstacle's form (without them it sinks 78 to 204 mm).
TEST_F(PhysicsTest, ALimbFlungAtARoundObstacleStopsAtItsSurface) {
  physics.SetGravity(Vec3(0.0f));
  struct Round {
    Vec3 a, b;  // The core, world.
    float radius;
  };
  struct Case {
    const char* what;
    std::vector<Round> parts;
  };
  const Case cases[] = {
      {"upright capsule", {{{0.3f, -2, 0}, {0.3f, 1, 0}, 0.2f}}},
      {"lying capsule", {{{1, -0.5f, -2}, {1, -0.5f, 2}, 0.8f}}},
      {"ball", {{{1.2f, -0.5f, 0}, {1.2f, -0.5f, 0}, 1.1f}}},
      {"post with a ball on top",
       {{{0.3f, -2, 0}, {0.3f, -0.5f, 0}, 0.2f}, {{0.3f, -0.1f, 0}, {0.3f, -0.1f, 0}, 0.2f}}},
  };
  for (const Case& c : cases) {
    std::vector<SceneObject*> made;
    for (const Round& r : c.parts) {
      SceneObject& o = Make("obstacle", (r.a + r.b) * 0.5f);
      made.push_back(&o);
      const float length = Length(r.b - r.a);
      if (length > 0) {
        auto& capsule = Add<CapsuleCollider>(o);
        capsule.SetDirection(r.a.x == r.b.x && r.a.y == r.b.y ? 2 : 1);
        capsule.SetRadius(r.radius);
        capsule.SetHeight(length + 2 * r.radius);
      } else {
        Add<SphereCollider>(o).SetRadius(r.radius);
      }
    }
    // Hanging straight down from the origin, flung along x at the obstacle's near side.
    Limb limb(world, {-0.6f, 0, 0}, kIdentity);
    limb.Throw({12, 0, 0}, {0, 0, 0});
    float deepest = 0;
    for (int step = 0; step < 25; ++step) {
      world.Step(0.02f);
      for (const Collider* part : limb.parts) {
        const ScaledShape shape = part->Shape();
        const Vec3 centre = part->GetTransform().TransformPoint(shape.centre);
        // The hip box by its thinnest half: a face, not a corner, meets first.
        const float thickness = shape.kind == ShapeKind::Capsule
                                    ? shape.radius
                                    : std::min({shape.halfExtents.x, shape.halfExtents.y, shape.halfExtents.z});
        for (const Round& r : c.parts) deepest = std::max(deepest, r.radius + thickness - ToSegment(centre, r.a, r.b));
      }
    }
    std::printf("%s: deepest %.1f mm\n", c.what, deepest * 1000);
    EXPECT_LT(deepest, 0.045f) << c.what;
    for (RigidBody* b : limb.bodies) Destroy(b->Owner());
    for (SceneObject* o : made) Destroy(*o);
    world.Step(0.02f);
  }
}

}  // namespace
}  // namespace dusk::test
