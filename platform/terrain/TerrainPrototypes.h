#pragma once

#include <string>

#include "platform/core/math/Vector3.h"

namespace engine {

// What the detail layers of a terrain place (grass, small plants), by name, with the range of sizes
// its instances are drawn in.
struct DetailPrototype {
    std::string name;
    float minWidth = 1.0f;
    float maxWidth = 2.0f;
    float minHeight = 1.0f;
    float maxHeight = 2.0f;

    bool operator==(const DetailPrototype&) const = default;
};

// A kind of tree a terrain's tree instances are of.
struct TreePrototype {
    std::string name;
    float bendFactor = 0.0f;

    bool operator==(const TreePrototype&) const = default;
};

// One tree on a terrain: its position as fractions of the terrain's size (0 to 1 on each axis), its
// scales, its turn about the vertical in radians and the index of its prototype.
struct TreeInstance {
    Vector3 position;
    float widthScale = 1.0f;
    float heightScale = 1.0f;
    float rotation = 0.0f;
    int prototypeIndex = 0;

    bool operator==(const TreeInstance&) const = default;
};

}  // namespace engine
