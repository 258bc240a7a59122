#pragma once

#include <string>

#include "platform/core/reflect/Reflected.h"

namespace brenloch {

// A named set of shader values: two whole numbers and four floats.
struct ShaderVectorEntry {
    ENGINE_REFLECTED(ShaderVectorEntry);

    std::string name;
    int first = 0;
    int second = 0;
    float value0 = 0.0f;
    float value1 = 0.0f;
    float value2 = 0.0f;
    float value3 = 0.0f;
};

}  // namespace brenloch
