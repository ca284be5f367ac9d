#include "CoverFixture.h"
#include "game/characters/Actor.h"

namespace duskline::test {
namespace {

using CoverUsers = CoverFixture;

TEST_F(CoverUsers, AnActorDestroyedInCoverNoLongerCounts) {
  Cover& cover = MakeCover("wall", {0, 0, 2}, 0, 4, 1.8f);
  Actor& first = *w.Create("first").AddComponent<Actor>();
  Actor& second = *w.Create("second").AddComponent<Actor>();
  cover.RegisterUser(&first, {-1, 0, 1.5f});
  cover.RegisterUser(&second, {1, 0, 1.5f});
  cover.RegisterUser(&first, {-0.5f, 0, 1.5f});  // moved along: replaced, not added
  ASSERT_EQ(cover.UserCount(), 2);
  EXPECT_EQ(cover.Users()[0].Position.x, -0.5f);

  // A body that dies in cover never leaves it: its destruction takes it off.
  dusk::Destroy(first.Owner());
  EXPECT_EQ(cover.UserCount(), 1) << "gone as soon as it is being destroyed";
  Frame();
  ASSERT_EQ(cover.Users().size(), 1u);
  EXPECT_EQ(cover.Users()[0].Actor, &second);

  cover.UnregisterUser(&second);
  cover.UnregisterUser(&second);  // a second time is harmless
  EXPECT_EQ(cover.UserCount(), 0);
}

}  // namespace
}  // namespace duskline::test
