// Building: the input is voxelised tile by tile into walkable layers, which the tile cache keeps so that it can
// rebuild a tile's polygons whenever an obstacle over it changes.

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <DetourTileCache.h>
#include <DetourTileCacheBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/navigation/NavMeshImpl.h"

namespace dusk {

// The library allocates these objects with its own allocator, so they have to go back through its
// matching free functions, not delete.
void DetourDelete::operator()(dtNavMesh* p) const { dtFreeNavMesh(p); }
void DetourDelete::operator()(dtNavMeshQuery* p) const { dtFreeNavMeshQuery(p); }
void DetourDelete::operator()(dtTileCache* p) const { dtFreeTileCache(p); }
// NavMesh::Build makes this and the next two helpers with plain new, so plain delete matches them;
// the derived types go through the base's virtual destructor.
void DetourDelete::operator()(dtTileCacheAlloc* p) const { delete p; }
void DetourDelete::operator()(dtTileCacheCompressor* p) const { delete p; }
void DetourDelete::operator()(dtTileCacheMeshProcess* p) const { delete p; }

namespace {

constexpr int kQueryNodes = 2048;        // Polygons one path search may visit.
constexpr float kSimplification = 1.3f;  // Voxels an outline may stray from the walkable edge.

// Layers are small and rebuilt often; they are kept as they are.
struct PlainCompressor final : dtTileCacheCompressor {
  // Data is copied unchanged, so the worst case is exactly the input's size; a smaller answer
  // would make Copy refuse the layer.
  int maxCompressedSize(const int bufferSize) override { return bufferSize; }
  dtStatus compress(const unsigned char* buffer, const int bufferSize, unsigned char* compressed,
                    const int maxCompressedSize, int* compressedSize) override {
    return Copy(buffer, bufferSize, compressed, maxCompressedSize, compressedSize);
  }
  dtStatus decompress(const unsigned char* compressed, const int compressedSize, unsigned char* buffer,
                      const int maxBufferSize, int* bufferSize) override {
    return Copy(compressed, compressedSize, buffer, maxBufferSize, bufferSize);
  }
  // Serves both directions. Input that does not fit is refused before a byte is written, and
  // `written` is then left as it was.
  static dtStatus Copy(const unsigned char* from, int size, unsigned char* to, int capacity, int* written) {
    if (size > capacity) return DT_FAILURE | DT_BUFFER_TOO_SMALL;
    std::memcpy(to, from, static_cast<size_t>(size));
    *written = size;
    return DT_SUCCESS;
  }
};

// Every polygon left after carving is walkable: the default query filter passes any non-zero flag.
struct WalkableFlags final : dtTileCacheMeshProcess {
  // The tile cache calls this for each tile it turns into polygons, at the first build and after
  // carving, so the flags are set anew every time.
  void process(dtNavMeshCreateParams* params, unsigned char* polyAreas, unsigned short* polyFlags) override {
    for (int i = 0; i < params->polyCount; ++i) polyFlags[i] = polyAreas[i] == DT_TILECACHE_NULL_AREA ? 0 : 1;
  }
};

// Lets RecastPtr release the grids through the library when Fail throws halfway through a tile.
struct RecastDelete {
  void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
  void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
  void operator()(rcHeightfieldLayerSet* p) const { rcFreeHeightfieldLayerSet(p); }
};
template <typename T>
using RecastPtr = std::unique_ptr<T, RecastDelete>;

// A plain handle that frees nothing itself, so the vector may copy it; NavMesh::Build must free
// whatever the tile cache has not taken.
struct Layer {
  unsigned char* data = nullptr;  // Owned until the tile cache takes it.
  int size = 0;
};

// Does not return, so callers rely on it to end the function.
void Fail(const std::string& what) { throw std::runtime_error("navigation mesh: " + what); }

// Runs before anything is allocated; the later steps index the arrays and divide by the voxel
// sizes without checking again.
void Check(const NavMeshInput& input, const NavMeshSettings& s) {
  if (input.indices.size() != input.walkable.size() * 3) Fail("indices and walkable flags disagree");
  for (uint32_t index : input.indices) {
    if (index >= input.vertices.size()) Fail("index " + std::to_string(index) + " past the vertices");
  }
  // Written as a negated list of what must hold, so a NaN setting fails too: each comparison with
  // NaN is false.
  if (!(s.cellSize > 0.0f && s.cellHeight > 0.0f && s.agentHeight > 0.0f && s.agentRadius >= 0.0f &&
        s.maxClimb >= 0.0f && s.maxSlope >= 0.0f && s.maxSlope < 90.0f)) {
    Fail("settings out of range");
  }
  // Must match borderSize in TileRasteriser. By default 0.4 / 0.15 rounds up to 3 voxels, plus 3
  // gives 6.
  const int border = static_cast<int>(std::ceil(s.agentRadius / s.cellSize)) + 3;
  // The padded grid may be at most 255 voxels across, which keeps the layer sizes that
  // TileRasteriser::Build stores in unsigned chars in range. The default is 48 + 2 * 6 = 60.
  if (s.tileCells < 8 || s.tileCells + 2 * border > 255) Fail("tile size out of range");
  if (s.maxObstacles < 1) Fail("no room for obstacles");
}

// Area of each triangle: walkable only when flagged so and no steeper than the slope limit.
std::vector<unsigned char> TriangleAreas(const NavMeshInput& input, float maxSlope) {
  // The y of a unit normal is the cosine of the slope, so a 45 degree limit asks for more than
  // about 0.707. Triangles facing down have a negative y and fail as well.
  const float minUp = std::cos(maxSlope * kDegToRad);
  std::vector<unsigned char> areas(input.TriangleCount(), RC_NULL_AREA);
  for (size_t t = 0; t < areas.size(); ++t) {
    const Vec3 a = input.vertices[input.indices[t * 3]];
    const Vec3 n =
        Normalize(Cross(input.vertices[input.indices[t * 3 + 1]] - a, input.vertices[input.indices[t * 3 + 2]] - a));
    // Rejected triangles keep their place with the null area, because they are still rasterised
    // and must block agents.
    if (input.walkable[t] != 0 && n.y > minUp) areas[t] = RC_WALKABLE_AREA;
  }
  return areas;
}

// Turns the settings into voxel counts and classifies the triangles once, then serves every tile
// from them. It holds the input by reference, so the input must outlive it.
class TileRasteriser {
 public:
  TileRasteriser(const NavMeshInput& input, const NavMeshSettings& s, Vec3 lo, Vec3 hi)
      : input_(input), areas_(TriangleAreas(input, s.maxSlope)), lo_(lo), hi_(hi) {
    cfg_.cs = s.cellSize;
    cfg_.ch = s.cellHeight;
    cfg_.walkableSlopeAngle = s.maxSlope;
    // Rounding goes against the agent: height and radius up, climb down. By default that gives 18
    // voxels of headroom, 4 of climb and 3 of radius, so the grid does not allow more than the
    // settings do.
    cfg_.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / s.cellHeight));
    cfg_.walkableClimb = static_cast<int>(std::floor(s.maxClimb / s.cellHeight));
    cfg_.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / s.cellSize));
    cfg_.tileSize = s.tileCells;
    // Each tile also sees a rim of its neighbours' geometry. Without it, erosion and the ledge
    // filter would treat the tile's cut sides wrongly and neighbouring tiles would not meet.
    cfg_.borderSize = cfg_.walkableRadius + 3;
    cfg_.width = cfg_.tileSize + cfg_.borderSize * 2;
    cfg_.height = cfg_.width;
  }

  /// Appends the walkable layers of tile (tx, ty) as tile cache data.
  void Build(int tx, int ty, PlainCompressor& compressor, std::vector<Layer>& out) {
    const float tileWidth = static_cast<float>(cfg_.tileSize) * cfg_.cs;
    const float pad = static_cast<float>(cfg_.borderSize) * cfg_.cs;
    // With the defaults a tile is 7.2 m wide and the pad 0.9 m, so tile 1 covers lo.x + 7.2 to
    // lo.x + 14.4 and is rasterised from lo.x + 6.3 to lo.x + 15.3.
    const float bmin[3] = {lo_.x + static_cast<float>(tx) * tileWidth - pad, lo_.y,
                           lo_.z + static_cast<float>(ty) * tileWidth - pad};
    const float bmax[3] = {lo_.x + static_cast<float>(tx + 1) * tileWidth + pad, hi_.y,
                           lo_.z + static_cast<float>(ty + 1) * tileWidth + pad};

    RecastPtr<rcHeightfield> solid(rcAllocHeightfield());
    if (!solid || !rcCreateHeightfield(&context_, *solid, cfg_.width, cfg_.height, bmin, bmax, cfg_.cs, cfg_.ch)) {
      Fail("out of memory for a heightfield");
    }
    for (size_t t = 0; t < areas_.size(); ++t) {
      const Vec3& a = input_.vertices[input_.indices[t * 3]];
      const Vec3& b = input_.vertices[input_.indices[t * 3 + 1]];
      const Vec3& c = input_.vertices[input_.indices[t * 3 + 2]];
      // Only x and z are compared, since each tile spans the input's full height.
      if (std::max({a.x, b.x, c.x}) < bmin[0] || std::min({a.x, b.x, c.x}) > bmax[0] ||
          std::max({a.z, b.z, c.z}) < bmin[2] || std::min({a.z, b.z, c.z}) > bmax[2]) {
        continue;
      }
      // Where spans merge with tops no further apart than the climb, the walkable area wins over
      // the null one.
      if (!rcRasterizeTriangle(&context_, &a.x, &b.x, &c.x, areas_[t], *solid, cfg_.walkableClimb)) {
        Fail("rasterising failed");
      }
    }
    // The order matters: this filter can make low steps walkable again, while the next two only
    // take walkable spans away. Run later, it could undo their work.
    rcFilterLowHangingWalkableObstacles(&context_, cfg_.walkableClimb, *solid);
    rcFilterLedgeSpans(&context_, cfg_.walkableHeight, cfg_.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&context_, cfg_.walkableHeight, *solid);

    RecastPtr<rcCompactHeightfield> compact(rcAllocCompactHeightfield());
    if (!compact || !rcBuildCompactHeightfield(&context_, cfg_.walkableHeight, cfg_.walkableClimb, *solid, *compact)) {
      Fail("compacting the heightfield failed");
    }
    // Must come before the erosion, so that the agent radius is also kept clear of the floors
    // cleared here.
    for (const NavSolid& s : input_.solids) MarkSolid(s, *compact);
    if (!rcErodeWalkableArea(&context_, cfg_.walkableRadius, *compact)) Fail("eroding the heightfield failed");
    RecastPtr<rcHeightfieldLayerSet> layers(rcAllocHeightfieldLayerSet());
    // Floors above one another become separate layers, and the border is trimmed off again. A tile
    // without walkable floor may add none.
    if (!layers || !rcBuildHeightfieldLayers(&context_, *compact, cfg_.borderSize, cfg_.walkableHeight, *layers)) {
      Fail("splitting into layers failed");
    }
    for (int i = 0; i < layers->nlayers; ++i) {
      const rcHeightfieldLayer& layer = layers->layers[i];
      dtTileCacheLayerHeader header{};
      // The tile cache checks magic and version when the layer is added, and refuses a second
      // layer with the same tx, ty and tlayer.
      header.magic = DT_TILECACHE_MAGIC;
      header.version = DT_TILECACHE_VERSION;
      header.tx = tx;
      header.ty = ty;
      header.tlayer = i;
      std::memcpy(header.bmin, layer.bmin, sizeof header.bmin);
      std::memcpy(header.bmax, layer.bmax, sizeof header.bmax);
      header.width = static_cast<unsigned char>(layer.width);
      header.height = static_cast<unsigned char>(layer.height);
      header.minx = static_cast<unsigned char>(layer.minx);
      header.maxx = static_cast<unsigned char>(layer.maxx);
      header.miny = static_cast<unsigned char>(layer.miny);
      header.maxy = static_cast<unsigned char>(layer.maxy);
      header.hmin = static_cast<unsigned short>(layer.hmin);
      header.hmax = static_cast<unsigned short>(layer.hmax);
      Layer built;
      // Allocates `data` with the library's allocator, which is why the layers are released with
      // dtFree.
      if (dtStatusFailed(dtBuildTileCacheLayer(&compressor, &header, layer.heights, layer.areas, layer.cons,
                                               &built.data, &built.size))) {
        Fail("packing a layer failed");
      }
      out.push_back(built);
    }
  }

 private:
  // Clears floors from the solid's bottom up to a climb below its top, so that its own top stays walkable. Solids
  // off this tile mark nothing.
  void MarkSolid(const NavSolid& s, rcCompactHeightfield& compact) {
    // With the default climb of 0.4 m, a box from 0 to 1 m clears floors up to 0.6 m and keeps its
    // top at 1 m.
    const float floorTop = s.top - static_cast<float>(cfg_.walkableClimb) * cfg_.ch;
    // A solid lower than the climb has no such range: with its top at 0.3 m the limit would be
    // -0.1 m.
    if (floorTop < s.bottom) return;
    float corners[12];
    for (int i = 0; i < 4; ++i) {
      corners[i * 3] = s.footprint[i].x;
      corners[i * 3 + 1] = s.bottom;
      // The footprint is a ground plane Vec2, so its y is the world's z.
      corners[i * 3 + 2] = s.footprint[i].y;
    }
    // Starts one voxel below the bottom, so a floor level with it is still caught when voxelising
    // rounds it down.
    rcMarkConvexPolyArea(&context_, corners, 4, s.bottom - cfg_.ch, floorTop, RC_NULL_AREA, compact);
  }

  const NavMeshInput& input_;
  std::vector<unsigned char> areas_;
  Vec3 lo_, hi_;
  rcConfig cfg_{};
  // False switches off the library's logging and timers.
  rcContext context_{false};
};

// Smallest number of bits whose power of two is at least v: 5 gives 3, while 0 and 1 give 0. v
// must not exceed 2^31.
unsigned NextPow2Log(unsigned v) {
  unsigned bits = 0;
  while ((1u << bits) < v) ++bits;
  return bits;
}

}  // namespace

std::unique_ptr<NavMesh> NavMesh::Build(const NavMeshInput& input, const NavMeshSettings& settings) {
  Check(input, settings);
  const Bounds bounds = input.ComputeBounds();
  const Vec3 lo = bounds.Min(), hi = bounds.Max();
  const float tileWidth = static_cast<float>(settings.tileCells) * settings.cellSize;
  // A 20 m wide input needs 20 / 7.2, rounded up to 3 tiles. At least one tile is kept, so empty
  // input with zero-sized bounds still builds.
  const int tilesX = std::max(1, CeilToInt((hi.x - lo.x) / tileWidth));
  const int tilesZ = std::max(1, CeilToInt((hi.z - lo.z) / tileWidth));

  auto impl = std::make_unique<Impl>();
  impl->settings = settings;
  // The tile cache only borrows these three helpers, so Impl owns them for as long as the cache
  // lives.
  impl->alloc.reset(new dtTileCacheAlloc);
  impl->compressor.reset(new PlainCompressor);
  impl->meshProcess.reset(new WalkableFlags);

  std::vector<Layer> layers;
  try {
    TileRasteriser rasteriser(input, settings, lo, hi);
    for (int ty = 0; ty < tilesZ; ++ty) {
      for (int tx = 0; tx < tilesX; ++tx) {
        rasteriser.Build(tx, ty, static_cast<PlainCompressor&>(*impl->compressor), layers);
      }
    }
  } catch (...) {
    // The layers are raw pointers that no destructor frees, so those already built are released
    // before the error goes on.
    for (Layer& layer : layers) dtFree(layer.data);
    throw;
  }

  // Tile and polygon ids share 22 bits; the rest tell apart rebuilt tiles.
  const unsigned tileBits = std::min(NextPow2Log(static_cast<unsigned>(std::max<size_t>(layers.size(), 1))), 14u);
  dtNavMeshParams meshParams{};
  std::memcpy(meshParams.orig, &lo.x, sizeof meshParams.orig);
  meshParams.tileWidth = tileWidth;
  meshParams.tileHeight = tileWidth;
  meshParams.maxTiles = 1 << tileBits;
  meshParams.maxPolys = 1 << (22 - tileBits);

  dtTileCacheParams cacheParams{};
  // Origin and tile size must agree with the mesh's, or a tile's tx and ty would mean different
  // places in the two.
  std::memcpy(cacheParams.orig, &lo.x, sizeof cacheParams.orig);
  cacheParams.cs = settings.cellSize;
  cacheParams.ch = settings.cellHeight;
  cacheParams.width = settings.tileCells;
  cacheParams.height = settings.tileCells;
  // These three are in metres, unlike the voxel counts in TileRasteriser.
  cacheParams.walkableHeight = settings.agentHeight;
  cacheParams.walkableRadius = settings.agentRadius;
  cacheParams.walkableClimb = settings.maxClimb;
  cacheParams.maxSimplificationError = kSimplification;
  cacheParams.maxTiles = meshParams.maxTiles;
  cacheParams.maxObstacles = settings.maxObstacles;

  impl->mesh.reset(dtAllocNavMesh());
  impl->tileCache.reset(dtAllocTileCache());
  impl->query.reset(dtAllocNavMeshQuery());
  // Each step runs only if those before it succeeded, so no null object is initialised and the
  // query is attached to a mesh that is ready.
  bool ready = impl->mesh && impl->tileCache && impl->query && dtStatusSucceed(impl->mesh->init(&meshParams)) &&
               dtStatusSucceed(impl->tileCache->init(&cacheParams, impl->alloc.get(), impl->compressor.get(),
                                                     impl->meshProcess.get())) &&
               dtStatusSucceed(impl->query->init(impl->mesh.get(), kQueryNodes));
  size_t added = 0;
  while (ready && added < layers.size()) {
    // On success the flag hands the data to the cache. This only stores the layer; its polygons
    // are made further down.
    ready = dtStatusSucceed(
        impl->tileCache->addTile(layers[added].data, layers[added].size, DT_COMPRESSEDTILE_FREE_DATA, nullptr));
    if (ready) ++added;
  }
  // If adding layer 3 of 10 fails, the cache owns 0 to 2 and this frees 3 to 9. After full success
  // it does nothing.
  for (size_t i = added; i < layers.size(); ++i) dtFree(layers[i].data);
  if (!ready) Fail("setting up the tile cache failed");

  for (int ty = 0; ty < tilesZ; ++ty) {
    for (int tx = 0; tx < tilesX; ++tx) {
      // Builds every layer stored at this tile; a place with no layers succeeds with nothing to
      // do.
      if (dtStatusFailed(impl->tileCache->buildNavMeshTilesAt(tx, ty, impl->mesh.get())))
        Fail("building a tile failed");
    }
  }
  // The constructor is private, so std::make_unique could not call it.
  return std::unique_ptr<NavMesh>(new NavMesh(std::move(impl)));
}

NavMesh::NavMesh(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
// Defined here because destroying impl_ needs the complete Impl, which the public header only
// declares.
NavMesh::~NavMesh() = default;

}  // namespace dusk
