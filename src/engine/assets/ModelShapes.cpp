/*
 * Turns one part's JSON into faces in two versions, a full one and a coarse one for far away.
 * ReadShape finds the row of kShapes with the part's shape name, has the part's members checked
 * against that row, then hands over to the row's reader. Each reader fills a shape struct, rejects
 * values the builders cannot use, and only then builds. A failed read therefore leaves both
 * outputs untouched, and the coarse one is written only when a simpler form exists.
 */
#include "engine/assets/ModelShapes.h"

#include <fmt/format.h>

#include <algorithm>
#include <vector>

namespace dusk {
namespace {

// Limits that keep a typo from building a million faces.
constexpr int kMaxSides = 48;
constexpr int kMaxSteps = 16;
constexpr float kMaxMetres = 1000.0f;
// The far form of round shapes: half the sides, but never fewer than these.
constexpr int kCoarseSides = 6;
constexpr int kCoarseRings = 4;

// Halves the sides but never raises them: 48 gives 24, 8 gives 6 (not 4), and 5 stays 5.
int CoarseSides(int sides) { return std::min(sides, std::max(kCoarseSides, sides / 2)); }

bool ReadBox(JsonPlace& p, ShapeFaces& out, ShapeFaces& coarse) {
  BoxShape box;
  if (!p.Scale("size", box.size) || !p.Number("bevel", box.bevel, 0.0f, kMaxMetres) ||
      !p.Int("segments", box.segments, 1, kMaxSteps)) {
    return false;
  }
  // BuildBox places each corner's centre at half the size minus the bevel, so a larger bevel would
  // push the corners past each other. A 1 x 2 x 0.4 box allows at most 0.2.
  float smallest = std::min({box.size.x, box.size.y, box.size.z});
  if (box.bevel > smallest * 0.5f)
    return p.Fail("bevel", fmt::format("at most half the smallest side, {}", smallest * 0.5f));
  out = BuildBox(box);
  // Passing the size alone leaves the bevel at 0, which gives the plain six-faced box. Segments do
  // not matter here, as BuildBox ignores them without a bevel.
  if (box.bevel > 0.0f) coarse = BuildBox({box.size});
  return true;
}

bool ReadLimb(JsonPlace& p, ShapeFaces& out, ShapeFaces& coarse) {
  LimbShape limb;
  if (!p.Vector("from", limb.from, true) || !p.Vector("to", limb.to, true) ||
      !p.Pair("radius", limb.radii, 0.0f, kMaxMetres, true) || !p.Int("sides", limb.sides, 3, kMaxSides) ||
      !p.Int("round", limb.round, 0, kMaxSteps)) {
    return false;
  }
  out = BuildLimb(limb);
  // Either cause is enough: a limb of 6 sides and round 1 keeps its sides and loses only its
  // rounded ends. Those ends reach beyond `from` and `to` by the radius, so the far form is
  // shorter.
  if (limb.round > 0 || limb.sides > kCoarseSides) {
    LimbShape flat = limb;
    flat.round = 0;
    flat.sides = CoarseSides(limb.sides);
    coarse = BuildLimb(flat);
  }
  return true;
}

bool ReadCylinder(JsonPlace& p, ShapeFaces& out, ShapeFaces& coarse) {
  CylinderShape cylinder;
  if (!p.Pair("radius", cylinder.radii, 0.0f, kMaxMetres, true) ||
      !p.Number("height", cylinder.height, 0.0f, kMaxMetres, true) || !p.Int("sides", cylinder.sides, 3, kMaxSides)) {
    return false;
  }
  out = BuildCylinder(cylinder);
  if (cylinder.sides > kCoarseSides) {
    CylinderShape fewer = cylinder;
    fewer.sides = CoarseSides(cylinder.sides);
    coarse = BuildCylinder(fewer);
  }
  return true;
}

bool ReadSphere(JsonPlace& p, ShapeFaces& out, ShapeFaces& coarse) {
  SphereShape sphere;
  if (!p.Number("radius", sphere.radius, 0.0f, kMaxMetres, true) || !p.Int("rings", sphere.rings, 2, kMaxSides) ||
      !p.Int("sides", sphere.sides, 3, kMaxSides)) {
    return false;
  }
  out = BuildSphere(sphere);
  // Rings and sides shrink separately, each with its own floor: 10 rings and 16 sides become 5 and
  // 8, while 4 rings and 8 sides become 4 and 6.
  if (sphere.rings > kCoarseRings || sphere.sides > kCoarseSides) {
    SphereShape fewer = sphere;
    fewer.rings = std::min(sphere.rings, std::max(kCoarseRings, sphere.rings / 2));
    fewer.sides = CoarseSides(sphere.sides);
    coarse = BuildSphere(fewer);
  }
  return true;
}

bool ReadExtrude(JsonPlace& p, ShapeFaces& out, ShapeFaces& coarse) {
  ExtrudeShape extrude;
  if (!p.Points("outline", extrude.outline, 3) || !p.Number("depth", extrude.depth, 0.0f, kMaxMetres, true) ||
      !p.Number("bevel", extrude.bevel, 0.0f, kMaxMetres)) {
    return false;
  }
  if (extrude.outline.size() > 256) return p.Fail("outline", "at most 256 points");
  // Only zero is refused; the sign tells the winding, and either winding is accepted.
  if (SignedArea2(extrude.outline) == 0.0f) return p.Fail("outline", "encloses no area");
  // The front and back bevels share the depth, so a depth of 0.1 leaves room for 0.05 each.
  if (extrude.bevel * 2.0f > extrude.depth) return p.Fail("bevel", "at most half the depth");
  out = BuildExtrude(extrude);
  // The outline keeps all its points in the far form; only the bevel goes.
  if (extrude.bevel > 0.0f) coarse = BuildExtrude({extrude.outline, extrude.depth, 0.0f});
  return true;
}

bool ReadLathe(JsonPlace& p, ShapeFaces& out, ShapeFaces& coarse) {
  LatheShape lathe;
  if (!p.Points("profile", lathe.profile, 2) || !p.Int("sides", lathe.sides, 3, kMaxSides)) return false;
  if (lathe.profile.size() > 64) return p.Fail("profile", "at most 64 points");
  for (size_t i = 0; i < lathe.profile.size(); ++i) {
    // Zero is allowed, since BuildLathe takes such a point as lying on the axis. The index goes
    // into the place, as in profile[2].
    if (lathe.profile[i].x < 0.0f) return p.Fail(fmt::format("profile[{}]", i), "a radius cannot be negative");
  }
  out = BuildLathe(lathe);
  if (lathe.sides > kCoarseSides) coarse = BuildLathe({lathe.profile, CoarseSides(lathe.sides)});
  return true;
}

struct ShapeKind {
  std::string_view name;
  std::vector<std::string_view> members;
  bool (*read)(JsonPlace&, ShapeFaces&, ShapeFaces&);
};

// A row's members must name everything its reader asks for, or Members reports a valid key as
// unknown. A new shape also has to be added to the list of names written out in ReadShape's error.
const ShapeKind kShapes[] = {
    {"box", {"size", "bevel", "segments"}, ReadBox},
    {"limb", {"from", "to", "radius", "sides", "round"}, ReadLimb},
    {"cylinder", {"radius", "height", "sides"}, ReadCylinder},
    {"sphere", {"radius", "rings", "sides"}, ReadSphere},
    {"extrude", {"outline", "depth", "bevel"}, ReadExtrude},
    {"lathe", {"profile", "sides"}, ReadLathe},
};

}  // namespace

bool ReadShape(JsonPlace& part, std::initializer_list<std::string_view> common, ShapeFaces& out, ShapeFaces* coarse) {
  ShapeFaces unused;
  std::string name;
  if (!part.String("shape", name, true)) return false;
  for (const ShapeKind& kind : kShapes) {
    if (kind.name != name) continue;
    // Members runs first, so a misspelt key is reported before the reader looks at values.
    // `unused` takes the far form when the caller wants none, which spares the readers a null
    // check.
    return part.Members(common, kind.members) && kind.read(part, out, coarse != nullptr ? *coarse : unused);
  }
  return part.Fail("shape", fmt::format("unknown shape \"{}\" (box, limb, cylinder, sphere, extrude, lathe)", name));
}

}  // namespace dusk
