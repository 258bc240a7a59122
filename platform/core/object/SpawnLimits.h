#pragma once

#include <cstddef>
#include <string_view>

namespace engine {

// Bounds what Instantiate makes, so that a prefab that spawns itself again and again (each copy doing
// the same) can take neither a frame nor the memory without end: at most kMaxPerFrame instances in
// one frame, and none while the world holds kMaxLiveObjects game objects and assets. A refused
// Instantiate makes nothing; the first refusal of each bound in an engine session is logged.
class SpawnLimits {
public:
    static constexpr int kMaxPerFrame = 10'000;
    static constexpr std::size_t kMaxLiveObjects = 1'000'000;

    // Whether the copy of `name` may be made now; counted when it may.
    static bool Admit(std::string_view name);
};

}  // namespace engine
