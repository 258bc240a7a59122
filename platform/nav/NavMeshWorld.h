#pragma once

#include <memory>

#include "platform/core/math/Vector3.h"
#include "platform/nav/NavMeshHit.h"
#include "platform/nav/NavMeshPath.h"

class dtNavMesh;
class dtNavMeshQuery;
class dtQueryFilter;

namespace engine {

class NavMeshGeometry;

// The navigation mesh of the active scene on Detour, built with Recast on its first query and again only
// after a rebuild was requested or another scene became active. Detour tags each polygon with the bit of
// its area, so an area mask is the filter's include flags.
class NavMeshWorld {
public:
    static NavMeshWorld& Get();
    ~NavMeshWorld();

    void RequestRebuild() { stale_ = true; }

    bool SamplePosition(const Vector3& source, NavMeshHit& hit, float maxDistance, int areaMask);
    bool CalculatePath(const Vector3& source, const Vector3& target, int areaMask, NavMeshPath& path);
    bool Raycast(const Vector3& source, const Vector3& target, NavMeshHit& hit, int areaMask);

    // The built mesh and a query on it, for measuring the queries against Detour itself; null while the
    // scene has no ground.
    const dtNavMesh* detourMesh();
    // Counts the meshes built so far: whoever keeps Detour objects on the mesh (the agents' crowd) sees a
    // new mesh by a new count.
    int buildCount() const { return buildCount_; }

private:
    struct Built;

    NavMeshWorld();
    void EnsureBuilt();
    void Reset();
    // The polygon near `point` within the query box of the agent, or 0.
    unsigned int NearestPolygon(const Vector3& point, const dtQueryFilter& filter, Vector3& nearest) const;

    std::unique_ptr<Built> built_;
    int builtScene_ = 0;
    int buildCount_ = 0;
    bool stale_ = true;
};

}  // namespace engine
