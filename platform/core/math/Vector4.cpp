/*
 * Length and tolerant equality of the 4D vector, both resting on its squared length.
 */
#include "platform/core/math/Vector4.h"

#include <cmath>

namespace engine {

float Vector4::magnitude() const {
    return std::sqrt(sqrMagnitude());
}

bool operator==(const Vector4& a, const Vector4& b) {
    return (a - b).sqrMagnitude() < 1e-5f * 1e-5f;
}

}  // namespace engine
