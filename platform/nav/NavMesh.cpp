/*
 * A static front for navigation queries that keeps no state of its own. Path, sample and ray
 * queries and rebuild requests go to the one NavMeshWorld, while area names are looked up in the
 * installed NavAreaTable.
 */
#include "platform/nav/NavMesh.h"

#include "platform/nav/NavAreaTable.h"
#include "platform/nav/NavMeshWorld.h"

namespace engine {

bool NavMesh::SamplePosition(const Vector3& sourcePosition, NavMeshHit& hit, float maxDistance,
                             int areaMask) {
    return NavMeshWorld::Get().SamplePosition(sourcePosition, hit, maxDistance, areaMask);
}

bool NavMesh::CalculatePath(const Vector3& sourcePosition, const Vector3& targetPosition, int areaMask,
                            NavMeshPath& path) {
    return NavMeshWorld::Get().CalculatePath(sourcePosition, targetPosition, areaMask, path);
}

bool NavMesh::Raycast(const Vector3& sourcePosition, const Vector3& targetPosition, NavMeshHit& hit,
                      int areaMask) {
    return NavMeshWorld::Get().Raycast(sourcePosition, targetPosition, hit, areaMask);
}

// Returns an area number, not a mask: area 3 is selected by 1 << 3 = 8, and -1 must not be
// shifted.
int NavMesh::GetAreaFromName(std::string_view areaName) {
    return NavAreaTable::current().AreaOf(areaName);
}

void NavMesh::RequestRebuild() {
    NavMeshWorld::Get().RequestRebuild();
}

}  // namespace engine
