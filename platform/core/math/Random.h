#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/core/math/Vector2.h"
#include "platform/core/math/Vector3.h"

namespace engine {

// The engine's global pseudo-random source: xorshift128, deterministic for a given seed. Seeded from
// the system at start-up; tests and replays call InitState. Main thread only.
class Random {
public:
    struct State {
        std::uint32_t s0, s1, s2, s3;
        friend bool operator==(const State&, const State&) = default;
    };

    static void InitState(int seed);
    static State state();
    static void SetState(const State& state);

    // In [0, 1], both ends included.
    static float value();
    // In [min, max], both ends included; the bounds may come in either order.
    static float Range(float minInclusive, float maxInclusive);
    // In [min, max); min when they are equal. With max below min the result lies in (max, min].
    static int Range(int minInclusive, int maxExclusive);
    // An index into a list of count items, in [0, count); 0 for an empty list.
    static std::size_t Index(std::size_t count);

    static Vector2 insideUnitCircle();
    static Vector3 insideUnitSphere();
    static Vector3 onUnitSphere();

private:
    static std::uint32_t NextBits();
};

}  // namespace engine
