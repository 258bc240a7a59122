#pragma once

#include <string>

#include "platform/core/math/Color.h"
#include "platform/core/reflect/Reflected.h"

namespace engine {

// A material as headless rendering keeps it: its name and its main colour.
struct Material {
    ENGINE_REFLECTED(Material);

    std::string name;
    Color color = Color::white();
};

}  // namespace engine
