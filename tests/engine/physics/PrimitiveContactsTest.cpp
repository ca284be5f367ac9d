#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <btBulletDynamicsCommon.h>
#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "engine/physics/PrimitiveContacts.h"

namespace dusk::test {
namespace {

using physics_detail::RegisterPrimitiveContacts;

struct Point {
  btVector3 normal;  ///< From the second object toward the first.
  btVector3 onSecond;
  btScalar distance;
};

/// A dispatcher with Bullet's own algorithms, or with the closed forms in their place.
struct Narrow {
  explicit Narrow(bool closedForm) {
    if (closedForm) RegisterPrimitiveContacts(dispatcher);
  }
  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher{&configuration};

  /// The points the pair's algorithm puts in its manifold in one pass.
  std::vector<Point> Contacts(btCollisionObject& first, btCollisionObject& second) {
    btCollisionObjectWrapper a(nullptr, first.getCollisionShape(), &first, first.getWorldTransform(), -1, -1);
    btCollisionObjectWrapper b(nullptr, second.getCollisionShape(), &second, second.getWorldTransform(), -1, -1);
    btCollisionAlgorithm* algorithm = dispatcher.findAlgorithm(&a, &b, nullptr, BT_CONTACT_POINT_ALGORITHMS);
    btManifoldResult result(&a, &b);
    algorithm->processCollision(&a, &b, btDispatcherInfo(), &result);
    btManifoldArray manifolds;
    algorithm->getAllContactManifolds(manifolds);
    std::vector<Point> points;
    for (int m = 0; m < manifolds.size(); ++m) {
      const btPersistentManifold& manifold = *manifolds[m];
      const bool same = manifold.getBody0() == &first;
      for (int i = 0; i < manifold.getNumContacts(); ++i) {
        const btManifoldPoint& p = manifold.getContactPoint(i);
        if (same)
          points.push_back({p.m_normalWorldOnB, p.getPositionWorldOnB(), p.getDistance()});
        else
          points.push_back({-p.m_normalWorldOnB, p.getPositionWorldOnA(), p.getDistance()});
      }
    }
    algorithm->~btCollisionAlgorithm();
    dispatcher.freeCollisionAlgorithm(algorithm);
    return points;
  }
};

btTransform Pose(btVector3 position, btVector3 degrees = {0, 0, 0}) {
  btQuaternion q;
  q.setEulerZYX(btRadians(degrees.z()), btRadians(degrees.y()), btRadians(degrees.x()));
  return btTransform(q, position);
}

struct Case {
  const char* what;
  btTransform round;         ///< The capsule's (radius 0.3, 1 m between the caps' centres, along its Y) or the ball's.
  btTransform box;           ///< 1 x 0.6 x 2 m.
  bool pointMatters = true;  ///< False where the nearest points are a whole stretch: each test takes one of them.
  /// Deep in, the general test's witness points are where its polytope stopped expanding, a few millimetres from the
  /// exact ones (see DeepInTheWayOutIsTheLeastPush).
  bool deep = false;
};

/// Checks each case against Bullet's general convex test, either way round; all but the last touch.
void ExpectAsTheGeneralTest(btConvexShape& roundShape, std::span<const Case> cases) {
  btBoxShape boxShape(btVector3(0.5f, 0.3f, 1.0f));
  Narrow general(false), closed(true);
  size_t touching = 0;
  for (const Case& c : cases) {
    btCollisionObject round, box;
    round.setCollisionShape(&roundShape);
    box.setCollisionShape(&boxShape);
    round.setWorldTransform(c.round);
    box.setWorldTransform(c.box);
    for (const bool boxFirst : {false, true}) {
      const std::string what = std::string(c.what) + (boxFirst ? ", box first" : "");
      btCollisionObject& first = boxFirst ? box : round;
      btCollisionObject& second = boxFirst ? round : box;
      const std::vector<Point> expected = general.Contacts(first, second);
      const std::vector<Point> got = closed.Contacts(first, second);
      ASSERT_EQ(got.size(), expected.size()) << what;
      touching += got.empty() ? 0 : 1;
      for (size_t i = 0; i < got.size(); ++i) {
        EXPECT_GT(got[i].normal.dot(expected[i].normal), 0.9995f)
            << what << ": (" << got[i].normal.x() << ", " << got[i].normal.y() << ", " << got[i].normal.z() << ") for ("
            << expected[i].normal.x() << ", " << expected[i].normal.y() << ", " << expected[i].normal.z() << ")";
        EXPECT_NEAR(got[i].distance, expected[i].distance, 1e-3f) << what;
        if (c.pointMatters) {
          EXPECT_LT(got[i].onSecond.distance(expected[i].onSecond), c.deep ? 5e-3f : 2e-3f) << what;
        }
      }
    }
  }
  EXPECT_EQ(touching, 2 * (cases.size() - 1)) << "all but the last touch";
}

// Capsules and balls meet boxes as Bullet's general convex test has them meet, margins and all (the box's edges are
// rounded by its margin): the same number of points, the same normal and distance, and the same point where it is
// one, either way round, apart and deep in (the cores overlapping) alike.
TEST(PrimitiveContactsTest, CapsulesMeetBoxesAsTheGeneralConvexTestHasThem) {
  const Case cases[] = {
      {"standing over the top, 5 mm clear", Pose({0.1f, 1.105f, 0.2f}), Pose({0, 0, 0})},
      {"standing on the top, 1 cm in", Pose({0.1f, 1.09f, 0.2f}), Pose({0, 0, 0})},
      {"lying on the top, 2 cm in", Pose({0.1f, 0.58f, 0.2f}, {0, 0, 90}), Pose({0, 0, 0}), false},
      {"leaning on the top", Pose({0.1f, 0.849f, 0.2f}, {0, 0, 60}), Pose({0, 0, 0})},
      {"across an edge, at a slant", Pose({0.6f, 0.6f, 0.3f}, {20, 0, 45}), Pose({0, 0, 0})},
      {"over a corner", Pose({0.63f, 0.98f, 1.13f}), Pose({0, 0, 0})},
      {"a turned box's side", Pose({1.05f, 0.1f, 0}, {10, 0, 0}), Pose({0.2f, 0, 0}, {0, 35, 0})},
      {"deep through the top", Pose({0.1f, 0.6f, 0.2f}, {0, 0, 10}), Pose({0, 0, 0}), true, true},
      {"deep, lying in the top", Pose({0.05f, 0.2f, 0.1f}, {0, 0, 90}), Pose({0, 0, 0}), false, true},
      {"through the side, lying along it", Pose({0.45f, 0.2f, 0.1f}, {80, 0, 0}), Pose({0, 0, 0}), false, true},
      {"through the side near an edge", Pose({0.45f, 0.2f, 0.85f}, {60, 0, 30}), Pose({0, 0, 0}), true, true},
      {"through a turned box", Pose({3.0f, 2.1f, -1}, {40, 20, 10}), Pose({3.1f, 1.9f, -1.1f}, {15, 60, 5}), true,
       true},
      {"far over it", Pose({0, 3, 0}), Pose({0, 0, 0})},
  };
  btCapsuleShape capsule(0.3f, 1.0f);
  ExpectAsTheGeneralTest(capsule, cases);
}

TEST(PrimitiveContactsTest, BallsMeetBoxesAsTheGeneralConvexTestHasThem) {
  const Case cases[] = {
      {"over the top, 5 mm clear", Pose({0.1f, 0.605f, 0.2f}), Pose({0, 0, 0})},
      {"on the top, 1 cm in", Pose({0.1f, 0.59f, 0.2f}), Pose({0, 0, 0})},
      {"on an edge", Pose({0.7f, 0.45f, 0.3f}), Pose({0, 0, 0})},
      {"on a corner of a turned box", Pose({0.64f, 0.48f, 1.1f}), Pose({0, 0, 0}, {0, 5, 0})},
      {"deep in the side", Pose({0.35f, 0.05f, 0.4f}), Pose({0, 0, 0}), true, true},
      {"its centre in the box", Pose({2.2f, 1.0f, 0.1f}), Pose({2.1f, 1.1f, 0}, {30, 40, 0}), true, true},
      {"far from it", Pose({0, 0, 3}), Pose({0, 0, 0})},
  };
  btSphereShape ball(0.3f);
  ExpectAsTheGeneralTest(ball, cases);
}

// Deep in, the push that parts a capsule's core from a box's is the least there is: out through the face its end is
// deepest under, or across the edge it lies over, by exactly as far as it reaches in, the point pressed on the box's
// surface over the segment's deepest point.
TEST(PrimitiveContactsTest, DeepInTheWayOutIsTheLeastPush) {
  btCapsuleShape capsule(0.3f, 1.0f);
  btBoxShape box(btVector3(0.5f, 0.3f, 1.0f));
  const btVector3 e = box.getHalfExtentsWithoutMargin();
  const btScalar margin = box.getMargin();
  const btScalar root2 = btSqrt(btScalar(2));
  struct Deep {
    const char* what;
    btTransform pose;
    btVector3 normal, onBox;
    btScalar depth;  ///< Of the cores.
  };
  const Deep cases[] = {
      {"its end 10 cm under the top",
       Pose({0.1f, e.y() - 0.1f + 0.5f, 0.2f}),
       {0, 1, 0},
       {0.1f, e.y() + margin, 0.2f},
       0.1f},
      {"across the top's edge, 5 cm in either way", Pose({e.x() - 0.05f, e.y() - 0.05f, 0.3f}, {0, 0, 45}),
       btVector3(1, 1, 0) / root2, btVector3(e.x(), e.y(), 0.3f) + btVector3(1, 1, 0) / root2 * margin, 0.05f * root2},
  };
  for (const Deep& c : cases) {
    physics_detail::PrimitiveContact contact;
    physics_detail::RoundBoxContact(capsule, c.pose, box, btTransform::getIdentity(), contact);
    EXPECT_GT(contact.normalOnB.dot(c.normal), 1 - 1e-6f) << c.what;
    EXPECT_NEAR(contact.distance, -c.depth - margin - capsule.getRadius(), 1e-5f) << c.what;
    EXPECT_LT(contact.pointOnB.distance(c.onBox), 1e-5f) << c.what;
  }
}

}  // namespace
}  // namespace dusk::test
