// The flocking avatar of a flying actor: raised and detached at set-up, it follows its anchor on the actor, jumps
// home when left far behind (at most once a second), parts from an avatar on its own spot, and a dummy or an entity
// without an avatar does nothing.

#include <cmath>

#include "SceneFixture.h"
#include "engine/scene/Transform.h"
#include "game/ai/FlockEntity.h"

namespace duskline::test {
namespace {

class FlockScene : public SceneFixture {
 protected:
  /// A bare actor at `at` with a child "avatar" 1 m up (unless `withAvatar` is false) and a flocking entity.
  FlockEntity& MakeFlyer(dusk::Vec3 at, bool dummy = false, bool withAvatar = true) {
    dusk::SceneObject& object = w.Create("Flyer");
    object.GetTransform().SetPosition(at);
    if (withAvatar) w.Create("avatar", &object.GetTransform()).GetTransform().SetLocalPosition({0, 1, 0});
    object.AddComponent<CharacterHealth>();
    Actor& actor = *object.AddComponent<Actor>();
    FlockEntity& flock = *object.AddComponent<FlockEntity>();
    flock.IsDummy = dummy;
    flock.Init(actor);
    return flock;
  }
};

TEST_F(FlockScene, TheAvatarIsRaisedDetachedAndFollowsItsAnchorJumpingHomeAtMostOnceASecond) {
  FlockEntity& flock = MakeFlyer({10, 0, 10});
  dusk::Transform& avatar = *flock.Avatar;
  EXPECT_EQ(avatar.Parent(), nullptr);
  EXPECT_NEAR(avatar.Position().y, 4.0f, 1e-4f) << "nothing above: raised by the whole 3 m";

  // The actor moves away a little: the avatar steers after it without jumping, and once within reach of its
  // anchor it roams there.
  flock.GetTransform().SetPosition({18, 0, 10});
  Seconds(0.2f);
  EXPECT_TRUE(flock.IsSteering);
  EXPECT_GT(dusk::Distance(avatar.Position(), dusk::Vec3(18, 1, 10)), 3.0f) << "no jump within 10 m";
  Seconds(3);
  EXPECT_LE(dusk::Distance(avatar.Position(), dusk::Vec3(18, 1, 10)), flock.maxRadius + 0.5f);

  // Far away: one jump home; left far behind again at once, it has to fly until a second has passed.
  flock.GetTransform().SetPosition({18, 0, 30});
  Frames(1, 1.0f / 60);
  EXPECT_LT(dusk::Distance(avatar.Position(), dusk::Vec3(18, 1, 30)), 0.5f);
  flock.GetTransform().SetPosition({18, 0, 50});
  Frames(1, 1.0f / 60);
  EXPECT_GT(dusk::Distance(avatar.Position(), dusk::Vec3(18, 1, 50)), 10.0f);
  Seconds(1.1f);
  EXPECT_LT(dusk::Distance(avatar.Position(), dusk::Vec3(18, 1, 50)), 3.0f);
}

TEST_F(FlockScene, ADummyKeepsItsAvatarAndAnEntityWithoutOneDoesNothing) {
  FlockEntity& dummy = MakeFlyer({0, 0, 10}, true);
  FlockEntity& bare = MakeFlyer({0, 0, 12}, false, false);
  FlockEntity& flyer = MakeFlyer({0.2f, 0, 12});
  // Raised 3 m, it starts at the edge of a 3 m reach, which its wander (a noise drawn from its object's number) may
  // take it past within the second. Within a 10 m reach only something in its way would send it home.
  flyer.maxRadius = 10;
  dusk::Transform& held = *dummy.Avatar;
  EXPECT_EQ(held.Parent(), &dummy.GetTransform());
  const dusk::Vec3 local = held.LocalPosition();
  dummy.GetTransform().SetPosition({0, 0, 30});
  Seconds(1);
  EXPECT_EQ(held.LocalPosition(), local);
  EXPECT_FALSE(bare.Avatar);
  EXPECT_TRUE(Logged("has no child \"avatar\"")) << "the template fault is logged";
  EXPECT_FALSE(flyer.IsSteering) << "an entity without an avatar is no one's neighbour and blocks nothing";

  const dusk::Ref<dusk::Transform> detached(flyer.Avatar.Get());
  const dusk::Ref<dusk::Transform> attached(dummy.Avatar.Get());
  dusk::Destroy(flyer.Owner());
  dusk::Destroy(bare.Owner());
  Frames(1);
  EXPECT_FALSE(detached) << "the detached avatar goes with its entity";
  EXPECT_TRUE(attached);
}

TEST_F(FlockScene, TwoAvatarsOnOneSpotPartAndNeitherLosesItsPlace) {
  // Two actors on one spot: their avatars start on top of each other, on their anchors' very line.
  FlockEntity& a = MakeFlyer({0, 0, 10});
  FlockEntity& b = MakeFlyer({0, 0, 10});
  ASSERT_LT(dusk::Distance(a.Avatar->Position(), b.Avatar->Position()), 1e-6f);
  // Neither wanders nor heads home: only the flock's own rule can part them.
  for (FlockEntity* f : {&a, &b}) {
    f->wanderScope = 0;
    f->maxRadius = 10;
  }
  const auto finite = [](dusk::Vec3 p) { return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z); };
  for (int i = 0; i < 120; ++i) {
    Frames(1, 1.0f / 60);
    ASSERT_TRUE(finite(a.Avatar->Position()) && finite(b.Avatar->Position())) << "frame " << i;
  }
  EXPECT_GT(dusk::Distance(a.Avatar->Position(), b.Avatar->Position()), 0.1f) << "parted";
  EXPECT_LT(dusk::Distance(a.Avatar->Position(), dusk::Vec3(0, 1, 10)), a.transferRadius);
}

}  // namespace
}  // namespace duskline::test
