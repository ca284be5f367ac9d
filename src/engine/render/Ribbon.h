#pragma once
// Strips that widen toward the camera along a path: lines between points and trails left behind a moving point.

#include <cstdint>
#include <deque>
#include <vector>

#include "engine/math/Math.h"
#include "engine/render/Mesh.h"

namespace dusk {

struct RibbonStyle {
  float startWidth = 0.1f;  ///< Metres at the first point.
  float endWidth = 0.1f;    ///< Metres at the last point.
  Color startColor{1, 1, 1, 1};
  Color endColor{1, 1, 1, 1};
};

/// Uploads a strip through the points (at least two), width and colour blended along its length.
void UploadRibbon(Mesh& mesh, const std::vector<Vec3>& points, const RibbonStyle& style);

/// The points a moving point leaves behind; each lives `time` seconds. Its first point is the newest.
class Trail {
 public:
  float time = 0.3f;               ///< Seconds each point lives.
  float minVertexDistance = 0.1f;  ///< Metres the head moves before it leaves a new point.
  float widthMultiplier = 1.0f;
  RibbonStyle style;  ///< Start is the head.

  /// Moves the head to `position` at `now` seconds, leaving a point when it has gone far enough, and drops old ones.
  void Update(Vec3 position, float now);
  void Clear() { points_.clear(); }
  size_t PointCount() const { return points_.size(); }
  template <typename F>
  void ForEachPoint(F&& f) const {
    for (const Point& p : points_) f(p.position);
  }
  /// Uploads the strip; an empty mesh when fewer than two points live.
  void Upload(Mesh& mesh) const;

 private:
  struct Point {
    Vec3 position;
    float born;  // Seconds.
  };
  std::deque<Point> points_;
  Vec3 head_{0.0f};
  float now_ = 0.0f;
};

}  // namespace dusk
