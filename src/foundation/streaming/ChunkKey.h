#pragma once

#include <compare>
#include <string>

namespace brenloch {

// A cell of the world grid: column x and row z.
struct ChunkKey {
    int x = 0;
    int z = 0;

    auto operator<=>(const ChunkKey&) const = default;

    // "(x, z)", for log lines.
    std::string Text() const { return "(" + std::to_string(x) + ", " + std::to_string(z) + ")"; }
};

}  // namespace brenloch
