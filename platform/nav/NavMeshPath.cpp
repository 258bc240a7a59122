/*
 * Empties the corners and marks the path invalid together, so no old status outlives its corners.
 */
#include "platform/nav/NavMeshPath.h"

namespace engine {

void NavMeshPath::ClearCorners() {
    corners_.clear();
    status_ = NavMeshPathStatus::PathInvalid;
}

}  // namespace engine
