/*
 * Builds a Detour navigation mesh from the active scene's geometry with Recast and answers
 * nearest-point, path and ray queries on it. The queries first go through EnsureBuilt, which does
 * nothing unless the mesh is marked stale or another scene has become active. A build takes the
 * triangles through ConfigFor, BuildPolygons and DetourMeshOf, then stores mesh and query together
 * in built_, which stays null when a step fails. Areas link building and querying: the build turns
 * a polygon's area into a flag bit, and FilterFor matches the caller's mask against those bits.
 */
#include "platform/nav/NavMeshWorld.h"

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/DetourNavMeshQuery.h>
#include <recastnavigation/Recast.h>

#include <array>
#include <cfloat>
#include <cmath>

#include "platform/core/app/Debug.h"
#include "platform/core/loop/Engine.h"
#include "platform/core/object/Object.h"
#include "platform/core/scene/SceneManager.h"
#include "platform/nav/NavAreaTable.h"
#include "platform/nav/NavMeshBuildSettings.h"
#include "platform/nav/NavMeshGeometry.h"

namespace engine {
namespace {

// Caps a path's polygons, its corners and the polygons a ray records. A path that needs more
// polygons is cut at 512 and then reported as partial.
constexpr int kMaxPathPolygons = 512;
// The node pool of one path search. A search that uses it up ends with the best path found so far.
constexpr int kMaxQueryNodes = 4096;
// Detour accepts at most six vertices per polygon; with a larger number dtCreateNavMeshData fails.
constexpr int kVerticesPerPolygon = 6;

// Recast keeps area 0 for "no ground", so navigation area i is Recast area i + 1.
unsigned char RecastAreaOf(int area) {
    return area == NavAreaTable::kNotWalkable ? RC_NULL_AREA : static_cast<unsigned char>(area + 1);
}

// Undoes the shift by one, so navigation area i owns bit i: area 3 is Recast area 4 and gets 1 <<
// 3 = 8. The argument must not be RC_NULL_AREA, and the 16-bit result has room for areas 0 to 15
// only.
unsigned short PolygonFlagsOf(unsigned char recastArea) {
    return static_cast<unsigned short>(1u << (recastArea - 1));
}

// A polygon passes when it shares at least one bit with the mask: 5 admits areas 0 and 2, and 0
// admits nothing.
dtQueryFilter FilterFor(int areaMask) {
    dtQueryFilter filter;
    filter.setIncludeFlags(static_cast<unsigned short>(areaMask & 0xffff));
    filter.setExcludeFlags(0);
    return filter;
}

// Detour takes points as three floats in a row, so this relies on Vector3 storing x, y and z next
// to each other. The calls that write through &nearest.x rely on the same layout.
const float* Raw(const Vector3& v) {
    return &v.x;
}

Vector3 FromRaw(const float* v) {
    return {v[0], v[1], v[2]};
}

// Hands a Recast or Detour object back to the library's own free function.
template <auto Free>
struct FreeWith {
    template <class T>
    void operator()(T* object) const {
        Free(object);
    }
};
using NavMeshFree = FreeWith<dtFreeNavMesh>;
using NavQueryFree = FreeWith<dtFreeNavMeshQuery>;
using HeightfieldFree = FreeWith<rcFreeHeightField>;
using CompactFree = FreeWith<rcFreeCompactHeightfield>;
using ContoursFree = FreeWith<rcFreeContourSet>;
using PolyMeshFree = FreeWith<rcFreePolyMesh>;
using DetailFree = FreeWith<rcFreePolyMeshDetail>;

// Turns settings in world units into Recast's cell counts. With a cell size of 0.25 the cell
// height is 0.125, so an agent 2 high needs 16 cells, a climb of 0.4 gives 3 (3.2 rounded down), a
// radius of 0.5 gives 2, and edges are split beyond 48 cells.
rcConfig ConfigFor(const NavMeshBuildSettings& settings, const NavMeshGeometry& geometry) {
    rcConfig config{};
    // The lower bound keeps the divisions below away from a zero or negative cell size.
    config.cs = std::max(settings.cellSize, 0.01f);
    config.ch = config.cs * 0.5f;
    config.walkableSlopeAngle = settings.agentSlope;
    // Height and radius round up and climb rounds down, so the cell grid does not grant the agent
    // more room or a higher step than its settings do.
    config.walkableHeight = static_cast<int>(std::ceil(settings.agentHeight / config.ch));
    config.walkableClimb = static_cast<int>(std::floor(settings.agentClimb / config.ch));
    config.walkableRadius = static_cast<int>(std::ceil(settings.agentRadius / config.cs));
    config.maxEdgeLen = static_cast<int>(12.0f / config.cs);
    config.maxSimplificationError = 1.3f;
    // Both areas count cells: isolated regions under 64 cells are dropped, and regions under 400
    // are merged into a neighbour where possible. At a cell size of 0.25 that is 4 and 25 square
    // units.
    config.minRegionArea = 8 * 8;
    config.mergeRegionArea = 20 * 20;
    config.maxVertsPerPoly = kVerticesPerPolygon;
    config.detailSampleDist = config.cs * 6.0f;
    config.detailSampleMaxError = config.ch;
    rcCalcBounds(geometry.vertices().data(), geometry.vertexCount(), config.bmin, config.bmax);
    // The grid size follows from the bounds, so rcCalcBounds has to run first.
    rcCalcGridSize(config.bmin, config.bmax, config.cs, &config.width, &config.height);
    return config;
}

}  // namespace

// Keeps a mesh and the query on it together. The query points into the mesh, so it is declared
// after it and therefore destroyed before it.
struct NavMeshWorld::Built {
    std::unique_ptr<dtNavMesh, NavMeshFree> mesh;
    std::unique_ptr<dtNavMeshQuery, NavQueryFree> query;
    // The half size of the box a path's or ray's end points are looked for in.
    std::array<float, 3> endExtents{};
};

namespace {

// Recast's pipeline for one tile: voxelize the triangles, keep what an agent can stand on, split it
// into regions, trace their outlines and turn them into polygons with height detail.
std::unique_ptr<rcPolyMesh, PolyMeshFree> BuildPolygons(
    rcContext& context, const rcConfig& config, const NavMeshGeometry& geometry,
    std::unique_ptr<rcPolyMeshDetail, DetailFree>& detail) {
    std::unique_ptr<rcHeightfield, HeightfieldFree> solid(rcAllocHeightfield());
    if (!rcCreateHeightfield(&context, *solid, config.width, config.height, config.bmin, config.bmax,
                             config.cs, config.ch))
        return nullptr;
    // Triangles start as not walkable, and rcMarkWalkableTriangles changes only those within the
    // slope limit.
    std::vector<unsigned char> areas(static_cast<std::size_t>(geometry.triangleCount()), RC_NULL_AREA);
    rcMarkWalkableTriangles(&context, config.walkableSlopeAngle, geometry.vertices().data(),
                            geometry.vertexCount(), geometry.triangles().data(), geometry.triangleCount(),
                            areas.data());
    // Replaces Recast's general walkable mark with the triangle's own area. Triangles that are too
    // steep keep RC_NULL_AREA whatever area the geometry gives them.
    for (std::size_t i = 0; i < areas.size(); ++i) {
        if (areas[i] != RC_NULL_AREA)
            areas[i] = RecastAreaOf(geometry.areas()[i]);
    }
    // Unwalkable triangles are rasterized too, because they still take up space that an agent
    // cannot pass through.
    if (!rcRasterizeTriangles(&context, geometry.vertices().data(), geometry.vertexCount(),
                              geometry.triangles().data(), areas.data(), geometry.triangleCount(), *solid,
                              config.walkableClimb))
        return nullptr;
    // The order matters: this filter can make spans walkable again, so the ledge filter has to run
    // after it to have the last word on them.
    rcFilterLowHangingWalkableObstacles(&context, config.walkableClimb, *solid);
    rcFilterLedgeSpans(&context, config.walkableHeight, config.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&context, config.walkableHeight, *solid);

    std::unique_ptr<rcCompactHeightfield, CompactFree> compact(rcAllocCompactHeightfield());
    // Erosion pulls the walkable area back from walls and edges by the agent's radius, so that
    // paths can treat the agent as a point. It comes before the distance field and the regions,
    // which are computed from what remains.
    if (!rcBuildCompactHeightfield(&context, config.walkableHeight, config.walkableClimb, *solid, *compact) ||
        !rcErodeWalkableArea(&context, config.walkableRadius, *compact) ||
        !rcBuildDistanceField(&context, *compact) ||
        !rcBuildRegions(&context, *compact, 0, config.minRegionArea, config.mergeRegionArea))
        return nullptr;
    std::unique_ptr<rcContourSet, ContoursFree> contours(rcAllocContourSet());
    if (!rcBuildContours(&context, *compact, config.maxSimplificationError, config.maxEdgeLen, *contours))
        return nullptr;
    std::unique_ptr<rcPolyMesh, PolyMeshFree> polygons(rcAllocPolyMesh());
    if (!rcBuildPolyMesh(&context, *contours, config.maxVertsPerPoly, *polygons))
        return nullptr;
    // The detail mesh is the second result, filled only in this last step. On an earlier failure
    // it stays null, so callers may use it only when the returned polygons are not null.
    detail.reset(rcAllocPolyMeshDetail());
    if (!rcBuildPolyMeshDetail(&context, *polygons, *compact, config.detailSampleDist,
                               config.detailSampleMaxError, *detail))
        return nullptr;
    return polygons;
}

// Packs the polygons into one Detour tile. It writes the area bits into polygons.flags first,
// because Recast leaves the flags for its caller to fill and the query filters test nothing else.
std::unique_ptr<dtNavMesh, NavMeshFree> DetourMeshOf(rcPolyMesh& polygons, const rcPolyMeshDetail& detail,
                                                     const rcConfig& config,
                                                     const NavMeshBuildSettings& settings) {
    for (int i = 0; i < polygons.npolys; ++i)
        polygons.flags[i] = polygons.areas[i] == RC_NULL_AREA ? 0 : PolygonFlagsOf(polygons.areas[i]);
    dtNavMeshCreateParams params{};
    params.verts = polygons.verts;
    params.vertCount = polygons.nverts;
    params.polys = polygons.polys;
    params.polyAreas = polygons.areas;
    params.polyFlags = polygons.flags;
    params.polyCount = polygons.npolys;
    params.nvp = polygons.nvp;
    params.detailMeshes = detail.meshes;
    params.detailVerts = detail.verts;
    params.detailVertsCount = detail.nverts;
    params.detailTris = detail.tris;
    params.detailTriCount = detail.ntris;
    // Detour wants the agent's size in world units here, not the cell counts held in config.
    params.walkableHeight = settings.agentHeight;
    params.walkableRadius = settings.agentRadius;
    params.walkableClimb = settings.agentClimb;
    rcVcopy(params.bmin, polygons.bmin);
    rcVcopy(params.bmax, polygons.bmax);
    params.cs = config.cs;
    params.ch = config.ch;
    params.buildBvTree = true;
    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&params, &data, &size))
        return nullptr;
    std::unique_ptr<dtNavMesh, NavMeshFree> mesh(dtAllocNavMesh());
    // With DT_TILE_FREE_DATA the mesh owns the tile data, but only once init succeeds; after a
    // failure the data must be freed here.
    if (dtStatusFailed(mesh->init(data, size, DT_TILE_FREE_DATA))) {
        dtFree(data);
        return nullptr;
    }
    return mesh;
}

}  // namespace

NavMeshWorld& NavMeshWorld::Get() {
    static NavMeshWorld world;
    return world;
}

NavMeshWorld::NavMeshWorld() {
    Engine::Get().AddResetHook([this] { Reset(); });
}

// Defined here because destroying built_ needs the complete Built type, which the header only
// declares.
NavMeshWorld::~NavMeshWorld() = default;

// Drops the mesh at once instead of waiting for the next query. The count goes up so that holders
// of Detour objects notice that their mesh is gone.
void NavMeshWorld::Reset() {
    built_.reset();
    ++buildCount_;
    stale_ = true;
}

void NavMeshWorld::EnsureBuilt() {
    const int activeScene = SceneManager::activeSceneHandle();
    if (!stale_ && activeScene == builtScene_)
        return;
    // Cleared before the build, so a scene without usable ground is tried once and not again on
    // each query.
    stale_ = false;
    builtScene_ = activeScene;
    built_.reset();
    // Counts each attempt, including those that end without a mesh, since the previous mesh has
    // been destroyed either way.
    ++buildCount_;
    const Ref<NavMeshBuildSettings> found = Object::FindObjectOfType<NavMeshBuildSettings>();
    const NavMeshBuildSettings defaults;
    const NavMeshBuildSettings& settings = found != nullptr ? *found : defaults;
    const NavMeshGeometry geometry = NavMeshGeometry::FromScene(settings.layers);
    if (geometry.empty())
        return;
    rcContext context(false);
    const rcConfig config = ConfigFor(settings, geometry);
    std::unique_ptr<rcPolyMeshDetail, DetailFree> detail;
    std::unique_ptr<rcPolyMesh, PolyMeshFree> polygons = BuildPolygons(context, config, geometry, detail);
    auto mesh = polygons != nullptr && polygons->npolys > 0
                    ? DetourMeshOf(*polygons, *detail, config, settings)
                    : nullptr;
    // Covers both a failed step and a pipeline that ran through but left no polygons.
    if (mesh == nullptr) {
        Debug::LogWarning("NavMesh: the scene's colliders make no walkable ground");
        return;
    }
    auto built = std::make_unique<Built>();
    built->query.reset(dtAllocNavMeshQuery());
    if (dtStatusFailed(built->query->init(mesh.get(), kMaxQueryNodes))) {
        Debug::LogError("NavMesh: the path query could not be set up");
        return;
    }
    built->mesh = std::move(mesh);
    // Erosion leaves a strip about one agent radius wide along walls without mesh, and the box has
    // to reach across it. A radius of 0.5 and a cell size of 0.25 give 1.0 + 0.5 = 1.5 to each
    // side.
    const float reach = settings.agentRadius * 2.0f + config.cs * 2.0f;
    built->endExtents = {reach, settings.agentHeight, reach};
    built_ = std::move(built);
}

const dtNavMesh* NavMeshWorld::detourMesh() {
    EnsureBuilt();
    return built_ != nullptr ? built_->mesh.get() : nullptr;
}

// Requires built_ to be set. The search also succeeds when the box holds no matching polygon; the
// result is then 0 and nearest must not be used.
unsigned int NavMeshWorld::NearestPolygon(const Vector3& point, const dtQueryFilter& filter,
                                          Vector3& nearest) const {
    dtPolyRef polygon = 0;
    if (dtStatusFailed(built_->query->findNearestPoly(Raw(point), built_->endExtents.data(), &filter,
                                                      &polygon, &nearest.x)))
        return 0;
    return polygon;
}

bool NavMeshWorld::SamplePosition(const Vector3& source, NavMeshHit& hit, float maxDistance, int areaMask) {
    hit = NavMeshHit{};
    EnsureBuilt();
    // Written as a negated comparison so that a NaN distance is refused along with zero and
    // negative ones.
    if (built_ == nullptr || !(maxDistance > 0.0f))
        return false;
    const dtQueryFilter filter = FilterFor(areaMask);
    const std::array<float, 3> extents{maxDistance, maxDistance, maxDistance};
    dtPolyRef polygon = 0;
    Vector3 nearest;
    if (dtStatusFailed(
            built_->query->findNearestPoly(Raw(source), extents.data(), &filter, &polygon, &nearest.x)) ||
        polygon == 0)
        return false;
    // Detour searches a box; the sample reaches only as far as the sphere of maxDistance.
    const float distance = Vector3::Distance(source, nearest);
    // With a maxDistance of 1, a point 0.9 away along both x and z lies inside the box but at a
    // distance of about 1.27, so it is refused.
    if (distance > maxDistance)
        return false;
    unsigned char area = 0;
    built_->mesh->getPolyArea(polygon, &area);
    hit.position = nearest;
    hit.distance = distance;
    hit.mask = PolygonFlagsOf(area);
    hit.hit = true;
    return true;
}

// Snaps both ends to the mesh, finds the chain of polygons between them and pulls it tight into
// corners. When it returns false the path has no corners.
bool NavMeshWorld::CalculatePath(const Vector3& source, const Vector3& target, int areaMask,
                                 NavMeshPath& path) {
    path.ClearCorners();
    EnsureBuilt();
    if (built_ == nullptr)
        return false;
    const dtQueryFilter filter = FilterFor(areaMask);
    Vector3 start;
    Vector3 end;
    const dtPolyRef startPolygon = NearestPolygon(source, filter, start);
    const dtPolyRef endPolygon = NearestPolygon(target, filter, end);
    if (startPolygon == 0 || endPolygon == 0)
        return false;
    std::array<dtPolyRef, kMaxPathPolygons> polygons{};
    int polygonCount = 0;
    if (dtStatusFailed(built_->query->findPath(startPolygon, endPolygon, Raw(start), Raw(end), &filter,
                                               polygons.data(), &polygonCount, kMaxPathPolygons)) ||
        polygonCount == 0)
        return false;
    const dtPolyRef reached = polygons[static_cast<std::size_t>(polygonCount - 1)];
    // When the target cannot be reached, findPath still succeeds with a chain that leads as near
    // to it as the search got, so only the last polygon tells whether the path is complete.
    const bool complete = reached == endPolygon;
    // The snapped target lies outside a partial chain, so the end moves to the point of the last
    // polygon closest to the target.
    if (!complete)
        built_->query->closestPointOnPoly(reached, Raw(target), &end.x, nullptr);
    std::array<float, kMaxPathPolygons * 3> straight{};
    int cornerCount = 0;
    if (dtStatusFailed(built_->query->findStraightPath(Raw(start), Raw(end), polygons.data(), polygonCount,
                                                       straight.data(), nullptr, nullptr, &cornerCount,
                                                       kMaxPathPolygons)))
        return false;
    for (int i = 0; i < cornerCount; ++i)
        path.corners_.push_back(FromRaw(&straight[static_cast<std::size_t>(i) * 3]));
    path.status_ = complete ? NavMeshPathStatus::PathComplete : NavMeshPathStatus::PathPartial;
    return true;
}

// Returns true when the way is blocked. The hit is set up as blocked at the source, so a missing
// mesh, a source off the mesh or a failed query all read as blocked.
bool NavMeshWorld::Raycast(const Vector3& source, const Vector3& target, NavMeshHit& hit, int areaMask) {
    hit = NavMeshHit{};
    hit.position = source;
    hit.hit = true;
    EnsureBuilt();
    if (built_ == nullptr)
        return true;
    const dtQueryFilter filter = FilterFor(areaMask);
    Vector3 start;
    const dtPolyRef startPolygon = NearestPolygon(source, filter, start);
    if (startPolygon == 0)
        return true;
    float along = 0.0f;
    Vector3 normal;
    std::array<dtPolyRef, kMaxPathPolygons> visited{};
    int visitedCount = 0;
    if (dtStatusFailed(built_->query->raycast(startPolygon, Raw(start), Raw(target), &filter, &along,
                                              &normal.x, visited.data(), &visitedCount, kMaxPathPolygons)))
        return true;
    // Detour reports the hit as a fraction of the ray and sets it to FLT_MAX when no wall was met.
    // A fraction of 0.25 on a ray 8 long puts the hit 2 from the start.
    const bool blocked = along <= 1.0f;
    hit.position = blocked ? start + (target - start) * along : target;
    hit.normal = normal;
    hit.distance = Vector3::Distance(start, hit.position);
    hit.hit = blocked;
    unsigned char area = 0;
    // The last visited polygon is where the ray ended. With none visited the reference is 0, the
    // lookup fails, and area stays RC_NULL_AREA, which gives a mask of 0.
    built_->mesh->getPolyArea(visited[static_cast<std::size_t>(std::max(visitedCount - 1, 0))], &area);
    hit.mask = area == RC_NULL_AREA ? 0 : PolygonFlagsOf(area);
    return blocked;
}

}  // namespace engine
