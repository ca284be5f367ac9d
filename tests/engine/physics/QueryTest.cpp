#include <algorithm>
#include <array>

#include "PhysicsFixture.h"

namespace dusk::test {
namespace {

using QueryTest = PhysicsTest;

TEST_F(QueryTest, ARayDoesNotSeeAColliderItStartsInButAnOverlapDoes) {
  // The mover's capsule, with a body as a character has.
  auto& body = Add<RigidBody>(Make("mover", {0, 0, 0}));
  body.SetKinematic(true);
  auto& mover = Add<CapsuleCollider>(body.Owner());
  mover.SetDirection(2);
  Ball("shell", {0, 0, 0}, 3).SetTrigger(true);
  BoxCollider& wall = Box("wall", {0, 0, 5});
  RaycastHit hit;
  ASSERT_TRUE(physics.Raycast({{0, 0, 0}, {0, 0, 1}}, 100, &hit));
  EXPECT_EQ(hit.collider, &wall);
  EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
  EXPECT_NEAR(hit.point.z, 4.5f, 1e-3f);
  EXPECT_NEAR(hit.normal.z, -1.0f, 1e-3f);
  std::array<RaycastHit, 8> hits;
  EXPECT_EQ(physics.RaycastAll({{0, 0, 0}, {0, 0, 1}}, 100, hits), 1u);
  std::array<Collider*, 8> found;
  ASSERT_EQ(physics.OverlapSphere({0, 0, 0}, 0.1f, found, kAllLayers, QueryTriggers::Ignore), 1u);
  EXPECT_EQ(found[0], &mover);
  EXPECT_EQ(physics.OverlapSphere({0, 0, 0}, 0.1f, found), 2u);
  // A sphere cast leaves out what it starts in; the all-hits cast reports it at distance 0.
  ASSERT_TRUE(physics.SphereCast({{0, 0, 0}, {0, 0, 1}}, 0.25f, 100, &hit, kAllLayers, QueryTriggers::Ignore));
  EXPECT_EQ(hit.collider, &wall);
  EXPECT_NEAR(hit.distance, 4.25f, 1e-2f);
  ASSERT_EQ(physics.SphereCastAll({{0, 0, 0}, {0, 0, 1}}, 0.25f, 100, hits, kAllLayers, QueryTriggers::Ignore), 2u);
  EXPECT_EQ(hits[0].collider, &mover);
  EXPECT_EQ(hits[0].distance, 0.0f);
  EXPECT_EQ(hits[1].collider, &wall);
}

}  // namespace
}  // namespace dusk::test

namespace dusk::test {
namespace {

TEST_F(QueryTest, QueriesSeeTransformsWrittenEarlierInTheFrame) {
  BoxCollider& box = Box("box", {0, 0, 5});
  world.Step(0.02f);
  box.GetTransform().SetPosition({10, 0, 5});
  EXPECT_FALSE(physics.Raycast({{0, 0, 0}, {0, 0, 1}}, 100));
  EXPECT_TRUE(physics.Raycast({{10, 0, 0}, {0, 0, 1}}, 100));
  // A collider created this frame, and one grown this frame.
  SphereCollider& ball = Ball("ball", {0, 0, 8}, 0.5f);
  RaycastHit hit;
  ASSERT_TRUE(physics.Raycast({{0, 0, 0}, {0, 0, 1}}, 100, &hit));
  EXPECT_NEAR(hit.distance, 7.5f, 1e-3f);
  ball.SetRadius(1.0f);
  ASSERT_TRUE(physics.Raycast({{0, 0, 0}, {0, 0, 1}}, 100, &hit));
  EXPECT_NEAR(hit.distance, 7.0f, 1e-3f);
  // Scaling the object scales the shape.
  ball.GetTransform().SetLocalScale(Vec3(2.0f));
  ASSERT_TRUE(physics.Raycast({{0, 0, 0}, {0, 0, 1}}, 100, &hit));
  EXPECT_NEAR(hit.distance, 6.0f, 1e-3f);
}

TEST_F(QueryTest, DisabledCollidersAndInactiveObjectsAreInvisible) {
  BoxCollider& box = Box("box", {0, 0, 5});
  std::array<Collider*, 4> found;
  const Ray ray{{0, 0, 0}, {0, 0, 1}};
  box.SetEnabled(false);
  EXPECT_FALSE(physics.Raycast(ray, 100));
  EXPECT_EQ(physics.OverlapSphere({0, 0, 5}, 1, found), 0u);
  box.SetEnabled(true);
  EXPECT_TRUE(physics.Raycast(ray, 100));
  box.Owner().SetActive(false);
  EXPECT_FALSE(physics.Raycast(ray, 100));
  EXPECT_FALSE(physics.SphereCast(ray, 0.2f, 100));
  EXPECT_EQ(physics.OverlapSphere({0, 0, 5}, 1, found), 0u);
  box.Owner().SetActive(true);
  EXPECT_EQ(physics.OverlapSphere({0, 0, 5}, 1, found), 1u);
  // A body that does not detect collisions hides its colliders too.
  auto& body = Add<RigidBody>(box.Owner());
  body.SetKinematic(true);
  body.SetDetectCollisions(false);
  EXPECT_FALSE(physics.Raycast(ray, 100));
}

TEST_F(QueryTest, LayerMasksAndTriggersFilterEachQuery) {
  BoxCollider& near = Box("near", {0, 0, 2});
  BoxCollider& far = Box("far", {0, 0, 6});
  near.SetTrigger(true);
  far.Owner().SetLayer(5);
  const Ray ray{{0, 0, 0}, {0, 0, 1}};
  struct Case {
    uint32_t mask;
    QueryTriggers triggers;
    Collider* nearest;
  } cases[] = {
      {kAllLayers, QueryTriggers::Collide, &near},
      {kAllLayers, QueryTriggers::Ignore, &far},
      {1u << 5, QueryTriggers::Collide, &far},
      {1u << 0, QueryTriggers::Ignore, nullptr},
  };
  for (const Case& c : cases) {
    RaycastHit hit;
    bool found = physics.Raycast(ray, 100, &hit, c.mask, c.triggers);
    EXPECT_EQ(found ? hit.collider : nullptr, c.nearest) << c.mask << " " << static_cast<int>(c.triggers);
    std::array<Collider*, 4> overlaps;
    size_t n = physics.OverlapSphere({0, 0, 4}, 2.6f, overlaps, c.mask, c.triggers);
    EXPECT_EQ(n, c.nearest ? (c.nearest == &near ? 2u : 1u) : 0u);
  }
}

TEST_F(QueryTest, AnyHitAsksWhatTheRaySeesUntilOneFits) {
  // The mover's own capsule holds the origin; a trigger, a box on another layer and two plain boxes lie ahead.
  auto& body = Add<RigidBody>(Make("mover", {0, 0, 0}));
  body.SetKinematic(true);
  Add<CapsuleCollider>(body.Owner()).SetDirection(2);
  BoxCollider& zone = Box("zone", {0, 0, 2});
  zone.SetTrigger(true);
  BoxCollider& other = Box("other", {0, 0, 4});
  other.Owner().SetLayer(5);
  BoxCollider& near = Box("near", {0, 0, 6});
  BoxCollider& far = Box("far", {0, 0, 8});
  const Ray ray{{0, 0, 0}, {0, 0, 1}};
  std::vector<Collider*> asked;
  auto ask = [&](Collider* wanted) {
    asked.clear();
    return [&asked, wanted](Collider& c) {
      asked.push_back(&c);
      return &c == wanted;
    };
  };
  struct Case {
    uint32_t mask;
    QueryTriggers triggers;
    float distance;
    std::vector<Collider*> met;  ///< Every collider the ray meets.
  } cases[] = {
      {kAllLayers, QueryTriggers::Collide, 100, {&zone, &other, &near, &far}},
      {kAllLayers, QueryTriggers::Ignore, 100, {&other, &near, &far}},
      {~(1u << 5), QueryTriggers::Ignore, 100, {&near, &far}},
      {kAllLayers, QueryTriggers::Ignore, 6.0f, {&other, &near}},
  };
  for (const Case& c : cases) {
    // Nothing fits: each collider met is asked, and nothing else.
    EXPECT_FALSE(physics.RaycastAny(ray, c.distance, ask(nullptr), c.mask, c.triggers));
    std::vector<Collider*> met = c.met;
    std::sort(met.begin(), met.end());
    std::sort(asked.begin(), asked.end());
    asked.erase(std::unique(asked.begin(), asked.end()), asked.end());
    EXPECT_EQ(asked, met) << c.mask;
    // Each one met fits, and asking stops there.
    for (Collider* wanted : c.met) {
      EXPECT_TRUE(physics.RaycastAny(ray, c.distance, ask(wanted), c.mask, c.triggers));
      ASSERT_FALSE(asked.empty());
      EXPECT_EQ(asked.back(), wanted);
      EXPECT_EQ(std::count(asked.begin(), asked.end(), wanted), 1);
    }
  }
  EXPECT_FALSE(physics.RaycastAny(ray, 0, ask(&near)));
  // The step's own trees give the same answers.
  PhysicsWorld::QueryCheck& check = PhysicsWorld::CheckQueries();
  check.on = true;
  const uint64_t compared = check.compared, differing = check.differing;
  for (const Case& c : cases)
    for (Collider* wanted : {static_cast<Collider*>(nullptr), c.met.back()})
      physics.RaycastAny(ray, c.distance, ask(wanted), c.mask, c.triggers);
  check.on = false;
  EXPECT_EQ(check.compared, compared + 8);
  EXPECT_EQ(check.differing, differing);
}

TEST_F(QueryTest, AllHitsKeepTheNearestInAShortBufferAndOverlapsKeepTheirOrder) {
  std::vector<BoxCollider*> boxes;
  for (int i = 0; i < 6; ++i) boxes.push_back(&Box("box", {0, 0, 10.0f - i}, Vec3(0.5f)));
  std::array<RaycastHit, 3> hits;
  const Ray ray{{0, 0, 0}, {0, 0, 1}};
  ASSERT_EQ(physics.RaycastAll(ray, 100, hits), 3u);
  std::vector<float> distances;
  for (auto& h : hits) distances.push_back(h.distance);
  std::sort(distances.begin(), distances.end());
  EXPECT_NEAR(distances[0], 4.75f, 1e-3f);
  EXPECT_NEAR(distances[2], 6.75f, 1e-3f);
  // One result per collider, in the order the colliders were enabled, also for a body with several parts.
  auto& body = Add<RigidBody>(Make("body", {0, 0, 7.5f}));
  body.SetKinematic(true);
  Add<SphereCollider>(body.Owner());
  Add<BoxCollider>(body.Owner());
  std::array<Collider*, 16> found;
  size_t n = physics.OverlapSphere({0, 0, 7.5f}, 3, found);
  ASSERT_EQ(n, 8u);
  for (size_t i = 0; i < 6; ++i) EXPECT_EQ(found[i], boxes[i]);
  EXPECT_EQ(found[6]->AttachedBody(), &body);
  std::array<Collider*, 2> two;
  EXPECT_EQ(physics.OverlapSphere({0, 0, 7.5f}, 3, two), 2u);
  EXPECT_EQ(two[1], boxes[1]);
}

TEST_F(QueryTest, DegenerateQueriesFindNothing) {
  Box("box", {0, 0, 0}, Vec3(10.0f));
  Box("wall", {0, 0, 20});
  EXPECT_FALSE(physics.Raycast({{0, 0, -30}, {0, 0, 0}}, 100));
  EXPECT_FALSE(physics.Raycast({{0, 0, -30}, {0, 0, 1}}, 0));
  EXPECT_FALSE(physics.Linecast({0, 0, -30}, {0, 0, -30}));
  RaycastHit hit;
  EXPECT_TRUE(physics.Linecast({0, 0, -30}, {0, 0, 30}, &hit));
  EXPECT_NEAR(hit.distance, 25.0f, 1e-3f);
  EXPECT_FALSE(physics.Linecast({0, 0, -30}, {0, 0, -6}));
}

TEST_F(QueryTest, ClosestPointsAndBounds) {
  BoxCollider& box = Box("box", {0, 0, 0}, {2, 2, 2});
  box.GetTransform().SetRotation(Euler(0, 45, 0));
  auto& capsule = Add<CapsuleCollider>(Make("capsule", {10, 0, 0}));
  capsule.SetHeight(3);
  capsule.SetRadius(0.5f);
  SphereCollider& ball = Ball("ball", {0, 10, 0}, 1);
  ball.SetCentre({0, 1, 0});
  struct Case {
    Collider* collider;
    Vec3 query, expected;
  } cases[] = {
      {&box, {0.2f, 0.3f, 0.1f}, {0.2f, 0.3f, 0.1f}},  // inside: the point itself
      {&box, {5, 0, 0}, {std::sqrt(2.0f), 0, 0}},      // the rotated corner
      {&capsule, {10, 5, 0}, {10, 1.5f, 0}},
      {&capsule, {13, 0.2f, 0}, {10.5f, 0.2f, 0}},
      {&ball, {0, 20, 0}, {0, 12, 0}},
  };
  for (const Case& c : cases) {
    Vec3 p = c.collider->ClosestPoint(c.query);
    EXPECT_NEAR(Distance(p, c.expected), 0.0f, 1e-4f) << c.collider->Owner().Name();
  }
  Bounds b = box.WorldBounds();
  EXPECT_NEAR(b.extents.x, std::sqrt(2.0f), 1e-4f);
  EXPECT_NEAR(capsule.WorldBounds().extents.y, 1.5f, 1e-4f);
  EXPECT_EQ(ball.ClosestPointOnBounds({0, 20, 0}), Vec3(0, 12, 0));
}

TEST_F(QueryTest, BoundsAreValidInCreationHooks) {
  struct Probe : Component {
    Bounds seen;
    void OnCreated() override { seen = GetComponent<BoxCollider>()->WorldBounds(); }
  };
  SceneObject& o = Make("o", {3, 0, 0});
  o.SetActive(false);
  o.AddComponent<BoxCollider>()->SetSize({2, 4, 6});
  auto* probe = o.AddComponent<Probe>();
  o.SetActive(true);
  EXPECT_EQ(probe->seen.center, Vec3(3, 0, 0));
  EXPECT_EQ(probe->seen.extents, Vec3(1, 2, 3));
}

TEST_F(QueryTest, MeshCollidersAreHitOnTheirFrontAndOverlapped) {
  auto mesh = std::make_shared<MeshData>();
  // A floor quad at y = 0, clockwise seen from above.
  for (Vec3 p : {Vec3(-5, 0, -5), Vec3(-5, 0, 5), Vec3(5, 0, 5), Vec3(5, 0, -5)}) {
    MeshVertex v;
    v.position = p;
    mesh->vertices.push_back(v);
  }
  mesh->indices = {0, 1, 2, 0, 2, 3};
  mesh->RecomputeBounds();
  auto& floor = Add<MeshCollider>(Make("floor", {0, 1, 0}));
  floor.SetMesh(Asset<MeshData>(mesh, "floor"));
  RaycastHit hit;
  ASSERT_TRUE(physics.Raycast({{1, 5, 1}, {0, -1, 0}}, 100, &hit));
  EXPECT_EQ(hit.collider, &floor);
  EXPECT_NEAR(hit.distance, 4.0f, 1e-3f);
  EXPECT_NEAR(hit.normal.y, 1.0f, 1e-3f);
  EXPECT_EQ(hit.body, nullptr);
  EXPECT_FALSE(physics.Raycast({{1, -5, 1}, {0, 1, 0}}, 100)) << "the back of a face is not hit";
  std::array<Collider*, 4> touching{};
  EXPECT_EQ(physics.OverlapSphere({0, 1.4f, 0}, 0.5f, touching), 1u);
  EXPECT_EQ(physics.OverlapSphere({0, 1.6f, 0}, 0.5f, touching), 0u);
  EXPECT_TRUE(physics.SphereCast({{0, 5, 0}, {0, -1, 0}}, 0.5f, 10, &hit));
  EXPECT_NEAR(hit.distance, 3.5f, 1e-2f);
}

TEST_F(QueryTest, LayersHaveNamesAndACollisionMatrix) {
  physics.SetLayerName(8, "Enemy");
  physics.SetLayerName(9, "Player");
  EXPECT_EQ(physics.LayerFromName("Enemy"), 8);
  EXPECT_EQ(physics.LayerFromName("Nobody"), -1);
  EXPECT_EQ(physics.LayerMask({"Enemy", "Player", "Nobody"}), (1u << 8) | (1u << 9));
  EXPECT_EQ(physics.LayerName(0), "Default");
  EXPECT_TRUE(physics.LayersCollide(8, 9));
  physics.SetLayerCollision(9, 8, false);
  EXPECT_FALSE(physics.LayersCollide(8, 9));
  EXPECT_EQ(physics.CollisionMask(8), kAllLayers & ~(1u << 9));
  EXPECT_EQ(physics.Gravity(), Vec3(0, -9.81f, 0));
}

}  // namespace
}  // namespace dusk::test

namespace dusk::test {
namespace {

TEST_F(QueryTest, QueriesFindEachColliderByTheLayersItIsOnNowAndTheNearestAcrossThem) {
  const int scenery = 0, character = 9, dead = 10, head = 5;
  // A wall of the scenery behind a character's body, a trigger in front of both.
  BoxCollider& wall = Box("wall", {0, 0, 6});
  auto& body = Add<RigidBody>(Make("character", {0, 0, 3}));
  body.SetKinematic(true);
  body.Owner().SetLayer(character);
  auto& torso = Add<SphereCollider>(body.Owner());
  SphereCollider& gate = Ball("gate", {0, 0, 1}, 0.25f);
  gate.SetTrigger(true);
  world.Step(0.02f);
  const Ray ray{{0, 0, 0}, {0, 0, 1}};
  auto nearest = [&](uint32_t mask, QueryTriggers triggers = QueryTriggers::Ignore) -> Collider* {
    RaycastHit hit;
    return physics.Raycast(ray, 100, &hit, mask, triggers) ? hit.collider : nullptr;
  };
  auto swept = [&](uint32_t mask) -> Collider* {
    RaycastHit hit;
    return physics.SphereCast(ray, 0.1f, 100, &hit, mask, QueryTriggers::Ignore) ? hit.collider : nullptr;
  };
  auto overlapping = [&](Vec3 centre, uint32_t mask) {
    std::array<Collider*, 4> found;
    return physics.OverlapSphere(centre, 0.1f, found, mask, QueryTriggers::Ignore);
  };
  EXPECT_EQ(nearest(kAllLayers, QueryTriggers::Collide), &gate);
  EXPECT_EQ(nearest(kAllLayers), &torso);
  EXPECT_EQ(swept(kAllLayers), &torso);
  EXPECT_EQ(nearest(1u << scenery), &wall);
  // Layers changed with nothing moved.
  torso.Owner().SetLayer(dead);
  wall.Owner().SetLayer(character);
  struct Case {
    uint32_t mask;
    Collider* nearest;
  } cases[] = {{1u << character, &wall}, {1u << dead, &torso}, {1u << scenery, nullptr}, {kAllLayers, &torso}};
  for (const Case& c : cases) {
    EXPECT_EQ(nearest(c.mask), c.nearest) << c.mask;
    EXPECT_EQ(swept(c.mask), c.nearest) << c.mask;
  }
  EXPECT_EQ(overlapping({0, 0, 3}, 1u << dead), 1u);
  EXPECT_EQ(overlapping({0, 0, 3}, 1u << character), 0u);
  // A part joining the body is found on its own layer, and the body's other part still on its one; leaving, it
  // takes its layer with it.
  SceneObject& top = Make("head", {0, 1, 3}, &body.GetTransform());
  top.SetLayer(head);
  auto& skull = Add<SphereCollider>(top);
  EXPECT_EQ(overlapping({0, 1, 3}, 1u << head), 1u);
  EXPECT_EQ(overlapping({0, 0, 3}, 1u << dead), 1u);
  skull.SetEnabled(false);
  EXPECT_EQ(overlapping({0, 1, 3}, 1u << head), 0u);
  EXPECT_EQ(nearest(1u << dead), &torso);
  // A layer changed while the part was off is the one it is found on when it comes back.
  top.SetLayer(scenery);
  skull.SetEnabled(true);
  EXPECT_EQ(overlapping({0, 1, 3}, 1u << head), 0u);
  EXPECT_EQ(overlapping({0, 1, 3}, 1u << scenery), 1u);
  skull.SetEnabled(false);
  // A body that stops detecting collisions is found by nothing; starting again, by its layers.
  body.SetDetectCollisions(false);
  EXPECT_EQ(nearest(kAllLayers), &wall);
  body.SetDetectCollisions(true);
  EXPECT_EQ(nearest(kAllLayers), &torso);
}

TEST_F(QueryTest, AQueryFindsWhatTheStepsOwnSearchFindsAtTheEdgesOfTheBoxes) {
  // Rays aimed at points on a wall's face end on it. A wall that never moved has the box of its shape, face on face,
  // and a box any larger would let the narrow phase find hits there that the step's search turns away; walls that
  // moved, teleported or came to rest are found where the step has them.
  PhysicsWorld::QueryCheck& check = PhysicsWorld::CheckQueries();
  check = {.on = true};
  BoxCollider& resting = Box("resting", {0, 0, 5}, {4, 4, 1});
  BoxCollider& moving = Box("moving", {10, 0, 5}, {4, 4, 1});
  BoxCollider& moved = Box("moved", {20, 0, 5}, {4, 4, 1});
  BoxCollider& teleported = Box("teleported", {30, 0, 5}, {4, 4, 1});
  world.Step(0.02f);
  moved.GetTransform().SetPosition({20, 0, 5.01f});
  teleported.GetTransform().SetPosition({30, 0, 50});
  world.Step(0.02f);
  teleported.GetTransform().SetPosition({30, 0, 5});
  Run(0.1f);  // The moved wall comes to rest.
  moving.GetTransform().SetPosition({10, 0, 5.01f});
  world.Step(0.02f);
  int hits = 0;
  for (BoxCollider* wall : {&resting, &moving, &moved, &teleported}) {
    const Vec3 centre = wall->GetTransform().Position();
    const Vec3 from = centre + Vec3(0.3f, 1.2f, -25.0f);
    for (float x = -1.5f; x <= 1.5f; x += 0.25f)
      for (float y = -1.5f; y <= 1.5f; y += 0.5f) {
        const Vec3 onFace = centre + Vec3(x, y, -0.5f);
        const Vec3 toFace = onFace - from;
        hits += physics.Raycast({from, toFace}, Length(toFace));
        hits += physics.SphereCast({from, toFace}, 0.1f, Length(toFace) - 0.1f);
      }
  }
  std::array<Collider*, 4> found;
  physics.OverlapSphere(moving.GetTransform().Position() - Vec3(0, 0, 0.6f), 0.1f, found);
  const PhysicsWorld::QueryCheck seen = check;
  check = {};
  EXPECT_EQ(seen.compared, 4u * 13u * 7u * 2u + 1u + 4u * 13u * 7u);  // A sphere cast also searches its start.
  EXPECT_EQ(seen.differing, 0u) << hits << " hits";
}

/// A character standing at the origin: its collider, with a bone inside it on a body placed by its pose that
/// pushes nothing, as a standing rig's bones are.
struct Posed {
  Collider* capsule = nullptr;
  Collider* bone = nullptr;
  RigidBody* boneBody = nullptr;
};

Posed StandingCharacter(World& world, PhysicsWorld& physics, int layer) {
  SceneObject& character = world.Create("character");
  character.SetLayer(layer);
  auto* body = character.AddComponent<RigidBody>();
  body->SetKinematic(true);
  auto* capsule = character.AddComponent<CapsuleCollider>();
  SceneObject& bone = world.Create("bone", &character.GetTransform());
  bone.SetLayer(layer);
  auto* boneBody = bone.AddComponent<RigidBody>();
  boneBody->SetKinematic(true);
  physics.SetKinematicPushes(*boneBody, false);
  auto* box = bone.AddComponent<BoxCollider>();
  box->SetSize(Vec3(0.2f));
  return {capsule, box, boneBody};
}

TEST_F(QueryTest, ASearchThatLeavesPosedBodiesOutSeesTheCharacterButNotItsBones) {
  const int character = 9;
  Posed c = StandingCharacter(world, physics, character);
  world.Step(0.02f);
  std::array<Collider*, 8> found;
  EXPECT_EQ(physics.OverlapSphere({0, 0, 0}, 0.5f, found), 2u);
  ASSERT_EQ(physics.OverlapSphere({0, 0, 0}, 0.5f, found, kAllLayers, QueryTriggers::Collide, QueryPosed::Ignore), 1u);
  EXPECT_EQ(found[0], c.capsule);
  std::array<RaycastHit, 8> hits;
  EXPECT_EQ(physics.RaycastAll({{0, 0, -5}, {0, 0, 1}}, 10, hits), 2u);
  ASSERT_EQ(
      physics.RaycastAll({{0, 0, -5}, {0, 0, 1}}, 10, hits, kAllLayers, QueryTriggers::Collide, QueryPosed::Ignore),
      1u);
  EXPECT_EQ(hits[0].collider, c.capsule);
  // A simulated (limp) bone is a body like any other.
  c.boneBody->SetKinematic(false);
  c.boneBody->SetUseGravity(false);
  EXPECT_EQ(physics.OverlapSphere({0, 0, 0}, 0.5f, found, kAllLayers, QueryTriggers::Collide, QueryPosed::Ignore), 2u);
}

TEST_F(QueryTest, APosedBodyMovedWhileOnlyOtherLayersWereQueriedIsSeenWhereItIsNow) {
  const int character = 9, scenery = 0, dead = 10;
  Posed c = StandingCharacter(world, physics, character);
  Box("wall", {0, -5, 0});
  world.Step(0.02f);
  auto boneAt = [&](Vec3 centre, uint32_t mask) {
    std::array<Collider*, 8> found;
    const size_t n = physics.OverlapSphere(centre, 0.05f, found, mask);
    return n == 1 && found[0] == c.bone;
  };
  // The character walks twice, with a look at the scenery and a search for characters between: neither sees the bone.
  c.boneBody->GetTransform().Root().SetPosition({3, 0, 0});
  EXPECT_TRUE(physics.Raycast({{0, 0, 0}, {0, -1, 0}}, 10, nullptr, 1u << scenery));
  c.boneBody->GetTransform().Root().SetPosition({6, 0, 0});
  std::array<Collider*, 8> found;
  EXPECT_EQ(physics.OverlapSphere({6, 0, 0}, 0.5f, found, 1u << character, QueryTriggers::Collide, QueryPosed::Ignore),
            1u);
  // A ray on its layer meets it at its new place, not at one it passed.
  std::array<RaycastHit, 8> hits;
  ASSERT_EQ(physics.RaycastAll({{6, 0, -5}, {0, 0, 1}}, 10, hits, 1u << character), 2u);
  const RaycastHit& boneHit = hits[0].collider == c.bone ? hits[0] : hits[1];
  EXPECT_EQ(boneHit.collider, c.bone);
  EXPECT_NEAR(boneHit.distance, 4.9f, 1e-2f);
  EXPECT_FALSE(physics.Raycast({{3, 0, -5}, {0, 0, 1}}, 10, nullptr, 1u << character));
  // Moved to another layer while it waits, it is found on that one.
  c.boneBody->GetTransform().Root().SetPosition({9, 0, 0});
  EXPECT_TRUE(physics.Raycast({{0, 0, 0}, {0, -1, 0}}, 10, nullptr, 1u << scenery));
  c.bone->Owner().SetLayer(dead);
  EXPECT_TRUE(boneAt({9, 0, 0}, 1u << dead));
  // Turned simulated while it waits, a search that leaves posed bodies out finds it where it was placed.
  c.boneBody->GetTransform().Root().SetPosition({12, 0, 0});
  EXPECT_TRUE(physics.Raycast({{0, 0, 0}, {0, -1, 0}}, 10, nullptr, 1u << scenery));
  c.boneBody->SetUseGravity(false);
  c.boneBody->SetKinematic(false);
  ASSERT_EQ(
      physics.RaycastAll({{12, 0, -5}, {0, 0, 1}}, 10, hits, 1u << dead, QueryTriggers::Collide, QueryPosed::Ignore),
      1u);
  EXPECT_EQ(hits[0].collider, c.bone);
  EXPECT_NEAR(hits[0].distance, 4.9f, 1e-2f);
}

}  // namespace
TEST_F(QueryTest, OneWaitingBodysChangeLeavesTheOthersWaitingWhereTheyAreSeenNow) {
  // Two standing characters whose bones wait while only the scenery is asked about.
  const int character = 9, scenery = 0;
  Posed a = StandingCharacter(world, physics, character);
  Posed b = StandingCharacter(world, physics, character);
  Box("floor", {0, -5, 0});
  world.Step(0.02f);
  auto boneAt = [&](const Posed& c, Vec3 centre) {
    std::array<Collider*, 8> found;
    const size_t n = physics.OverlapSphere(centre, 0.05f, found, 1u << character);
    return std::find(found.begin(), found.begin() + static_cast<std::ptrdiff_t>(n), c.bone) !=
           found.begin() + static_cast<std::ptrdiff_t>(n);
  };
  auto lookAtScenery = [&] { EXPECT_TRUE(physics.Raycast({{0, 0, 0}, {0, -1, 0}}, 10, nullptr, 1u << scenery)); };
  a.boneBody->GetTransform().Root().SetPosition({3, 0, 0});
  b.boneBody->GetTransform().Root().SetPosition({-3, 0, 0});
  lookAtScenery();
  // One bone grows and the other's body is switched off and on again, both while they wait.
  static_cast<BoxCollider*>(a.bone)->SetSize(Vec3(1.0f));
  b.boneBody->SetEnabled(false);
  lookAtScenery();
  b.boneBody->GetTransform().Root().SetPosition({-6, 0, 0});
  b.boneBody->SetEnabled(true);
  lookAtScenery();
  EXPECT_TRUE(boneAt(a, {3.4f, 0, 0}));
  EXPECT_TRUE(boneAt(b, {-6, 0, 0}));
  EXPECT_FALSE(boneAt(b, {-3, 0, 0}));
  // Each moves on while the other turns limp: the step and every later query see both where they are.
  a.boneBody->GetTransform().Root().SetPosition({5, 0, 0});
  b.boneBody->GetTransform().Root().SetPosition({-8, 0, 0});
  lookAtScenery();
  a.boneBody->SetUseGravity(false);
  a.boneBody->SetKinematic(false);
  lookAtScenery();
  EXPECT_TRUE(boneAt(b, {-8, 0, 0}));
  EXPECT_TRUE(boneAt(a, {5.4f, 0, 0}));
  world.Step(0.02f);
  EXPECT_TRUE(boneAt(a, {5.4f, 0, 0}));
  EXPECT_TRUE(boneAt(b, {-8, 0, 0}));
}

}  // namespace dusk::test
