#pragma once

#include <vector>

#include "platform/core/math/Vector3.h"
#include "platform/nav/NavMeshPathStatus.h"

namespace engine {

// A path calculated on the navigation mesh: its corners from the start to the end point, both
// included, and how far it reaches. A fresh or cleared path is invalid and has no corners.
class NavMeshPath {
public:
    const std::vector<Vector3>& corners() const { return corners_; }
    NavMeshPathStatus status() const { return status_; }
    void ClearCorners();

private:
    friend class NavMeshWorld;

    std::vector<Vector3> corners_;
    NavMeshPathStatus status_ = NavMeshPathStatus::PathInvalid;
};

}  // namespace engine
