/*
 * Records a layout of meshes and placements once, in the constructor, and replays it through
 * Submit with one shared material list. A fixed random seed gives the same street each time, so
 * pictures and timings can be compared. Ground, road and buildings pass through one lambda that
 * either places them singly or collects them for a merged mesh. The scene owns its meshes and
 * submits bare pointers, so it must outlive the drawing of what it submitted.
 */
#pragma once
// A dusk street built from boxes: a lane between buildings, cover, cars, a tower at its end and a crowd of stand-in
// zombies. What the pictures and the frame-time measurement draw.

#include <memory>
#include <vector>

#include "engine/math/Random.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/StaticBatch.h"

namespace dusk::test {

struct StreetOptions {
  int zombies = 20;
  int headSegments = 24;     ///< Around each zombie's head, with 2 rings less than half as many.
  bool batchStreet = false;  ///< Ground, road and buildings merged into one mesh.
};

class StreetScene {
 public:
  explicit StreetScene(StreetOptions options = {}) {
    const int zombies = options.zombies;
    lit_.push_back(std::make_shared<Material>());
    Random random(7);
    std::vector<MeshData> street;
    std::vector<BatchPart> parts;
    // Unbatched, a piece is placed at once with its own shadow mode. Batched, it waits in street
    // and parts and the mode is not kept: the merged mesh is placed as a whole with the default,
    // On.
    auto piece = [&](MeshData data, Vec3 at, ShadowMode shadows = ShadowMode::On) {
      if (!options.batchStreet) return Place(Add(data), at, shadows);
      street.push_back(std::move(data));
      // The mesh pointer stays null until street has stopped growing, since a reallocation would
      // move the MeshData it points at.
      parts.push_back({nullptr, TRS(at, kIdentity, kOne3), {lit_[0]}});
    };
    piece(MakePlane(160.0f, {0.22f, 0.2f, 0.19f, 1}, 8), {0, 0, 40}, ShadowMode::Off);
    piece(MakeBox({10.0f, 0.02f, 160.0f}, {0.1f, 0.1f, 0.11f, 1}), {0, 0.01f, 40}, ShadowMode::Off);
    const Color walls[] = {
        {0.55f, 0.42f, 0.36f, 1}, {0.42f, 0.43f, 0.47f, 1}, {0.6f, 0.52f, 0.42f, 1}, {0.35f, 0.38f, 0.36f, 1}};
    for (int side : {-1, 1}) {
      float z = -4.0f;
      for (int i = 0; i < 9; ++i) {
        // The braces fix the order of the three draws, which the arguments of a function call
        // would not; the layout of the whole street depends on that order.
        const Vec3 size{random.Range(6.0f, 9.0f), random.Range(6.0f, 16.0f), random.Range(7.0f, 11.0f)};
        // Adding half the width puts the inner wall 8.5 from the middle whatever the size. The
        // shop front, 0.3 deep at 8.4, spans 8.25 to 8.55 and so stands out from it.
        piece(MakeBox(size, walls[random.Range(0, 4)]),
              {static_cast<float>(side) * (8.5f + size.x * 0.5f), size.y * 0.5f, z + size.z * 0.5f});
        // A darker band of shop fronts along the bottom.
        piece(MakeBox({0.3f, 2.6f, size.z * 0.8f}, {0.2f, 0.16f, 0.15f, 1}),
              {static_cast<float>(side) * 8.4f, 1.3f, z + size.z * 0.5f});
        z += size.z + random.Range(0.5f, 2.0f);
      }
    }
    if (options.batchStreet) {
      for (size_t i = 0; i < parts.size(); ++i) parts[i].mesh = &street[i];
      const StaticBatch batch = BuildStaticBatch(parts);
      // The parts share one material and are merged in world space, so the result fits the single
      // entry of lit_ and sits at the origin.
      Place(Add(batch.mesh), kZero3);
    }
    // Cover across the lowest part of the view, cars and crates down the lane.
    const Mesh* barrier = Add(MakeBox({4.0f, 1.1f, 0.6f}, {0.62f, 0.55f, 0.3f, 1}));
    Place(barrier, {-2.2f, 0.55f, 2.5f});
    Place(barrier, {2.6f, 0.55f, 3.0f});
    const Mesh* carBody = Add(MakeBox({2.0f, 0.9f, 4.4f}, {0.55f, 0.15f, 0.12f, 1}));
    const Mesh* carTop = Add(MakeBox({1.7f, 0.7f, 2.2f}, {0.22f, 0.24f, 0.3f, 1}));
    const Mesh* crate = Add(MakeBox(Vec3(1.2f), {0.5f, 0.36f, 0.22f, 1}));
    for (int i = 0; i < 3; ++i) {
      const Vec3 at{i % 2 == 0 ? -3.2f : 3.4f, 0.0f, 14.0f + static_cast<float>(i) * 13.0f};
      Place(carBody, at + Vec3(0, 0.75f, 0), ShadowMode::On, Euler(0, random.Range(-20.0f, 20.0f), 0));
      Place(carTop, at + Vec3(0, 1.55f, -0.2f), ShadowMode::On);
      Place(crate, at + Vec3(at.x < 0 ? 2.0f : -2.0f, 0.6f, 2.5f), ShadowMode::On, Euler(0, 25.0f, 0));
    }
    // A water tower at the lane's end.
    const Mesh* tank = Add(MakeSphere(4.0f, {0.5f, 0.47f, 0.45f, 1}, 20, 10));
    const Mesh* leg = Add(MakeBox({0.5f, 14.0f, 0.5f}, {0.3f, 0.27f, 0.27f, 1}));
    for (Vec3 offset : {Vec3(-2.5f, 7, -2.5f), Vec3(2.5f, 7, -2.5f), Vec3(-2.5f, 7, 2.5f), Vec3(2.5f, 7, 2.5f)}) {
      Place(leg, Vec3(0, 0, 78) + offset);
    }
    Place(tank, {0, 17, 78});
    // Zombies: green bodies with big heads, spread along the lane.
    const Mesh* body = Add(MakeBox({0.7f, 1.2f, 0.4f}, {0.3f, 0.34f, 0.42f, 1}));
    // 24 segments give 24 / 2 - 2 = 10 rings; at 12 segments or fewer the floor of 4 rings
    // applies.
    const Mesh* head =
        Add(MakeSphere(0.32f, {0.45f, 0.7f, 0.3f, 1}, options.headSegments, std::max(options.headSegments / 2 - 2, 4)));
    for (int i = 0; i < zombies; ++i) {
      const Vec3 at{random.Range(-4.5f, 4.5f), 0.0f, random.Range(8.0f, 34.0f)};
      const Quat facing = Euler(0, 180.0f + random.Range(-30.0f, 30.0f), 0);
      Place(body, at + Vec3(0, 1.0f, 0), ShadowMode::On, facing);
      Place(head, at + Vec3(0, 1.85f, 0), ShadowMode::On, facing);
    }
  }

  void Submit(RenderWorld& world) const {
    for (const Placed& p : placed_) {
      world.Submit({.mesh = p.mesh, .materials = lit_, .matrix = p.matrix, .shadows = p.shadows});
    }
  }

  static void AimBattleCamera(CameraView& camera) {
    camera.position = {0.0f, 2.1f, -3.0f};
    camera.rotation = Euler(6.0f, 0.0f, 0.0f);
    camera.fieldOfView = 60.0f;
    camera.farClip = 150.0f;
    camera.fitsShadows = true;
  }

  // Counts placements, not distinct meshes: the barrier is one mesh placed twice and counts as
  // two.
  size_t MeshCount() const { return placed_.size(); }
  size_t TriangleCount() const {
    size_t n = 0;
    for (const Placed& p : placed_) n += p.mesh->TriangleCount();
    return n;
  }

 private:
  struct Placed {
    const Mesh* mesh;
    Mat4 matrix;
    ShadowMode shadows;
  };

  // Each mesh is its own heap object, so the returned pointer survives the growth of meshes_.
  const Mesh* Add(const MeshData& data) {
    meshes_.push_back(std::make_unique<Mesh>(data));
    return meshes_.back().get();
  }
  void Place(const Mesh* mesh, Vec3 at, ShadowMode shadows = ShadowMode::On, Quat rotation = kIdentity) {
    placed_.push_back({mesh, TRS(at, rotation, kOne3), shadows});
  }

  std::vector<std::unique_ptr<Mesh>> meshes_;
  std::vector<Placed> placed_;
  std::vector<std::shared_ptr<const Material>> lit_;
};

}  // namespace dusk::test
