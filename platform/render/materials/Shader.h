#pragma once

#include <string_view>

#include "platform/core/math/Vector4.h"

namespace engine {

// Shader properties shared by every material: a global value is read by any shader that names it.
class Shader {
public:
    static void SetGlobalVector(std::string_view property, const Vector4& value);
    // The zero vector for a property never set.
    static Vector4 GetGlobalVector(std::string_view property);
};

}  // namespace engine
