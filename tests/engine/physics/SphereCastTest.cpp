/*
 * Checks the engine's sphere cast against Bullet's general convex cast rather than against
 * hand-computed distances. Tests list moves in the shape's own frame, and a shared helper carries
 * them into the world through the shape's pose and runs both casts there. The outcome written
 * beside a move is compared with the general cast, so a wrong table entry shows up apart from a
 * wrong engine cast. The last test needs no reference: it only asks that shapes outside the closed
 * form be refused.
 */
#include <btBulletDynamicsCommon.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <span>
#include <string>

#include "engine/physics/SpeculativeContacts.h"

namespace dusk::test {
namespace {

using physics_detail::CastSphere;
using physics_detail::SphereCast;

// Angles are given per axis in x, y, z order but handed over as z, y, x, as Bullet expects; the
// turn about X applies first, then Y, then Z.
btTransform Pose(btVector3 position, btVector3 degrees = {0, 0, 0}) {
  btQuaternion q;
  q.setEulerZYX(btRadians(degrees.z()), btRadians(degrees.y()), btRadians(degrees.x()));
  return btTransform(q, position);
}

struct Move {  ///< In the shape's frame.
  const char* what;
  btVector3 from, to;
  btScalar radius;
  SphereCast expected;  ///< What both casts find; a sanity check on the table itself.
};

// Turns an outcome into a word so that a failed comparison prints text instead of a raw enum
// value.
const char* Name(SphereCast c) {
  switch (c) {
    case SphereCast::Miss: return "miss";
    case SphereCast::Touching: return "touching";
    case SphereCast::Hit: return "hit";
    case SphereCast::Unsupported: return "unsupported";
  }
  return "?";
}

/// Casts each move with the closed form and with Bullet's general convex cast against `shape` at `pose`: the same
/// outcome (no touch, a touch where it sets out, a touch ahead), and for a touch ahead the same normal and the
/// sphere's centre within the general cast's stopping distance of the same place.
void ExpectAsTheGeneralCast(btCollisionShape& shape, const btTransform& pose, std::span<const Move> moves) {
  // The static query below takes a single object, so no collision world has to be built.
  btCollisionObject object;
  object.setCollisionShape(&shape);
  object.setWorldTransform(pose);
  for (const Move& m : moves) {
    btSphereShape sphere(m.radius);
    // The pose only turns and shifts, so lengths survive it and the radius needs no conversion.
    const btVector3 start = pose(m.from), end = pose(m.to);
    const btTransform from(btQuaternion::getIdentity(), start), to(btQuaternion::getIdentity(), end);
    btCollisionWorld::ClosestConvexResultCallback general(start, end);
    btCollisionWorld::objectQuerySingle(&sphere, from, to, &object, &shape, pose, general, 0);
    const SphereCast expected = !general.hasHit()                   ? SphereCast::Miss
                                : general.m_closestHitFraction <= 0 ? SphereCast::Touching
                                                                    : SphereCast::Hit;
    // A fraction of -1 and a zero normal are no valid touch: a hit reported without filling them
    // in fails the checks below.
    btScalar fraction = -1;
    btVector3 normal(0, 0, 0);
    const SphereCast got = CastSphere(shape, pose, start, end, m.radius, fraction, normal);
    // One side is made a std::string so that the text is compared, not two char pointers.
    EXPECT_EQ(Name(expected), std::string(Name(m.expected))) << m.what << ": the general cast";
    // A mismatch leaves this helper at once and skips the remaining moves, since fraction and
    // normal would have nothing to be compared with.
    ASSERT_EQ(Name(got), std::string(Name(expected))) << m.what;
    if (got != SphereCast::Hit) continue;
    const btVector3 generalNormal = general.m_hitNormalWorld.normalized();
    EXPECT_GT(normal.dot(generalNormal), 0.999f)
        << m.what << ": (" << normal.x() << ", " << normal.y() << ", " << normal.z() << ") for (" << generalNormal.x()
        << ", " << generalNormal.y() << ", " << generalNormal.z() << ")";
    // Both stop within a millimetre of the surface, at the same place but for rounding, measured along the normal.
    const btVector3 apart = (end - start) * (fraction - general.m_closestHitFraction);
    EXPECT_LT(std::abs(apart.dot(normal)), 2e-4f) << m.what;
    // Looser than the check along the normal, because a slanting path stretches a small difference
    // in depth: at a cosine of 0.01 to the normal, 0.2 mm of depth is 2 cm of travel.
    EXPECT_LT(apart.length(), 0.02f) << m.what;
  }
}

TEST(SphereCastTest, BallsAndCapsulesAreMetAsTheGeneralCastMeetsThem) {
  btSphereShape ball(0.25f);
  // The radii 0.25 and 0.1 meet at 0.35, so 0.3505 leaves a gap of half a millimetre. That gap is
  // a hit when passed, a touch when set out from toward the ball, and a miss when the move merely
  // ends there.
  const Move ballMoves[] = {
      {"head on", {0, 2, 0}, {0, 0.2f, 0}, 0.1f, SphereCast::Hit},
      {"off the centre", {0.3f, 1, 0.1f}, {0.1f, 0, -0.2f}, 0.05f, SphereCast::Hit},
      {"grazing", {0.33f, 1, 0}, {0.33f, -1, 0}, 0.1f, SphereCast::Hit},
      {"passing within a millimetre", {0.3505f, 1, 0}, {0.3505f, -1, 0}, 0.1f, SphereCast::Hit},
      {"passing by", {0.4f, 1, 0}, {0.4f, -1, 0}, 0.1f, SphereCast::Miss},
      {"stopping within a millimetre short of it", {0, 1, 0}, {0, 0.3505f, 0}, 0.1f, SphereCast::Miss},
      {"stopping short", {0, 2, 0}, {0, 0.5f, 0}, 0.05f, SphereCast::Miss},
      {"moving away", {0, 0.5f, 0}, {0, 2, 0}, 0.1f, SphereCast::Miss},
      {"setting out on it", {0, 0.3505f, 0}, {0, 0, 0}, 0.1f, SphereCast::Touching},
      {"setting out in it", {0.1f, 0.2f, 0}, {0, -1, 0}, 0.1f, SphereCast::Touching},
  };
  ExpectAsTheGeneralCast(ball, Pose({1, 0.5f, -2}), ballMoves);

  // As the colliders build them: a unit capsule scaled to its radius and half height, along X.
  btCapsuleShapeX capsule(1.0f, 2.0f);
  // The radius becomes 0.08 and the half height 0.3, so the caps reach 0.38 along X.
  capsule.setLocalScaling(btVector3(0.3f, 0.08f, 0.08f));
  // With a moving radius of 0.05 the side is met at 0.13. Setting out at 0.1305 is within a
  // millimetre, yet a miss, because the move leads away.
  const Move capsuleMoves[] = {
      {"onto its side", {0.1f, 0.5f, 0.02f}, {0.1f, -0.1f, 0.02f}, 0.05f, SphereCast::Hit},
      {"onto a cap, along it", {1, 0, 0}, {0, 0, 0}, 0.05f, SphereCast::Hit},
      {"onto a cap's rim", {0.35f, 0.5f, 0}, {0.35f, -0.5f, 0.1f}, 0.05f, SphereCast::Hit},
      {"slanting across", {-0.5f, 0.4f, 0.3f}, {0.4f, -0.2f, -0.3f}, 0.05f, SphereCast::Hit},
      {"nearly along it, over it", {1, 0.12f, 0}, {-1, 0.125f, 0}, 0.03f, SphereCast::Miss},
      {"beside it", {0, 0.5f, 0.2f}, {0, -0.5f, 0.2f}, 0.05f, SphereCast::Miss},
      {"setting out on it, away", {0, 0.1305f, 0}, {0.2f, 0.5f, 0}, 0.05f, SphereCast::Miss},
  };
  ExpectAsTheGeneralCast(capsule, Pose({0.2f, 1.0f, 0.3f}, {20, 35, 10}), capsuleMoves);
}

TEST(SphereCastTest, BoxesAreMetWithTheirMarginsRoundingThemAsTheGeneralCastHasThem) {
  btBoxShape box(btVector3(0.5f, 0.3f, 1.0f));  // Its 4 cm margin rounds the edges.
  // Along the edge at (0.5, 0.3) the sphere's centre is 0.0566 from the inner edge at (0.46,
  // 0.26), less than the 0.04 margin plus the 0.02 radius, so it hits. At (0.56, 0.36) it is 0.141
  // away and misses.
  const Move moves[] = {
      {"onto the top", {0.1f, 1, 0.2f}, {0.1f, 0, 0.2f}, 0.05f, SphereCast::Hit},
      {"onto a side, slanting", {1.2f, 0.5f, -0.3f}, {0.2f, 0, 0.1f}, 0.1f, SphereCast::Hit},
      {"onto an edge", {0.8f, 0.8f, 0}, {0.3f, 0.3f, 0}, 0.05f, SphereCast::Hit},
      {"onto a corner", {1, 1, 1.5f}, {0.3f, 0.1f, 0.8f}, 0.02f, SphereCast::Hit},
      {"along an edge onto its end", {0.5f, 0.3f, 2}, {0.5f, 0.3f, 0}, 0.02f, SphereCast::Hit},
      {"clear of a corner", {0.56f, 0.36f, 2}, {0.56f, 0.36f, 0}, 0.02f, SphereCast::Miss},
      {"along the top", {-1, 0.4f, 0}, {1, 0.4f, 0}, 0.05f, SphereCast::Miss},
      {"setting out on it, toward it", {0, 0.3505f, 0}, {0, 0, 0}, 0.05f, SphereCast::Touching},
      {"setting out on it, away", {0, 0.3505f, 0}, {0.3f, 1, 0}, 0.05f, SphereCast::Miss},
  };
  ExpectAsTheGeneralCast(box, Pose({0, 0, 0}), moves);
  // The same table in a tilted pose catches a normal or a position left in the box's frame.
  ExpectAsTheGeneralCast(box, Pose({3, 0.5f, -1}, {15, 60, 5}), moves);
}

// The index array and the shape point into the members before them, so the declaration order
// matters and a copy would still point into the original.
struct Mesh {
  float vertices[9] = {-2, 0, -2, 1, 0, -2, 1, 0, 2};
  int indices[3] = {0, 2, 1};
  btTriangleIndexVertexArray array{1, indices, 3 * sizeof(int), 3, vertices, 3 * sizeof(float)};
  btBvhTriangleMeshShape shape{&array, true};
};

TEST(SphereCastTest, CompoundsAreMetByTheirNearestPart) {
  // The compound stores pointers to its parts without owning them, so they must live as long as it
  // is used.
  btCompoundShape compound;
  btBoxShape chest(btVector3(0.2f, 0.3f, 0.12f));
  btCapsuleShape neck(0.05f, 0.1f);
  btSphereShape head(0.12f);
  compound.addChildShape(Pose({0, 0, 0}), &chest);
  compound.addChildShape(Pose({0, 0.38f, 0}, {10, 0, 0}), &neck);
  compound.addChildShape(Pose({0, 0.58f, 0.02f}), &head);
  // Neighbouring parts overlap in height, so the nearest touch has to win over the first part
  // tried.
  const Move moves[] = {
      {"onto the head", {0, 1.5f, 0}, {0, 0.5f, 0}, 0.05f, SphereCast::Hit},
      {"onto the chest past the head", {0.6f, 0.5f, 0.4f}, {0.1f, 0.1f, 0}, 0.05f, SphereCast::Hit},
      {"onto the neck", {-0.5f, 0.4f, 0}, {0.5f, 0.4f, 0}, 0.02f, SphereCast::Hit},
      {"past them all", {-1, 0.4f, 0.5f}, {1, 0.4f, 0.5f}, 0.05f, SphereCast::Miss},
  };
  ExpectAsTheGeneralCast(compound, Pose({1, 1, 1}, {0, 30, 0}), moves);
}

TEST(SphereCastTest, OtherShapesAreLeftToTheGeneralCast) {
  btConvexHullShape hull;
  hull.addPoint(btVector3(0, 0, 0));
  hull.addPoint(btVector3(1, 0, 0));
  hull.addPoint(btVector3(0, 1, 0));
  btCompoundShape compound;
  btSphereShape ball(0.1f);
  // The ball lies right in the move's path and the hull well aside, yet the answer must be
  // unsupported: one such part rules out the whole compound.
  compound.addChildShape(Pose({0, 0, 0}), &ball);
  compound.addChildShape(Pose({2, 0, 0}), &hull);
  Mesh mesh;
  btScalar fraction = 0;
  btVector3 normal;
  for (btCollisionShape* shape : {static_cast<btCollisionShape*>(&hull), static_cast<btCollisionShape*>(&compound),
                                  static_cast<btCollisionShape*>(&mesh.shape)})
    EXPECT_EQ(CastSphere(*shape, Pose({0, 0, 0}), {0, 2, 0}, {0, -2, 0}, 0.1f, fraction, normal),
              SphereCast::Unsupported);
}

}  // namespace
}  // namespace dusk::test
