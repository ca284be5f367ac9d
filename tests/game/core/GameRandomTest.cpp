#include <gtest/gtest.h>

#include <set>
#include <span>
#include <string>
#include <vector>

#include "engine/math/Random.h"
#include "game/core/GameRandom.h"

namespace duskline {
namespace {

// PickRandom must take exactly the draw the sound components took before it (one Range over the list's size, none
// for an empty list), or every battle replay after the first pick drifts.
TEST(PickRandomTest, DrawsOnceFromTheGameGeneratorAndNoneForAnEmptyList) {
  struct Case {
    const char* name;
    std::vector<std::string> list;
  };
  const Case cases[] = {
      {"empty", {}},
      {"one clip", {"a"}},
      {"several clips", {"a", "b", "c", "d", "e"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameRandom().Seed(7);
    dusk::Random expected(7);
    std::set<const std::string*> seen;
    for (int i = 0; i < 64; ++i) {
      const std::string* picked = PickRandom(c.list);
      if (c.list.empty()) {
        EXPECT_EQ(picked, nullptr);
      } else {
        ASSERT_NE(picked, nullptr);
        EXPECT_EQ(picked, &c.list[static_cast<size_t>(expected.Range(0, static_cast<int>(c.list.size())))]);
        seen.insert(picked);
      }
      EXPECT_EQ(GameRandom().State(), expected.State());
    }
    EXPECT_EQ(seen.size(), c.list.size()) << "every entry comes up, the last one too";
  }
}

TEST(PickRandomTest, PicksFromASpanTheSameAsFromItsVector) {
  const std::vector<int> values{10, 20, 30};
  GameRandom().Seed(3);
  const int* fromVector = PickRandom(values);
  GameRandom().Seed(3);
  const int* fromSpan = PickRandom(std::span<const int>(values));
  EXPECT_EQ(fromVector, fromSpan);
  EXPECT_EQ(PickRandom(std::span<const int>()), nullptr);
}

}  // namespace
}  // namespace duskline
