/*
 * Turns ground triangles into a Detour navigation mesh and answers position, ray and path queries
 * on it. Build checks its input, takes the tile from BuildTile or from the cached bytes, starts a
 * mesh, query and crowd, and swaps them into the single NavState once all three have started, so a
 * failed build leaves the previous mesh in use. Point queries snap positions to polygons through
 * Nearest, and path queries then search between those polygons with PolyWay. Build and Clear raise
 * the revision and call NavMeshAgent::RejoinAll after the state has changed.
 */
#include "engine/nav/NavMesh.h"

#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshData.h"
#include "engine/scene3d/Mesh.h"
#include "engine/scene3d/MeshFilter.h"

#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

namespace eng {
namespace {

// The crowd walks every slot of its agent table several times a step, used or not: room for every unit
// of a battle (both sides, their summons) without hundreds of empty slots to pass over. Only agents that
// avoid take a slot (the others walk on their own) and the crowd steps only while one does.
constexpr int kMaxAgents = 128;
// The size of the query's node pool. A search that runs out of nodes still gives the way to the
// best polygon it reached, so a far target can come out as partial although it is connected.
constexpr int kMaxSearchNodes = 4096;
// Longer ways are cut to their first 512 polygons; the last one is then not the target's, which
// reports them as partial.
constexpr int kMaxPathPolys = 512;

// Recast and Detour objects must go back to the free function matching their allocator; the
// pointer type picks the overload.
struct HeightfieldDeleter {
    void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
    void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
    void operator()(rcContourSet* p) const { rcFreeContourSet(p); }
    void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); }
    void operator()(rcPolyMeshDetail* p) const { rcFreePolyMeshDetail(p); }
    void operator()(dtNavMesh* p) const { dtFreeNavMesh(p); }
    void operator()(dtNavMeshQuery* p) const { dtFreeNavMeshQuery(p); }
    void operator()(dtCrowd* p) const { dtFreeCrowd(p); }
};
template <class T>
using Owned = std::unique_ptr<T, HeightfieldDeleter>;

// Between calls, crowd, query and mesh are either all set or all null: Build replaces the three
// together and Clear drops them together.
struct NavState {
    // The crowd refers to the mesh: it goes first.
    Owned<dtCrowd> crowd;
    // Holds the working nodes of a search, so one search at a time can use it.
    Owned<dtNavMeshQuery> query;
    Owned<dtNavMesh> mesh;
    NavMeshBuildSettings settings;
    float extents[3] = {2.0f, 4.0f, 2.0f};
    // The last ground that built and its Detour tile: loading the same scene again (every attempt of a stage)
    // reuses the tile instead of running Recast over identical triangles.
    std::vector<Vector3> tileVertices;
    std::vector<int> tileIndices;
    NavMeshBuildSettings tileSettings;
    // Empty means that nothing is cached, which makes Build run Recast.
    std::vector<unsigned char> tile;
};

NavState& N() {
    static NavState state;
    return state;
}

bool Finite(const Vector3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// Must pass before BuildTile, which divides by both cell sizes. The finite test is needed beside
// the sign test because NaN < 0 is false.
bool SettingsSound(const NavMeshBuildSettings& s) {
    const float values[] = {s.agentRadius, s.agentHeight, s.agentClimb,
                            s.agentSlope,  s.cellSize,    s.cellHeight};
    for (float value : values) {
        if (!std::isfinite(value) || value < 0.0f) {
            return false;
        }
    }
    return s.cellSize > 0.0f && s.cellHeight > 0.0f && s.agentHeight > 0.0f && s.agentSlope < 90.0f;
}

// Gives 0 without a mesh, on a failed search, and also when the search succeeds but no polygon
// touches the box of half sizes `extents` around the point. Read `nearest` only when the result is
// not 0.
dtPolyRef Nearest(const Vector3& point, const float* extents, float* nearest) {
    dtPolyRef ref = 0;
    if (!N().query || dtStatusFailed(N().query->findNearestPoly(&point.x, extents, &NavMeshData::Filter(),
                                                                &ref, nearest))) {
        return 0;
    }
    return ref;
}

// Exact comparison: a vertex moved by the smallest step, or the same triangles in another order,
// counts as new ground. A field added to the settings that affects the tile must be compared here
// too, or a stale tile would be reused.
bool SameGround(const NavState& state, const std::vector<Vector3>& vertices, const std::vector<int>& indices,
                const NavMeshBuildSettings& s) {
    const NavMeshBuildSettings& t = state.tileSettings;
    return state.tileIndices == indices &&
           std::equal(
               vertices.begin(), vertices.end(), state.tileVertices.begin(), state.tileVertices.end(),
               [](const Vector3& a, const Vector3& b) { return a.x == b.x && a.y == b.y && a.z == b.z; }) &&
           t.agentRadius == s.agentRadius && t.agentHeight == s.agentHeight && t.agentClimb == s.agentClimb &&
           t.agentSlope == s.agentSlope && t.cellSize == s.cellSize && t.cellHeight == s.cellHeight;
}

// Runs Recast over checked ground and leaves the Detour tile's bytes.
bool BuildTile(const std::vector<Vector3>& vertices, const std::vector<int>& indices,
               const NavMeshBuildSettings& settings, std::vector<unsigned char>& tile) {
    rcConfig cfg{};
    cfg.cs = settings.cellSize;
    cfg.ch = settings.cellHeight;
    cfg.walkableSlopeAngle = settings.agentSlope;
    // Sizes become whole cells, rounded against the agent so that it is not let through where it
    // does not fit. With cells of 0.3, a height of 2 gives 7, a climb of 0.4 gives 1 and a radius
    // of 0.5 gives 2.
    cfg.walkableHeight = static_cast<int>(std::ceil(settings.agentHeight / cfg.ch));
    cfg.walkableClimb = static_cast<int>(std::floor(settings.agentClimb / cfg.ch));
    cfg.walkableRadius = static_cast<int>(std::ceil(settings.agentRadius / cfg.cs));
    cfg.maxEdgeLen = static_cast<int>(12.0f / cfg.cs);
    cfg.maxSimplificationError = 1.3f;
    // Region areas count cells: isolated regions under 8 are dropped, and those under 400 are
    // merged into a neighbour where possible.
    cfg.minRegionArea = 8;
    cfg.mergeRegionArea = 20 * 20;
    // Detour polygons hold at most 6 vertices, so a larger value could not become a tile.
    cfg.maxVertsPerPoly = 6;
    cfg.detailSampleDist = cfg.cs * 6.0f;
    cfg.detailSampleMaxError = cfg.ch;
    // Reads the vectors as one run of floats, which relies on Vector3 being three packed floats.
    // There is a first vertex because Build has found every index of a non-empty list in range.
    const float* verts = &vertices.front().x;
    const int vertexCount = static_cast<int>(vertices.size());
    const int triangleCount = static_cast<int>(indices.size() / 3);
    rcCalcBounds(verts, vertexCount, cfg.bmin, cfg.bmax);
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);
    // Widened before multiplying, since the product of two ints could overflow. A ground of 1024
    // by 1024 with cells of 0.25 gives 4096 by 4096 and just passes.
    if (static_cast<long long>(cfg.width) * cfg.height > 4096LL * 4096LL) {
        Log::Error("NavMesh: the ground is too large for cells of {}", cfg.cs);
        return false;
    }

    rcContext context(false);
    Owned<rcHeightfield> solid(rcAllocHeightfield());
    Owned<rcCompactHeightfield> compact(rcAllocCompactHeightfield());
    Owned<rcContourSet> contours(rcAllocContourSet());
    Owned<rcPolyMesh> polys(rcAllocPolyMesh());
    Owned<rcPolyMeshDetail> detail(rcAllocPolyMeshDetail());
    // Zero is Recast's unwalkable area; the marking below changes just the triangles that are flat
    // enough, so the rest must start at 0.
    std::vector<unsigned char> areas(static_cast<std::size_t>(triangleCount), 0);
    bool built =
        solid && compact && contours && polys && detail &&
        rcCreateHeightfield(&context, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch);
    if (built) {
        // The slope test uses the triangle's normal, which has to point up. Winding therefore
        // matters: a floor with its corners in reverse order is not walkable.
        rcMarkWalkableTriangles(&context, cfg.walkableSlopeAngle, verts, vertexCount, indices.data(),
                                triangleCount, areas.data());
        built = rcRasterizeTriangles(&context, verts, vertexCount, indices.data(), areas.data(),
                                     triangleCount, *solid, cfg.walkableClimb);
    }
    if (built) {
        // This filter goes first because it can make low obstacles walkable; the ledge and
        // headroom filters after it must be able to take that back.
        rcFilterLowHangingWalkableObstacles(&context, cfg.walkableClimb, *solid);
        rcFilterLedgeSpans(&context, cfg.walkableHeight, cfg.walkableClimb, *solid);
        rcFilterWalkableLowHeightSpans(&context, cfg.walkableHeight, *solid);
        // Each step reads what the one before it made, and the chain stops at the first failure.
        // Erosion precedes the regions so that polygons stay an agent's radius from walls and
        // edges, and the region step needs the distance field.
        built =
            rcBuildCompactHeightfield(&context, cfg.walkableHeight, cfg.walkableClimb, *solid, *compact) &&
            rcErodeWalkableArea(&context, cfg.walkableRadius, *compact) &&
            rcBuildDistanceField(&context, *compact) &&
            rcBuildRegions(&context, *compact, 0, cfg.minRegionArea, cfg.mergeRegionArea) &&
            rcBuildContours(&context, *compact, cfg.maxSimplificationError, cfg.maxEdgeLen, *contours) &&
            rcBuildPolyMesh(&context, *contours, cfg.maxVertsPerPoly, *polys) &&
            rcBuildPolyMeshDetail(&context, *polys, *compact, cfg.detailSampleDist, cfg.detailSampleMaxError,
                                  *detail);
    }
    // A build can succeed and still leave no polygons, for instance when every slope is too steep.
    // The order of the test matters too, as polys may be null when `built` is false.
    if (!built || polys->npolys == 0) {
        Log::Error("NavMesh: nothing walkable in {} triangles", triangleCount);
        return false;
    }
    // Recast leaves the flags at 0, and the default query filter passes only polygons with some
    // flag set. Without this loop every query would find nothing.
    for (int i = 0; i < polys->npolys; ++i) {
        polys->flags[i] = polys->areas[i] == RC_WALKABLE_AREA ? 1 : 0;
    }

    dtNavMeshCreateParams params{};
    params.verts = polys->verts;
    params.vertCount = polys->nverts;
    params.polys = polys->polys;
    params.polyAreas = polys->areas;
    params.polyFlags = polys->flags;
    params.polyCount = polys->npolys;
    params.nvp = polys->nvp;
    params.detailMeshes = detail->meshes;
    params.detailVerts = detail->verts;
    params.detailVertsCount = detail->nverts;
    params.detailTris = detail->tris;
    params.detailTriCount = detail->ntris;
    // World units here, unlike the cell counts in cfg.
    params.walkableHeight = settings.agentHeight;
    params.walkableRadius = settings.agentRadius;
    params.walkableClimb = settings.agentClimb;
    rcVcopy(params.bmin, polys->bmin);
    rcVcopy(params.bmax, polys->bmax);
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    params.buildBvTree = true;
    unsigned char* data = nullptr;
    int dataSize = 0;
    if (!dtCreateNavMeshData(&params, &data, &dataSize)) {
        Log::Error("NavMesh: the mesh has too many vertices for one tile");
        return false;
    }
    tile.assign(data, data + dataSize);
    dtFree(data);
    return true;
}

}  // namespace

dtNavMesh* NavMeshData::Mesh() {
    return N().mesh.get();
}
dtNavMeshQuery* NavMeshData::Query() {
    return N().query.get();
}
dtCrowd* NavMeshData::Crowd() {
    return N().crowd.get();
}
const float* NavMeshData::SearchExtents() {
    return N().extents;
}
std::uint32_t NavMeshData::NearestPoly(const Vector3& point, float* nearest) {
    return Finite(point) ? Nearest(point, SearchExtents(), nearest) : 0;
}

namespace {
// Clear raises it too and nothing sets it back, so a point remembered from an earlier mesh does
// not match a later one.
std::uint64_t sm_Revision = 0;
}  // namespace

std::uint64_t NavMesh::Revision() {
    return sm_Revision;
}

bool NavMesh::HasMesh() {
    return N().mesh != nullptr;
}
const NavMeshBuildSettings& NavMesh::Settings() {
    return N().settings;
}

void NavMesh::Clear() {
    NavState& state = N();
    // The crowd and the query hold plain pointers to the mesh, so the mesh is freed last.
    state.crowd.reset();
    state.query.reset();
    state.mesh.reset();
    // A fresh engine starts cold, so that a run after a reset does the same work as the first.
    state.tile.clear();
    state.tileVertices.clear();
    state.tileIndices.clear();
    ++sm_Revision;
    NavMeshAgent::RejoinAll();
}

bool NavMesh::Build(const std::vector<Vector3>& vertices, const std::vector<int>& indices,
                    const NavMeshBuildSettings& settings) {
    if (!SettingsSound(settings)) {
        Log::Error(
            "NavMesh: build settings must be numbers of 0 or more (cell sizes above 0, slope below 90)");
        return false;
    }
    // The vertex limit keeps the count times three, the number of floats, within an int.
    if (indices.empty() || indices.size() % 3 != 0 || indices.size() / 3 > kMaxTriangles ||
        vertices.size() > static_cast<std::size_t>(std::numeric_limits<int>::max() / 3)) {
        Log::Error("NavMesh: {} indices do not make 1 to {} triangles", indices.size(), kMaxTriangles);
        return false;
    }
    for (int index : indices) {
        if (index < 0 || static_cast<std::size_t>(index) >= vertices.size()) {
            Log::Error("NavMesh: triangle index {} is outside the {} vertices", index, vertices.size());
            return false;
        }
    }
    for (const Vector3& v : vertices) {
        if (!Finite(v)) {
            Log::Error("NavMesh: a vertex is not a number");
            return false;
        }
    }

    NavState& cached = N();
    // A match saves the Recast work alone; the mesh, query and crowd are still made anew, so
    // agents never carry on in the old crowd.
    if (cached.tile.empty() || !SameGround(cached, vertices, indices, settings)) {
        // Built into a local, so that a failure leaves the cached ground and its tile matching
        // each other.
        std::vector<unsigned char> tile;
        if (!BuildTile(vertices, indices, settings, tile)) {
            return false;
        }
        cached.tileVertices = vertices;
        cached.tileIndices = indices;
        cached.tileSettings = settings;
        cached.tile = std::move(tile);
    }
    const int dataSize = static_cast<int>(cached.tile.size());
    // Detour gets its own copy: it writes links into the tile while in use, and DT_TILE_FREE_DATA
    // makes the mesh release the memory with dtFree, which a vector's storage could not take.
    auto* data = static_cast<unsigned char*>(dtAlloc(cached.tile.size(), DT_ALLOC_PERM));
    if (!data) {
        Log::Error("NavMesh: no memory for the mesh");
        return false;
    }
    std::copy(cached.tile.begin(), cached.tile.end(), data);
    Owned<dtNavMesh> mesh(dtAllocNavMesh());
    if (!mesh || dtStatusFailed(mesh->init(data, dataSize, DT_TILE_FREE_DATA))) {
        dtFree(data);
        Log::Error("NavMesh: Detour refused the mesh");
        return false;
    }
    Owned<dtNavMeshQuery> query(dtAllocNavMeshQuery());
    Owned<dtCrowd> crowd(dtAllocCrowd());
    // The crowd's second argument is the largest agent radius it makes room for, kept well above
    // the radius the mesh was built with.
    if (!query || dtStatusFailed(query->init(mesh.get(), kMaxSearchNodes)) || !crowd ||
        !crowd->init(kMaxAgents, std::max(2.0f, settings.agentRadius * 4.0f), mesh.get())) {
        Log::Error("NavMesh: the query or the crowd could not start");
        return false;
    }
    // Nothing can fail from here on. The old crowd and query go before the assignment to `mesh`
    // frees the mesh they point to.
    NavState& state = N();
    state.crowd.reset();
    state.query.reset();
    state.mesh = std::move(mesh);
    state.query = std::move(query);
    state.crowd = std::move(crowd);
    state.settings = settings;
    // Half sizes of the box used to snap points. A radius of 0.75 gives 3 sideways, and a height
    // of 1.8 gives the minimum of 4 upwards and downwards.
    state.extents[0] = state.extents[2] = std::max(2.0f, settings.agentRadius * 4.0f);
    state.extents[1] = std::max(4.0f, settings.agentHeight * 2.0f);
    ++sm_Revision;
    NavMeshAgent::RejoinAll();
    return true;
}

// Gathers all matching meshes into one vertex and index list. When no object matches, the list is
// empty and Build logs it and returns false, keeping any earlier mesh.
bool NavMesh::BuildFromScene(std::initializer_list<std::string_view> groundLayers,
                             const NavMeshBuildSettings& settings) {
    const unsigned mask = Layers::GetMask(groundLayers);
    std::vector<Vector3> vertices;
    std::vector<int> indices;
    World::Get().ForEachObject([&](SceneObject& object) {
        // The mask has 32 bits, and shifting by 32 or more would be undefined.
        if (!((mask >> (object.Layer() & 31)) & 1u)) {
            return;
        }
        for (MeshFilter* filter : object.GetComponents<MeshFilter>()) {
            const Mesh* mesh = filter->SharedMesh().get();
            if (!mesh) {
                continue;
            }
            // A mesh that fails its check is left out by itself, so one bad index does not make
            // Build refuse the whole ground.
            if (std::string error = mesh->Validate(); !error.empty()) {
                Log::Error("NavMesh: {} skipped: {}", object.Path(), error);
                continue;
            }
            // Taken before the vertices are added: after a first mesh of 4 vertices, index 0 of
            // the second becomes 4.
            const int base = static_cast<int>(vertices.size());
            for (const Vector3& v : mesh->Vertices()) {
                vertices.push_back(object.TransformPoint(v));
            }
            for (int index : mesh->Triangles()) {
                indices.push_back(base + index);
            }
        }
    });
    return Build(vertices, indices, settings);
}

bool NavMesh::SamplePosition(const Vector3& source, NavMeshHit& hit, float maxDistance) {
    hit = {};
    // Written as a negated comparison so that a NaN distance is refused as well. Infinity passes
    // and is capped just below.
    if (!Finite(source) || !(maxDistance >= 0.0f)) {
        return false;
    }
    const float reach = std::min(maxDistance, 1.0e4f);
    const float extents[3] = {reach, reach, reach};
    float nearest[3];
    if (!Nearest(source, extents, nearest)) {
        return false;
    }
    const Vector3 point(nearest[0], nearest[1], nearest[2]);
    const float distance = Distance(point, source);
    // The search box reaches further at its corners than the distance asked for: with a reach of
    // 1, a corner is about 1.73 away.
    if (distance > maxDistance) {
        return false;
    }
    // The normal is plain up, not the slope of the polygon.
    hit = {point, Vectors::Up, distance, true};
    return true;
}

bool NavMesh::Raycast(const Vector3& source, const Vector3& target, NavMeshHit& hit) {
    hit = {};
    float start[3];
    dtPolyRef startRef = Finite(target) ? NavMeshData::NearestPoly(source, start) : 0;
    // A source off the mesh, a target that is not finite or no mesh at all counts as blocked at
    // the source, with distance 0.
    if (!startRef) {
        hit.position = source;
        hit.hit = true;
        return true;
    }
    float t = 0.0f;
    float normal[3] = {0.0f, 0.0f, 0.0f};
    dtPolyRef path[kMaxPathPolys];
    int pathCount = 0;
    N().query->raycast(startRef, start, &target.x, &NavMeshData::Filter(), &t, normal, path, &pathCount,
                       kMaxPathPolys);
    const Vector3 from(start[0], start[1], start[2]);
    // Detour sets t to FLT_MAX when the ray reaches the target, and to a fraction of the way when
    // an edge stops it.
    if (t > 1.0f) {
        hit.position = target;
        hit.distance = Distance(from, target);
        return false;
    }
    // The height comes from the straight line between the ends, so on uneven ground this point can
    // lie above or below the surface.
    hit.position = from + (target - from) * t;
    hit.normal = Vector3(normal[0], normal[1], normal[2]);
    hit.distance = Distance(from, hit.position);
    hit.hit = true;
    return true;
}

namespace {

// The polygons from source to target as the path search finds them.
struct PolyWay {
    float start[3];
    float end[3];
    dtPolyRef endRef = 0;
    dtPolyRef polys[kMaxPathPolys];
    int count = 0;

    // False when either end is off the mesh or the search finds nothing.
    bool Find(const Vector3& source, const Vector3& target) {
        // The target is looked up first, so one that is off the mesh costs no lookup of the
        // source.
        endRef = NavMeshData::NearestPoly(target, end);
        return endRef && FindTo(source);
    }
    // The same search to an end already found (`endRef`, `end`).
    bool FindTo(const Vector3& source) {
        const dtPolyRef startRef = NavMeshData::NearestPoly(source, start);
        return startRef && FindFrom(startRef);
    }
    // The search between ends both found (`start` on `startRef`, `end` on `endRef`).
    bool FindFrom(dtPolyRef startRef) {
        // Also succeeds when the target cannot be reached, giving the way to the polygon closest
        // to it; Status tells the two apart.
        const dtStatus status = N().query->findPath(startRef, endRef, start, end, &NavMeshData::Filter(),
                                                    polys, &count, kMaxPathPolys);
        return !dtStatusFailed(status) && count > 0;
    }
    // Needs a search that returned true: before that, count may be 0 and the index would be -1.
    bool ReachesEnd() const { return polys[count - 1] == endRef; }
    NavMeshPathStatus Status() const {
        return ReachesEnd() ? NavMeshPathStatus::PathComplete : NavMeshPathStatus::PathPartial;
    }
};

}  // namespace

bool NavMesh::CalculatePath(const Vector3& source, const Vector3& target, NavMeshPath& path) {
    path = {};
    PolyWay way;
    if (!way.Find(source, target)) {
        return false;
    }
    // The corner walk needs a goal on the last polygon. For a partial way, the end is therefore
    // moved to the nearest point of the last polygon reached; a complete one finishes at the
    // snapped target, not the raw one.
    float goal[3] = {way.end[0], way.end[1], way.end[2]};
    if (!way.ReachesEnd()) {
        N().query->closestPointOnPoly(way.polys[way.count - 1], way.end, goal, nullptr);
    }
    float corners[kMaxPathPolys * 3];
    int cornerCount = 0;
    N().query->findStraightPath(way.start, goal, way.polys, way.count, corners, nullptr, nullptr,
                                &cornerCount, kMaxPathPolys);
    for (int i = 0; i < cornerCount; ++i) {
        path.corners.emplace_back(corners[i * 3], corners[i * 3 + 1], corners[i * 3 + 2]);
    }
    path.status = way.Status();
    return !path.corners.empty();
}

NavMeshPathStatus NavMesh::PathStatus(const Vector3& source, const Vector3& target) {
    PolyWay way;
    // The corners' walk never fails on polygons the search has just given, so it is left out here.
    return way.Find(source, target) ? way.Status() : NavMeshPathStatus::PathInvalid;
}

// NavMeshData passes references as std::uint32_t, so a Detour set up for 64-bit references would
// have them cut short.
static_assert(sizeof(dtPolyRef) == sizeof(std::uint32_t), "polygon references are 32 bits");

// One filter for every search, left at Detour's defaults: any polygon with a flag set passes, at
// equal cost for all areas.
const dtQueryFilter& NavMeshData::Filter() {
    static const dtQueryFilter filter;
    return filter;
}

// For callers that already hold both polygons and the points on them, which saves two
// nearest-polygon lookups. A reference of 0 makes the search fail and gives PathInvalid.
NavMeshPathStatus NavMeshData::PathStatusBetween(std::uint32_t sourceRef, const float* sourcePoint,
                                                 std::uint32_t targetRef, const float* targetPoint) {
    // FindFrom uses the query unchecked. In Find, a polygon found by NearestPoly proves that the
    // query exists; here the references come from the caller and prove nothing.
    if (!N().query) {
        return NavMeshPathStatus::PathInvalid;
    }
    PolyWay way;
    way.endRef = targetRef;
    std::copy(sourcePoint, sourcePoint + 3, way.start);
    std::copy(targetPoint, targetPoint + 3, way.end);
    return way.FindFrom(sourceRef) ? way.Status() : NavMeshPathStatus::PathInvalid;
}

}  // namespace eng
