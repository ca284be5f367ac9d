#pragma once
// The shapes that models are built from, as flat faces in the shape's own space. Every face is a planar polygon
// listed clockwise seen from outside (left-handed), so cross(b - a, c - a) points out of the shape.

#include <cstdint>
#include <vector>

#include "engine/math/Math.h"

namespace dusk {

/// Polygons in one list: face f has counts[f] points, following those of the faces before it.
struct ShapeFaces {
  std::vector<Vec3> points;
  std::vector<uint32_t> counts;

  size_t FaceCount() const { return counts.size(); }
  /// Triangles once each face is fanned (or ear-clipped) into triangles.
  size_t TriangleCount() const;
  void AddFace(std::initializer_list<Vec3> face);
  void AddFace(const std::vector<Vec3>& face);
};

/// Centred box; each edge is rounded over `bevel` metres in `segments` steps (1 is a plain chamfer).
struct BoxShape {
  Vec3 size{1.0f};  ///< Metres.
  float bevel = 0;  ///< Metres, at most half the smallest side.
  int segments = 1;
};

/// A limb from `from` to `to`, its radius tapering from `radii.x` to `radii.y`, with ends rounded over
/// `round` steps beyond each end point (0: flat ends).
struct LimbShape {
  Vec3 from{0.0f};
  Vec3 to{0, 1, 0};
  Vec2 radii{0.05f};  ///< Metres, at from and at to.
  int sides = 6;
  int round = 1;
};

/// Centred on the origin along Y; radii at the bottom and the top (equal for a cylinder, zero for a cone's tip).
struct CylinderShape {
  Vec2 radii{0.5f};
  float height = 1;  ///< Metres.
  int sides = 8;
};

/// Latitude-longitude sphere around the origin.
struct SphereShape {
  float radius = 0.5f;  ///< Metres.
  int rings = 4;        ///< Bands from pole to pole.
  int sides = 6;
};

/// A 2D outline in XY extruded along Z, centred in depth; front and back edges chamfered by `bevel`.
struct ExtrudeShape {
  std::vector<Vec2> outline;  ///< A simple polygon, either winding, at least 3 points.
  float depth = 0.1f;         ///< Metres.
  float bevel = 0;            ///< Metres, inset of the front and back faces.
};

/// A profile of (radius, height) points revolved around Y; points on the axis close the ends.
struct LatheShape {
  std::vector<Vec2> profile;  ///< At least 2 points, radius >= 0.
  int sides = 8;
};

ShapeFaces BuildBox(const BoxShape& box);
ShapeFaces BuildLimb(const LimbShape& limb);
ShapeFaces BuildCylinder(const CylinderShape& cylinder);
ShapeFaces BuildSphere(const SphereShape& sphere);
ShapeFaces BuildExtrude(const ExtrudeShape& shape);
ShapeFaces BuildLathe(const LatheShape& lathe);

/// Splits a simple polygon (either winding) into triangles by ear clipping; indices into `polygon`, each triangle
/// in the polygon's own winding.
std::vector<uint32_t> TriangulatePolygon(const std::vector<Vec2>& polygon);
/// Twice the signed area: positive when counter-clockwise with Y up.
float SignedArea2(const std::vector<Vec2>& polygon);

}  // namespace dusk
