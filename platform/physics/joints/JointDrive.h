#pragma once

#include <limits>

#include "platform/core/reflect/Reflected.h"

namespace engine {

// A spring along one joint axis that pulls the body's anchor toward the connected anchor: force =
// positionSpring × offset − positionDamper × relative speed.
struct JointDrive {
    ENGINE_REFLECTED(JointDrive);

    float positionSpring = 0.0f;
    float positionDamper = 0.0f;
    // Kept with the drive; Bullet's joint springs have no force cap.
    float maximumForce = std::numeric_limits<float>::infinity();
};

}  // namespace engine
