#pragma once

#include "platform/core/math/Vector3.h"

namespace engine {

// One point of a contact, with the normal pointing from the other collider toward the receiver.
struct ContactPoint {
    Vector3 point;
    Vector3 normal;
};

}  // namespace engine
