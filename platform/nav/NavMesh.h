#pragma once

#include <string_view>

#include "platform/core/math/Vector3.h"
#include "platform/nav/NavMeshHit.h"
#include "platform/nav/NavMeshPath.h"

namespace engine {

// The queries of the active scene's navigation mesh. Each takes an area mask (bit n for area n of
// NavAreaTable; AllAreas for every area). The mesh is built from the scene's static ground on the first
// query and kept until RequestRebuild or another scene becomes active.
class NavMesh {
public:
    static constexpr int AllAreas = -1;

    // The nearest mesh point within `maxDistance` of `sourcePosition` (a sphere around it).
    static bool SamplePosition(const Vector3& sourcePosition, NavMeshHit& hit, float maxDistance,
                               int areaMask);
    // True for a complete or a partial path; the corners run from the start's mesh point to the end's (or
    // the reachable point nearest it). False, with an invalid path, when an end is off the mesh.
    static bool CalculatePath(const Vector3& sourcePosition, const Vector3& targetPosition, int areaMask,
                              NavMeshPath& path);
    // Walks the mesh surface from `sourcePosition` toward `targetPosition`; true when an edge stops it
    // before the end (or the start is off the mesh), with the stopping point in `hit`.
    static bool Raycast(const Vector3& sourcePosition, const Vector3& targetPosition, NavMeshHit& hit,
                        int areaMask);
    // The area with that name; -1 for an unknown name.
    static int GetAreaFromName(std::string_view areaName);
    // Builds the mesh again from the scene on the next query.
    static void RequestRebuild();
};

}  // namespace engine
