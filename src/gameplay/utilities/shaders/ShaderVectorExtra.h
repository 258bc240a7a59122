#pragma once

#include <string>

#include "platform/core/reflect/Reflected.h"

namespace brenloch {

// A named set of four further shader values, kept for the scenes that read them.
struct ShaderVectorExtra {
    ENGINE_REFLECTED(ShaderVectorExtra);

    std::string name;
    float value0 = 0.0f;
    float value1 = 0.0f;
    float value2 = 0.0f;
    float value3 = 0.0f;
};

}  // namespace brenloch
