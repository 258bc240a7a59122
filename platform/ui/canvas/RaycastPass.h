#pragma once

#include <cstdint>

namespace engine {

// One pass of the event system over a frame's pointers. While it lasts, a graphic raycaster gathers the
// graphics its canvas draws once (again only after the hierarchy changed) and tests every pointer against
// that list, so a frame of many touches walks each canvas once rather than once for each touch. A graphic
// that stops running or is destroyed during the pass is no longer hit; one that starts running without a
// change to the hierarchy is hit from the next pass.
class RaycastPass {
public:
    RaycastPass();
    ~RaycastPass();
    RaycastPass(const RaycastPass&) = delete;
    RaycastPass& operator=(const RaycastPass&) = delete;

    // The pass under way, numbered from 1; 0 outside every pass.
    static std::uint64_t current();
};

}  // namespace engine
