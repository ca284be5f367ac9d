/*
 * Feeds a tracker made-up frames of entries and cameras and compares the notices it returns. A
 * notice marks a change, so a frame like the last one gives none, and the frames build on each
 * other in order.
 */
#include <gtest/gtest.h>

#include "engine/render/CameraView.h"
#include "engine/render/VisibilityTracker.h"

namespace dusk {
namespace {

using Changes = std::vector<std::pair<uint64_t, bool>>;

Changes Pairs(const std::vector<VisibilityChange>& changes) {
  Changes out;
  for (const VisibilityChange& c : changes) out.emplace_back(c.id, c.visible);
  return out;
}

TEST(VisibilityTrackerTest, NoticesFollowAnyCameraAndLayer) {
  CameraView ahead;
  ahead.targetSize = {720, 1280};
  CameraView behind = ahead;
  behind.rotation = LookRotation(kBack);
  behind.cullingMask = 1u << 3;  // Sees layer 3 alone.
  VisibilityTracker tracker;
  auto frame = [&](std::vector<VisibilityTracker::Entry> entries, std::vector<const CameraView*> cameras) {
    return Pairs(tracker.Update(cameras, entries));
  };
  const Bounds front{{0, 0, 5}, Vec3(0.5f)}, back{{0, 0, -5}, Vec3(0.5f)};
  EXPECT_EQ(frame({{7, front, 0}, {8, back, 0}}, {&ahead}), (Changes{{7, true}}));
  EXPECT_TRUE(tracker.IsVisible(7));
  EXPECT_FALSE(tracker.IsVisible(8));
  EXPECT_EQ(frame({{7, front, 0}, {8, back, 0}}, {&ahead}), Changes{});
  // The second camera sees 8, now on layer 3, while 7 has moved behind the first; what appears is
  // listed before what disappears.
  EXPECT_EQ(frame({{7, back, 0}, {8, back, 3}}, {&ahead, &behind}), (Changes{{8, true}, {7, false}}))
      << "behind, 7 is on a layer the second camera ignores";
  EXPECT_EQ(frame({}, {&ahead}), (Changes{{8, false}})) << "no longer submitted";
  // 7 was last reported hidden and 8 is already gone, so there is nothing to tell.
  EXPECT_EQ(frame({{7, front, 0}}, {}), Changes{}) << "no camera sees anything";
}

}  // namespace
}  // namespace dusk
