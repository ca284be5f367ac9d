#pragma once
// Simple meshes built in code: boxes, planes and quads for previews, sprites, tests and stand-ins.

#include "engine/assets/MeshData.h"

namespace dusk {

/// A box centred on the origin with flat faces, one sub-mesh.
MeshData MakeBox(Vec3 size, Color color = {});
/// A square on the ground (facing +Y) centred on the origin, divided into cells so vertex lighting has room.
MeshData MakePlane(float size, Color color = {}, int cells = 1);
/// A UV sphere centred on the origin: `segments` around, `rings` from pole to pole.
MeshData MakeSphere(float radius, Color color = {}, int segments = 16, int rings = 8);
/// A rectangle facing -Z (toward a camera looking along +Z), centred on the origin; uv 0..1 from its bottom left.
MeshData MakeQuad(Vec2 size, Color color = {});

}  // namespace dusk
